// The buckling and lateral-buckling state that the report shows, the note of a slender section,
// and the verification lines of a point that could not be checked.
#include "common/codefw/results/check_line.h"
#include "modules/steeluk/results/res_results.h"
#include "modules/steeluk/results/uk_items_rules.h"

namespace steeluk {
namespace state_getters {
namespace {

constexpr SHORT kAxisChecked = 1;
constexpr SHORT kSlenderClass = 4;
constexpr int kTextClass4Note = 9;

}  // namespace
}  // namespace state_getters

void RES_Results::GetClass4Warning(std::string& line)
{
    const bool slender = !NotCheckable() && GetResultRecord().SectionClass == state_getters::kSlenderClass;
    line = slender ? LoadText(state_getters::kTextClass4Note) : std::string();
}

double RES_Results::AxialForce() { return items::AxialForce(*this); }

// N = 0 is no compression. A point not checkable had no buckling check, whatever its reset record
// says of the axes.
SHORT RES_Results::BuckType(SHORT buckling, SHORT supportCondition)
{
    const bool on = !NotCheckable() && buckling == state_getters::kAxisChecked && AxialForce() > 0.0;
    return on ? supportCondition : kNoBucklingPicture;
}

void RES_Results::GetBuckTypeY(SHORT& type)
{
    type = BuckType(GetResultRecord().BucklingY, GetMembDef().params.SuppCondY);
}

void RES_Results::GetBuckTypeZ(SHORT& type)
{
    type = BuckType(GetResultRecord().BucklingZ, GetMembDef().params.SuppCondZ);
}

void RES_Results::GetLatBuckType(SHORT& type) const
{
    const bool off = (GetResultRecord().Flags & kFlagNoLateralBuckling) != 0 || NotCheckable();
    type = off ? kLaterBuckNotChecked : GetMembDef().params.LaterBuck;
}

bool RES_Results::NotCheckableLine(int number, std::string& line)
{
    return codefw::NotCheckableLine(*this, NotCheckable(), GetResultRecord().NotCheckableReason(), number, line);
}

}  // namespace steeluk
