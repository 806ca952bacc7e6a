// The run of a timber check, from the reset record to the governing ratio and status.
#include "common/timberfw/ec5_calc_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_buckling_left_out.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"
#include "hostapi/refhost/limit_slenderness_rule.h"

namespace timberfw {

using timbercommon::kZeroTolerance;

namespace {

constexpr LONG kParamFireDesign = 3;
constexpr SHORT kLaterBuckOff = 3;
// A force threshold of the slenderness limit (N), not a sign test.
constexpr double kSlendernessLimitForce = 0.001;
// A buckling-length factor below this in magnitude, other than exactly 0, is no factor.
constexpr double kSmallestBucklingFactor = 1e-6;
constexpr double kKmRectangular = 0.7;
constexpr double kKmOther = 1.0;
constexpr LONG kCurveTypeTapered = 0;

// Host material datum of each field of the material block.
struct MaterialRead {
    double EC5_MaterialBlock::*field;
    LONG datum;
};
constexpr MaterialRead kMaterialReads[] = {
    {&EC5_MaterialBlock::fmk, 15},   {&EC5_MaterialBlock::ft0k, 16},  {&EC5_MaterialBlock::fc0k, 5},
    {&EC5_MaterialBlock::fvk, 19},   {&EC5_MaterialBlock::E0mean, 2}, {&EC5_MaterialBlock::E005, 11},
    {&EC5_MaterialBlock::Gmean, 3},  {&EC5_MaterialBlock::ft90k, 17}, {&EC5_MaterialBlock::fc90k, 18},
    {&EC5_MaterialBlock::rhok, 9},
};

// Host section property of each field of the section block.
struct SectionRead {
    double EC5_SectionBlock::*field;
    LONG property;
};
using S = EC5_SectionBlock;
constexpr SectionRead kPointReads[] = {
    {&S::b, kPropWidth}, {&S::h, kPropDepth}, {&S::A, kPropArea}, {&S::Iy, kPropIy},   {&S::Iz, kPropIz},
    {&S::vz1, kPropVz1}, {&S::vz2, kPropVz2}, {&S::vy1, kPropVy1}, {&S::vy2, kPropVy2}, {&S::c, kPropGap},
};
constexpr SectionRead kEndReads[] = {
    {&S::bEnd, kPropWidth}, {&S::hEnd, kPropDepth}, {&S::AEnd, kPropArea},   {&S::IyEnd, kPropIy},
    {&S::IzEnd, kPropIz},   {&S::vz1End, kPropVz1}, {&S::vz2End, kPropVz2}, {&S::vy1End, kPropVy1},
    {&S::vy2End, kPropVy2},
};
constexpr double kShearShareRound = 0.6;
constexpr double kShearShareOther = 2.0 / 3.0;

// I / v; a second moment or fibre distance that is not a positive quantity gives no modulus (0),
// so that no made-up end section puts an infinite one into the record.
double Modulus(double I, double v)
{
    return IsPositiveQuantity(I) && IsPositiveQuantity(v) ? I / v : 0.0;
}

struct BucklingLength {
    double L;
    double mu;
    double lef;
    bool active;
};

// Lengths are magnitudes: a negative factor or coefficient never hides the slenderness limit.
// Whether the axis buckles reads the second moment of the host's end section (also in fire).
BucklingLength BucklingLengthOf(double start, double end, double lengthFactor, double hostCoefficient,
                                double definitionCoefficient, double I, SHORT bucklingType)
{
    const double L = std::fabs((end - start) * lengthFactor);
    const double mu = TimberBucklingFactor(hostCoefficient, definitionCoefficient);
    const bool active = L >= kZeroTolerance && std::fabs(I) >= kZeroTolerance && bucklingType != kNoBucklingType &&
                        mu >= kZeroTolerance;
    return {L, mu, active ? mu * L : L, active};
}

// The reasons that name the buckling length and factor of one axis.
struct AxisReasons {
    EC5_StopReason length;
    EC5_StopReason factor;
};
constexpr AxisReasons kReasonsY{EC5_StopReason::kBucklingLengthY, EC5_StopReason::kBucklingFactorY};
constexpr AxisReasons kReasonsZ{EC5_StopReason::kBucklingLengthZ, EC5_StopReason::kBucklingFactorZ};

// An axis asked for buckling under compression (a factor of exactly 0 is no buckling about it)
// needs a buckling length above 1e-12, a factor of at least 1e-6, the host's second moment and the
// block's second moment and area (the residual ones in fire): one that is not there or made up
// would drop the buckling check silently. The run stops, naming the length or factor.
bool BucklingDataMissing(EC5_CalcRecord& record, double N, const BucklingLength& length, SHORT bucklingType,
                         double hostI, double I, double A, const AxisReasons& reasons)
{
    const bool asked = N > kZeroTolerance && BucklingAxisLeftOut(length.mu, bucklingType) == AxisLeftOut::No;
    if (!asked) return false;
    if (!(length.L > kZeroTolerance)) StopFor(record, kFlagDesignDataInvalid, reasons.length);
    else if (!(length.mu >= kSmallestBucklingFactor)) StopFor(record, kFlagDesignDataInvalid, reasons.factor);
    else if (!(IsPositiveQuantity(hostI) && IsPositiveQuantity(I) && IsPositiveQuantity(A)))
        record.CheckFlags |= kFlagDesignDataInvalid;
    else return false;
    return true;
}

}  // namespace

EC5_CalcEngine::EC5_CalcEngine() : EC5_CalcEngine(ThisEngineProfile()) {}

EC5_CalcEngine::EC5_CalcEngine(const EngineProfile* profile) : EC5_CalcEngine(profile, nullptr) {}

EC5_CalcEngine::EC5_CalcEngine(const EngineProfile* profile, const RecordLayout* layout)
    : profile_(profile), layout_(layout)
{
    record_.CheckFlags = 0;
    section_.Bind(this, &record_);
    ClearDeflectionMaxima();
}

SHORT EC5_CalcEngine::CalcEngine_Run()
{
    const SHORT status = RunPointChecks();
    StoreDeflectionsUnsearched(record_);
    return status;
}

SHORT EC5_CalcEngine::RunPointChecks()
{
    record_.FinalResults = 0;
    if (definition_ == nullptr || profile_ == nullptr) return 0;
    Clear();
    point_ = EC5_PointForces{};
    ResetOwnRecord();
    const auto stopped = [this] { return GetError() != 0 || RunStopped(record_.CheckFlags); };
    // Without calculation parameters the record's allowed ratio stays.
    if (HasCalcParams()) record_.RatioLimit = GetParamZ();
    ReadMaterialBlock();
    CheckDefinitionData();
    ReadPointForces();
    CheckTaperedMaterial();
    const LONG kind = GetSectionKind();
    if (!IsHostShape(kind)) record_.CheckFlags |= kFlagDefinitionInvalid;
    const bool fire = GetParamIntOf(kParamFireDesign) != 0;
    if (fire && IsRoundSection(kind)) record_.CheckFlags |= kFlagFireRound;
    else if (fire) CheckFireData();
    if (stopped()) return StopBeforeTheChecks();
    if (fire) {
        CheckFire();
        if (stopped()) return StopBeforeTheChecks();
        record_.IsFire = 1;
        FillFireSectionBlock();
        ReadHostEndSection();
    } else {
        FillSectionBlock();
    }
    SelectSectionModulus();
    section_.NetFactor = definition_->NetSectionFactor;
    record_.ForceCase = PrepareCases();
    FillCombinationStresses();
    km_ = IsRectangularSection(kind) ? kKmRectangular : kKmOther;
    record_.Km = km_;
    ComputeKmod();
    RunSizeFactors();
    double muY = 0.0, muZ = 0.0, lambdaY = 0.0, lambdaZ = 0.0;
    ComputeBucklingLengths(muY, muZ);
    ComputeSlenderness(record_.BuckLy, record_.BuckLz, muY, muZ, lambdaY, lambdaZ);
    CheckSlendernessLimit();
    record_.Kls = CurveValue(*definition_, kCurveSystemCoeff, record_.Kls);
    if (fire) ComputeFireDesignValues();
    else ComputeDesignValues();
    CheckDesignValues();
    // Design values that cannot be used stop the run before the checks.
    if (stopped()) return StopOnHostFailure();
    // Compression is N above the zero tolerance, as everywhere in the engine.
    if (point_.N <= kZeroTolerance || (record_.BuckYActive == 0 && record_.BuckZActive == 0))
        record_.CheckFlags |= kFlagNoBuckling;
    if (definition_->LaterBuck == kLaterBuckOff || std::fabs(point_.My) <= kZeroTolerance)
        record_.CheckFlags |= kFlagNoLateralBuckling;
    if (!HasFlag(record_.CheckFlags, kFlagNoBuckling)) ComputeBucklingFactors();
    record_.Itor = GetMemberProperty(kDirectionEnd, kPropTorsion);
    if (!HasFlag(record_.CheckFlags, kFlagNoLateralBuckling)) RunLateralBuckling();
    RunForceCaseChecks(record_.ForceCase);
    CheckTaperedOrCurved();
    const SHORT status = ComputeGoverningRatio();
    return GetError() != 0 ? StopOnHostFailure() : status;
}

void EC5_CalcEngine::ReadPointForces()
{
    point_.N = GetForceFX();
    point_.My = GetForceMY();
    point_.Mz = GetForceMZ();
}

// An engine without a profile takes its own steps.
void EC5_CalcEngine::RunStep(EngineStep EngineSteps::*step, void (EC5_CalcEngine::*own)())
{
    const EngineStep named = profile_ != nullptr ? profile_->steps.*step : nullptr;
    if (named != nullptr) named(*this);
    else (this->*own)();
}

void EC5_CalcEngine::RunLateralBuckling()
{
    RunStep(&EngineSteps::lateralBuckling, &EC5_CalcEngine::ComputeLateralBuckling);
}

void EC5_CalcEngine::RunSizeFactors() { RunStep(&EngineSteps::sizeFactors, &EC5_CalcEngine::ComputeSizeFactorKh); }

void EC5_CalcEngine::RunShear() { RunStep(&EngineSteps::shear, &EC5_CalcEngine::CheckShear); }

void EC5_CalcEngine::RunTaperedBeam() { RunStep(&EngineSteps::taperedBeam, &EC5_CalcEngine::CheckTaperedBeam); }

// The deflections are asked for apart from a run, by an engine that may have no profile.
void EC5_CalcEngine::RunFinalDeflection(EC5_DeflectionPoints& points)
{
    const DeflectionStep step = profile_ != nullptr ? profile_->steps.finalDeflection : nullptr;
    if (step == nullptr) return CombineFinalDeflection(points);
    const DeflectionSumsGiven given = step(*this, points);
    sumsGiven_ |= given.sums;
    sumsUnfounded_ |= given.unfounded;
    unfoundedCauses_ |= given.causes;
    causeCases_.Merge(given.cases);
}

void EC5_CalcEngine::ResetOwnRecord()
{
    if (layout_ != nullptr) ResetRecord(*layout_, record_);
    else ResetRecord(record_);
}

SHORT EC5_CalcEngine::StopOnHostFailure()
{
    if (!GetError()) return 0;
    const double limit = record_.RatioLimit;
    ResetOwnRecord();
    record_.RatioLimit = limit;
    record_.CheckFlags = kFlagHostDataFailed;
    record_.ForceCase = kCaseNone;
    return 0;
}

// No force case was classified: the record says so, so that no line takes the form of one.
SHORT EC5_CalcEngine::StopBeforeTheChecks()
{
    record_.ForceCase = kCaseNone;
    return StopOnHostFailure();
}

double EC5_CalcEngine::Ratio(double numerator, double divisor)
{
    if (divisor > kZeroTolerance) return numerator / divisor;
    if (std::fabs(numerator) > kZeroTolerance) record_.CheckFlags |= kFlagDesignDataInvalid;
    return 0.0;
}

// Host material kind 0 is solid timber, 1 glued laminated timber, any other the third family.
void EC5_CalcEngine::ReadMaterialBlock()
{
    material_ = profile_->materialDefaults;
    for (const MaterialRead& read : kMaterialReads) material_.*read.field = GetMemberDouble(read.datum);
    record_.CheckFlags = 0;
    const LONG kind = GetMemberInt(kDatumMaterialKind);
    materialKind_ = kind == kSolidTimber || kind == kGlulam ? static_cast<SHORT>(kind) : SHORT{kOtherMaterial};
}

void EC5_CalcEngine::FillSectionBlock()
{
    for (const SectionRead& read : kPointReads)
        section_.*read.field = GetMemberProperty(kDirectionPoint, read.property);
    const double share = IsRoundSection(GetSectionKind()) ? kShearShareRound : kShearShareOther;
    section_.Avy = section_.Avz = share * section_.A;
    for (const SectionRead& read : kEndReads)
        section_.*read.field = GetMemberProperty(kDirectionEnd, read.property);
    section_.hostBEnd = section_.bEnd;
    section_.hostHEnd = section_.hEnd;
    section_.hostIyEnd = section_.IyEnd;
    section_.hostIzEnd = section_.IzEnd;
}

// The residual section replaces the block's values; the host's end section stays beside them.
void EC5_CalcEngine::ReadHostEndSection()
{
    section_.hostBEnd = GetMemberProperty(kDirectionEnd, kPropWidth);
    section_.hostHEnd = GetMemberProperty(kDirectionEnd, kPropDepth);
    section_.hostIyEnd = GetMemberProperty(kDirectionEnd, kPropIy);
    section_.hostIzEnd = GetMemberProperty(kDirectionEnd, kPropIz);
}

void EC5_CalcEngine::SelectSectionModulus()
{
    const EC5_SectionBlock& s = section_;
    record_.Wy = std::min(Modulus(s.IyEnd, s.vy1End), Modulus(s.IyEnd, s.vy2End));
    record_.Wz = std::min(Modulus(s.IzEnd, s.vz1End), Modulus(s.IzEnd, s.vz2End));
}

// y from the host's buckling segment of set 1 with length factor 1, z from set 2 with factor 2.
void EC5_CalcEngine::ComputeBucklingLengths(double& muY, double& muZ)
{
    const MEMB_Definition& d = *definition_;
    double start = 0.0, end = 0.0, coefficient = 0.0;
    GetForceSet1(start, end, coefficient);
    const BucklingLength y =
        BucklingLengthOf(start, end, d.LengthFactor[0], coefficient, d.CoefY, section_.hostIyEnd, d.SuppCondY);
    GetForceSet2(start, end, coefficient);
    const BucklingLength z =
        BucklingLengthOf(start, end, d.LengthFactor[1], coefficient, d.CoefZ, section_.hostIzEnd, d.SuppCondZ);
    const double N = point_.N;
    const EC5_SectionBlock& s = section_;
    if (!BucklingDataMissing(record_, N, y, d.SuppCondY, s.hostIyEnd, s.IyEnd, s.AEnd, kReasonsY))
        BucklingDataMissing(record_, N, z, d.SuppCondZ, s.hostIzEnd, s.IzEnd, s.AEnd, kReasonsZ);
    record_.BuckLy = y.L;
    record_.BuckLefy = y.lef;
    record_.BuckYActive = y.active ? 1 : 0;
    record_.BuckLz = z.L;
    record_.BuckLefz = z.lef;
    record_.BuckZActive = z.active ? 1 : 0;
    muY = y.mu;
    muZ = z.mu;
}

void EC5_CalcEngine::CheckSlendernessLimit()
{
    if (point_.N <= kSlendernessLimitForce || GetParamInt() == 0) return;
    const std::optional<double> limit = hostapi::CaseLimitSlenderness(GetParamY());  // 0: no limit
    const bool y = record_.BuckYActive != 0 && hostapi::ReachesLimitSlenderness(record_.LambdaY, limit);
    const bool z = record_.BuckZActive != 0 && hostapi::ReachesLimitSlenderness(record_.LambdaZ, limit);
    if (y || z) record_.SlendernessExceeded = 1;
}

void EC5_CalcEngine::RunForceCaseChecks(SHORT forceCase)
{
    const auto row = static_cast<std::size_t>(std::clamp<SHORT>(forceCase, kCaseTension, kCaseNone));
    for (EngineCheck check : profile_->caseChecks[row])
        if (check != nullptr) check(*this);
    RunShear();
}

void EC5_CalcEngine::CheckTaperedOrCurved()
{
    // Another material than glulam stopped the run before the checks (CheckTaperedMaterial).
    if (CurveInt(*definition_, kCurveDoVerify) != 1 || std::fabs(point_.My) <= kZeroTolerance) return;
    if (record_.IsFire != 0) record_.CheckFlags |= kFlagTaperInFire;
    else if (CurveInt(*definition_, kCurveType, kCurveTypeTapered) == kCurveTypeTapered) RunTaperedBeam();
    else CheckCurvedBeam();
}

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

// A stopped run answers 0 whatever its ratios (-2 is the calculation object's word for it); a
// ratio that is not finite never passes and never reaches the record. A profile that names no
// ratio to govern has nothing to pass on: the check is not made.
SHORT EC5_CalcEngine::ComputeGoverningRatio()
{
    if (profile_->governingRatios.empty()) record_.CheckFlags |= kFlagDefinitionInvalid;
    double largest = 0.0;
    for (double EC5_CalcRecord::*field : profile_->governingRatios) {
        double& ratio = record_.*field;
        if (!std::isfinite(ratio)) {
            ratio = 0.0;
            record_.CheckFlags |= kFlagDesignDataInvalid;
        }
        largest = std::max(largest, ratio);
    }
    record_.MaxRatio = largest;
    if (RunStopped(record_.CheckFlags)) return 0;
    if (record_.SlendernessExceeded != 0) return -3;
    return record_.MaxRatio <= record_.RatioLimit ? 1 : 0;
}

}  // namespace timberfw
