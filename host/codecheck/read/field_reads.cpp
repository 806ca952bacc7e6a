#include "host/codecheck/read/field_reads.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

constexpr UnreadField kUnread[] = {
    // the host's fields

    // steeljp
    {"section.properties.Wply", kSteeljp, "its stresses take Iy over ez1 and ez2; it asks for no plastic modulus"},
    {"section.properties.Wplz", kSteeljp, "its stresses take Iz over ey1 and ey2; it asks for no plastic modulus"},

    // steelru

    // steelno
    {"section.properties.b6", kSteelno, "it asks for no host code 8: its plate parts are hw, b8 and b9"},
    {"section.properties.b14", kSteelno, "it asks for no host code 13: its plate parts are hw, b8 and b9"},
    {"section.properties.32", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.33", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.34", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.35", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.36", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.37", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.38", kSteelno, "it asks for the host's section codes 1 to 27 only"},
    {"section.properties.39", kSteelno, "it asks for the host's section codes 1 to 27 only"},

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
