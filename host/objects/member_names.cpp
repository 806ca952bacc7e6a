#include "host/objects/member_names.h"

namespace host {

const std::map<std::string_view, LONG>& SectionPropertyNames()
{
    // Symbols as the design codes write them; ey are distances along y (bending about z).
    static const std::map<std::string_view, LONG> names{
        {"h", 1},    {"hw", 2},   {"h4", 3},   {"b", 4},    {"b2", 5},   {"b8", 6},
        {"b9", 7},   {"b6", 8},   {"tw", 9},   {"tf", 10},  {"t12", 11}, {"tf2", 12},
        {"b14", 13}, {"r", 14},   {"ez1", 16}, {"ez2", 17}, {"ey1", 18}, {"ey2", 19},
        {"It", 20},  {"Iy", 21},  {"Iz", 22},  {"A", 23},   {"Avy", 24}, {"Avz", 25},
        {"Wply", 26}, {"Wplz", 27},
    };
    return names;
}

const std::map<std::string_view, LONG>& MaterialRealNames()
{
    // Timber: characteristic strengths, moduli and the unit weight (N/m³) of the density.
    static const std::map<std::string_view, LONG> names{
        {"E", 2},     {"fy", 4},     {"E0mean", 2}, {"Gmean", 3},  {"fc0k", 5},  {"rhok", 9},
        {"E005", 11}, {"fmk", 15},   {"ft0k", 16},  {"ft90k", 17}, {"fc90k", 18}, {"fvk", 19},
    };
    return names;
}

const std::map<std::string_view, LONG>& MaterialIntegerNames()
{
    static const std::map<std::string_view, LONG> names{{"materialKind", 1}, {"woodType", 3}};
    return names;
}

namespace {

// The case integers the host's case gives a meaning, each with its codes: the switches of the
// limit-slenderness check and of the fire design.
struct CaseInteger {
    std::string_view name;
    LONG number;
    CodeRange codes;
};
constexpr CaseInteger kCaseIntegers[] = {
    {"slendernessCheck", 1, {0, 1}},
    {"fireDesign", 3, {0, 1}},
};

}  // namespace

const std::map<std::string_view, LONG>& CaseIntegerNames()
{
    static const std::map<std::string_view, LONG> names = [] {
        std::map<std::string_view, LONG> byName;
        for (const CaseInteger& integer : kCaseIntegers) byName.emplace(integer.name, integer.number);
        return byName;
    }();
    return names;
}

const CodeRange* CaseIntegerCodes(LONG number)
{
    for (const CaseInteger& integer : kCaseIntegers)
        if (integer.number == number) return &integer.codes;
    return nullptr;
}

const std::map<std::string_view, LONG>& CaseRealNames()
{
    // 3 and 4: the buckling length factors about y and z the host computed from the members
    // adjoining the member's ends, for a code whose support conditions take them from there.
    static const std::map<std::string_view, LONG> names{
        {"limitSlenderness", 1}, {"admissibleRatio", 2}, {"adjoiningFactorY", 3}, {"adjoiningFactorZ", 4}};
    return names;
}

const std::map<std::string_view, LONG>& SubjectNames()
{
    static const std::map<std::string_view, LONG> names{
        {"bucklingY", 1}, {"bucklingZ", 2}, {"upperFlange", 3}, {"lowerFlange", 4},
        {"outOfPlaneMz", 5}, {"outOfPlaneMy", 6}};
    return names;
}

const std::map<std::string_view, LONG>& NoNames()
{
    static const std::map<std::string_view, LONG> none;
    return none;
}

}  // namespace host
