#include "modules/woodfr/detail/fr_detail_checks.h"

#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_section_block.h"
#include "modules/woodfr/detail/fr_detail_validate.h"
#include "modules/woodfr/detail/fr_kc90.h"

namespace woodfr {

namespace {

using timberfw::EC5_DetailReason;

constexpr double kFrKnSolid = 5.0, kFrKnGlulam = 6.5, kFrKnLvl = 4.5;

bool FrBinaryCode(int code) { return code == 0 || code == 1; }

}  // namespace

double FrKn(LONG materialKind)
{
    if (materialKind == timberfw::kSolidTimber) return kFrKnSolid;
    return materialKind == timberfw::kGlulam ? kFrKnGlulam : kFrKnLvl;
}

FR_DetailChecks::FR_DetailChecks(const timberfw::EC5_Context& context) : EC5_DetailChecks(context) {}

timbercommon::InputRefusal FR_DetailChecks::DetailRefusal(const timberfw::EC5_DetailInput& input) const
{
    return FrDetailInputRefusal(input, Host());
}

void FR_DetailChecks::ClearFrResults()
{
    ClearResults();
    transComp_ = FR_TransCompResult{};
    openings_.clear();
    notchMade_ = false;
}

int FR_DetailChecks::DetailChecks_Run()
{
    ClearFrResults();
    const timberfw::EC5_DetailInput* input = Input();
    if (!input) return 0;
    int result = 0;
    if (input->TransComp.Enabled) result = ComputeKc90();
    if (result == 0 && input->OpeningsOn()) CheckOpeningsByKv();
    if (result == 0 && input->Notch.Enabled) CheckNotches();
    return result;
}

int FR_DetailChecks::ComputeKc90()
{
    if (!Input()) return 0;
    const timberfw::EC5_TransCompInput& in = Input()->TransComp;
    FR_TransCompResult& r = transComp_;
    r = FR_TransCompResult{};
    r.L1 = in.L1;
    r.L = in.L;
    r.Load = std::fabs(in.F);
    r.A = in.A;
    const auto fail = [&r](EC5_DetailReason reason) {
        r.NotCheckable = reason;
        return 0;
    };
    timberfw::EC5_HostData* host = Host();
    if (!host) return fail(EC5_DetailReason::kHostData);
    host->Clear();
    r.B = FrWidth(host);
    const double h = FrMinEndDepth(host);
    if (host->GetError()) return fail(EC5_DetailReason::kHostData);
    if (!modulecore::IsPhysicalMagnitude(r.B) || !modulecore::IsPhysicalMagnitude(h))
        return fail(EC5_DetailReason::kBadSection);
    if (!FrBinaryCode(in.Arrangement) || !FrBinaryCode(in.TwoSided)) return fail(EC5_DetailReason::kUnknownCode);
    if (!(r.B > timbercommon::kZeroTolerance) || !(in.L > timbercommon::kZeroTolerance))
        return fail(EC5_DetailReason::kZeroArea);
    if (!(h > timbercommon::kZeroTolerance)) return fail(EC5_DetailReason::kZeroDepth);
    const FrKc90 kc90 = FrComputeKc90({.arrangement = in.Arrangement, .twoSided = in.TwoSided, .a = in.A, .as = in.As,
                                       .l = in.L, .l1 = in.L1, .ls = in.Ls, .h = h, .b = r.B});
    if (kc90.refusal != 0) {
        fail(EC5_DetailReason::kNotMade);
        return kc90.refusal;
    }
    r.Lef = kc90.lef;
    r.Formula = kc90.formula;
    r.Kc90 = kc90.kc90;
    const std::optional<double> stress = timbercommon::DetailQuotient(r.Load, r.B * r.L);
    if (!stress) return fail(EC5_DetailReason::kZeroArea);
    r.SigC90d = *stress;
    const std::optional<double> ratio = timbercommon::DetailQuotient(r.SigC90d, r.Kc90 * Fc90d());
    if (!ratio) return fail(EC5_DetailReason::kNoCapacity);
    r.Ratio = *ratio;
    r.NotCheckable = EC5_DetailReason::kNone;
    return 0;
}

void FR_DetailChecks::CheckNotches()
{
    notchMade_ = true;
    CheckCuts();
}

EC5_DetailReason FR_DetailChecks::NotchReason() const
{
    return notchMade_ ? NotchResult().NotCheckable : EC5_DetailReason::kNotMade;
}

const FR_OpeningCheck* FR_DetailChecks::OpeningAt(LONG index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= openings_.size()) return nullptr;
    return &openings_[static_cast<std::size_t>(index)];
}

std::optional<double> FR_DetailChecks::OpeningRatio(LONG row) const
{
    const FR_OpeningCheck* opening = OpeningAt(row);
    return opening ? std::optional<double>(opening->Values.Ratio) : std::nullopt;
}

double FR_DetailChecks::MinEndDepth() const
{
    timberfw::EC5_HostData* host = Host();
    if (!host) return 0.0;
    host->Clear();
    const double h = FrMinEndDepth(host);
    return host->GetError() ? 0.0 : h;
}

double FR_DetailChecks::MemberWidth() const
{
    timberfw::EC5_HostData* host = Host();
    if (!host) return 0.0;
    host->Clear();
    const double b = FrWidth(host);
    return host->GetError() ? 0.0 : b;
}

double FR_DetailChecks::MaterialKn() const
{
    timberfw::EC5_HostData* host = Host();
    if (!host) return 0.0;
    host->Clear();
    const LONG kind = host->GetMemberInt(timberfw::kDatumMaterialKind);
    return host->GetError() ? 0.0 : FrKn(kind);
}

std::unique_ptr<timberfw::EC5_DetailChecks> MakeFrDetailChecks(const timberfw::EC5_Context& context)
{
    return std::make_unique<FR_DetailChecks>(context);
}

}  // namespace woodfr
