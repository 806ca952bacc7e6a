#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// The section values no check of woodfr reads.
constexpr std::string_view kWoodfrPlates =
    "woodfr reads of a section only h, b, tw (the gap of a two-part section), the fibre distances, It, Iy, Iz and A";

constexpr UnreadField kUnread[] = {
    // the host's fields

    // steeljp

    // steelru

    // steelno

    // steeluk

    // woodpol

    // woodeu, woodfi

    // woodfr
    {"section.properties.Avy", kWoodfr,
     "the shear stress is taken on 2/3 of A (0.6 A of a round section); Avy only decides whether the row of the shear stress shows"},
    {"section.properties.Avz", kWoodfr,
     "the shear stress is taken on 2/3 of A (0.6 A of a round section); Avz only decides whether the row of the shear stress shows"},
    {"section.properties.Wply", kWoodfr,
     "bending is checked elastically, on Iy over the fibre distances; no plastic modulus"},
    {"section.properties.Wplz", kWoodfr,
     "bending is checked elastically, on Iz over the fibre distances; no plastic modulus"},
    {"section.properties.hw", kWoodfr, kWoodfrPlates},
    {"section.properties.h4", kWoodfr, kWoodfrPlates},
    {"section.properties.b2", kWoodfr, kWoodfrPlates},
    {"section.properties.b6", kWoodfr, kWoodfrPlates},
    {"section.properties.b8", kWoodfr, kWoodfrPlates},
    {"section.properties.b9", kWoodfr, kWoodfrPlates},
    {"section.properties.b14", kWoodfr, kWoodfrPlates},
    {"section.properties.tf", kWoodfr, kWoodfrPlates},
    {"section.properties.t12", kWoodfr, kWoodfrPlates},
    {"section.properties.tf2", kWoodfr, kWoodfrPlates},
    {"section.properties.r", kWoodfr, kWoodfrPlates},
    {"section.properties.32", kWoodfr, kWoodfrPlates},
    {"section.properties.33", kWoodfr, kWoodfrPlates},
    {"section.properties.34", kWoodfr, kWoodfrPlates},
    {"section.properties.35", kWoodfr, kWoodfrPlates},
    {"section.properties.36", kWoodfr, kWoodfrPlates},
    {"section.properties.37", kWoodfr, kWoodfrPlates},
    {"section.properties.38", kWoodfr, kWoodfrPlates},
    {"section.properties.39", kWoodfr, kWoodfrPlates},
    {"detailedChecks.*.endDistance", kWoodfr,
     "the openings check takes the shear at each opening's place; e only bounds where openings lie (refused within h/2 of it)"},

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
