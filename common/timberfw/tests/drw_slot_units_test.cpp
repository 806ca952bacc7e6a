// The openings page with lengths in cm: positions in metres and sizes are shown and read in the
// length unit, relative positions as plain numbers, so a store gives back what was shown.
#include <functional>
#include <vector>

#include "common/timberfw/drw_slot.h"
#include "common/timberfw/tests/centimetre_lengths.h"
#include "common/timberfw/tests/drw_dialog_fixture.h"
#include "host/objects/host_object.h"

namespace timberfwtest {
namespace {

using timbercommon::DTR_Openings;

class CentimetreSlot : public timberfw::DRW_Slot {
public:
    using DRW_Slot::DRW_Slot;
    HostUnitService* GetUnitService() override { return units.Get(); }
    platform::ComPtr<CentimetreLengths> units = host::CreateHostObject<CentimetreLengths>();
};

class SlotUnits : public DetailDialogTest {
protected:
    // The page on part, a child of the running dialog, over the module's language library.
    void WithPage(DTR_Openings& part, const std::function<void(CentimetreSlot& page)>& user)
    {
        ASSERT_TRUE(RunDialog([&](timberfw::DRW_Main& dialog) {
            CentimetreSlot page(&timberfw::ThisModule().Language(), &part, &dialog);
            EXPECT_EQ(page.Run(0), 1);
            if (page.m_hWnd) user(page);
            Close(dialog);
        }));
    }
};

// 1.5 m and 2.75 m are 150 and 275 cm, 0.05 m and 0.1 m are 5 and 10 cm.
TEST_F(SlotUnits, MetresAreShownAndReadInTheLengthUnit)
{
    DTR_Openings part{.PositionMode = 1, .Positions = {1.5, 2.75}, .Sizes = {0.05, 0.1}, .MemberLength = 4.0, .Enabled = 1};
    const DTR_Openings shown = part;
    WithPage(part, [&](CentimetreSlot& slot) {
        const DialogDriver page(slot);
        EXPECT_EQ(page.Text(drw::kPositionsEdit), "150 275");
        EXPECT_EQ(page.Text(drw::kPositionsLabel), "cm");
        EXPECT_EQ(page.Text(drw::kSizesEdit), "5 10");
        EXPECT_EQ(page.Text(drw::kSizesLabel), "cm");
        for (int store = 0; store < 3; ++store) {
            EXPECT_TRUE(slot.UpdateData(TRUE));
            slot.StoreData();
            EXPECT_EQ(part, shown) << store;
        }
        EXPECT_TRUE(page.Type(drw::kPositionsEdit, "100 300"));
        EXPECT_TRUE(slot.UpdateData(TRUE));
        slot.StoreData();
        EXPECT_EQ(part.Positions, (std::vector<double>{1.0, 3.0}));
    });
}

// Fractions of L stay as they are; the sizes are still lengths.
TEST_F(SlotUnits, RelativePositionsArePlainNumbers)
{
    DTR_Openings part{.PositionMode = 0, .Positions = {0.25, 0.75}, .Sizes = {0.05, 0.1}, .MemberLength = 4.0, .Enabled = 1};
    const DTR_Openings shown = part;
    WithPage(part, [&](CentimetreSlot& slot) {
        const DialogDriver page(slot);
        EXPECT_EQ(page.Text(drw::kPositionsEdit), "0.25 0.75");
        EXPECT_EQ(page.Text(drw::kPositionsLabel), "* L");
        EXPECT_EQ(page.Text(drw::kSizesEdit), "5 10");
        EXPECT_TRUE(slot.UpdateData(TRUE));
        slot.StoreData();
        EXPECT_EQ(part, shown);
    });
}

}  // namespace
}  // namespace timberfwtest
