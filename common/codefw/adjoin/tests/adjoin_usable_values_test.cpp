// Made-up member values give no factor rather than a factor from nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace {

using codefw::ADJOIN_Service;
using codefw::AdjoinData;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An upright column 4 long, fixed at both nodes, one beam 4 long at its start node: both ends
// fixed give the braced table's 0.5 whatever the beam adds.
void FixedColumn(AdjoinData& d)
{
    d = adjointest::UprightColumn();
    d.startSupport = 2;
    d.endSupport = 2;
    codefw::AdjoinElement beam;
    beam.x = 4.0;
    beam.modulus = 2.05e11;
    beam.inertia = 4.0e-4;
    beam.chainEnd = 1;
    d.startMembers.push_back({beam});
}

struct ModelCase {
    const char* name;
    void (*mutate)(AdjoinData&);
};

codefw::AdjoinElement& Beam(AdjoinData& d) { return d.startMembers.front().front(); }

const ModelCase kMadeUpModels[] = {
    {"member E 1e308", [](AdjoinData& d) { d.modulus = 1e308; }},
    {"member E 1e39", [](AdjoinData& d) { d.modulus = 1e39; }},
    {"member E 0", [](AdjoinData& d) { d.modulus = 0.0; }},
    {"member I 1e-12", [](AdjoinData& d) { d.stiffness = 1e-12; }},
    {"member I NaN", [](AdjoinData& d) { d.stiffness = kNaN; }},
    {"node x infinite", [](AdjoinData& d) { d.endX = std::numeric_limits<double>::infinity(); }},
    {"end release 2", [](AdjoinData& d) { d.endRelease = 2; }},
    {"beam E 1e-13", [](AdjoinData& d) { Beam(d).modulus = 1e-13; }},
    {"beam E 1e13", [](AdjoinData& d) { Beam(d).modulus = 1e13; }},
    {"beam I -4e-4", [](AdjoinData& d) { Beam(d).inertia = -4.0e-4; }},
    {"beam I 0", [](AdjoinData& d) { Beam(d).inertia = 0.0; }},
    {"beam start release -1", [](AdjoinData& d) { Beam(d).startRelease = -1; }},
    {"beam end release 7", [](AdjoinData& d) { Beam(d).endRelease = 7; }},
    // Elements of no length: at or below a billionth of the column's 4, 4e-9.
    {"beam far point on the node", [](AdjoinData& d) { Beam(d).x = 0.0; }},
    {"beam 1e-13 long", [](AdjoinData& d) { Beam(d).x = 1e-13; }},
    {"beam 3.9e-9 long", [](AdjoinData& d) { Beam(d).x = 3.9e-9; }},
    {"second element on the first's far point", [](AdjoinData& d) {
         d.startMembers.front().front().chainEnd = 0;
         d.startMembers.front().push_back(Beam(d));
     }},
    {"end member 1e-13 from the end node", [](AdjoinData& d) {
         codefw::AdjoinElement column = Beam(d);
         column.x = 0.0;
         column.y = 4.0 + 1e-13;
         d.endMembers.push_back({column});
     }},
};

TEST(AdjoinUsableValues, MadeUpModelGivesNoFactor)
{
    // A beam 1e-8 long, above a billionth of the column: a member, and still both ends fixed.
    ADJOIN_Service shortBeam(adjointest::kTableFrom5);
    FixedColumn(shortBeam.AttachAdjoinData());
    Beam(shortBeam.AttachAdjoinData()).x = 1e-8;
    EXPECT_DOUBLE_EQ(shortBeam.ComputeBucklingFactor(), 0.5);

    ADJOIN_Service sound(adjointest::kTableFrom5);
    FixedColumn(sound.AttachAdjoinData());
    EXPECT_DOUBLE_EQ(sound.ComputeBucklingFactor(), 0.5);
    for (const ModelCase& c : kMadeUpModels) {
        ADJOIN_Service s(adjointest::kTableFrom5);
        AdjoinData& d = s.AttachAdjoinData();
        FixedColumn(d);
        c.mutate(d);
        EXPECT_TRUE(std::isnan(s.ComputeBucklingFactor())) << c.name;
    }
}

struct BlockCase {
    const char* name;
    void (*mutate)(ADJOIN_Service&);
};

// Braced type 9 column 4 long, I = 2.35e-4, no item: both ratios 0 read on the braced chart at
// (0.0001, 0.0001), 1.00. An item of 0 is no member; made-up ones give no factor.
void BracedColumn(ADJOIN_Service& s)
{
    s.input.bucklingType = 9;
    s.memberLength = 4.0;
    s.stiffnessY = 2.35e-4;
}

const BlockCase kMadeUpBlocks[] = {
    {"member length 0", [](ADJOIN_Service& s) { s.memberLength = 0.0; }},
    {"member I 1e-13", [](ADJOIN_Service& s) { s.stiffnessY = 1e-13; }},
    {"member I 1e308", [](ADJOIN_Service& s) { s.stiffnessY = 1e308; }},
    {"beam I -1", [](ADJOIN_Service& s) { s.block.itemValue2[0] = -1.0; }},
    {"column length 1e13", [](ADJOIN_Service& s) { s.block.itemValue1[2] = 1e13; }},
    {"beam length NaN", [](ADJOIN_Service& s) { s.block.itemValue1[4] = kNaN; }},
};

TEST(AdjoinUsableValues, MadeUpBlockGivesNoFactor)
{
    ADJOIN_Service sound(adjointest::kTableFrom5);
    BracedColumn(sound);
    EXPECT_NEAR(sound.ComputeBucklingFactor(), 1.0, 1e-4);
    sound.stiffnessZ = 0.0;  // the other axis is not read
    EXPECT_NEAR(sound.ComputeBucklingFactor(), 1.0, 1e-4);
    for (const BlockCase& c : kMadeUpBlocks) {
        ADJOIN_Service s(adjointest::kTableFrom5);
        BracedColumn(s);
        c.mutate(s);
        EXPECT_TRUE(std::isnan(s.ComputeBucklingFactor())) << c.name;
    }
}

}  // namespace
