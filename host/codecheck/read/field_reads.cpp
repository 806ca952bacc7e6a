#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// The adjoining members' frame and the tool's items: steeluk takes their factor as the host
// computed it, from the case; no timber code asks for them.
constexpr std::string_view kHostGivesTheFactor =
    "the host computes the factor of the adjoining members and gives it in case reals 3 and 4; the module "
    "computes none from the frame or the tool's items";
constexpr std::string_view kNoAdjoiningMembers =
    "no buckling type takes its factor from the adjoining members: the frame and the tool's items are never asked";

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

    // steelru

    // steelno

    // steeluk

    // woodpol

    // woodeu, woodfi

    // woodfr

    // steelnl

    {"", 0, ""},  // the end of the list; bits of no code
};

}  // namespace

std::span<const UnreadField> FieldsNoCheckReads() { return {std::begin(kUnread), std::end(kUnread) - 1}; }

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
