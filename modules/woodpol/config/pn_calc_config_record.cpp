/*
 * Marks a record's stream as confirmed, so later reads accept the host's limit slenderness.
 */
#include "modules/woodpol/config/pn_calc_config_record.h"

namespace woodpol {

namespace {
constexpr LONG kConfirmedLong = 1;
}  // namespace

void ConfirmEdit(CalcConfigRecord& record)
{
    if (record.StreamLongs.empty()) record.StreamLongs.push_back(kConfirmedLong);
}

}  // namespace woodpol
