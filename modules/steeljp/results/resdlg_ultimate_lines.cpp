// The texts of the results dialog: one value or verification line per static control.
#include <string>

#include "modules/steeljp/results/resdlg_ultimate_dlg.h"

namespace steeljp {
namespace {

using codefw::LineControl;

// Left column top to bottom, then the right column.
constexpr LineControl kLineControls[] = {
    {2318, &LineOf<&RES_Results::GetLineItem43>},   {2344, &LineOf<&RES_Results::GetLineItem44>},
    {2351, &LineOf<&RES_Results::GetLineItem45>},   {2352, &LineOf<&RES_Results::GetLineItem46>},
    {2353, &LineOf<&RES_Results::GetLineForQz>},    {1101, &LineOf<&RES_Results::GetLineSigc>},
    {1102, &LineOf<&RES_Results::GetLineItem60>},   {2312, &LineOf<&RES_Results::GetLineItem61>},
    {1103, &LineOf<&RES_Results::GetLinecSigby>},   {1104, &LineOf<&RES_Results::GetLineItem52>},
    {2313, &LineOf<&RES_Results::GetLinefby>},      {1105, &LineOf<&RES_Results::GetLineItem53>},
    {1106, &LineOf<&RES_Results::GetLineItem54>},   {2314, &LineOf<&RES_Results::GetLineItem65>},
    {2340, &LineOf<&RES_Results::GetLineItem55>},   {2341, &LineOf<&RES_Results::GetLineItem56>},
    {2357, &LineOf<&RES_Results::GetLinefs>},       {1107, &LineOf<&RES_Results::GetLineItem57>},
    {1108, &LineOf<&RES_Results::GetLineSigfl>},    {2317, &LineOf<&RES_Results::GetLineLbuckLb>},
    {2346, &LineOf<&RES_Results::GetLineItem20>},   {1109, &LineOf<&RES_Results::GetLineLbuckC>},
    {1110, &LineOf<&RES_Results::GetLineLbuckMe>},  {1111, &LineOf<&RES_Results::GetLineItem21>},
    {1112, &LineOf<&RES_Results::GetLineItem22>},   {2360, &LineOf<&RES_Results::GetLineLbuckVb>},
    {2361, &LineOf<&RES_Results::GetLineLbuckFby>}, {2322, &LineOf<&RES_Results::GetLineItem27>},
    {2329, &LineOf<&RES_Results::GetLineItem35>},   {2324, &LineOf<&RES_Results::GetLineItem28>},
    {2330, &LineOf<&RES_Results::GetLineItem36>},   {2325, &LineOf<&RES_Results::GetLineBuckLamy>},
    {2331, &LineOf<&RES_Results::GetLineItem37>},   {1113, &LineOf<&RES_Results::GetLineItem31>},
    {1115, &LineOf<&RES_Results::GetLineItem32>},   {1117, &LineOf<&RES_Results::GetLineBuckFcy>},
    {1114, &LineOf<&RES_Results::GetLineBuckAz>},   {1116, &LineOf<&RES_Results::GetLineItem40>},
    {1118, &LineOf<&RES_Results::GetLineBuckFcz>},  {2334, &LineOf<&RES_Results::GetVerifLine1>},
    {2335, &LineOf<&RES_Results::GetVerifLine2>},   {2338, &LineOf<&RES_Results::GetVerifLine3>},
    {2358, &LineOf<&RES_Results::GetVerifLine4>},   {2359, &LineOf<&RES_Results::GetVerifLine5>},
    {2362, &LineOf<&RES_Results::GetVerifLine6>},
};

}  // namespace

std::span<const LineControl> UltimateDialogLines() { return kLineControls; }

}  // namespace steeljp
