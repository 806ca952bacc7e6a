#include "common/timberfw/ec5_report_sources.h"

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {
constexpr LONG kDirectionMember = 1;
constexpr LONG kPropertyArea = 23;
}  // namespace

const EC5_CalcRecord& ReportRecord(const EC5_Context& context)
{
    static const EC5_CalcRecord constructed;
    return context.Record() != nullptr ? *context.Record() : constructed;
}

const MEMB_Definition& ReportDefinition(const EC5_Context& context)
{
    static const MEMB_Definition constructed;
    return context.Definition() != nullptr ? *context.Definition() : constructed;
}

PointForces ReadPointForces(const EC5_Context& context)
{
    EC5_HostData* host = context.HostData();
    if (host == nullptr) return {};
    PointForces forces;
    forces.N = host->GetForceFX();
    forces.Vy = host->GetForceFY();
    forces.Vz = host->GetForceFZ();
    forces.My = host->GetForceMY();
    forces.Mz = host->GetForceMZ();
    return forces;
}

double SectionArea(const EC5_Context& context)
{
    EC5_HostData* host = context.HostData();
    return host != nullptr ? host->GetMemberProperty(kDirectionMember, kPropertyArea) : 0.0;
}

std::string MaterialName(const EC5_Context& context)
{
    EC5_HostData* host = context.HostData();
    return host != nullptr ? host->GetMaterialName() : std::string();
}

double StressArea(const EC5_Context& context)
{
    return ReportRecord(context).IsFire != 0 ? ReportRecord(context).FireA1 : SectionArea(context);
}

std::string KindValueText(const EC5_Context& context, int kind, double value)
{
    return context.FormatValueUnit(kind, value * context.UnitFactor(kind));
}

}  // namespace timberfw
