// The value texts of the results dialog's module fields and of the report: which condition
// shows each, its host label and its value.
#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_detailed_results.h"

namespace {

// The condition for showing a field: NotNegative is judged on the value itself, the buckling cases
// on a check line for index 0 (Y) or 1 (Z), and LtbRegular needs lateral buckling active and not
// its special case.
enum class Shown { Always, NotNegative, BucklingLineY, BucklingLineZ, LtbActive, LtbRegular };
enum class Quantity { Length, Force, Moment, Number };

// One field as data, with a pointer to its member. A new plain field needs only a row in the
// table; a text with a choice of its own needs a case in MakeValueText.
struct ValueTextRow {
    NEN_ValueText text;
    Shown shown;
    SHORT label;
    Quantity quantity;
    double NEN_DataFields::*field;
};

// The texts of a field with its label; the axial resistance, the Fv;tot forces, the buckling
// imperfections and the lateral buckling factor are made in ValueText itself.
constexpr ValueTextRow kValueTexts[] = {
    {NEN_ValueText::MomMyud, Shown::Always, 21980, Quantity::Moment, &NEN_DataFields::MomMyud},
    {NEN_ValueText::MomMzud, Shown::Always, 21982, Quantity::Moment, &NEN_DataFields::MomMzud},
    {NEN_ValueText::MomMvyud, Shown::NotNegative, 21990, Quantity::Moment, &NEN_DataFields::MomMvyud},
    {NEN_ValueText::MomMvzud, Shown::NotNegative, 21992, Quantity::Moment, &NEN_DataFields::MomMvzud},
    {NEN_ValueText::MomMnvyud, Shown::NotNegative, 21994, Quantity::Moment, &NEN_DataFields::MomMnvyud},
    {NEN_ValueText::MomMnvzud, Shown::NotNegative, 21996, Quantity::Moment, &NEN_DataFields::MomMnvzud},
    {NEN_ValueText::ForceExtraZ, Shown::NotNegative, 21998, Quantity::Force, &NEN_DataFields::ForceExtraZ},
    {NEN_ValueText::ForceExtraY, Shown::NotNegative, 22000, Quantity::Force, &NEN_DataFields::ForceExtraY},
    {NEN_ValueText::BuckMyequsd, Shown::BucklingLineY, 22028, Quantity::Moment, &NEN_DataFields::BuckMyequsd},
    {NEN_ValueText::BuckMzequsd, Shown::BucklingLineZ, 22030, Quantity::Moment, &NEN_DataFields::BuckMzequsd},
    {NEN_ValueText::BuckNy, Shown::BucklingLineY, 22040, Quantity::Number, &NEN_DataFields::BuckNy},
    {NEN_ValueText::BuckNz, Shown::BucklingLineZ, 22042, Quantity::Number, &NEN_DataFields::BuckNz},
    {NEN_ValueText::BuckChiy, Shown::BucklingLineY, 22036, Quantity::Number, &NEN_DataFields::BuckChiy},
    {NEN_ValueText::BuckChiz, Shown::BucklingLineZ, 22038, Quantity::Number, &NEN_DataFields::BuckChiz},
    {NEN_ValueText::ImperfectionY, Shown::BucklingLineY, 22044, Quantity::Length, &NEN_DataFields::ImperfectionY},
    {NEN_ValueText::ImperfectionZ, Shown::BucklingLineZ, 22046, Quantity::Length, &NEN_DataFields::ImperfectionZ},
    {NEN_ValueText::LatBuckLengthL1, Shown::LtbActive, 22072, Quantity::Length, &NEN_DataFields::LatBuckLengthL1},
    {NEN_ValueText::LatBuckC1, Shown::LtbRegular, 22082, Quantity::Number, &NEN_DataFields::LatBuckC1},
    {NEN_ValueText::LatBuckC2, Shown::LtbRegular, 22084, Quantity::Number, &NEN_DataFields::LatBuckC2},
    {NEN_ValueText::LatBuckC, Shown::LtbRegular, 22086, Quantity::Number, &NEN_DataFields::LatBuckC},
    {NEN_ValueText::LatBuckKred, Shown::LtbRegular, 22074, Quantity::Number, &NEN_DataFields::LatBuckKred},
    {NEN_ValueText::LatBuckMke, Shown::LtbRegular, 22088, Quantity::Moment, &NEN_DataFields::LatBuckMke},
    {NEN_ValueText::LatBuckLa_rel, Shown::LtbRegular, 22092, Quantity::Number, &NEN_DataFields::LatBuckLaRel},
};

// Null for a text without a row, which MakeValueText then leaves empty.
const ValueTextRow* FindRow(NEN_ValueText which)
{
    for (const ValueTextRow& row : kValueTexts) {
        if (row.text == which) return &row;
    }
    return nullptr;
}

}  // namespace

// Makes a text on its first request and keeps it in valueTexts_ for later ones. An index past the
// end gives an empty text. A filled slot is not made again here, so it does not follow a later
// change of Results.
void NEN_DetailedResults::ValueText(NEN_ValueText which, CString& text) const
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= valueTexts_.size()) {
        text.Empty();
        return;
    }
    std::optional<CString>& kept = valueTexts_[index];
    // emplace fills the slot before the text is made, so a text that stays empty is kept as well
    // and its conditions are not tested again.
    if (!kept) MakeValueText(which, kept.emplace());
    text = *kept;
}

// The cases with a rule of their own come first and return; the rest goes through the table. The
// text is emptied at the start, so a path that finds nothing to show leaves it empty.
void NEN_DetailedResults::MakeValueText(NEN_ValueText which, CString& text) const
{
    text.Empty();
    switch (which) {
    case NEN_ValueText::AxialResistance:
        // One entry serves both directions of the axial force, so the label and the resistance
        // must change together.
        text = IsCompressed() ? ForceText(21970, Results.ForNcud) : ForceText(21972, Results.ForNtud);
        return;
    case NEN_ValueText::BuckFvtoty:
        if (HasBucklingCheckLine(0)) text = ForceText(22020, FvtotY());
        return;
    case NEN_ValueText::BuckFvtotz:
        if (HasBucklingCheckLine(1)) text = ForceText(22022, FvtotZ());
        return;
    case NEN_ValueText::BuckWybuc:
        if (!IsBucklingActive(0)) return;
        // With a check line, the imperfection text takes the place of this value. The nested
        // ValueText fills the slot of ImperfectionY, not the one being made here, so the two do
        // not overwrite each other.
        if (HasBucklingCheckLine(0)) ValueText(NEN_ValueText::ImperfectionY, text);
        else text = NumberText(22056, Results.BuckWybucValue);
        return;
    case NEN_ValueText::BuckWzbuc:
        if (!IsBucklingActive(1)) return;
        if (HasBucklingCheckLine(1)) ValueText(NEN_ValueText::ImperfectionZ, text);
        else text = NumberText(22058, Results.BuckWzbucValue);
        return;
    case NEN_ValueText::LatBuckOmegaBuc:
        if (!IsLateralBucklingActive()) return;
        // The special case has a fixed text instead of a factor; LtbRegular hides the table's
        // coefficients in the same case.
        if (IsLateralBucklingCaseSpecial()) text = DSN_MsgText(24547);
        else text = NumberText(22094, Results.LatBuckOmegaBuc);
        return;
    default: break;
    }

    const ValueTextRow* row = FindRow(which);
    if (row == nullptr) return;
    const double value = Results.*(row->field);
    bool shown = true;
    switch (row->shown) {
    case Shown::Always: break;
    // Zero still counts as a value and is shown; a value below zero leaves the text empty.
    case Shown::NotNegative: shown = value >= 0.0; break;
    case Shown::BucklingLineY: shown = HasBucklingCheckLine(0); break;
    case Shown::BucklingLineZ: shown = HasBucklingCheckLine(1); break;
    case Shown::LtbActive: shown = IsLateralBucklingActive(); break;
    case Shown::LtbRegular: shown = IsLateralBucklingActive() && !IsLateralBucklingCaseSpecial(); break;
    }
    if (!shown) return;
    switch (row->quantity) {
    case Quantity::Length: text = LengthText(row->label, value); break;
    case Quantity::Force: text = ForceText(row->label, value); break;
    case Quantity::Moment: text = MomentText(row->label, value); break;
    case Quantity::Number: text = NumberText(row->label, value); break;
    }
}
