#include "modules/woodeu/catalogue/eu5_detail_checks.h"

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_page_factory.h"
#include "common/timberfw/drw_slot.h"
#include "common/timberfw/ec5_detail_checks.h"

namespace woodeu {
namespace {

using timberfw::DetailPage;
using timberfw::EC5_DetailInput;
using timberfw::MakeDetailPage;

constexpr int kEu5CompressionTab = 0, kEu5SlotTab = 1, kEu5CutTab = 2;
// The texts of the tabs.
constexpr UINT kEu5CompressionText = 21342, kEu5SlotText = 21340, kEu5CutText = 21341;

constexpr DetailPage kEu5DetailPages[] = {
    {kEu5SlotTab, kEu5SlotText, MakeDetailPage<timberfw::DRW_Slot, &EC5_DetailInput::Openings>},
    {kEu5CutTab, kEu5CutText, MakeDetailPage<timberfw::DRW_Cut, &EC5_DetailInput::Notch>},
    {kEu5CompressionTab, kEu5CompressionText,
     MakeDetailPage<timberfw::DRW_Compression, &EC5_DetailInput::TransComp>},
};

}  // namespace

std::unique_ptr<timberfw::EC5_DetailChecks> MakeEu5DetailChecks(const timberfw::EC5_Context& context)
{
    return std::make_unique<timberfw::EC5_DetailChecks>(context);
}

std::span<const DetailPage> Eu5DetailPages() { return kEu5DetailPages; }

}  // namespace woodeu
