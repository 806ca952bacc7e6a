#include "host/libs/fwc/dsnc/check_prof.h"

#include <atomic>

#include "hostapi/fwc/calc_interface.h"

namespace {

std::atomic<bool> forcedFailure{false};

}  // namespace

extern "C" DSNC_API void DSNC_ForceProfileTestFailure(int forced)
{
    forcedFailure = forced != 0;
}

// A member has a usable profile when the host gave one with a shape and an area.
int CALC_CodeCalcInterface::CheckProf(COMM_BadProfPars, COMM_Prof)
{
    if (forcedFailure || !Param) return 0;
    const PROF_ProfData& profile = Param->Profile;
    return profile.ShapeCode > 0 && profile.Area > 0.0 ? 1 : 0;
}
