// kmod, kh and the design values of a timber check.
#include "common/timberfw/ec5_calc_engine.h"

#include <algorithm>
#include <cmath>

#include "common/timbercommon/kmod_table.h"
#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/size_factor.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

constexpr double kMmPerM = 1000.0;

}  // namespace

// Service class and load-duration class are clamped to the table: 0 reads as permanent.
void EC5_CalcEngine::ComputeKmod()
{
    record_.Kmod = timbercommon::KmodOf(definition_->TimbClass, GetForcesInfo(kInfoLoadDuration));
}

// From the host's end section, in fire design too: h for bending about y, b about z, the smaller
// of the two in tension.
void EC5_CalcEngine::ComputeSizeFactorKh()
{
    const timbercommon::SizeFactorRule& rule = timbercommon::SizeFactorRuleOf(profile_->sizeFactors, materialKind_);
    const double h = section_.hostHEnd * kMmPerM;
    const double b = section_.hostBEnd * kMmPerM;
    // A material heavier than the rule's unit weight keeps 1.0; one that is no number takes none.
    const bool sized = !(material_.rhok > rule.maxUnitWeight);
    record_.KhY = sized ? timbercommon::SizeFactor(rule, h) : 1.0;
    record_.KhZ = sized ? timbercommon::SizeFactor(rule, b) : 1.0;
    record_.KhT = sized ? timbercommon::SizeFactor(rule, std::min(b, h)) : 1.0;
    // Outside fire design kh enters the strength of a bending or tensile demand: from a dimension
    // that is missing or made up there is no strength to check with.
    const auto demand = [](double force) { return std::fabs(force) > timbercommon::kZeroTolerance; };
    const bool tension = point_.N < -timbercommon::kZeroTolerance;
    const bool usesH = tension || demand(point_.My);
    const bool usesB = tension || demand(point_.Mz);
    const bool usable =
        (!usesH || IsPositiveQuantity(section_.hostHEnd)) && (!usesB || IsPositiveQuantity(section_.hostBEnd));
    if (record_.IsFire == 0 && !usable) record_.CheckFlags |= kFlagDesignDataInvalid;
}

void EC5_CalcEngine::ComputeDesignValues()
{
    EC5_CalcRecord& r = record_;
    const double gammaM = definition_->gammaM0;
    // A safety factor not above zero leaves no design strength to check with: the run stops.
    if (gammaM <= timbercommon::kZeroTolerance) {
        r.Ft0d = r.Fc0d = r.FmYd = r.FmZd = r.Fvd = r.Fc90d = r.Ft90d = 0.0;
        r.CheckFlags |= kFlagDesignDataInvalid;
        return;
    }
    const EC5_MaterialBlock& m = material_;
    const double k = r.Kls * r.Kmod / gammaM;
    // KlLength is 1.0 unless the module's size-factor step gives a length factor.
    r.Ft0d = k * r.KhT * r.KlLength * m.ft0k;
    r.Fc0d = k * m.fc0k;
    r.FmYd = k * r.KhY * m.fmk;
    r.FmZd = k * r.KhZ * m.fmk;
    r.Fvd = k * m.fvk;
    r.FmAlphad = r.Fvd;
    r.Fc90d = k * m.fc90k;
    r.Ft90d = k * m.ft90k;
    section_.E005d = m.E005;
    section_.Gd = m.Gmean;
}

}  // namespace timberfw
