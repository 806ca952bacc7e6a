/*
 * Holds the fixed table that links section type codes to their designations and aliases.
 * FindSectionType does the search, and the two text lookups build on it, turning a missing entry
 * into an empty text so that their callers never receive null. The pointers and the span refer to
 * static storage and stay valid without being freed.
 */
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Designations are not unique ("H" stands at 6 and 7, "T" at 9 and 10), so a text cannot be turned
// back into one code. A text may have at most 11 characters, as the twelfth place holds the
// terminator.
constexpr NLIB_SectionTypeEntry kSectionTypes[] = {
    {1, "INP", ""},       {2, "IPE", ""},       {3, "HEA", ""},        {4, "HEB", ""},
    {5, "HEM", ""},       {6, "H", ""},         {7, "H", ""},          {8, "UNP", ""},
    {9, "T", ""},         {10, "T", ""},        {11, "K", "KOKER"},    {12, "B", "BUIS"},
    {13, "H*B", "BALK"},  {14, "B*H", ""},      {15, "STRIP", ""},     {16, "ROND", ""},
    {17, "HD", ""},       {18, "IFB", ""},      {19, "SFB", ""},       {20, "THQ", ""},
    {21, "ASB", ""},      {22, "RAAT-IPE", ""}, {23, "RAAT-HEA", ""},  {24, "RAAT-HEB", ""},
    {25, "RAAT-HEM", ""}, {26, "UAP", ""},      {27, "UPE", ""},       {28, "IPEA", ""},
    {29, "IPEO", ""},     {30, "IPEV", ""},     {31, "", ""},          {32, "HEAA", ""},
    {33, "IPET", ""},     {34, "HEAT", ""},     {35, "HEBT", ""},      {36, "HEMT", ""},
    {37, "HP", ""},       {-1, "", ""},
    {101, "OMEGA", ""},   {102, "Z", ""},       {103, "LARSSEN", "LARSSENIII"},
    {104, "HOESCH", ""},  {105, "FL", ""},      {106, "HL", ""},       {107, "HKD", ""},
    {108, "HT", ""},      {109, "PU", ""},      {110, "BU", ""},       {111, "L", ""},
    {112, "BZ", ""},      {113, "AZ", ""},      {114, "RZ", ""},       {115, "AU", ""},
    {116, "DWU", ""},     {117, "DWZ", ""},     {118, "JSP", ""},      {119, "LX", ""},
    {-1, "", ""},
};

}  // namespace

std::span<const NLIB_SectionTypeEntry> SectionTypeTable() { return kSectionTypes; }

const NLIB_SectionTypeEntry* FindSectionType(int16_t code)
{
    // Without this test a search for -1 would return the first end record as if it were a type.
    if (code <= 0) {
        return nullptr;
    }
    // Walks the whole array instead of stopping at an end record; otherwise 101 to 119 would not
    // be found.
    for (const NLIB_SectionTypeEntry& entry : kSectionTypes) {
        if (entry.Code == code) {
            return &entry;
        }
    }
    return nullptr;
}

const char* SectionDesignation(int16_t code)
{
    const NLIB_SectionTypeEntry* entry = FindSectionType(code);
    return entry ? entry->Designation : "";
}

const char* SectionAlias(int16_t code)
{
    const NLIB_SectionTypeEntry* entry = FindSectionType(code);
    return entry ? entry->Alias : "";
}

}  // namespace nenlib
