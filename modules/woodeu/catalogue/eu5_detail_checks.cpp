/*
 * Supplies the two detail parts of the module's catalogues: a maker of checks for a context and
 * the list of drawing pages.
 */
#include "modules/woodeu/catalogue/eu5_detail_checks.h"

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_page_factory.h"
#include "common/timberfw/drw_slot.h"
#include "common/timberfw/ec5_detail_checks.h"

namespace woodeu {

// Each call makes a new object, which the caller owns.
std::unique_ptr<timberfw::EC5_DetailChecks> MakeEu5DetailChecks(const timberfw::EC5_Context& context)
{
    return std::make_unique<timberfw::EC5_DetailChecks>(context);
}

std::span<const timberfw::DetailPage> Eu5DetailPages()
{
    return timberfw::CompressionSlotCutPages<timberfw::DRW_Compression, timberfw::DRW_Slot, timberfw::DRW_Cut>();
}

}  // namespace woodeu
