/*
 * Tests a built model in a fixed order and stops at the first value below its limit, so one call
 * reports one code. Materials and sections are reached through the segments of the geometry, so a
 * record that no segment refers to is not tested. The helpers return 0 or a code, which lets each
 * caller pass a code up with a plain if. Materials of all segments come before the member's
 * lengths, and those before the sections. Nothing in the model is changed.
 */
#include "modules/steelnl/checklib/validate_input.h"

#include <algorithm>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// The tests are for less than this, so a value of exactly 1 passes.
constexpr float kSmallestDimension = 1.0f;  // mm, mm², mm⁴, mm³ and N/mm² alike
constexpr float kSmallestBucklingLength = 9.9f;

// Property indices of one axis, kept in the order of their error codes, which AxisError relies on.
struct AxisProps {
    int secondMoment, elastic1, elastic2, plastic;
};
// Index 0 is y and 1 is z; both axes give the same codes, so 32 to 35 do not tell which axis
// failed.
constexpr AxisProps kAxisProps[2] = {
    {kPropIy, kPropWelY1, kPropWelY2, kPropWplY},
    {kPropIz, kPropWelZ1, kPropWelZ2, kPropWplZ},
};

// MaterialNo counts from 1. A number of 0 or beyond the array gives null, and the caller then
// skips the material test for that segment.
const NLIB_Material* MaterialOf(const NLIB_Segment& segment, const NLIB_Material* materials)
{
    const int index = segment.MaterialNo - 1;
    return index >= 0 && index < CountMaterialArray(materials) ? &materials[index] : nullptr;
}

// SectionNo counts from 1 as well, with null for a number outside the array; the segment's
// EndSectionNo is not looked at.
const NLIB_Section* SegmentSection(const NLIB_Segment& segment, const NLIB_Section* sections)
{
    const int index = segment.SectionNo - 1;
    return index >= 0 && index < CountSectionArray(sections) ? &sections[index] : nullptr;
}

int16_t MaterialError(const NLIB_Material& material)
{
    // Strength comes before modulus, so a material with both at 0 gives 37 and not 36.
    if (material.Fy < kSmallestDimension) return kErrMaterialFy;
    if (material.E < kSmallestDimension) return kErrMaterialE;
    return kInputValid;
}

int16_t LengthError(const NLIB_MemberData& member, int axis)
{
    const float length = axis == 0 ? member.Length : member.Length2;
    const float buckling = axis == 0 ? member.BucklingLengthY : member.BucklingLengthZ;
    if (length < kSmallestDimension) return kErrLength;
    // Only a flag of exactly 1 lifts this test; the length test above holds for unchecked axes
    // too.
    if (member.BucklingUnchecked[axis] != 1 && buckling < kSmallestBucklingLength) return kErrBucklingLength;
    return kInputValid;
}

// A side checked for lateral buckling (its length not cleared) needs a reference length as a
// flexural buckling length does; below it the check would drop lateral buckling unannounced.
int16_t LtbReferenceError(const NLIB_MemberData& member)
{
    constexpr int kSides[2][2] = {{kWorkLtbLength1, kWorkLtbReference1}, {kWorkLtbLength2, kWorkLtbReference2}};
    for (const auto& side : kSides) {
        const bool checked = member.Work[side[0]] > 0.0f;
        // The negated comparison makes a NaN reference length an error as well.
        if (checked && !(member.Work[side[1]] >= kSmallestBucklingLength)) return kErrLtbReferenceLength;
    }
    return kInputValid;
}

bool IsSolidType(int16_t type) { return type >= 13 && type <= kTypeRoundBar; }

int16_t PlateError(const NLIB_Section& section)
{
    if (IsSolidType(section.Type)) return kInputValid;
    if (section.T1 < kSmallestDimension) return kErrWebThickness;
    // The web of a tube is tested above, but its flange sum is not; solid shapes have already
    // returned.
    const float flanges = section.T2 + section.ExtraPlateThickness[0] + section.ExtraPlateThickness[1];
    if (section.Type != kTypeTube && flanges < kSmallestDimension) return kErrFlangeThickness;
    return kInputValid;
}

int16_t AxisError(const NLIB_Section& section)
{
    for (const AxisProps& axis : kAxisProps) {
        const int props[] = {axis.secondMoment, axis.elastic1, axis.elastic2, axis.plastic};
        for (int i = 0; i < 4; ++i) {
            // The offset i picks the code: a second elastic modulus that is too small has i = 2
            // and gives 32 + 2 = 34.
            if (section.Props[props[i]] < kSmallestDimension) return static_cast<int16_t>(kErrSecondMomentY + i);
        }
    }
    return kInputValid;
}

int16_t SectionError(const NLIB_Section& section, int16_t forceMode)
{
    if (section.Valid == 0) return kErrSectionInvalid;
    // In other force modes a class of 0 passes, so later code cannot count on 1 to 4 there.
    if (forceMode == kForceModeSeparateEndMoments && (section.Class < 1 || section.Class > 4)) return kErrSectionClass;
    if (SectionHasProperty(section.Type, kPropAcceptedByChecks) != 1) return kErrSectionType;
    if (section.H < kSmallestDimension) return kErrHeight;
    if (section.B < kSmallestDimension) return kErrWidth;
    if (const int16_t plate = PlateError(section)) return plate;
    if (section.Area < kSmallestDimension) return kErrArea;
    return AxisError(section);
}

}  // namespace

int16_t ValidateLibraryInput(const NLIB_Context* /*context*/, const int16_t /*header*/[kHeaderCount],
                             const NLIB_Section* sections, const NLIB_Section* /*initialSections*/,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry,
                             const NLIB_MemberData* member)
{
    // A missing geometry or member is reported as a length error, since no length can be read.
    if (!geometry || !member) return kErrLength;
    const int segments = StoredSegmentCount(*geometry);
    for (int s = 0; s < segments; ++s) {
        if (const NLIB_Material* material = MaterialOf(geometry->Segments[s], materials)) {
            if (const int16_t error = MaterialError(*material)) return error;
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (const int16_t error = LengthError(*member, axis)) return error;
    }
    if (const int16_t error = LtbReferenceError(*member)) return error;
    for (int s = 0; s < segments; ++s) {
        if (const NLIB_Section* section = SegmentSection(geometry->Segments[s], sections)) {
            if (const int16_t error = SectionError(*section, geometry->Flags[kFlagForceMode])) return error;
        }
    }
    // A separate loop, so that a section fault in the last segment still comes before an undefined
    // first segment.
    for (int s = 0; s < segments; ++s) {
        if (geometry->Segments[s].Lead[1] == -1) return kErrSegmentUndefined;
    }
    return kInputValid;
}

}  // namespace nenlib
