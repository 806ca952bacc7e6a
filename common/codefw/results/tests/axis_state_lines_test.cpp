#include "common/codefw/results/axis_state_lines.h"

#include <gtest/gtest.h>

namespace {

class FixedAxisLines final : public codefw::AxisStateLines {
public:
    void GetBuckTypeY(SHORT& type) const override { type = 3; }
    void GetBuckTypeZ(SHORT& type) const override { type = 13; }
    void GetLoadTypeY(SHORT& type) const override { type = -1; }
    void GetLoadTypeZ(SHORT& type) const override { type = 4; }
    void GetVerifLine1(std::string& line) override { line = "first"; }
    void GetVerifLine2(std::string& line) override { line.clear(); }
    void GetVerifLine3(std::string& line) override { line.clear(); }
    void GetVerifLine4(std::string& line) override { line.clear(); }
    void GetVerifLine5(std::string& line) override { line.clear(); }
    void GetVerifLine6(std::string& line) override { line = "sixth"; }
};

TEST(AxisStateLines, ReadsTheAxisStateWithLoadTypesFromZero)
{
    const FixedAxisLines lines;
    EXPECT_EQ(codefw::BuckTypeY(lines), 3);
    EXPECT_EQ(codefw::BuckTypeZ(lines), 13);
    EXPECT_EQ(codefw::LoadTypeY(lines), 0);  // -1, no part, prints as 0
    EXPECT_EQ(codefw::LoadTypeZ(lines), 5);
}

TEST(AxisStateLines, AVerifLineIsShownOnlyWhenItHasText)
{
    FixedAxisLines lines;
    EXPECT_EQ(codefw::VerifLineShown(lines, 1), "ON");
    EXPECT_EQ(codefw::VerifLineShown(lines, 2), "OFF");
    EXPECT_EQ(codefw::VerifLineShownOf<6>(lines), "ON");
    // A number outside 1 to 6 names no line.
    EXPECT_EQ(codefw::VerifLineShown(lines, 0), "OFF");
    EXPECT_EQ(codefw::VerifLineShown(lines, 7), "OFF");
}

}  // namespace
