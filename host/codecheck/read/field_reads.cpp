#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// woodeu and woodfi: what their checks read of a section in place of the host's other values.
constexpr std::string_view kTimberShearArea =
    "the shear area is 2/3 of A (0.6 A of a round section); the host's only decides whether the results table "
    "shows its row";
constexpr std::string_view kTimberModuli = "the bending stresses take the elastic moduli Iy/ez and Iz/ey";
constexpr std::string_view kTimberSectionRead =
    "a timber section is read by h, b, A, Iy, Iz, It, its fibre distances and the gap tw of two pieces";

constexpr UnreadField kUnread[] = {
    // the host's fields

    // steeljp

    // steelru

    // steelno

    // steeluk
    {"section.properties.b6", kSteeluk,
     "the module asks the host for no section value of code 8: a box's plate width between its webs is b8"},
    {"section.properties.b9", kSteeluk, "the module asks the host for no section value of code 7"},
    {"section.properties.32", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.33", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.34", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.35", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.36", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.37", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.38", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},
    {"section.properties.39", kSteeluk, "the module asks the host for section values of codes 1 to 27 only"},

    // woodpol

    // woodeu, woodfi
    {"section.properties.Avy", kWoodeu | kWoodfi, kTimberShearArea},
    {"section.properties.Avz", kWoodeu | kWoodfi, kTimberShearArea},
    {"section.properties.Wply", kWoodeu | kWoodfi, kTimberModuli},
    {"section.properties.Wplz", kWoodeu | kWoodfi, kTimberModuli},
    {"section.properties.hw", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.h4", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.b2", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.b6", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.b8", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.b9", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.b14", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.tf", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.t12", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.tf2", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.r", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.32", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.33", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.34", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.35", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.36", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.37", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.38", kWoodeu | kWoodfi, kTimberSectionRead},
    {"section.properties.39", kWoodeu | kWoodfi, kTimberSectionRead},

    // woodfr

    // steelnl
    {"profile.width2", kSteelnl,
     "read only for the plastic moduli of shape 95, three plates, which has no section type of the module (not "
     "checkable); every other shape takes one flange width"},
    {"profile.radius2", kSteelnl,
     "kept as a second radius that no check reads: a box's walls, an I's web and its shear area take radius"},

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
