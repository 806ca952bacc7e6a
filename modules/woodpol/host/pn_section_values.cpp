#include "modules/woodpol/host/pn_section_values.h"

#include "common/timbercommon/tapered_value.h"
#include "modules/woodpol/host/pn_host_tables.h"

namespace woodpol {
namespace {

// The host's view of the end sections of a tapered member.
constexpr LONG kViewEnds = 4;
// GetSectionValue's flags of the mid-span section (view 3) and of a constant section.
constexpr int kFlagMidSpan = 1;
constexpr int kFlagStart = 0;

double Failed(codefw::INT_Data& data, int id)
{
    data.SetError(codefw::kErrSection, id);
    return 0.0;
}

}  // namespace

double GetTaperedSectionValue(codefw::INT_Data& data, double x, int id)
{
    HostSectionData* section = data.GetSection();
    if (!section) return Failed(data, id);
    LONG kind = 0;
    if (FAILED(section->GetSectionKind(&kind))) return Failed(data, id);
    if (kind == 0) return data.GetSectionValue(id, kFlagStart, 0);
    const LONG code = kHostValues.sectionProperties.CodeOf(id);
    if (!codefw::SectionPropertyMap::IsAsked(code)) return 0.0;
    double ends = 0.0;
    if (FAILED(section->GetProperty(kViewEnds, code, &ends))) return Failed(data, id);
    const double midSpan = data.GetSectionValue(id, kFlagMidSpan, 0);
    return timbercommon::TaperedValue(ends, midSpan, x);
}

}  // namespace woodpol
