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
// Entry i of a table is the stress of candidate i of the two- and eight-candidate checks.
void EC5_CalcEngine::FillCombinationStresses()
{
    const EC5_SectionBlock& s = section_;
    pairY_ = {s.SigMyd1, s.SigMyd2};
    pairZ_ = {s.SigMzd1, s.SigMzd2};
    eightY_ = {s.SigMyd1, s.SigMyd1, s.SigMyd1, s.SigMyd1, s.SigMyd2, s.SigMyd2, s.SigMyd2, s.SigMyd2};
    eightZ_ = {s.SigMzd1, s.SigMzd1, s.SigMzd2, s.SigMzd2, s.SigMzd1, s.SigMzd1, s.SigMzd2, s.SigMzd2};
}

// The first of equal largest candidates wins.
void EC5_CalcEngine::StoreMaxRatio(SHORT n, int stressBits, SHORT kind)
{
    const int count = n == 8 ? 8 : 2;
    int index = 0;
    for (int i = 1; i < count; ++i)
        if (candidates_[i] > candidates_[index]) index = i;
    record_.GovernIndex = static_cast<SHORT>(index);
    if (kind == kStabilityCandidates) {
        record_.RatioCombinedBuck = candidates_[index];
        record_.CombinedBuckIndex = static_cast<SHORT>(index);
    } else {
        record_.RatioCombined = candidates_[index];
        record_.CombinedIndex = static_cast<SHORT>(index);
    }
    if (stressBits & kStressY) record_.SigMyGov = count == 8 ? eightY_[index] : pairY_[index];
    if (stressBits & kStressZ) record_.SigMzGov = count == 8 ? eightZ_[index] : pairZ_[index];
}
SHORT EC5_CalcEngine::ComputeGoverningRatio() { return 0; }

}  // namespace timberfw
