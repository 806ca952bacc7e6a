// What steelru's member definition dialog shows again when a parameter dialog returns: the
// parameter dialogs are played by the test over the dialog's own record (nonzero after OK and
// Cancel alike), so that only the member definition dialog's rules are under test.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steelru/tests/memb_def_dialog_fixture.h"

namespace steelru_test {
namespace {

using Edit = std::function<int(steelru::MembDefRecord&)>;

class PlayedMembDef final : public codeui::MembDefDlg {
public:
    PlayedMembDef(const codefw::DefinitionRecord& record, codefw::ModuleContext* context)
        : MembDefDlg(steelru::kMembDefProfile, 0, nullptr, record.Clone(), context)
    {
    }

    steelru::MembDefRecord& Fields() { return codefw::RecordAs<steelru::MembDefRecord>(Definition()); }

    Edit buckling;
    Edit loadLevel;
    Edit flange;
    int lastAxis = -1;

protected:
    int RunBucklingDialog(int axis) override
    {
        lastAxis = axis;
        return Play(buckling);
    }
    int RunLoadLevelDialog() override { return Play(loadLevel); }
    int RunLoadTypeDialog() override { return 0; }
    int RunFlangeLengthDialog(int) override { return Play(flange); }
    void RunExtendedDialog() override {}
    void RunStiffenersDialog() override {}
    void RunDeflectionDialog() override {}

private:
    int Play(const Edit& edit) { return edit ? edit(Fields()) : 0; }
};

class MembDefDialogParams : public MembDefDialogTest {
protected:
    void SetUp() override
    {
        MembDefDialogTest::SetUp();
        ASSERT_TRUE(context_.Loaded());
    }

    void TearDown() override
    {
        if (played_ && IsWindow(played_->m_hWnd)) played_->DestroyWindow();
        played_.reset();
        MembDefDialogTest::TearDown();
    }

    void OpenPlayed(const RecordEdit& edit)
    {
        std::unique_ptr<codefw::DefinitionRecord> record = steelru::CreateDefinitionRecord();
        edit(codefw::RecordAs<steelru::MembDefRecord>(*record));
        played_ = std::make_unique<PlayedMembDef>(*record, context_.Get());
        ASSERT_NE(played_->Run(0), 0);
        MembDefDialogTest::dialog_ = played_->m_hWnd;
    }

    bool Click(int id) { return Dialog().ClickAt(id, 5, 5); }

    OwnContext context_;
    std::unique_ptr<PlayedMembDef> played_;
};

// The internal-points picture (15) for y redraws both axes; z without a picture keeps the factor
// the user typed, it is not reset to 1.0.
TEST_F(MembDefDialogParams, InternalPointsForYRedrawsBothAxesAndKeepsTypedFactorOfZ)
{
    OpenPlayed([](steelru::MembDefRecord& r) {
        r.BuckTypeY = 0;
        r.BuckTypeZ = 1000;
        r.CoefZ = 0.8;
    });
    played_->buckling = [](steelru::MembDefRecord& r) {
        r.BuckTypeY = 15;
        return IDOK;
    };
    ASSERT_TRUE(Click(mbdlg::kBuckY));
    EXPECT_EQ(played_->lastAxis, 0);
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kBuckling15);
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kNoChoice);
    EXPECT_EQ(played_->Fields().CoefY, 1.0);  // picture 15: 1.0
    EXPECT_EQ(played_->Fields().CoefZ, 0.8);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "0.8");
}

// A factor typed into 1281 (type 1000) survives a buckling dialog left with Cancel.
TEST_F(MembDefDialogParams, TypedFactorSurvivesACancelledBucklingDialog)
{
    OpenPlayed([](steelru::MembDefRecord& r) {
        r.BuckTypeY = 2;
        r.CoefY = 0.5;
    });
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefY));
    ASSERT_TRUE(Dialog().Type(mbdlg::kCoefY, "0.6"));
    played_->buckling = [](steelru::MembDefRecord&) { return IDCANCEL; };
    ASSERT_TRUE(Click(mbdlg::kBuckY));
    EXPECT_EQ(played_->Fields().BuckTypeY, 1000);
    EXPECT_EQ(played_->Fields().CoefY, 0.6);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "0.6");
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kNoChoice);
}

// After OK the factor follows the picture's (kind 0: type 1 is 0.7); the radio coding's
// negative factors stay as the buckling dialog stored them and show as text.
TEST_F(MembDefDialogParams, AcceptedBucklingTypeSetsTheFactor)
{
    const struct {
        SHORT type;
        double stored;
        double factor;
        const char* shown;
    } cases[] = {{1, 1.0, 0.7, "0.7"}, {9, -2.0, -2.0, "Adjoining"}, {9, -1.0, -1.0, "Adjoining"}};
    for (const auto& c : cases) {
        OpenPlayed([](steelru::MembDefRecord& r) { r.BuckTypeZ = 0; });
        played_->buckling = [&](steelru::MembDefRecord& r) {
            r.BuckTypeZ = c.type;
            r.CoefZ = c.stored;
            return IDOK;
        };
        ASSERT_TRUE(Click(mbdlg::kBuckZ));
        EXPECT_EQ(played_->lastAxis, 1);
        EXPECT_EQ(played_->Fields().CoefZ, c.factor) << c.type;
        EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), c.shown);
        played_->DestroyWindow();
    }
}

// After Cancel as after OK, a pictured type's own factor replaces a stored one that differs
// (kind 0, type 1: 0.7).
TEST_F(MembDefDialogParams, CancelledBucklingDialogTakesThePicturedFactor)
{
    OpenPlayed([](steelru::MembDefRecord& r) {
        r.BuckTypeY = 1;
        r.CoefY = 0.9;
    });
    played_->buckling = [](steelru::MembDefRecord&) { return IDCANCEL; };
    ASSERT_TRUE(Click(mbdlg::kBuckY));
    EXPECT_EQ(played_->Fields().CoefY, 0.7);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "0.7");
}

TEST_F(MembDefDialogParams, LoadLevelPictureFollowsTheDialogOnlyWhenItChanged)
{
    OpenPlayed([](steelru::MembDefRecord& r) { r.LoadLevel = 0; });
    played_->loadLevel = [](steelru::MembDefRecord&) { return IDCANCEL; };
    ASSERT_TRUE(Click(mbdlg::kLoadLevel));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kLoadLevel0);
    played_->loadLevel = [](steelru::MembDefRecord& r) {
        r.LoadLevel = 1;
        return IDOK;
    };
    ASSERT_TRUE(Click(mbdlg::kLoadLevel));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kLoadLevel1);
}

TEST_F(MembDefDialogParams, FlangeDialogRedrawsTheLabels)
{
    OpenPlayed([](steelru::MembDefRecord& r) { r.UppFlange = 0; });
    EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), "Upper flange: L");
    played_->flange = [](steelru::MembDefRecord& r) {
        r.UppFlange = 2;
        return IDOK;
    };
    ASSERT_TRUE(Dialog().Press(1287));
    EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), "Unbraced");
}

}  // namespace
}  // namespace steelru_test
