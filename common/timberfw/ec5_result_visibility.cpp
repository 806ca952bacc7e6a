// When a row of the results table is shown, and which of a cell's texts it takes: each
// condition is asked of the record, the definition and the host at the moment of the call.
#include <array>
#include <cmath>
#include <cstddef>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_result_rows.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

constexpr SHORT kLateralBucklingOff = 3;
constexpr LONG kSectionKindTwoParts = 44;
constexpr LONG kShearAreaPropertyY = 24;
constexpr LONG kShearAreaPropertyZ = 25;
constexpr LONG kMaterialKindDatum = 1;

bool Nonzero(double value) { return std::fabs(value) > kForceZero; }

bool Results(const RowInputs& in) { return in.record.FinalResults != 0; }
bool ResultsWith(const RowInputs& in, HostForce force) { return Results(in) && Nonzero(ForceOf(in, force)); }
bool Fire(const RowInputs& in) { return in.record.IsFire == 1; }
bool Reduced(const RowInputs& in) { return in.record.FireReducedProps == 1; }
bool Rounded(const RowInputs& in) { return Reduced(in) && in.record.FireRoundCorners == 1; }
bool SectionKind44(const RowInputs& in) { return in.host != nullptr && in.host->GetSectionKind() == kSectionKindTwoParts; }
bool SectionProperty(const RowInputs& in, LONG property)
{
    return in.host != nullptr && in.host->GetMemberProperty(1, property) != 0.0;
}

// The host's material kind (0 solid timber, 1 glulam, other LVL); 0 without host data.
LONG MaterialKind(const RowInputs& in) { return in.host != nullptr ? in.host->GetMemberInt(kMaterialKindDatum) : 0; }

// Entry i of the definition's curve integers; -1 when the definition has none there.
LONG CurveInt(const RowInputs& in, std::size_t i)
{
    const auto& ints = in.definition.CodeData.CurveInts;
    return i < ints.size() ? ints[i] : -1;
}

// T(c): the tapered or curved beam check is on, bending about y, no fire, a material kind. A
// definition without a curve type shows none of these rows.
bool Tapered(const RowInputs& in, bool (*type)(LONG))
{
    constexpr std::size_t kCurveTypeEntry = 1;
    return in.definition.CodeData.CurveInts.size() > kCurveTypeEntry && CurveInt(in, 0) == 1 &&
           type(CurveInt(in, kCurveTypeEntry)) && Nonzero(ForceOf(in, HostForce::kMy)) &&
           in.record.IsFire == 0 && in.host != nullptr && MaterialKind(in) != 0;
}

bool Buckling(const RowInputs& in, bool y, bool z)
{
    return Results(in) && in.record.SigN0d > 0.0 &&
           ((y && in.record.BuckYActive == 1) || (z && in.record.BuckZActive == 1));
}

bool DeflectionShown(const RowInputs& in, int check) { return IsDeflectionActive(in.context, check); }

using Condition = bool (*)(const RowInputs&);

// By Shown, in its order.
constexpr std::array<Condition, 37> kConditions = {
    [](const RowInputs&) { return true; },
    [](const RowInputs&) { return false; },
    Results,
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kN); },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kMy); },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kMz); },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kVy); },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kVz); },
    [](const RowInputs& in) {
        return Results(in) && (Nonzero(ForceOf(in, HostForce::kVy)) || Nonzero(ForceOf(in, HostForce::kVz)));
    },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kVy) && SectionProperty(in, kShearAreaPropertyY); },
    [](const RowInputs& in) { return ResultsWith(in, HostForce::kVz) && SectionProperty(in, kShearAreaPropertyZ); },
    Fire,
    [](const RowInputs& in) { return Fire(in) && Reduced(in); },
    [](const RowInputs& in) { return Fire(in) && in.record.FireReducedProps == 0; },
    [](const RowInputs& in) { return Fire(in) && Rounded(in); },
    [](const RowInputs& in) { return Fire(in) && SectionKind44(in); },
    [](const RowInputs& in) { return Results(in) && in.record.IsFire == 0; },
    [](const RowInputs& in) { return Tapered(in, [](LONG type) { return type == 0; }); },
    [](const RowInputs& in) { return Tapered(in, [](LONG type) { return type != 0; }); },
    [](const RowInputs& in) { return Tapered(in, [](LONG type) { return type != 2; }); },
    [](const RowInputs& in) { return Tapered(in, [](LONG type) { return type > 1; }); },
    [](const RowInputs& in) { return Buckling(in, true, true); },
    [](const RowInputs& in) { return Buckling(in, true, false); },
    [](const RowInputs& in) { return Buckling(in, false, true); },
    [](const RowInputs& in) {
        return Results(in) && in.definition.LaterBuck != kLateralBucklingOff &&
               (in.record.CheckFlags & kFlagNoLateralBuckling) == 0;
    },
    [](const RowInputs& in) { return in.definition.CodeData.CheckSwitch != 0; },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckFinalY); },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckFinalZ); },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckInstY); },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckInstZ); },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckDispX); },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckDispY); },
    [](const RowInputs& in) {
        return DeflectionShown(in, kCheckFinalY) || DeflectionShown(in, kCheckFinalZ) || DeflectionShown(in, kCheckInstY) ||
               DeflectionShown(in, kCheckInstZ);
    },
    [](const RowInputs& in) { return DeflectionShown(in, kCheckDispX) || DeflectionShown(in, kCheckDispY); },
    [](const RowInputs& in) { return Results(in) && Nonzero(in.record.TauTorYd); },
    [](const RowInputs& in) { return Results(in) && Nonzero(in.record.TauTorZd); },
    [](const RowInputs& in) { return Results(in) && (Nonzero(in.record.TauTorYd) || Nonzero(in.record.TauTorZd)); },
};
static_assert(static_cast<std::size_t>(Shown::kResultsTorsion) + 1 == kConditions.size());

int Flag(bool set) { return set ? 0 : 1; }

using Chooser = int (*)(const RowInputs&);

// By Choice, in its order.
constexpr std::array<Chooser, 20> kChoosers = {
    [](const RowInputs&) { return 0; },
    [](const RowInputs& in) { return Flag(in.record.IsFire != 0); },
    [](const RowInputs& in) { return Flag(in.record.FireReducedProps != 0); },
    [](const RowInputs& in) { return Flag(Rounded(in)); },
    [](const RowInputs& in) {
        if (in.record.FireReducedProps == 0) return 0;
        return in.record.FireRoundCorners == 0 ? 1 : 2;
    },
    [](const RowInputs& in) { return Flag(IsCompression(in)); },
    [](const RowInputs& in) { return (IsCompression(in) ? 0 : 2) + Flag(in.record.IsFire != 0); },
    [](const RowInputs& in) { return Flag(in.record.SigMyGov != in.record.SigMyd2); },
    [](const RowInputs& in) { return Flag(in.record.SigMzGov != in.record.SigMzd2); },
    [](const RowInputs& in) { return Flag(in.record.BuckLay != 0.0); },
    [](const RowInputs& in) { return Flag(in.record.BuckLaz != 0.0); },
    [](const RowInputs& in) {
        return Flag(CurveInt(in, 0) == 1 && CurveInt(in, 1) == 0 && Nonzero(ForceOf(in, HostForce::kMy)));
    },
    [](const RowInputs& in) { return Flag(in.definition.HostShortB != 0); },
    [](const RowInputs& in) {
        const SHORT serviceClass = in.definition.TimbClass;
        return serviceClass == 1 || serviceClass == 2 ? serviceClass - 1 : 2;
    },
    [](const RowInputs& in) { return Flag(in.record.FireSideProt0 != 0); },
    [](const RowInputs& in) { return Flag(in.record.FireSideProt1 != 0); },
    [](const RowInputs& in) { return Flag(in.record.FireSideProt2 != 0); },
    [](const RowInputs& in) { return Flag(in.record.FireSideProt3 != 0); },
    [](const RowInputs& in) { return Flag(in.record.MoisFull != 0); },
    [](const RowInputs& in) {
        const LONG kind = MaterialKind(in);
        return kind == 0 || kind == 1 ? static_cast<int>(kind) : 2;
    },
};
static_assert(static_cast<std::size_t>(Choice::kMaterialKind) + 1 == kChoosers.size());

using ForceGetter = double (EC5_HostData::*)();
constexpr std::array<ForceGetter, 5> kForceGetters = {
    &EC5_HostData::GetForceFX, &EC5_HostData::GetForceFY, &EC5_HostData::GetForceFZ,
    &EC5_HostData::GetForceMY, &EC5_HostData::GetForceMZ,
};

}  // namespace

double ForceOf(const RowInputs& in, HostForce force)
{
    return in.host != nullptr ? ReadPointForce(*in.host, kForceGetters[static_cast<std::size_t>(force)]).value_or(0.0) : 0.0;
}

bool IsCompression(const RowInputs& in) { return ForceOf(in, HostForce::kN) > kForceZero; }

bool IsShown(const RowInputs& in, Shown shown) { return kConditions[static_cast<std::size_t>(shown)](in); }

bool IsValueOfStoppedRun(const RowInputs& in, const ResultRow& row)
{
    return RunStopped(in.record.CheckFlags) && row.valueOf == RowValue::kRun;
}

int ChoiceIndex(const RowInputs& in, Choice choice) { return kChoosers[static_cast<std::size_t>(choice)](in); }

}  // namespace timberfw
