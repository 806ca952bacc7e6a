/*
 * Collects the section's plate sizes and properties from the host by property id and passes them,
 * with the family and shape code, to the formulas that work out the constants.
 */
#include "modules/steelru/calc/torsion_section.h"

namespace steelru {
namespace {

// Host section property ids of the plates and properties the constants are made of.
enum TorsionSectionId : int {
    kTorsionIdHeight = 2,
    kTorsionIdWebHeight = 4,
    kTorsionIdWidth1 = 5,
    kTorsionIdWidth2 = 7,
    kTorsionIdWeb = 10,
    kTorsionIdFlange1 = 11,
    kTorsionIdFlange2 = 13,
    kTorsionIdD17 = 17,
    kTorsionIdD18 = 18,
    kTorsionIdD19 = 19,
    kTorsionIdHostTorsion = 20,
    kTorsionIdIy = 21,
    kTorsionIdIz = 22,
    kTorsionIdArea = 23,
};

// Position passed with every id, so all values describe the same cross-section, the one at the
// member's start.
constexpr int kTorsionStart = 0;

}  // namespace

// Reads all the values whatever the family; the choice among them is left to the formulas.
formulas::TorsionSection ReadTorsionSection(SnipAccessors& access)
{
    const auto value = [&access](int id) { return access.SectionValue(id, kTorsionStart); };
    formulas::TorsionSection s;
    s.h = value(kTorsionIdHeight);
    s.webHeight = value(kTorsionIdWebHeight);
    s.b = value(kTorsionIdWidth1);
    s.b2 = value(kTorsionIdWidth2);
    s.tw = value(kTorsionIdWeb);
    s.tf = value(kTorsionIdFlange1);
    s.tf2 = value(kTorsionIdFlange2);
    s.d17 = value(kTorsionIdD17);
    s.d18 = value(kTorsionIdD18);
    s.d19 = value(kTorsionIdD19);
    s.hostTorsion = value(kTorsionIdHostTorsion);
    s.iy = value(kTorsionIdIy);
    s.iz = value(kTorsionIdIz);
    s.area = value(kTorsionIdArea);
    return s;
}

formulas::TorsionConstants SectionTorsionConstants(SnipAccessors& access, int family)
{
    const formulas::TorsionSection section = ReadTorsionSection(access);
    return formulas::SectionTorsionConstants(family, access.SectionShape(), section);
}

}  // namespace steelru
