// The run of a timber check, from the reset record to the governing ratio and status.
#include "common/timberfw/ec5_calc_engine.h"

#include <cmath>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_check_flags.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

using timbercommon::kZeroTolerance;

EC5_CalcEngine::EC5_CalcEngine()
{
    record_.CheckFlags = 0;
    section_.Bind(this, &record_);
    ClearDeflectionMaxima();
}

SHORT EC5_CalcEngine::CalcEngine_Run()
{
    record_.FinalResults = 0;
    if (definition_ == nullptr) return 0;
    Clear();
    record_.Reset();
    // TODO(run): the steps of the run.
    return StopOnHostFailure();
}

SHORT EC5_CalcEngine::StopOnHostFailure()
{
    if (!GetError()) return 0;
    const double limit = record_.RatioLimit;
    record_.Reset();
    record_.RatioLimit = limit;
    record_.CheckFlags = kFlagHostDataFailed;
    return 0;
}

double EC5_CalcEngine::Ratio(double numerator, double divisor)
{
    if (divisor > kZeroTolerance) return numerator / divisor;
    if (std::fabs(numerator) > kZeroTolerance) record_.CheckFlags |= kFlagDesignDataInvalid;
    return 0.0;
}

void EC5_CalcEngine::ReadMaterialBlock() {}
void EC5_CalcEngine::FillSectionBlock() {}
void EC5_CalcEngine::ComputeBucklingLengths() {}
void EC5_CalcEngine::CheckSlendernessLimit() {}
void EC5_CalcEngine::RunForceCaseChecks(SHORT) {}
void EC5_CalcEngine::CheckTaperedOrCurved() {}
void EC5_CalcEngine::SelectSectionModulus() {}
void EC5_CalcEngine::FillCombinationStresses() {}
void EC5_CalcEngine::StoreMaxRatio(SHORT, int, SHORT) {}
SHORT EC5_CalcEngine::ComputeGoverningRatio() { return 0; }

}  // namespace timberfw
