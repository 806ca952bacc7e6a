// The texts of the results dialog: the value line of one report key, or one verification line,
// per static control.
#include <iterator>
#include <string>

#include "modules/steelru/results/resdlg_ultimate_dlg.h"

namespace steelru {
namespace {

using codefw::LineControl;

// The key is a template argument, so each key yields its own function with a signature that fits
// the table, and no key has to be stored beside the control number.
template <codefw::LineKey Key>
void KeyLine(codefw::RTF_Results& results, std::string& line)
{
    codefw::ValueLineOf<RES_Results, Key>(results, line);
}

// Each row ties a control number to the function that fills it. The numbers do not follow the
// order of the keys, so look them up rather than infer them from neighbours. Similar keys are
// separate entries: BuckLamy goes to 2325 and BuckLam_y to 2323, BuckFiy to 2326 and BuckFiey to
// 2336.
constexpr LineControl kLineControls[] = {
    {2318, &KeyLine<"ForN">},         {2344, &KeyLine<"MomMy">},        {2351, &KeyLine<"MomMz">},
    {2352, &KeyLine<"ForQy">},        {2353, &KeyLine<"ForQz">},        {2312, &KeyLine<"CoefMefy">},
    {2313, &KeyLine<"CoefMefz">},     {2314, &KeyLine<"CoefCy">},       {2315, &KeyLine<"CoefCz">},
    {2309, &KeyLine<"Sig">},          {2306, &KeyLine<"SigN">},         {2310, &KeyLine<"Sigcr">},
    {2311, &KeyLine<"Taucr">},        {2307, &KeyLine<"SigMy">},        {2308, &KeyLine<"SigMz">},
    {2342, &KeyLine<"Tauy_mid">},     {2343, &KeyLine<"Tauz_mid">},     {2340, &KeyLine<"Tauy_max">},
    {2341, &KeyLine<"Tauz_max">},     {2317, &KeyLine<"LatBuckLd">},    {2339, &KeyLine<"LatBuckAlfa">},
    {2345, &KeyLine<"LatBuckPsi">},   {2346, &KeyLine<"LatBuckFi1">},   {2357, &KeyLine<"LatBuckFi2">},
    {2347, &KeyLine<"LatBuckFib">},   {2322, &KeyLine<"BuckLy">},       {2329, &KeyLine<"BuckLz">},
    {2324, &KeyLine<"BuckLefy">},     {2330, &KeyLine<"BuckLefz">},     {2325, &KeyLine<"BuckLamy">},
    {2331, &KeyLine<"BuckLamz">},     {2323, &KeyLine<"BuckLam_y">},    {2332, &KeyLine<"BuckLam_z">},
    {2326, &KeyLine<"BuckFiy">},      {2349, &KeyLine<"BuckFiz">},      {2328, &KeyLine<"BuckNy">},
    {2354, &KeyLine<"BuckNz">},       {2336, &KeyLine<"BuckFiey">},     {2350, &KeyLine<"BuckFiez">},
    {2337, &KeyLine<"BuckCy">},       {2356, &KeyLine<"BuckCz">},
    {2334, &LineOf<&RES_Results::GetVerifLine1>}, {2335, &LineOf<&RES_Results::GetVerifLine2>},
    {2338, &LineOf<&RES_Results::GetVerifLine3>}, {2358, &LineOf<&RES_Results::GetVerifLine4>},
    {2359, &LineOf<&RES_Results::GetVerifLine5>}, {2360, &LineOf<&RES_Results::GetVerifLine6>},
};
// 41 value lines and 6 verification lines. This catches a lost or extra row, but not a repeated or
// swapped control number.
static_assert(std::size(kLineControls) == 47);

}  // namespace

// The span refers to the static table without copying it, so it stays valid for the whole run.
std::span<const LineControl> UltimateDialogLines() { return kLineControls; }

}  // namespace steelru
