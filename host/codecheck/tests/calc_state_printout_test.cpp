// The printout of a member checked through a factory export: the module's own words for its
// statuses, and the state flags in hex with the meaning of each bit, in text and in JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/codecheck/output/calc_state_flags.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"

namespace {

using codecheck::PointResult;
using codecheck::StatusWord;

TEST(CalcStateFlagsTest, EachBitHasItsMeaningLowestFirst)
{
    struct Case {
        LONG flags;
        const char* hex;
        std::vector<std::string> meanings;
    };
    const Case cases[] = {
        {0, "0x00000000", {}},
        {0x1, "0x00000001", {"slenderness reached the limit"}},
        {0x6, "0x00000006", {"no lateral buckling", "no compression or no flexural buckling checked"}},
        {0x10, "0x00000010", {"host shape 1, 3 or 5"}},
        {0x8000, "0x00008000", {"section shape not supported"}},
        {0x8, "0x00000008", {"bit 0x00000008"}},
        {static_cast<LONG>(0x80000001u), "0x80000001", {"slenderness reached the limit", "bit 0x80000000"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codecheck::FlagsHex(c.flags), c.hex);
        EXPECT_EQ(codecheck::StateFlagMeanings(c.flags), c.meanings) << c.hex;
    }
}

class CalcStatePrintout : public ::testing::Test {
protected:
    static constexpr StatusWord kWords[] = {{-1, "slenderness limit reached", codecheck::Outcome::Failed},
                                            {-3, "section not checked", codecheck::Outcome::NotChecked}};

    std::string Print(std::unique_ptr<codecheck::CheckListener> printer, LONG status)
    {
        PointResult point;
        point.position = 0.25;
        point.status = status;
        point.ratio = 0.5;
        point.calcState = codecheck::CalcStateReport{0x8006, 1};
        codecheck::CheckedMember member{"steelnl", "B1", 8.0};
        member.statusWords = kWords;
        printer->Started(member);
        printer->PointChecked(point);
        codecheck::MemberSummary summary(member);
        summary.Add(point);
        printer->Finished({}, summary);
        return out_.str();
    }

    std::ostringstream out_;
};

TEST_F(CalcStatePrintout, TextGivesTheModulesWordsAndTheFlags)
{
    EXPECT_EQ(Print(codecheck::TextPrinter(out_), -3),
              "code: steelnl\n"
              "member: B1\n"
              "length: L = 8 m; a point's place is a fraction of L (0 start, 1 end)\n"
              "point 1 at 0.25: section not checked\n"
              "  status -3; flags 0x00008006 (no lateral buckling; no compression or no flexural buckling checked; "
              "section shape not supported); unsupported 1\n"
              "  place x = 0.25 L = 2 m; forces N = 0 N, Vy = 0 N, Vz = 0 N, Mx = 0 N·m, My = 0 N·m, Mz = 0 N·m\n"
              "governing: none, no point was checked\n"
              "not checked: 1 point (1), because: the module gave no reason\n"
              "verdict: not checked\n");
}

TEST_F(CalcStatePrintout, JsonCarriesTheStateAsData)
{
    const auto point = nlohmann::json::parse(Print(codecheck::JsonPrinter(out_), -1)).at("points").at(0);
    EXPECT_EQ(point.at("status"), -1);
    EXPECT_EQ(point.at("verdict"), "slenderness limit reached");
    EXPECT_EQ(point.at("outcome"), "failed");  // a check made: the slenderness is beyond the limit
    EXPECT_EQ(point.at("state").at("flags"), 0x8006);
    EXPECT_EQ(point.at("state").at("flagsHex"), "0x00008006");
    EXPECT_EQ(point.at("state").at("flagMeanings").size(), 3u);
    EXPECT_EQ(point.at("state").at("unsupported"), 1);
}

// Words the module does not give keep those of a COM module.
TEST_F(CalcStatePrintout, OtherStatusesKeepTheirWords)
{
    EXPECT_NE(Print(codecheck::TextPrinter(out_), -2).find("point 1 at 0.25: not checkable\n"), std::string::npos)
        << out_.str();
}

}  // namespace
