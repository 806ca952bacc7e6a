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
    const auto force = [host](double (EC5_HostData::*read)()) { return ReadPointForce(*host, read).value_or(0.0); };
    PointForces forces;
    forces.N = force(&EC5_HostData::GetForceFX);
    forces.Vy = force(&EC5_HostData::GetForceFY);
    forces.Vz = force(&EC5_HostData::GetForceFZ);
    forces.My = force(&EC5_HostData::GetForceMY);
    forces.Mz = force(&EC5_HostData::GetForceMZ);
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
