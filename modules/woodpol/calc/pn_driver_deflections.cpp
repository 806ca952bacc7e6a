// The driver's deflection operations over the pure search and checks of pn_deflection: the
// settings from the definition, the host through the accessors, the values in the text block.
#include "modules/woodpol/calc/pn_deflection_accessors.h"
#include "modules/woodpol/calc/pn_driver.h"

namespace woodpol {

void MCAL_Norm::ClearDeflections()
{
    if (CODE_ResultText* text = in_.GetResultText()) text->Clear();
    ResetDeflectionResults(deflections_);
}

int MCAL_Norm::SearchDeflections()
{
    const MembDefRecord* def = in_.GetDefinition();
    CODE_ResultText* text = in_.GetResultText();
    if (def == nullptr || text == nullptr) {
        deflections_.NotCheckable = true;
        return 0;
    }
    PnDeflectionAccessors host(in_);
    PN_DeflectionTextBlock block = DeflectionBlockOf(*text);
    const int result =
        FindGoverningDeflections(host, DeflectionSettingsOf(*def, in_.GetMemberLength()), deflections_, block);
    StoreDeflectionBlock(block, *text);
    if (block.MissingDurationClass != 0) warning_ = true;
    return result;
}

int MCAL_Norm::CheckDeflections(double factorZ, double factorY)
{
    const MembDefRecord* def = in_.GetDefinition();
    CODE_ResultText* text = in_.GetResultText();
    if (def == nullptr || text == nullptr) {
        deflections_.NotCheckable = true;
        return 0;
    }
    PN_DeflectionTextBlock block = DeflectionBlockOf(*text);
    const int result = woodpol::CheckDeflections(DeflectionSettingsOf(*def, in_.GetMemberLength()), deflections_,
                                                 block, factorZ, factorY);
    StoreDeflectionBlock(block, *text);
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
