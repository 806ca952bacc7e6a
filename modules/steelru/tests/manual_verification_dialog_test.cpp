// steelru's manual verification as the host runs it (code service slot 10): its four pictures
// by kind and index, a member picked in the list redrawing them, and the configuration command
// with steelru's own data. A scripted user plays the dialogs in turn; one without a script is
// cancelled.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/manual_verification_test.h"
#include "host/objects/manual_verification.h"
#include "modules/steelru/tests/memb_def_dialog_fixture.h"

namespace steelru_test {
namespace {

// What the user does in one dialog; it ends the dialog itself.
using DialogScript = std::function<void(const DialogDriver& dialog)>;
using ConfigSlot = host::CalcConfig::Slot;

constexpr int kLoadTypePicture = 1205;
constexpr int kCoeffNoYPicture = 1207;
constexpr int kLoadLevelPicture = 1208;
constexpr int kCoeffNoZPicture = 1209;
constexpr int kConfigButton = 1973;
const std::vector<int> kMoment1 = {19045, 19046};  // kind 3
const std::vector<int> kMoment3 = {19049, 19050};
const std::vector<int> kLoadType0 = {11187, 11186};  // kind 5
const std::vector<int> kNoPicture = {0, 0};

steelru::MembDefRecord Named(const std::string& name, SHORT loadY, SHORT coeffNoY, SHORT coeffNoZ)
{
    steelru::MembDefRecord record;
    steelru::InitMembDefRecord(3, record, {});
    record.Name = name;
    record.LoadY = loadY;
    record.CoeffNoY = coeffNoY;
    record.CoeffNoZ = coeffNoZ;
    return record;
}

using ManualVerificationBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, steelru::MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class ManualVerification : public ManualVerificationBase {
protected:
    void SetUp() override
    {
        ManualVerificationBase::SetUp();
        if (HasFatalFailure()) return;
        verification_->SetDefinitionData(DefinitionData(Named("Verified", 2, 3, 1000)));
        verification_->Definitions() = {
            {11, 1, "Beam B1", DefinitionData(Named("B1", 2, 3, 1000))},
            {12, 2, "Column C1", DefinitionData(Named("C1", 0, 1, 3))},
        };
        verification_->Current() = 11;
        host::CalcConfig::State& config = verification_->Config()->Data();
        config.longs[0] = 1;   // option 1
        config.longs[2] = 0;   // option 3
        config.longs[12] = 0;  // option 13
        config.doubles = {250.0, 1.1};
        config.points = {0.25, 0.5};
        CountWindows();
    }

    LONG Verify(const std::vector<DialogScript>& scripts)
    {
        std::size_t shown = 0;
        platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            const DialogDriver driver(dialog.m_hWnd);
            const std::size_t turn = shown++;
            turn < scripts.size() ? scripts[turn](driver) : static_cast<void>(driver.Cancel());
        });
        LONG result = -7;
        EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), &result), S_OK);
        return result;
    }

    host::CalcConfig::State& Config() { return verification_->Config()->Data(); }
    std::vector<std::string> ArgsOf(int slot) { return verification_->Config()->Log().ArgsOf(slot); }

};

// A CoeffNoZ of 1000 shows no picture; there is no torsion command.
TEST_F(ManualVerification, ShowsThePicturesOfTheDefinition)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Manual verification - SNiP II-23-81");
                  EXPECT_EQ(d.Text(1192), "1 Beam B1");
                  EXPECT_EQ(ShownPictureIds(d, kLoadTypePicture), kLoadType2);
                  EXPECT_EQ(ShownPictureIds(d, kLoadLevelPicture), kLoadLevel0);
                  EXPECT_EQ(ShownPictureIds(d, kCoeffNoYPicture), kMoment3);
                  EXPECT_EQ(ShownPictureIds(d, kCoeffNoZPicture), kNoPicture);
                  EXPECT_FALSE(d.Has(1045));
                  d.Ok();
              }}),
              1);
}

TEST_F(ManualVerification, AnotherMemberRedrawsAllFourPictures)
{
    Verify({[](const DialogDriver& d) {
        ASSERT_TRUE(d.SelectComboEntry(1192, 1));
        EXPECT_EQ(ShownPictureIds(d, kLoadTypePicture), kLoadType0);
        EXPECT_EQ(ShownPictureIds(d, kCoeffNoYPicture), kMoment1);
        EXPECT_EQ(ShownPictureIds(d, kCoeffNoZPicture), kMoment3);
        d.Cancel();
    }});
}

// A picture opens its dialog over the record: a moment diagram chosen with OK shows at once, a
// load type left with Cancel leaves its picture.
TEST_F(ManualVerification, PicturesOpenTheirDialogs)
{
    Verify({[](const DialogDriver& d) {
                EXPECT_TRUE(d.ClickAt(kCoeffNoYPicture, 5, 5));
                EXPECT_EQ(ShownPictureIds(d, kCoeffNoYPicture), kMoment1);
                EXPECT_TRUE(d.ClickAt(kLoadTypePicture, 5, 5));
                EXPECT_EQ(ShownPictureIds(d, kLoadTypePicture), kLoadType2);
                d.Ok();
            },
            [](const DialogDriver& moment) {
                EXPECT_TRUE(ClickItem(moment, 1044, 1));
                moment.Ok();
            },
            [](const DialogDriver& loadType) {
                EXPECT_TRUE(ClickItem(loadType, 1275, 0));
                loadType.Cancel();
            }});
    platform::ComPtr<IQDsnMembDefData> data;
    ASSERT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
    const steelru::MembDefRecord stored = SavedRecord(data.Get());
    EXPECT_EQ(stored.CoeffNoY, 1);
    EXPECT_EQ(stored.LoadY, 2);
}

// The configuration goes back whatever the configuration dialog did: options 1, 3 and 13, value
// 2, the points after the host's list was cleared (twice edited, still two points), four longs
// and three doubles of steelru's own data (a fifth long is read and dropped).
TEST_F(ManualVerification, ConfigurationIsWrittenBackWithSteelrusOwnData)
{
    Config().own = {{9, 7, 0, 1, 42}, {180.0, 300.0, 0.95}};
    Verify({[](const DialogDriver& d) {
        EXPECT_TRUE(d.Press(kConfigButton));
        EXPECT_TRUE(d.Press(kConfigButton));
        d.Cancel();
    }});
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutLong),
              (std::vector<std::string>{"1, 1", "3, 0", "13, 0", "1, 1", "3, 0", "13, 0"}));
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutDouble), (std::vector<std::string>{"2, 1.1", "2, 1.1"}));
    EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotClearPoints), 2);
    EXPECT_EQ(Config().points, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(Config().own.longs, (std::vector<LONG>{9, 7, 0, 1}));
    EXPECT_EQ(Config().own.doubles, (std::vector<double>{180.0, 300.0, 0.95}));
}

// Without own data the configuration's start values go back: kinds 0, dynamic loads 1, plastic
// checks 0; limits 200 and 250, gamma n 1.
TEST_F(ManualVerification, EmptyOwnDataWritesTheStartValues)
{
    Config().own = {};
    Verify({[](const DialogDriver& d) {
        EXPECT_TRUE(d.Press(kConfigButton));
        d.Cancel();
    }});
    EXPECT_EQ(Config().own.longs, (std::vector<LONG>{0, 0, 1, 0}));
    EXPECT_EQ(Config().own.doubles, (std::vector<double>{200.0, 250.0, 1.0}));
}

TEST_F(ManualVerification, AConfigurationThatCannotBeReadIsNotWritten)
{
    verification_->Config()->Log().FailCall(ConfigSlot::SlotGetModuleData, 0, E_FAIL);
    Verify({[](const DialogDriver& d) {
        EXPECT_TRUE(d.Press(kConfigButton));
        d.Cancel();
    }});
    EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotPutLong), 0);
    EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotPutModuleData), 0);
}

}  // namespace
}  // namespace steelru_test
