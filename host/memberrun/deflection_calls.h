// The deflection checks of a point as the host runs them over the member's load-case set, the
// same for every module: the set handed to the calculation object (slot 22), the deflections
// unscaled against their limits (23) and their largest ratio (24); then, from the results object,
// which checks the definition asks for (14 and 15), with the lines of the module's deflection
// checks where codecheck knows their report keys.
#pragma once

#include <optional>
#include <span>

#include "host/memberrun/check_run.h"
#include "host/memberrun/code_readings.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_res.h"

namespace codecheck {

class ComMember;

// The host's load-case set of a member: the object handed to slot 22 (borrowed) and its
// identifier.
struct CaseSetObject {
    IUnknown* object = nullptr;
    LONG id = 0;
};

// The member's one load-case set, when the file gives load cases.
std::optional<CaseSetObject> CaseSetOf(const ComMember& member);

// Slots 22 to 24 on the point calculated last; not checkable when slot 24 answers no ratio.
// Throws std::runtime_error naming the step that failed.
DeflectionChecks CheckDeflections(IQDsnMembCalc& calc, const CaseSetObject& cases);

// From the results object, once it holds the definition: a point without a deflection check
// asked is "not asked"; one whose asked check has no ratio (slot 15 fails) is not checkable (a
// reason slot 24 gave stays), unless the largest ratio of the others (slot 24) fails, held to the
// limit of rule: then the deflections failed, and the check without a ratio is noted beside them.
// A check that fails by the combinations that gave it a value beside some that could not
// (IDeflectionCheckParts) notes the rest, with why, beside the failure in the same way.
// Every asked check of a member without load cases is not checkable. A
// results object that does not answer slot 14 leaves the point as slots 22 to 24 made it. The
// lines of lineKeys that the results answer with a text go with the checks.
void DescribeDeflections(IQDsnMembRes& results, bool withCases, PointResult& point,
                         std::span<const DeflectionLineKeys> lineKeys = {},
                         DeflectionRatioLimit rule = DeflectionRatioLimit::CaseLimitUpToOne);

}  // namespace codecheck
