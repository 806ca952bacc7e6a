/*
 * Copies the forces and section values of a point out of the accessors and decides whether they
 * can be checked. ReadSection stores its verdicts next to the values, so ValidateInput only looks
 * at two flags instead of scanning the section again. ValidateInput therefore needs the section
 * read, the forces stored in the state and the limit ratio set in the record before it runs.
 */
#include "modules/steeljp/calc/check_input.h"

#include <cmath>
#include <cstddef>

#include "common/modulecore/physical_range.h"
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/definition/memb_def_codes.h"

namespace steeljp {
namespace {

// Ties a value id to its member, so that reading, the finite test and the size test walk one table
// and a new entry is covered by all three.
struct SectionField {
    int id;
    double SectionValues::*field;
};

constexpr SectionField kSectionFields[] = {
    {2, &SectionValues::h},     {3, &SectionValues::hw},   {4, &SectionValues::h4},  {5, &SectionValues::b},
    {6, &SectionValues::b6},    {7, &SectionValues::b2},   {8, &SectionValues::b8},  {9, &SectionValues::b9},
    {10, &SectionValues::tw},   {11, &SectionValues::tf},  {12, &SectionValues::t12}, {13, &SectionValues::tf2},
    {14, &SectionValues::b14},  {15, &SectionValues::r},   {16, &SectionValues::ey1}, {17, &SectionValues::ey2},
    {18, &SectionValues::ez1},  {19, &SectionValues::ez2}, {20, &SectionValues::It},  {21, &SectionValues::Iy},
    {22, &SectionValues::Iz},   {23, &SectionValues::A},   {24, &SectionValues::Avy}, {25, &SectionValues::Avz},
};

// Index i of the plate array holds id 28 + i, the same offset that SectionValues::S subtracts.
constexpr int kFirstPlateId = 28;  // s28 .. s35

// Without a moment about the axis the section values do not matter. A NaN moment also passes here,
// so the finite test on the forces has to catch it.
bool BendingCheckable(double moment, double inertia, double fibre1, double fibre2)
{
    return !IsPresent(moment) || (inertia > kMinDivisor && fibre1 > kMinDivisor && fibre2 > kMinDivisor);
}

bool AllFinite(const Forces& f)
{
    return std::isfinite(f.N) && std::isfinite(f.My) && std::isfinite(f.Mz) && std::isfinite(f.Qy) &&
           std::isfinite(f.Qz);
}

// The flag 1 values and the plates are outside the field table and need their own tests, here and
// in AllSizes.
bool AllFinite(const SectionValues& sec)
{
    for (const SectionField& f : kSectionFields)
        if (!std::isfinite(sec.*f.field)) return false;
    for (double plate : sec.s)
        if (!std::isfinite(plate)) return false;
    return std::isfinite(sec.flag1.Iy) && std::isfinite(sec.flag1.Iz) && std::isfinite(sec.flag1.A);
}

// Every section value is a size (m, m², m⁴): none is negative, none reaches 1e12.
bool InSizeRange(double value)
{
    // The small negative margin lets a zero with rounding noise through; NaN fails the comparison.
    return value >= -kMinDivisor && modulecore::IsPhysicalMagnitude(value);
}

bool AllSizes(const SectionValues& sec)
{
    for (const SectionField& f : kSectionFields)
        if (!InSizeRange(sec.*f.field)) return false;
    for (double plate : sec.s)
        if (!InSizeRange(plate)) return false;
    return InSizeRange(sec.flag1.Iy) && InSizeRange(sec.flag1.Iz) && InSizeRange(sec.flag1.A);
}

}  // namespace

Forces ReadForces(codefw::CheckAccessors& in)
{
    return {in.GetValue(kValueN), in.GetValue(kValueMy), in.GetValue(kValueMz), in.GetValue(kValueQy),
            in.GetValue(kValueQz)};
}

void ReadSection(codefw::CheckAccessors& in, SectionRead& read)
{
    SectionValues& sec = read.values;
    for (const SectionField& f : kSectionFields) sec.*f.field = in.GetSectionValue(f.id, 0);
    for (std::size_t i = 0; i < sec.s.size(); ++i)
        sec.s[i] = in.GetSectionValue(kFirstPlateId + static_cast<int>(i), 0);
    // These three ids are read a second time with flag 1. CompressionAllowable takes its radii of
    // gyration from them, while the area and bending tests below use the flag 0 values.
    sec.flag1.Iy = in.GetSectionValue(kSectionIy, 1);
    sec.flag1.Iz = in.GetSectionValue(kSectionIz, 1);
    sec.flag1.A = in.GetSectionValue(kSectionArea, 1);
    // Both verdicts scan the whole record, so they come after the last value is read.
    read.finite = AllFinite(sec);
    read.inSizeRange = AllSizes(sec);
}

// Every test runs, but Fail keeps only the first reason, so the order decides what is reported: a
// NaN area counts as NonFinite, and an area of -1 as Area rather than SectionRange.
void ValidateInput(CheckState& state)
{
    const SectionValues& sec = state.sec;
    if (!HasKnownCodes(state.def)) state.check.Fail(NotCheckable::StoredCode);
    // A NaN force compares as absent everywhere and could pass unseen.
    if (!AllFinite(state.force) || !state.section.finite || !std::isfinite(state.res.limitRatio))
        state.check.Fail(NotCheckable::NonFinite);
    if (!(sec.A > kMinDivisor)) state.check.Fail(NotCheckable::Area);
    if (!BendingCheckable(state.force.My, sec.Iy, sec.ez1, sec.ez2)) state.check.Fail(NotCheckable::BendingY);
    if (!BendingCheckable(state.force.Mz, sec.Iz, sec.ey1, sec.ey2)) state.check.Fail(NotCheckable::BendingZ);
    if (!state.section.inSizeRange) state.check.Fail(NotCheckable::SectionRange);
    if (!modulecore::IsDesignFactor(state.res.limitRatio)) state.check.Fail(NotCheckable::LimitRatio);
}

}  // namespace steeljp
