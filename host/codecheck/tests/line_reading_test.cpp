// A verification line's ratio, comparison and clause as the JSON printout gives them beside its text.
#include "host/memberrun/governing_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LineReading, RatioComparisonAndClauseOfEachKindOfLine)
{
    const struct {
        const char* line;
        std::optional<double> ratio;
        const char* comparison;
        const char* clause;
    } cases[] = {
        {"Tz,mid / (Rs*gc1/gn) = 0.709779 < 1   [5.18-(41)]", 0.709779, "< 1", "5.18-(41)"},
        {"Sig,c/f,c = 0.3 [5.1];  c,Sig,b/f,b = 0.45 >= 1.0  [5.2]", 0.45, ">= 1.0", "5.2"},
        {"Web: (hef/t)/Lam,uw = 0.305991 < 1.0;  [7]  The web satisfies the check", 0.305991, "< 1.0", "7"},
        {"N / Nd = 1.2 \u2264 1", 1.2, "\u2264 1", ""},
        {"Vfz/Vd,z = 0.625612 < 1   (NS 12.2.5)", 0.625612, "< 1", "NS 12.2.5"},
        {"(Tau y,d+Tau tory,d/kshape)/f v,d = 0.484523 < 1        (Tau z,d+Tau torz,d/kshape)/f v,d = 0.883619 < 1   (6.13-4)",
         0.883619, "< 1", "6.13-4"},
        {"Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 0.75/(0.124306*14.7692) + (9.375/(0.927687*15.3804))^2= 0.84024 < 1   (6.35)",
         0.84024, "< 1", "6.35"},
        {"No check of this kind is required", std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        const codecheck::LineReading reading = codecheck::ReadLine(c.line);
        EXPECT_EQ(reading.ratio, c.ratio) << c.line;
        EXPECT_EQ(reading.comparison, c.comparison) << c.line;
        EXPECT_EQ(reading.clause, c.clause) << c.line;
    }
}

// The check nearest the point's ratio fails where its line shows the ratio beyond its limit; the
// limit slenderness line of another check, whose figures are no ratio, does not stand in for it.
TEST(LineReading, TheGoverningLineFailsWhereItShowsItsRatioBeyondTheLimit)
{
    const std::vector<std::string> lines = {"Fc/Pc = 0.937408 < 1   (4.8.3.2)",
                                            "Fc/min(Pcy,Pcz) = 1.0716 > 1   (4.8.3.3.1)",
                                            "Lam,y = 32.2198 > 30 = Lam,ymax          Lam,z = 60.6916 > 30 = Lam,zmax    [11.2]"};
    EXPECT_TRUE(codecheck::GoverningLineFails(lines, 1.0716));
    EXPECT_FALSE(codecheck::GoverningLineFails(lines, 0.937408));
    EXPECT_TRUE(codecheck::GoverningLineFails({"N / Nd = 1.2 \u2265 1"}, 1.2));
    EXPECT_FALSE(codecheck::GoverningLineFails({"Sig,c/f,c = 1.0 <= 1.0  [5.2]"}, 1.0));
    EXPECT_FALSE(codecheck::GoverningLineFails({"Not checkable: no area"}, 0.0));
    EXPECT_FALSE(codecheck::GoverningLineFails({}, 0.8));
}

}  // namespace
