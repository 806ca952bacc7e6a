// The error flag of framework A's host data access (modulecore's HostCallError) and the kinds
// of failure it keeps.
#pragma once

#include "common/modulecore/host_call_error.h"

namespace codefw {

// Kinds passed to INT_ComErr::SetError.
enum ComErrKind : int {
    kErrForces = 0,
    kErrSection = 1,
    kErrMember = 2,
    kErrCase = 3,
    kErrUnitName = 4,
    kErrUnitValue = 5,
    kErrDefinition = 6,      // the member definition could not be read
    kErrRelativeLength = 7,  // a length -f times a member length that is not above 0
    kErrLoadCases = 8,       // the host's load cases, combinations and deflections
};

using INT_ComErr = modulecore::HostCallError;

}  // namespace codefw
