// Where a module's member definition object departs from the framework's course; every default is
// the first module's behaviour.
#pragma once

#include <span>

#include "common/codefw/adjoining_types.h"
#include "common/codefw/definition_record.h"
#include "platform/com/types.h"

namespace codefw {

// A check of the module's deflection-limits dialog that the definition's axis and flange slots do
// not reach (IDeflectionLimits): its name, and its switch and the divisor n of its limit L / n in
// the module's record.
struct OwnDeflectionLimit {
    const char* name;
    LONG* (*on)(DefinitionRecord& record);
    double* (*divisor)(DefinitionRecord& record);
};

// Slot 57 of a module that describes its adjoining-member axes to the host: the first out, then
// for y and z the kind of the axis's length type; a type without a row leaves its out as it was.
struct AdjoiningKindAnswer {
    LONG first;
    std::span<const DiagramKindRow> kinds;
};

struct DefinitionHooks {
    // A changed definition's own factors of the module's other picture choices, set when it is
    // saved, after the factors of the lengths; none: only those.
    void (*recomputeFactors)(DefinitionRecord& record) = nullptr;
    // Slots 47 and 48: the module's code parameter object, made from the record and copied back
    // into it whole. None: both fail (47 with a null out).
    HRESULT (*getCodeParams)(const DefinitionRecord& record, IDispatch** params) = nullptr;
    HRESULT (*putCodeParams)(DefinitionRecord& record, IDispatch* params) = nullptr;
    // Slot 44 answers for the axis (2: z, any other: y) whether its factor is given: 1 unless it
    // is the marker -1.0. False: ObjectAnswers::reserved44.
    bool reserved44FactorGiven = false;
    // None: slot 57 does nothing.
    const AdjoiningKindAnswer* reserved57 = nullptr;
    // The checks IDeflectionLimits reaches; none: it answers E_NOTIMPL.
    std::span<const OwnDeflectionLimit> ownDeflectionLimits{};
};

}  // namespace codefw
