// The buckling and lateral-buckling types of a checked member as its reports and pictures show them.
#include "common/timberfw/ec5_buckling_types.h"

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_report_sources.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

SHORT GetBucklingTypeY(const EC5_Context& context)
{
    const EC5_CalcRecord& record = ReportRecord(context);
    return record.SigN0d > 0.0 && record.BuckYActive == 1 ? ReportDefinition(context).SuppCondY : kNoBuckling;
}

SHORT GetBucklingTypeZ(const EC5_Context& context)
{
    const EC5_CalcRecord& record = ReportRecord(context);
    return record.SigN0d > 0.0 && record.BuckZActive == 1 ? ReportDefinition(context).SuppCondZ : kNoBuckling;
}

SHORT GetLateralBucklingType(const EC5_Context& context)
{
    const SHORT type = ReportDefinition(context).LaterBuck;
    const bool none = type == kNoLateralBuckling || HasFlag(ReportRecord(context).CheckFlags, kFlagNoLateralBuckling);
    return none ? kNoLateralBuckling : type;
}

}  // namespace timberfw
