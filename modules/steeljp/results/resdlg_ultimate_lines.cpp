// The texts of the results dialog: one value or verification line per static control.
#include <string>

#include "modules/steeljp/results/resdlg_ultimate_dlg.h"

namespace steeljp {
namespace {

using LineControl = codefw::LineControl<RES_Results>;

// Left column top to bottom, then the right column.
constexpr LineControl kLineControls[] = {
    {2318, &RES_Results::GetLineItem43},   {2344, &RES_Results::GetLineItem44},
    {2351, &RES_Results::GetLineItem45},   {2352, &RES_Results::GetLineItem46},
    {2353, &RES_Results::GetLineForQz},    {1101, &RES_Results::GetLineSigc},
    {1102, &RES_Results::GetLineItem60},   {2312, &RES_Results::GetLineItem61},
    {1103, &RES_Results::GetLinecSigby},   {1104, &RES_Results::GetLineItem52},
    {2313, &RES_Results::GetLinefby},      {1105, &RES_Results::GetLineItem53},
    {1106, &RES_Results::GetLineItem54},   {2314, &RES_Results::GetLineItem65},
    {2340, &RES_Results::GetLineItem55},   {2341, &RES_Results::GetLineItem56},
    {2357, &RES_Results::GetLinefs},       {1107, &RES_Results::GetLineItem57},
    {1108, &RES_Results::GetLineSigfl},    {2317, &RES_Results::GetLineLbuckLb},
    {2346, &RES_Results::GetLineItem20},   {1109, &RES_Results::GetLineLbuckC},
    {1110, &RES_Results::GetLineLbuckMe},  {1111, &RES_Results::GetLineItem21},
    {1112, &RES_Results::GetLineItem22},   {2360, &RES_Results::GetLineLbuckVb},
    {2361, &RES_Results::GetLineLbuckFby}, {2322, &RES_Results::GetLineItem27},
    {2329, &RES_Results::GetLineItem35},   {2324, &RES_Results::GetLineItem28},
    {2330, &RES_Results::GetLineItem36},   {2325, &RES_Results::GetLineBuckLamy},
    {2331, &RES_Results::GetLineItem37},   {1113, &RES_Results::GetLineItem31},
    {1115, &RES_Results::GetLineItem32},   {1117, &RES_Results::GetLineBuckFcy},
    {1114, &RES_Results::GetLineBuckAz},   {1116, &RES_Results::GetLineItem40},
    {1118, &RES_Results::GetLineBuckFcz},  {2334, &RES_Results::GetVerifLine1},
    {2335, &RES_Results::GetVerifLine2},   {2338, &RES_Results::GetVerifLine3},
    {2358, &RES_Results::GetVerifLine4},   {2359, &RES_Results::GetVerifLine5},
    {2362, &RES_Results::GetVerifLine6},
};

}  // namespace

std::span<const codefw::LineControl<RES_Results>> UltimateDialogLines() { return kLineControls; }

}  // namespace steeljp
