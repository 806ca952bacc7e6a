/*
 * Keeps one reference-counted calculator in a function-local static behind a mutex; a reader's
 * copy is made under the lock, and releasing means keeping a null one.
 */
#include "common/timberfw/host_service_calculator.h"

#include <mutex>
#include <utility>

namespace timberfw {

namespace {
struct KeptCalculator {
    std::mutex mutex;
    platform::ComPtr<HostForceCalculator> calculator;
};

KeptCalculator& Kept()
{
    static KeptCalculator kept;
    return kept;
}
}  // namespace

platform::ComPtr<HostForceCalculator> KeptHostCalculator()
{
    KeptCalculator& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    return kept.calculator;
}

void KeepHostCalculator(platform::ComPtr<HostForceCalculator> calculator)
{
    KeptCalculator& kept = Kept();
    std::unique_lock lock(kept.mutex);
    // The swap leaves the old pointer in the parameter, so its Release cannot run while the mutex
    // is held.
    kept.calculator.Swap(calculator);
    lock.unlock();  // the one kept before goes outside the lock
}

void ReleaseHostCalculator() { KeepHostCalculator({}); }

}  // namespace timberfw
