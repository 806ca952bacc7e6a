/*
 * Turns a record's per-axis pointers into the input of one buckling axis, and resets the
 * adjoining-member model. The factor-given flags are worked out apart from the input and passed
 * in.
 */
#include "common/codefw/adjoin_data.h"

#include <cstddef>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/picture_coefficients.h"

namespace codefw {

// The braced flag 0 lets the frame sway.
ADJOIN_Input AdjoinInputOfAxis(int axis, const ConstRecordParts& record)
{
    // Any axis other than 0 reads the second slot, so the index stays in range, but the input
    // keeps the axis as passed: axis 5 reads slot 1 and reports 5.
    const auto i = static_cast<std::size_t>(axis == 0 ? 0 : 1);
    const SHORT* type = record.lengthTypes[i];
    const double* length = record.lengths[i];
    const SHORT* braced = record.braced[i];
    return {axis, type ? *type : SHORT{-1}, length ? *length : 0.0, braced && *braced == 0 ? 1 : 0};
}

FactorGivenFlags FactorGivenOfRecord(const ConstRecordParts& record)
{
    FactorGivenFlags flags = kFactorsGivenBeforeRead;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const double* factor = record.lengthFactors[i];
        // The comparison is exact: -1.0 clears the flag, -0.999 leaves it 1.
        if (factor && *factor == kCoefficientNoFixedFactor) flags[i] = 0;
    }
    return flags;
}

ADJOIN_Input AdjoinInputOfAxis(int axis, const ConstRecordParts& record, AdjoinInputFlag rule,
                               const FactorGivenFlags& factorGiven)
{
    ADJOIN_Input input = AdjoinInputOfAxis(axis, record);
    // Replaces the flag just derived from the braced value.
    if (rule == AdjoinInputFlag::factorGivenAtRead) input.sway = factorGiven[axis == 0 ? 0 : 1];
    return input;
}

void AdjoinData::Clear()
{
    startX = 0.0;
    startY = 0.0;
    endX = 0.0;
    endY = 0.0;
    startRelease = kReleased;
    endRelease = kReleased;
    startSupport = kSupportNone;
    endSupport = kSupportNone;
    spans = 1;
    stiffness = 0.0;
    modulus = 0.0;
    startMembers.clear();
    endMembers.clear();
}

}  // namespace codefw
