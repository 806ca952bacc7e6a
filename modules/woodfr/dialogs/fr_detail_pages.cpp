#include "modules/woodfr/dialogs/fr_detail_pages.h"

#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_page_factory.h"
#include "modules/woodfr/dialogs/fr_drw_compression.h"
#include "modules/woodfr/dialogs/fr_drw_slot.h"

namespace woodfr {

std::span<const timberfw::DetailPage> FrDetailPages()
{
    return timberfw::CompressionSlotCutPages<DRW_Compression, DRW_Slot, timberfw::DRW_Cut>();
}

}  // namespace woodfr
