#include "modules/woodeu/catalogue/eu5_detail_checks.h"

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/drw_page_factory.h"
#include "common/timberfw/drw_slot.h"
#include "common/timberfw/ec5_detail_checks.h"

namespace woodeu {
namespace {

using timberfw::DetailPage;
using timberfw::EC5_DetailInput;
using timberfw::MakeDetailPage;
namespace drw = timberfw::drw;

constexpr int kCompressionTab = 0, kSlotTab = 1, kCutTab = 2;

constexpr DetailPage kEu5DetailPages[] = {
    {kSlotTab, drw::kSlotTabText, MakeDetailPage<timberfw::DRW_Slot, &EC5_DetailInput::Openings>},
    {kCutTab, drw::kCutTabText, MakeDetailPage<timberfw::DRW_Cut, &EC5_DetailInput::Notch>},
    {kCompressionTab, drw::kCompressionTabText,
     MakeDetailPage<timberfw::DRW_Compression, &EC5_DetailInput::TransComp>},
};

}  // namespace

std::unique_ptr<timberfw::EC5_DetailChecks> MakeEu5DetailChecks(const timberfw::EC5_Context& context)
{
    return std::make_unique<timberfw::EC5_DetailChecks>(context);
}

std::span<const DetailPage> Eu5DetailPages() { return kEu5DetailPages; }

}  // namespace woodeu
