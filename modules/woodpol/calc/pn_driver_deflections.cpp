// The driver's deflection operations over the pure search and checks of pn_deflection: the
// settings from the definition, the host through the accessors, the values in the text block.
#include "modules/woodpol/calc/pn_deflection_accessors.h"
#include "modules/woodpol/calc/pn_driver.h"

namespace woodpol {
namespace {

// The definition and text block the deflections work on; without either they are not checkable.
struct PnDeflectionRecords {
    const MembDefRecord* def;
    CODE_ResultText* text;
};

bool ReadDeflectionRecords(PnAccessors& in, PN_DeflectionWork& work, PnDeflectionRecords& records)
{
    records = {in.GetDefinition(), in.GetResultText()};
    if (records.def != nullptr && records.text != nullptr) return true;
    work.NotCheckable = work.NoRatio = true;
    return false;
}

}  // namespace

void MCAL_Norm::ClearDeflections()
{
    if (CODE_ResultText* text = in_.GetResultText()) text->Clear();
    ResetDeflectionResults(deflections_);
    searched_ = false;
}

int MCAL_Norm::SearchDeflections()
{
    PnDeflectionRecords records{};
    if (!ReadDeflectionRecords(in_, deflections_, records)) return 0;
    in_.ForgetFailedReads();
    PnDeflectionAccessors host(in_);
    PN_DeflectionTextBlock block = DeflectionBlockOf(*records.text);
    const int result =
        FindGoverningDeflections(host, DeflectionSettingsOf(*records.def, in_.GetMemberLength()), deflections_, block);
    StoreDeflectionBlock(block, *records.text);
    searched_ = true;
    return result;
}

int MCAL_Norm::CheckDeflections(double factorZ, double factorY)
{
    PnDeflectionRecords records{};
    if (!ReadDeflectionRecords(in_, deflections_, records)) return 0;
    PN_DeflectionTextBlock block = DeflectionBlockOf(*records.text);
    const int result = woodpol::CheckDeflections(DeflectionSettingsOf(*records.def, in_.GetMemberLength()),
                                                 deflections_, block, factorZ, factorY);
    StoreDeflectionBlock(block, *records.text);
    return result;
}

double MCAL_Norm::MaxDeflectionRatio()
{
    const MembDefRecord* def = in_.GetDefinition();
    const CODE_ResultText* text = in_.GetResultText();
    if (def == nullptr || text == nullptr) return 0.0;
    return woodpol::MaxDeflectionRatio(DeflectionSettingsOf(*def, in_.GetMemberLength()), DeflectionBlockOf(*text));
}

}  // namespace woodpol
