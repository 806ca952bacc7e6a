// woodfr's condition keys of the main report where they differ from woodeu's: the torsion moment
// among the forces that call for the shear line, and its torsion stresses' rows.
#include <string>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_report_sources.h"
#include "modules/woodeu/catalogue/ec5_main_report_tables.h"
#include "modules/woodfr/results/fr_main_report_keys.h"

namespace woodfr {
namespace {

using timberfw::mainreport::AnyRowShown;
using timberfw::EC5_Context;

// Mx of the host's current point and case; 0 without host data or when the host cannot say.
double FrTorsionMomentAt(const EC5_Context& context)
{
    timberfw::EC5_HostData* host = context.HostData();
    if (host == nullptr) return 0.0;
    return timberfw::ReadPointForce(*host, &timberfw::EC5_HostData::GetForceMX).value_or(0.0);
}

std::string FrShearOrTorsion(const EC5_Context& context)
{
    const timberfw::PointForces f = timberfw::ReadPointForces(context);
    return timberfw::mainreport::OnOff(f.Vy != 0.0 || f.Vz != 0.0 || FrTorsionMomentAt(context) != 0.0);
}

constexpr timberfw::mainreport::ConditionKey kFrConditionKeys[] = {
    {"isVerifLine3", FrShearOrTorsion},
    // the torsion stresses in place of woodeu's one row
    {"IsCSLn6", [](const EC5_Context& c) { return AnyRowShown(c, {55, 56, 63}); }},
};

}  // namespace

int FrConditionKeysMain(const EC5_Context& context, std::string& key)
{
    static const timberfw::mainreport::ConditionKeyTable table(kFrConditionKeys);
    return table.Answer(context, key);
}

}  // namespace woodfr
