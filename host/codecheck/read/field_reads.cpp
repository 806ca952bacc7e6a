#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// steelru asks the host for its section values by ids, of which none is a plate 34 to 39.
constexpr std::string_view kRuPlatesNotAsked =
    "never asked of the host: of the plates without a name the checks take only the gaps 32 and 33 of a pair";

// The timber modules: what their checks read of a section in place of the host's other values.
constexpr std::string_view kTimberShearAreaRead =
    "the shear area is 2/3 of A (0.6 A of a round section); the host's only decides whether the results table "
    "shows its row";
constexpr std::string_view kTimberModuli = "the bending stresses take the elastic moduli Iy/ez and Iz/ey";
constexpr std::string_view kTimberSectionRead =
    "a timber section is read by h, b, A, Iy, Iz, It, its fibre distances and the gap tw of two pieces";

// The adjoining members' frame and the tool's items: steeluk takes their factor as the host
// computed it, from the case; no timber code asks for them.
constexpr std::string_view kHostGivesTheFactor =
    "the host computes the factor of the adjoining members and gives it in case reals 3 and 4; the module "
    "computes none from the frame or the tool's items";
constexpr std::string_view kNoAdjoiningMembers =
    "no buckling type takes its factor from the adjoining members: the frame and the tool's items are never asked";

// steelno and steeluk ask the host by the framework's ids, which end at host code 27.
constexpr std::string_view kCodesTo27 = "the module asks the host for section values of codes 1 to 27 only";

constexpr UnreadField kUnread[] = {
    // the host's fields
    {"material.reals.3", kSteelru | kSteelno | kSteeluk,
     "the shear modulus is the code's constant 80 kN/mm²; the material's is never asked"},
    {"material.reals.7", kSteeluk, "py is taken from fy and the thickest plate; the ultimate strength is never asked"},
    {"material.reals.9", kSteelCodes | kWoodpol,
     "no check asks for the unit weight: the member's own weight reaches it in the forces"},
    {"definition.deflectionLimits.*", kSteelCodes,
     "refused at the door: a steel code checks no deflections from a member file, so no member of it gives the limits"},
    {"definition.deflectionLimits.precamber.*", kSteelCodes,
     "refused at the door: a steel code checks no deflections from a member file, so no member of it gives a "
     "precamber"},
    {"case.reals.limitSlenderness", kSteelru,
     "the limit slenderness is the configuration's (CompressionLimitValue, TensionLimitValue); the case's changes "
     "nothing, and codecheck warns so"},
    {"case.reals.adjoiningFactorY", kSteeljp | kSteelru | kSteelno,
     "the factor of the adjoining members is the module's own, computed from the frame or the tool's items"},
    {"case.reals.adjoiningFactorY", kTimberCodes, "no buckling type takes its factor from the adjoining members"},
    {"case.reals.adjoiningFactorZ", kSteeljp | kSteelru | kSteelno,
     "the factor of the adjoining members is the module's own, computed from the frame or the tool's items"},
    {"case.reals.adjoiningFactorZ", kTimberCodes, "no buckling type takes its factor from the adjoining members"},
    {"frame.*.angle", kSteeluk, kHostGivesTheFactor},
    {"frame.*.angle", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.x", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.x", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.y", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.y", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].x", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.members[*][*].x", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].y", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.members[*][*].y", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].E", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.members[*][*].E", kTimberCodes, kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].I", kSteeluk, kHostGivesTheFactor},
    {"frame.*.*.members[*][*].I", kTimberCodes, kNoAdjoiningMembers},
    {"bucklingData.*.*.length", kSteeluk, kHostGivesTheFactor},
    {"bucklingData.*.*.length", kTimberCodes, kNoAdjoiningMembers},
    {"bucklingData.*.*.inertia", kSteeluk, kHostGivesTheFactor},
    {"bucklingData.*.*.inertia", kTimberCodes, kNoAdjoiningMembers},
    {"loadCases.combinations[*].components[*].factor", kSteelCodes,
     "a steel code checks no deflections over load cases: the cases change nothing, and stderr says so"},

    // steeljp
    {"section.properties.Wply", kSteeljp, "its stresses take Iy over ez1 and ez2; it asks for no plastic modulus"},
    {"section.properties.Wplz", kSteeljp, "its stresses take Iz over ey1 and ey2; it asks for no plastic modulus"},

    // steelru
    {"section.properties.Wply", kSteelru,
     "its strength checks take Iy/ez1, Iy/ez2 times c of SNiP table 66; Wply is only held not negative"},
    {"section.properties.Wplz", kSteelru,
     "its strength checks take Iz/ey1, Iz/ey2 times c of SNiP table 66; Wplz is only held not negative"},
    {"section.properties.b6", kSteelru, "no shape's check takes it; it is only held not negative"},
    {"section.properties.34", kSteelru, kRuPlatesNotAsked},
    {"section.properties.35", kSteelru, kRuPlatesNotAsked},
    {"section.properties.36", kSteelru, kRuPlatesNotAsked},
    {"section.properties.37", kSteelru, kRuPlatesNotAsked},
    {"section.properties.38", kSteelru, kRuPlatesNotAsked},
    {"section.properties.39", kSteelru, kRuPlatesNotAsked},

    // steelno
    {"section.properties.b6", kSteelno, "it asks for no host code 8: its plate parts are hw, b8 and b9"},
    {"section.properties.b14", kSteelno, "it asks for no host code 13: its plate parts are hw, b8 and b9"},

    // steeluk
    {"section.properties.b6", kSteeluk,
     "the module asks the host for no section value of code 8: a box's plate width between its webs is b8"},
    {"section.properties.b9", kSteeluk, "the module asks the host for no section value of code 7"},
    {"section.properties.32", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.33", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.34", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.35", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.36", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.37", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.38", kSteelno | kSteeluk, kCodesTo27},
    {"section.properties.39", kSteelno | kSteeluk, kCodesTo27},

    // the timber modules
    {"section.properties.Avy", kTimberCodes, kTimberShearAreaRead},
    {"section.properties.Avz", kTimberCodes, kTimberShearAreaRead},
    {"section.properties.Wply", kTimberCodes, kTimberModuli},
    {"section.properties.Wplz", kTimberCodes, kTimberModuli},
    {"section.properties.hw", kTimberCodes, kTimberSectionRead},
    {"section.properties.h4", kTimberCodes, kTimberSectionRead},
    {"section.properties.b2", kTimberCodes, kTimberSectionRead},
    {"section.properties.b6", kTimberCodes, kTimberSectionRead},
    {"section.properties.b8", kTimberCodes, kTimberSectionRead},
    {"section.properties.b9", kTimberCodes, kTimberSectionRead},
    {"section.properties.b14", kTimberCodes, kTimberSectionRead},
    {"section.properties.tf", kTimberCodes, kTimberSectionRead},
    {"section.properties.t12", kTimberCodes, kTimberSectionRead},
    {"section.properties.tf2", kTimberCodes, kTimberSectionRead},
    {"section.properties.r", kTimberCodes, kTimberSectionRead},
    {"section.properties.32", kTimberCodes, kTimberSectionRead},
    {"section.properties.33", kTimberCodes, kTimberSectionRead},
    {"section.properties.34", kTimberCodes, kTimberSectionRead},
    {"section.properties.35", kTimberCodes, kTimberSectionRead},
    {"section.properties.36", kTimberCodes, kTimberSectionRead},
    {"section.properties.37", kTimberCodes, kTimberSectionRead},
    {"section.properties.38", kTimberCodes, kTimberSectionRead},
    {"section.properties.39", kTimberCodes, kTimberSectionRead},

    // woodfr
    {"detailedChecks.*.endDistance", kWoodfr,
     "the openings check takes the shear at each opening's place; e only bounds where openings lie (refused within h/2 of it)"},

    // steelnl
    {"profile.width2", kSteelnl,
     "read only for the plastic moduli of shape 95, three plates, which has no section type of the module (not "
     "checkable); every other shape takes one flange width"},
    {"profile.radius2", kSteelnl,
     "kept as a second radius that no check reads: a box's walls, an I's web and its shear area take radius"},

};

}  // namespace

std::span<const UnreadField> FieldsNoCheckReads() { return kUnread; }

std::optional<std::string_view> NoCheckReads(std::string_view pattern, unsigned codeBit)
{
    const auto fields = FieldsNoCheckReads();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const UnreadField& field) {
        return field.pattern == pattern && (field.codes & codeBit) != 0;
    });
    if (found == fields.end()) return std::nullopt;
    return found->reason;
}

}  // namespace codecheck
