// The torsion and configuration buttons of the manual verification: they read the part of the
// host's calculation configuration that the verification edits, run their dialog and write that
// part back at once, however the verification itself ends. Moments show in kNm.
#include <string>
#include <vector>

#include "modules/steeljp/tests/manual_verification_fixture.h"

namespace steeljp_test {
namespace {

using ConfigSlot = host::CalcConfig::Slot;

class ManualVerificationConfig : public ManualVerificationTest {
protected:
    void SetUp() override
    {
        ManualVerificationTest::SetUp();
        Forces().section[3] = 4000.0;  // Mx, N·m
        host::CalcConfig::State& config = Config();
        config.longs[0] = 1;   // option 1
        config.longs[2] = 0;   // option 3
        config.longs[3] = 0;   // option 4
        config.longs[12] = 0;  // option 13
        config.doubles = {250.0, 1.0};
        config.points = {0.25, 0.5};
        config.own = {{3, 7}, {2500.0, 1250.0}};
    }

    // The verification ends with end after the torsion dialog played torsion.
    LONG WithTorsion(const DialogScript& torsion, int end)
    {
        return Verify({[end](const DialogDriver& d) {
                           EXPECT_TRUE(d.Press(kTorsionButton));
                           EXPECT_TRUE(d.Press(end));
                       },
                       torsion});
    }

    std::vector<std::string> ArgsOf(int slot) { return verification_->Config()->Log().ArgsOf(slot); }
};

TEST_F(ManualVerificationConfig, TorsionShowsMxAndTheTorsionValuesOfTheConfiguration)
{
    WithTorsion(
        [](const DialogDriver& d) {
            const struct {
                int id;
                const char* text;
                bool enabled;
            } controls[] = {{1047, "4", true},   {1049, "2.5", false}, {1052, "1.25", false},
                            {1206, "kNm", true}, {1207, "kNm", false}, {1208, "kNm", false},
                            {1051, nullptr, false}, {10500, nullptr, false}, {1054, nullptr, false},
                            {1053, nullptr, false}};
            for (const auto& c : controls) {
                if (c.text) {
                    EXPECT_EQ(d.Text(c.id), c.text) << c.id;
                }
                EXPECT_EQ(d.Enabled(c.id), c.enabled) << c.id;
            }
            EXPECT_FALSE(d.Type(kTorsionValue1Edit, "9"));
            d.Cancel();
        },
        IDCANCEL);
    EXPECT_EQ(shown_, 2u);
}

// The moment reaches the host only with the forces; the configuration is written at once.
TEST_F(ManualVerificationConfig, TheTorsionMomentGoesWithTheForcesTheValuesAtOnce)
{
    const struct {
        bool torsionOk;
        int end;
        double mx;
    } cases[] = {{true, IDOK, 6000.0}, {true, IDCANCEL, 4000.0}, {false, IDOK, 4000.0}};
    for (const auto& c : cases) {
        Forces().section[3] = 4000.0;
        Config().own = {{3, 7}, {2500.0, 1250.0}};
        WithTorsion(
            [&](const DialogDriver& d) {
                EXPECT_TRUE(d.Type(kTorsionMomentEdit, "6"));
                c.torsionOk ? d.Ok() : d.Cancel();
            },
            c.end);
        EXPECT_EQ(Forces().section[3], c.mx) << c.torsionOk << " " << c.end;
        EXPECT_EQ(Config().own.longs, (std::vector<LONG>{3, 7, 7, 7, 7}));
        EXPECT_EQ(Config().own.doubles, (std::vector<double>{2500.0, 1250.0, 1250.0, 1250.0, 1250.0}));
    }
}

// Only options 1, 3 and 13, value 2, the points and the module's own data go back.
TEST_F(ManualVerificationConfig, TorsionWritesBackOnlyTheVerificationsPart)
{
    WithTorsion([](const DialogDriver& d) { d.Ok(); }, IDCANCEL);
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutLong), (std::vector<std::string>{"1, 1", "3, 0", "13, 0"}));
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutDouble), std::vector<std::string>{"2, 1"});
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotAppendPoint), (std::vector<std::string>{"0.25", "0.5"}));
    EXPECT_EQ(Config().points, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotPutPointCount), 0);
    EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotPutSelection), 0);
}

// The shown values are rounded to the display; what the user cannot change stays exact.
TEST_F(ManualVerificationConfig, TorsionValuesTheUserCannotChangeStayExact)
{
    Config().own = {{}, {1234.5678912, 0.1}};
    WithTorsion([](const DialogDriver& d) { d.Ok(); }, IDCANCEL);
    EXPECT_EQ(Config().own.doubles, (std::vector<double>{1234.5678912, 0.1, 0.1, 0.1, 0.1}));
    // Without own data the host gets the defaults 0 in the five-value form.
    EXPECT_EQ(Config().own.longs, (std::vector<LONG>{0, 0, 0, 0, 0}));
}

TEST_F(ManualVerificationConfig, AConfigurationThatCannotBeReadSkipsTheTorsion)
{
    const int failing[] = {ConfigSlot::SlotGetLong, ConfigSlot::SlotGetDouble, ConfigSlot::SlotGetPointListCount,
                           ConfigSlot::SlotGetModuleData};
    for (int slot : failing) {
        verification_->Config()->Log().Clear();
        verification_->Config()->Log().ClearFaults();
        verification_->Config()->Log().FailCall(slot, 0, E_FAIL);
        Forces().section[3] = 4000.0;
        WithTorsion([](const DialogDriver& d) { d.Ok(); }, IDOK);
        EXPECT_EQ(shown_, 1u) << slot;
        EXPECT_EQ(verification_->Config()->Log().CountOf(ConfigSlot::SlotPutModuleData), 0) << slot;
        EXPECT_EQ(Forces().section[3], 4000.0) << slot;
    }
}

// The configuration dialog edits the same part: what else it shows is not stored from here.
TEST_F(ManualVerificationConfig, ConfigurationButtonWritesTheVerificationsPart)
{
    Config().own = {};
    const LONG result = Verify({[](const DialogDriver& d) {
                                    EXPECT_TRUE(d.Press(kConfigButton));
                                    EXPECT_TRUE(d.Cancel());
                                },
                                [](const DialogDriver& d) {
                                    EXPECT_TRUE(d.SetCheck(2065, 1));  // option 3
                                    EXPECT_TRUE(d.SetCheck(2314, 1));  // option 4, not stored here
                                    EXPECT_TRUE(d.SetCheck(1101, 1));  // own long 0
                                    EXPECT_TRUE(d.ClickRadio(1054));   // option 13 = 1
                                    EXPECT_TRUE(d.Type(1007, "0.9"));  // value 2
                                    EXPECT_TRUE(d.Ok());
                                }});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(shown_, 2u);
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutLong), (std::vector<std::string>{"1, 1", "3, 1", "13, 1"}));
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutDouble), std::vector<std::string>{"2, 0.9"});
    EXPECT_EQ(Config().longs[3], 0);
    EXPECT_EQ(Config().own.longs, (std::vector<LONG>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Config().own.doubles, (std::vector<double>{0, 0, 0, 0, 0}));
}

// A cancelled configuration dialog still writes the part back, unchanged.
TEST_F(ManualVerificationConfig, ACancelledConfigurationIsWrittenBackUnchanged)
{
    Verify({[](const DialogDriver& d) {
                EXPECT_TRUE(d.Press(kConfigButton));
                EXPECT_TRUE(d.Ok());
            },
            [](const DialogDriver& d) {
                EXPECT_TRUE(d.SetCheck(2065, 1));
                EXPECT_TRUE(d.Cancel());
            }});
    EXPECT_EQ(ArgsOf(ConfigSlot::SlotPutLong), (std::vector<std::string>{"1, 1", "3, 0", "13, 0"}));
    EXPECT_EQ(Config().own.doubles, (std::vector<double>{2500.0, 1250.0, 1250.0, 1250.0, 1250.0}));
}

}  // namespace
}  // namespace steeljp_test
