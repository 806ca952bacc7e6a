#include "common/timberfw/ec5_detail_checks.h"

#include <cmath>
#include <utility>

#include "common/modulecore/physical_range.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/drw_input_check.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_fields.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

timbercommon::InputRefusal EC5_DetailChecks::DetailRefusal(const EC5_DetailInput& input) const
{
    return DetailInputRefusal(input, Host());
}

int EC5_DetailChecks::DetailChecks_Run()
{
    ClearResults();
    if (!input_) return 0;
    if (input_->TransComp.Enabled) CheckTransComp();
    if (input_->OpeningsOn()) CheckOpenings();
    if (input_->Notch.Enabled) CheckCuts();
    return 0;
}

EC5_DetailReason EC5_DetailChecks::NotCheckableReason(std::string_view part, LONG row) const
{
    if (!input_) return EC5_DetailReason::kNone;
    if (part == kDetailPartCompression && input_->TransComp.Enabled) return transComp_.NotCheckable;
    if (part == kDetailPartNotch && input_->Notch.Enabled) return notch_.NotCheckable;
    if (part == kDetailPartOpenings && input_->OpeningsOn()) {
        const EC5_OpeningCheck* opening = OpeningAt(row);
        return opening ? opening->NotCheckable : EC5_DetailReason::kNone;
    }
    return EC5_DetailReason::kNone;
}

std::optional<double> EC5_DetailChecks::MadeRatio(std::string_view part, LONG row) const
{
    if (!input_ || NotCheckableReason(part, row) != EC5_DetailReason::kNone) return std::nullopt;
    if (part == kDetailPartCompression && input_->TransComp.Enabled) return CompressionRatio();
    if (part == kDetailPartNotch && input_->Notch.Enabled) return notch_.Ratio;
    if (part == kDetailPartOpenings && input_->OpeningsOn()) return OpeningRatio(row);
    return std::nullopt;
}

std::optional<double> EC5_DetailChecks::OpeningRatio(LONG row) const
{
    const EC5_OpeningCheck* opening = OpeningAt(row);
    return opening ? std::optional<double>(opening->Values.Ratio) : std::nullopt;
}

void EC5_DetailChecks::ClearResults()
{
    transComp_ = EC5_TransCompResult{};
    openings_.clear();
    notch_ = EC5_NotchResult{};
    hostCauses_.Clear();
}

void EC5_DetailChecks::PutHostCause(std::string_view part, LONG row, std::string cause)
{
    hostCauses_.Put(part, row, std::move(cause));
}

std::string EC5_DetailChecks::NotCheckableWords(EC5_DetailReason reason, std::string_view part, LONG row) const
{
    const UINT text = DetailReasonText(reason);
    return text == 0 ? std::string() : hostCauses_.Joined(context_.LoadResText(text), part, row);
}

const EC5_OpeningCheck* EC5_DetailChecks::OpeningAt(LONG index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= openings_.size()) return nullptr;
    return &openings_[static_cast<std::size_t>(index)];
}

EC5_HostData* EC5_DetailChecks::Host() const { return context_.HostData(); }

double EC5_DetailChecks::SectionPropertyAt(double x, LONG property) const
{
    EC5_HostData* host = Host();
    return host ? host->GetTaperedProperty(x, property) : 0.0;
}

double EC5_DetailChecks::Fc90d() const { return context_.Record() ? context_.Record()->Fc90d : 0.0; }

double EC5_DetailChecks::Fvd() const { return context_.Record() ? context_.Record()->Fvd : 0.0; }

// Compression perpendicular to the grain: the load over the loaded area b * l, against kc,90 times
// fc,90,d.
void EC5_DetailChecks::CheckTransComp()
{
    if (!input_) return;
    const EC5_TransCompInput& in = input_->TransComp;
    EC5_TransCompResult& r = transComp_;
    r = EC5_TransCompResult{};
    r.L1 = in.L1;
    r.L = in.L;
    r.F = std::fabs(in.F);
    r.A = in.A;
    r.Angle = in.Angle;
    EC5_HostData* host = Host();
    if (!host) {
        r.NotCheckable = EC5_DetailReason::kHostData;
        return;
    }
    host->Clear();
    r.B = host->GetMemberProperty(kDirectionEnd, kPropWidth);
    if (host->GetError()) {
        r.NotCheckable = EC5_DetailReason::kHostData;
        return;
    }
    if (!modulecore::IsPhysicalMagnitude(r.B)) {
        r.NotCheckable = EC5_DetailReason::kBadSection;
        return;
    }
    r.Kc90 = timbercommon::Kc90(in.A, in.L, in.L1);
    const std::optional<double> stress = timbercommon::DetailQuotient(r.F, r.B * r.L);
    if (!stress) {
        r.NotCheckable = EC5_DetailReason::kZeroArea;
        return;
    }
    r.SigC90d = *stress;
    const std::optional<double> ratio = timbercommon::DetailQuotient(r.SigC90d, r.Kc90 * Fc90d());
    if (!ratio) {
        r.NotCheckable = EC5_DetailReason::kNoCapacity;
        return;
    }
    r.Ratio = *ratio;
}

void EC5_DetailChecks::GetTemplateName(std::string& out) const { out = ThisModuleDefinition().detailReportTemplate; }

int EC5_DetailChecks::ConditionKey(std::string& key) const
{
    return ThisCatalogues().detailReport.Condition(DetailReportView{context_, *this, Fc90d(), Fvd()}, key);
}

int EC5_DetailChecks::CountKey(const std::string& key) const
{
    return ThisCatalogues().detailReport.Count(DetailReportView{context_, *this, Fc90d(), Fvd()}, key);
}

int EC5_DetailChecks::TitleKey(std::string& key) const
{
    return ThisCatalogues().detailReport.Title(DetailReportView{context_, *this, Fc90d(), Fvd()}, key);
}

int EC5_DetailChecks::ValueKey(const std::string& key, std::string& text, std::string& second) const
{
    return ThisCatalogues().detailReport.Value(DetailReportView{context_, *this, Fc90d(), Fvd()}, key, text, second);
}

}  // namespace timberfw
