#include "modules/woodfr/calc/fr_size_factors.h"

#include <algorithm>
#include <cmath>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_input_limits.h"
#include "hostapi/memb_definition.h"

namespace woodfr {
namespace {

constexpr double kFrLvlReferenceLength = 3.0;  // m
constexpr double kFrLvlLengthExponent = 0.06;
constexpr double kFrLvlLengthCap = 1.1;

}  // namespace

std::optional<double> FrLvlLengthFactor(double memberLength)
{
    if (!timberfw::IsPositiveQuantity(memberLength)) return std::nullopt;
    return std::min(std::pow(kFrLvlReferenceLength / memberLength, kFrLvlLengthExponent), kFrLvlLengthCap);
}

std::optional<double> FrTorsionShearStrength(double kls, double kmod, double fvk, double gammaM)
{
    if (!timberfw::IsDesignFactor(gammaM)) return std::nullopt;
    return kls * kmod * fvk / gammaM;
}

void FrSizeFactors(timberfw::EC5_CalcEngine& engine)
{
    engine.ComputeSizeFactorKh();
    const MEMB_Definition* d = engine.Definition();
    if (engine.MaterialKind() != timberfw::kOtherMaterial || d == nullptr) return;
    timberfw::EC5_CalcRecord& r = engine.GetResultsRecord();
    const std::optional<double> kl = FrLvlLengthFactor(d->MemberLength);
    if (!kl) r.CheckFlags |= timberfw::kFlagDesignDataInvalid;
    r.KlLength = kl.value_or(1.0);
}

}  // namespace woodfr
