/*
 * Narrows the framework's record and value access to woodpol's types.
 */
#include "modules/woodpol/host/pn_host_accessors.h"

#include "common/codefw/module_record.h"

namespace woodpol {

const MembDefRecord* PnHostAccessors::GetDefinition()
{
    return codefw::RecordIfOwn<MembDefRecord>(data_.Host().Definition());
}

double PnHostAccessors::GetValue(int id)
{
    // A negative id would wrap to a huge unsigned one.
    return id < 0 ? 0.0 : data_.Host().GetValue(static_cast<unsigned>(id));
}

}  // namespace woodpol
