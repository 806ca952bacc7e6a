// The deflection checks of the NS record: the deflections the checks kept in Reserved11..14 and
// the texts beside them.
#include "modules/steelno/results/ns_results.h"

namespace steelno {

std::optional<std::array<double, 4>> NsResultRecord::Deflections() const
{
    return std::array<double, 4>{value.Reserved11, value.Reserved12, value.Reserved13, value.Reserved14};
}

std::string NsResultRecord::DeflectionText(int check) const
{
    static constexpr std::string CODE_Result::*kNsCheckTexts[] = {&CODE_Result::Text1, &CODE_Result::Text2,
                                                                   &CODE_Result::Text3, &CODE_Result::Text4};
    return check >= 0 && check < 4 ? value.*kNsCheckTexts[check] : std::string{};
}

}  // namespace steelno
