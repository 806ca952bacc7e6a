/*
 * Runs the manual-verification dialog through its loaded export on data whose LoadPackedDefinition
 * override records every call. A script plays the user and hands over a packed block or a whole
 * record; control then passes back into the module's override, which unpacks it. The tests compare
 * what the override saw, what it unpacked and what was logged, and cover refused blocks, a missing
 * script and missing data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/membdef/packed_definition.h"
#include "host/libs/tests/host_libraries_fixture.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/messages.h"

namespace hostlibs_test {
namespace {

using host::libs::Dsnq2Log;
using host::libs::ManualVerifRun;
using host::libs::ScopedManualVerifScript;

// The module's data: it unpacks a record's packed data as the timber module does, into the
// image it keeps, and marks the record.
struct ModuleData : DSNQ_ManualDataType {
    struct Load {
        MEMB_Definition* record;
        bool hadPackedData;
    };

    void LoadPackedDefinition(MEMB_Definition* definition) override
    {
        // Noted before unpacking, so a call that finds no packed data is still counted, and the
        // flag keeps the state at the time of the call.
        loads.push_back({definition, definition->HasBuffer()});
        // The mark is set only after a successful unpack, so a CodeId still at 0 shows that
        // nothing was read.
        if (membdef::ReadPackedImage(*definition, image)) definition->CodeId = 433;
    }

    std::vector<Load> loads;
    DataStreamImage image;
};

class ManualVerifDialogTest : public HostLibrariesTest {
protected:
    ModuleData data_;
};

const DataStreamImage kImage{{49, 0, -1}, {1.3, 300.0}, {"beam 1"}};

TEST_F(ManualVerifDialogTest, APackedBlockChosenInTheDialogIsUnpackedByTheModule)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("stored beam", kImage);
    const ScopedManualVerifScript script([&](ManualVerifRun& run) {
        EXPECT_EQ(run.Parent(), &parent);
        EXPECT_EQ(run.Group(), 2);
        EXPECT_TRUE(run.LoadPackedBlock(block));
        // Data() refers to the caller's object, so this write is visible in data_ after the dialog
        // has ended.
        run.Data().SectionForces[0] = 12.5;
        return 10101;
    });
    // The script's return value comes back unchanged as the dialog's end code.
    EXPECT_EQ(manual_(&parent, 2, &data_), 10101);
    ASSERT_EQ(data_.loads.size(), 1u);
    EXPECT_EQ(data_.loads[0].record, &data_.Definition);
    EXPECT_TRUE(data_.loads[0].hadPackedData);
    EXPECT_EQ(data_.image, kImage);
    EXPECT_EQ(data_.Definition.GetPackedText(), "stored beam");
    EXPECT_EQ(data_.Definition.CodeId, 433);
    EXPECT_EQ(data_.SectionForces[0], 12.5);
    const std::string parentId = std::to_string(parent.m_hWnd.Id());
    // The export is logged before the module call made inside it. The second entry shows an empty
    // name because LoadPackedBlock passes the data's own Definition, whose Name was never set;
    // "stored beam" is the block's packed text.
    EXPECT_EQ(Dsnq2Log().Calls(), (std::vector<host::Call>{{1, parentId + ", 2, set"}, {2, "\"\""}}));
}

struct BadBlock {
    const char* what;
    std::vector<BYTE> block;
};

// A refused block leaves the data's definition without packed data; the module is still asked
// and finds nothing to unpack.
TEST_F(ManualVerifDialogTest, ARefusedBlockReachesTheModuleAsNoPackedData)
{
    // The length field takes four bytes, lowest first. Two bytes cannot hold it, four 0xFF bytes
    // read as -1, and 5, 0, 0, 0 announces five characters where only two follow.
    const BadBlock cases[] = {
        {"empty", {}},
        {"shorter than its length field", {1, 0}},
        {"negative text length", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"text length beyond the block", {5, 0, 0, 0, 'a', 'b'}},
    };
    const std::vector<BYTE> good = membdef::PackDefinitionBlock("old", kImage);
    for (const BadBlock& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh data for each case, so a load or an image from one case cannot satisfy the checks
        // of the next.
        ModuleData data;
        // Starts with a good block, so the checks below show that a refused block also removes the
        // one held before.
        ASSERT_TRUE(data.Definition.SetBuffer(good.data(), static_cast<LONG>(good.size())));
        const ScopedManualVerifScript script([&](ManualVerifRun& run) {
            EXPECT_FALSE(run.LoadPackedBlock(c.block));
            return 1;
        });
        EXPECT_EQ(manual_(nullptr, 2, &data), 1);
        ASSERT_EQ(data.loads.size(), 1u);
        EXPECT_FALSE(data.loads[0].hadPackedData);
        EXPECT_FALSE(data.Definition.HasBuffer());
        EXPECT_TRUE(data.Definition.GetPackedText().empty());
        EXPECT_EQ(data.image, DataStreamImage{});
        EXPECT_EQ(data.Definition.CodeId, 0);
    }
}

TEST_F(ManualVerifDialogTest, TheDialogMayHandTheModuleARecordOfItsOwn)
{
    MEMB_Definition stored;
    stored.Name = "stored";
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("", kImage);
    ASSERT_TRUE(stored.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    const ScopedManualVerifScript script([&](ManualVerifRun& run) {
        run.LoadPackedDefinition(stored);
        return 1;
    });
    EXPECT_EQ(manual_(nullptr, 2, &data_), 1);
    ASSERT_EQ(data_.loads.size(), 1u);
    // The override gets the script's record itself, not a copy, so its mark lands on stored while
    // the image goes into data_.
    EXPECT_EQ(data_.loads[0].record, &stored);
    EXPECT_EQ(stored.CodeId, 433);
    EXPECT_EQ(Dsnq2Log().ArgsOf(host::libs::kSlotLoadPackedDefinition), std::vector<std::string>{"\"stored\""});
}

TEST_F(ManualVerifDialogTest, WithoutScriptTheDialogIsCancelledAndWithoutDataItAnswersMinusOne)
{
    // The data is valid here, so the cancel comes from the missing script alone.
    EXPECT_EQ(manual_(nullptr, 2, &data_), IDCANCEL);
    int runs = 0;
    const ScopedManualVerifScript script([&](ManualVerifRun&) { return ++runs; });
    // Missing data is checked before the script, so even an installed script does not run.
    EXPECT_EQ(manual_(nullptr, 2, nullptr), -1);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(data_.loads.empty());
}

}  // namespace
}  // namespace hostlibs_test
