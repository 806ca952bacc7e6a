#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// woodpol's reasons.
constexpr std::string_view kPnShearAreas =
    "the shear stresses take 2/3 of A (0.6 A of a round section); the shear area only shows or hides them among the "
    "results";
constexpr std::string_view kPnElasticModuli = "bending takes the elastic moduli, Iy and Iz over the fibre distances";
constexpr std::string_view kPnPlateSizes =
    "timber is checked by b, h, A, Iy, Iz, It and the fibre distances; of the plate sizes only tw, the gap of two "
    "pieces, is read";
constexpr std::string_view kPnRadius =
    "timber is checked by b, h, A, Iy, Iz, It and the fibre distances; a charred corner's radius comes from the "
    "fire's duration";
constexpr std::string_view kPnCodesPast27 = "woodpol asks for the section's codes 1 to 27 only";

constexpr UnreadField kUnread[] = {
    // the host's fields

    // steeljp

    // steelru

    // steelno

    // steeluk

    // woodpol
    {"section.properties.Avy", kWoodpol, kPnShearAreas},
    {"section.properties.Avz", kWoodpol, kPnShearAreas},
    {"section.properties.Wply", kWoodpol, kPnElasticModuli},
    {"section.properties.Wplz", kWoodpol, kPnElasticModuli},
    {"section.properties.hw", kWoodpol, kPnPlateSizes},
    {"section.properties.h4", kWoodpol, kPnPlateSizes},
    {"section.properties.b2", kWoodpol, kPnPlateSizes},
    {"section.properties.b6", kWoodpol, kPnPlateSizes},
    {"section.properties.b8", kWoodpol, kPnPlateSizes},
    {"section.properties.b9", kWoodpol, kPnPlateSizes},
    {"section.properties.b14", kWoodpol, kPnPlateSizes},
    {"section.properties.tf", kWoodpol, kPnPlateSizes},
    {"section.properties.t12", kWoodpol, kPnPlateSizes},
    {"section.properties.tf2", kWoodpol, kPnPlateSizes},
    {"section.properties.r", kWoodpol, kPnRadius},
    {"section.properties.32", kWoodpol, kPnCodesPast27},
    {"section.properties.33", kWoodpol, kPnCodesPast27},
    {"section.properties.34", kWoodpol, kPnCodesPast27},
    {"section.properties.35", kWoodpol, kPnCodesPast27},
    {"section.properties.36", kWoodpol, kPnCodesPast27},
    {"section.properties.37", kWoodpol, kPnCodesPast27},
    {"section.properties.38", kWoodpol, kPnCodesPast27},
    {"section.properties.39", kWoodpol, kPnCodesPast27},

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
