#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

// steelru asks the host for its section values by ids, of which none is a plate 34 to 39.
constexpr std::string_view kRuPlatesNotAsked =
    "never asked of the host: of the plates without a name the checks take only the gaps 32 and 33 of a pair";

constexpr UnreadField kUnread[] = {
    // the host's fields

    // steeljp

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
