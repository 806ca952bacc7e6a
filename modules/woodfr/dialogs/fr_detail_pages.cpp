#include "modules/woodfr/dialogs/fr_detail_pages.h"

#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_page_factory.h"
#include "modules/woodfr/dialogs/fr_drw_compression.h"
#include "modules/woodfr/dialogs/fr_drw_slot.h"

namespace woodfr {
namespace {

using timberfw::DetailPage;
using timberfw::EC5_DetailInput;
using timberfw::MakeDetailPage;

constexpr int kFrCompressionTab = 0, kFrSlotTab = 1, kFrCutTab = 2;
// The texts of the tabs.
constexpr UINT kFrCompressionText = 21342, kFrSlotText = 21340, kFrCutText = 21341;

constexpr DetailPage kFrDetailPages[] = {
    {kFrSlotTab, kFrSlotText, MakeDetailPage<DRW_Slot, &EC5_DetailInput::Openings>},
    {kFrCutTab, kFrCutText, MakeDetailPage<timberfw::DRW_Cut, &EC5_DetailInput::Notch>},
    {kFrCompressionTab, kFrCompressionText, MakeDetailPage<DRW_Compression, &EC5_DetailInput::TransComp>},
};

}  // namespace

std::span<const DetailPage> FrDetailPages() { return kFrDetailPages; }

}  // namespace woodfr
