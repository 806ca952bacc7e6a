/*
 * Turns a shape code into a section group and a family by looking it up in tables of code ranges,
 * and holds the sign patterns that number the stress states. The lookups are independent: an
 * unsupported shape still gets the default group and no family, so IsUnsupportedShape has to be
 * asked separately.
 */
#include "modules/steeljp/calc/classification.h"

#include <algorithm>
#include <iterator>

#include "common/codefw/calc/stress_state.h"
#include "modules/steeljp/calc/calc_constants.h"

namespace steeljp {
namespace {

// Both ends are inclusive; a single code has first equal to last.
struct ShapeRange {
    SHORT first;
    SHORT last;
    SHORT value;
};

// Only membership counts here; the value 0 is not read.
constexpr ShapeRange kUnsupported[] = {{62, 74, 0}, {78, 81, 0}, {85, 87, 0}};

constexpr SHORT kDefaultGroup = 5;
// Codes in no range, such as 0, 41, 45, 51 and 56, fall to group 5, which is why no row carries
// that value.
constexpr ShapeRange kGroups[] = {
    {10, 15, 1}, {20, 25, 1}, {30, 30, 1},                                                         //
    {16, 19, 2}, {77, 77, 2},                                                                      //
    {31, 31, 3}, {35, 35, 3}, {42, 44, 3}, {53, 53, 3}, {60, 60, 3}, {75, 75, 3},                  //
    {34, 34, 4}, {36, 36, 4}, {46, 46, 4}, {54, 54, 4}, {57, 57, 4}, {61, 61, 4},                  //
    {1, 9, 6},   {82, 84, 6},                                                                      //
    {26, 29, 7}, {32, 33, 7}, {49, 49, 7},                                                         //
    {37, 40, 8}, {50, 50, 8}, {52, 52, 8}, {58, 59, 8}, {76, 76, 8},                               //
    {47, 48, 9},                                                                                   //
    {55, 55, 10},
};

// The ranges do not overlap, so their order has no effect; a new range must keep to that, because
// Find returns the first match. Shape 82, for example, gives family 3 here and group 6 above.
constexpr ShapeRange kFamilies[] = {
    {0, 0, 0},    {1, 4, 1},    {5, 5, 2},    {7, 7, 2},    {84, 84, 2},  {6, 6, 3},    {8, 9, 3},
    {82, 83, 3},  {10, 15, 4},  {20, 25, 4},  {16, 19, 5},  {77, 77, 5},  {32, 33, 6},  {26, 29, 7},
    {37, 38, 8},  {52, 52, 8},  {58, 59, 8},  {39, 40, 9},  {76, 76, 9},  {30, 30, 10}, {31, 31, 11},
    {35, 35, 11}, {53, 53, 11}, {60, 60, 11}, {75, 75, 11}, {34, 34, 12}, {36, 36, 13}, {54, 54, 13},
    {61, 61, 13}, {42, 43, 14}, {44, 44, 15}, {46, 46, 16}, {57, 57, 16}, {47, 47, 17}, {48, 48, 18},
    {50, 50, 19}, {49, 49, 20}, {55, 55, 21},
};

template <std::size_t N>
const ShapeRange* Find(const ShapeRange (&table)[N], SHORT shape)
{
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [shape](const ShapeRange& r) { return r.first <= shape && shape <= r.last; });
    return found == std::end(table) ? nullptr : found;
}

// The force-sign patterns (My, Mz, N), the row being the stress state.
constexpr char kZero = codefw::kSignZero;
// The row index is the stress state, so moving a row renumbers the states. Positive N is
// compression, which makes row 0 pure tension and row 4 pure compression.
constexpr codefw::ForcePatternRow kPatternRows[] = {
    {kZero, kZero, '-'}, {'x', kZero, kZero}, {kZero, 'x', kZero}, {'x', 'x', kZero},
    {kZero, kZero, '+'}, {'x', kZero, 'x'},   {kZero, 'x', 'x'},   {'x', 'x', 'x'},
};
// The number for "no force" must be the first index after the rows; an added row would otherwise
// take it as its own state.
static_assert(std::size(kPatternRows) == codefw::kNoForceCase);

}  // namespace

// Constant initialisation makes the table ready before any dynamic initialiser in another source
// file could use it.
constinit const codefw::ForcePatternTable kForcePatterns{.rows = kPatternRows, .tolerance = kSignTolerance};

bool IsUnsupportedShape(SHORT shape)
{
    // Below 0: the host gave no shape of its own range.
    return shape < 0 || Find(kUnsupported, shape) != nullptr;
}

SHORT SectionGroup(SHORT shape)
{
    const ShapeRange* range = Find(kGroups, shape);
    return range ? range->value : kDefaultGroup;
}

SHORT MapShapeToFamily(SHORT shape)
{
    const ShapeRange* range = Find(kFamilies, shape);
    // The fallback is -1 because 0 is a real family, that of shape 0.
    return range ? range->value : kNoFamily;
}

bool IsShape(SHORT shape, std::initializer_list<SHORT> codes)
{
    return std::find(codes.begin(), codes.end(), shape) != codes.end();
}

bool IsFamily(SHORT family, std::initializer_list<SHORT> families)
{
    // Families and shapes are both plain SHORT codes, so the same search serves; the compiler will
    // not notice if the two are mixed up.
    return IsShape(family, families);
}

bool IsFamily7_20_3(SHORT family) { return IsFamily(family, {7, 20, 3}); }

}  // namespace steeljp
