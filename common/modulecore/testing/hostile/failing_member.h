// A member made to fail for the slip sweep: its forces, loads and deflections (the fields its
// table lets a user scale freely) raised until the member fails clearly, so that a slip of another
// value that passes it cannot be a fair change of a few per cent.
#pragma once

#include <functional>
#include <optional>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/run_judge.h"

namespace hostile {

struct FailingMember {
    Json member;
    CheckRun run;
    double factor = 1.0;  // of the freely scaled fields
};

// Whether a run failed the member at a ratio of 2 or more.
bool FailsClearly(const CheckRun& run);

// The member as written where it fails clearly, else with its freely scaled fields times 2, 4, ...
// 4096, the first that does; none where no factor does (a member without forces, or not checkable
// whatever its forces).
std::optional<FailingMember> MadeToFail(const Json& member, const CheckRun& asWritten, const HostileTable& table,
                                        const std::function<CheckRun(const Json&)>& check);

}  // namespace hostile
