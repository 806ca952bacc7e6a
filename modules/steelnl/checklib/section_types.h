// The library's section types (1 to 37 and 101 to 119; 0 = not supported) and their designations.
#pragma once

#include <cstdint>
#include <span>

namespace nenlib {

enum : int { kDesignationSize = 12 };

// Section types with a meaning of their own in the routines.
enum : int16_t {
    kTypeAngle1 = 6,  // "H": the host's angle shapes
    kTypeAngle2 = 7,
    kTypeChannel = 8,
    kTypeTee1 = 9,
    kTypeTee2 = 10,
    kTypeBox = 11,
    kTypeTube = 12,
    kTypeFlatBar = 15,
    kTypeRoundBar = 16,
};

struct NLIB_SectionTypeEntry {
    int16_t Code;  // -1 ends a range
    char Designation[kDesignationSize];
    char Alias[kDesignationSize];
};

// Types 1 to 37, an end record, types 101 to 119, an end record.
std::span<const NLIB_SectionTypeEntry> SectionTypeTable();

// The entry of a type code; null for 0, -1 and codes outside both ranges.
const NLIB_SectionTypeEntry* FindSectionType(int16_t code);

// Designation and alias of a type code; "" when the type or its alias does not exist.
const char* SectionDesignation(int16_t code);
const char* SectionAlias(int16_t code);

}  // namespace nenlib
