// Reads from outside that keep the target unchanged unless the whole read succeeded.
#pragma once

#include <utility>

namespace modulecore {

// Runs read(copy) on a copy of target and keeps the copy only when read answers 1; answers
// what read answered.
template <class Record, class Read>
int ReadKept(Record& target, const Read& read)
{
    Record copy = target;
    const int result = read(copy);
    if (result == 1) target = std::move(copy);
    return result;
}

}  // namespace modulecore
