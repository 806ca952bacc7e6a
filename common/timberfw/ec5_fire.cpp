// Fire design: the fire options, charring, the residual section and the fire design values.
#include <algorithm>

#include "common/timbercommon/fire_rules.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_charring_rates.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_fire_section.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

using timbercommon::kZeroTolerance;

inline constexpr SHORT kFireRoundCorners = 0x2;
inline constexpr SHORT kFireReducedProps = 0x4;

inline constexpr double kKfiSolid = 1.25;
inline constexpr double kKfiOther = 1.15;
SHORT Bit(SHORT word, SHORT bit) { return (word & bit) != 0 ? 1 : 0; }

// A set side bit protects its face: that face does not char.
void CopyFireOptions(EC5_CalcRecord& record, const MEMB_Definition& definition)
{
    record.FireSideProt0 = Bit(definition.FireSideBits, 0x1);
    record.FireSideProt1 = Bit(definition.FireSideBits, 0x2);
    record.FireSideProt2 = Bit(definition.FireSideBits, 0x4);
    record.FireSideProt3 = Bit(definition.FireSideBits, 0x8);
    record.FireUserRate = Bit(definition.FireBits, kFireUserRate);
    record.FireRoundCorners = Bit(definition.FireBits, kFireRoundCorners);
    record.FireReducedProps = Bit(definition.FireBits, kFireReducedProps);
    record.MoisFull = definition.MoisFull;
    record.FireRateInput = definition.Fire_speedval;
    record.FireTime = definition.Fire_resist;
}

struct FireStrength {
    double EC5_CalcRecord::*design;
    double EC5_MaterialBlock::*characteristic;
    double EC5_CalcRecord::*kmodFi;
};

inline constexpr FireStrength kFireStrengths[] = {
    {&EC5_CalcRecord::Ft0d, &EC5_MaterialBlock::ft0k, &EC5_CalcRecord::KmodFiT},
    {&EC5_CalcRecord::Fc0d, &EC5_MaterialBlock::fc0k, &EC5_CalcRecord::KmodFiC},
    {&EC5_CalcRecord::FmYd, &EC5_MaterialBlock::fmk, &EC5_CalcRecord::KmodFiM},
    {&EC5_CalcRecord::FmZd, &EC5_MaterialBlock::fmk, &EC5_CalcRecord::KmodFiM},
    {&EC5_CalcRecord::Fvd, &EC5_MaterialBlock::fvk, &EC5_CalcRecord::KmodFiM},
};

// kmod,fi = 1 - p / (divisor * A) of the reduced-properties method.
struct FireKmod {
    double EC5_CalcRecord::*factor;
    double divisor;
};

inline constexpr FireKmod kFireKmods[] = {
    {&EC5_CalcRecord::KmodFiC, timbercommon::kKmodFiCompression},
    {&EC5_CalcRecord::KmodFiT, timbercommon::kKmodFiTension},
    {&EC5_CalcRecord::KmodFiM, timbercommon::kKmodFiBending},
};

}  // namespace

void EC5_CalcEngine::CheckFire()
{
    if (definition_ == nullptr) return;
    CopyFireOptions(record_, *definition_);
    record_.Kfi = materialKind_ == kSolidTimber ? kKfiSolid : kKfiOther;
    ComputeCharring();

    const bool twoPart = GetSectionKind() == kTwoPartSectionKind;
    const EC5_FireFaces faces = FireCharringFaces(record_);
    const EC5_FireCorners corners =
        FireCornerFlags(faces, record_.FireRoundCorners != 0, twoPart, record_.MoisFull != 0);
    const EC5_FireHostSection point{GetMemberProperty(kDirectionPoint, kPropWidth),
                                    GetMemberProperty(kDirectionPoint, kPropDepth),
                                    GetMemberProperty(kDirectionPoint, kPropGap)};
    const EC5_FireHostSection end{GetMemberProperty(kDirectionEnd, kPropWidth),
                                  GetMemberProperty(kDirectionEnd, kPropDepth), point.c};
    if (GetError()) return;  // the run stops on the failed read

    FireResidualSection(record_, kFireSectionPoint, point, faces, corners, twoPart);
    FireResidualSection(record_, kFireSectionEnd, end, faces, corners, twoPart);
    record_.FireAv1b = 2.0 / 3.0 * record_.FireA1;
    record_.FireAv1a = record_.FireAv1b;
    if (FireSectionVanished(record_, twoPart)) {
        record_.CheckFlags |= kFlagFireSectionGone;
        return;
    }
    if (FireCornerTooLarge(record_, corners)) {
        record_.CheckFlags |= kFlagFireCornerTooLarge;
        return;
    }
    FireSectionProperties(kFireSectionPoint, corners);
    FireSectionProperties(kFireSectionEnd, corners);
    record_.FirePerimeter = FirePerimeter(record_, faces, corners, twoPart);
    ComputeFireKmod(record_.FirePerimeter);
}

void EC5_CalcEngine::ComputeCharring()
{
    if (definition_ == nullptr) return;
    const LONG wood = GetMemberInt(kDatumWoodType);
    const bool userRate = record_.FireUserRate != 0;
    const double userBeta = record_.FireRateInput / 1000.0;
    record_.FireBetaN = userRate ? userBeta
                                 : CharringRate(EC5_CharringRateKind::kNotional, wood, materialKind_, material_.rhok);
    const double t = std::max(0.0, 60.0 * record_.FireTime - definition_->Fire_surfprot);

    if (record_.FireReducedProps == 0) {
        record_.FireDchar = t * record_.FireBetaN;
        record_.FireDef = record_.FireDchar + timbercommon::ZeroStrengthDepth(t);
        return;
    }
    if (wood == kWoodTypeHardwood) record_.CheckFlags |= kFlagFireHardwood;
    if (record_.FireRoundCorners == 0) {
        record_.FireDchar = t * record_.FireBetaN;
        record_.FireDef = record_.FireDchar;
        return;
    }
    record_.FireBeta0 = userRate
                            ? userBeta
                            : CharringRate(EC5_CharringRateKind::kOneDimensional, wood, materialKind_, material_.rhok);
    record_.FireDchar = t * record_.FireBeta0;
    record_.FireDef = record_.FireDchar;
    record_.FireCornerR = timbercommon::FireCornerRadius(t);
    if (t > timbercommon::kCornerRadiusTime) record_.CheckFlags |= kFlagFireCornerLimited;
}

void EC5_CalcEngine::ComputeFireKmod(double perimeter)
{
    for (const FireKmod& k : kFireKmods) record_.*k.factor = 1.0;
    if (record_.FireReducedProps == 0) return;
    const double A = record_.FireA1;
    // A vanished section has no factor: the run stops rather than divide by it.
    if (A <= kZeroTolerance) {
        record_.CheckFlags |= kFlagFireSectionGone;
        return;
    }
    for (const FireKmod& k : kFireKmods) record_.*k.factor = 1.0 - perimeter / (k.divisor * A);
}

// The ordinary design values first: Fc90d, Ft90d and FmAlphad keep them.
void EC5_CalcEngine::ComputeFireDesignValues()
{
    ComputeDesignValues();
    const double kfi = record_.Kfi;
    for (const FireStrength& s : kFireStrengths)
        record_.*s.design = timbercommon::FireDesignValue(material_.*s.characteristic, kfi * record_.*s.kmodFi);
    section_.E005d = timbercommon::FireDesignValue(material_.E005, kfi * record_.KmodFiT);
    section_.Gd = timbercommon::FireDesignValue(material_.Gmean, kfi * record_.KmodFiT);
}

}  // namespace timberfw
