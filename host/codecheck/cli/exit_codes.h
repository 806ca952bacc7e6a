// codecheck's exit codes, the same for every command.
#pragma once

namespace codecheck {

inline constexpr int kExitSuccess = 0;    // done; for check: every point passed
inline constexpr int kExitNotPassed = 1;  // check: a point failed or was not checkable
inline constexpr int kExitError = 2;      // any error, usage errors included

}  // namespace codecheck
