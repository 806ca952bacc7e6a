// The texts of the ultimate results page, in the order they are filled: the value line of a
// report key, or a language label with a field of the results record where the axis or lateral
// buckling it belongs to was checked.
#include <iterator>
#include <string>

#include "common/codefw/results/result_item.h"
#include "common/modulecore/safe_format.h"
#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_value_lines.h"
#include "modules/woodpol/results/resdlg_ultimate_dlg.h"

namespace woodpol {
namespace {

using codefw::LineControl;
using codefw::RTF_Results;

constexpr int kPnLabelUnit = 0;

template <codefw::LineKey Key>
void PnKeyLine(RTF_Results& r, std::string& line)
{
    PnValueLine(r, Key.text, line);
}

// When the label's check was made: buckling about y, about z, lateral buckling; and the factor
// km of every checked point.
bool PnBucklesY(RTF_Results& r) { return PnBuckTypeY(r) != kNoFlexuralBucklingType; }
bool PnBucklesZ(RTF_Results& r) { return PnBuckTypeZ(r) != kNoFlexuralBucklingType; }
bool PnBucklesLaterally(RTF_Results& r) { return PnLatBuckChecked(r) != 0; }
bool PnCheckedPoint(RTF_Results& r) { return items::Checked(r); }

// "label = value" of a record field, shown as a plain number; empty where the check was not
// made or the field is no number.
template <bool (*Shown)(RTF_Results&), int Label, double CODE_Result::*Field>
void PnLabelLine(RTF_Results& r, std::string& line)
{
    line.clear();
    if (!Shown(r)) return;
    const std::string value = codefw::ValueText(r, kPnLabelUnit, items::Rec(r).*Field);
    if (value.empty()) return;
    line = modulecore::SafeFormat("%s = %s", {r.LoadText(Label), value});
}

constexpr LineControl kPnUltimateLineControls[] = {
    {2318, &PnKeyLine<"ForN">},
    {2344, &PnKeyLine<"ForMy">},
    {2351, &PnKeyLine<"ForMz">},
    {2352, &PnKeyLine<"ForQy">},
    {2353, &PnKeyLine<"ForQz">},
    {2306, &PnKeyLine<"StresSigN">},
    {2307, &PnKeyLine<"StresSigFy">},
    {2308, &PnKeyLine<"StresSigFz">},
    {2310, &PnKeyLine<"StresBSigN">},
    {2311, &PnKeyLine<"StresBSigFy">},
    {2315, &PnKeyLine<"StresBSigFz">},
    {2339, &PnKeyLine<"StresBTau">},
    {2312, &PnLabelLine<&PnCheckedPoint, 21093, &CODE_Result::Km>},
    {2313, &PnKeyLine<"CoefKh">},
    {2314, &PnKeyLine<"CoefKmod">},
    {2317, &PnKeyLine<"LatBuckLd">},
    {2319, &PnLabelLine<&PnBucklesLaterally, 21103, &CODE_Result::LambdaRelM>},
    {2320, &PnLabelLine<&PnBucklesLaterally, 21105, &CODE_Result::Kcrit>},
    {2322, &PnKeyLine<"BuckLy">},
    {2323, &PnLabelLine<&PnBucklesY, 21095, &CODE_Result::LambdaRelY>},
    {2324, &PnKeyLine<"BuckLfy">},
    {2325, &PnKeyLine<"BuckLay">},
    {2326, &PnLabelLine<&PnBucklesY, 21074, &CODE_Result::KY>},
    {2336, &PnLabelLine<&PnBucklesY, 21076, &CODE_Result::KcY>},
    {2328, &PnKeyLine<"BuckLz">},
    {2329, &PnLabelLine<&PnBucklesZ, 21101, &CODE_Result::LambdaRelZ>},
    {2330, &PnKeyLine<"BuckLfz">},
    {2331, &PnKeyLine<"BuckLaz">},
    {2332, &PnLabelLine<&PnBucklesZ, 21075, &CODE_Result::KZ>},
    {2337, &PnLabelLine<&PnBucklesZ, 21077, &CODE_Result::KcZ>},
    {2340, &PnKeyLine<"StresTauY">},
    {2341, &PnKeyLine<"StresTauZ">},
    {2342, &PnKeyLine<"StresSig_mod">},
    {2343, &PnKeyLine<"StresSig_mad">},
    {2346, &PnKeyLine<"StresF_mad">},
    {2350, &PnKeyLine<"StresF_mad2">},
    {2347, &PnKeyLine<"StresF_c90d">},
    {2348, &PnKeyLine<"StresF_t90d">},
    {2349, &PnKeyLine<"CoefKr">},
    {2354, &PnKeyLine<"CoefKls">},
    {2334, &PnKeyLine<"VerifLine1">},
    {2335, &PnKeyLine<"VerifLine2">},
    {2338, &PnKeyLine<"VerifLine3">},
    {2358, &PnKeyLine<"VerifLine4">},
};
static_assert(std::size(kPnUltimateLineControls) == 44);

}  // namespace

std::span<const LineControl> UltimateDialogLines() { return kPnUltimateLineControls; }

}  // namespace woodpol
