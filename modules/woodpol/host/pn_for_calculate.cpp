/*
 * Settles the slenderness limit by first asking whether the configuration stream holds a setting
 * and only then reading the case's real.
 */
#include "modules/woodpol/host/pn_for_calculate.h"

namespace woodpol {
namespace {
constexpr LONG kCaseRealLimitSlenderness = 1;
constexpr int kErrIdLimitSlenderness = 0;
}  // namespace

double PnForCalculate::GetLimitSlenderness()
{
    HostCalcParams* params = host_.GetCaseData();
    if (!params) return kDefaultLimitSlenderness;
    bool askCase = true;
    if (HostDataStream* stream = host_.GetOwnStream()) {
        LONG longs = 0;
        const bool read =
            SUCCEEDED(params->GetModuleData(stream)) && SUCCEEDED(stream->GetCount(STREAM_CHANNEL_LONGS, &longs));
        if (!read) host_.SetError(codefw::kErrCase, kErrIdLimitSlenderness);
        // Only a stream that was read and counts zero longs skips the case; a failed read still
        // asks it, with the error flag already set.
        askCase = !read || longs != 0;
    }
    if (!askCase) return kDefaultLimitSlenderness;
    double limit = 0.0;
    if (FAILED(params->GetCaseReal(kCaseRealLimitSlenderness, &limit))) {
        host_.SetError(codefw::kErrCase, kErrIdLimitSlenderness);
        return kDefaultLimitSlenderness;
    }
    return limit;
}

}  // namespace woodpol
