// A plate a member file leaves out, or writes 0, that the door describes by its twin reaches a steel
// module as that twin, as a host answers every plate of its tables (steelnl's profile by its own
// fields); one given, or trusted below 0, as written; a timber module's section as it is.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plates_left_out.h"
#include "host/codecheck/tests/section_door_members.h"
#include "host/objects/calc_member.h"

namespace plates_left_out_test {

using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;

// Codes: h 1, b 4, b2 5, tw 9, tf 10, tf2 12.
std::map<LONG, double> Handed(const Values& section, LONG shape, unsigned code)
{
    return codecheck::PlatesAsDescribed(Member(section, kSteel, shape), code).section.properties.at(1);
}

TEST(PlatesLeftOut, APlateLeftOutReachesTheSteelModuleAsItsTwin)
{
    const Values ipe = {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}};
    const Values tube = {{1, 0.3239}, {9, 0.008}, {10, 0.008}};
    const struct {
        const char* what;
        Values section;
        LONG shape;
        LONG plate;
        double handed;
    } cases[] = {
        {"a rolled I's tf2 left out", ipe, 20, 12, 0.0107},
        {"its b2 left out", ipe, 20, 5, 0.15},
        {"its tf2 written 0", {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {12, 0.0}}, 10, 12, 0.0107},
        {"its tf2 given", {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {12, 0.009}}, 47, 12, 0.009},
        {"its tf2 trusted below 0", {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {12, -0.009}}, 47, 12, -0.009},
        {"a box's tf2 left out", {{1, 0.4}, {4, 0.4}, {9, 0.012}, {10, 0.012}}, 16, 12, 0.012},
        {"a tee's b2 left out: its flange twice", {{1, 0.3}, {4, 0.22}, {9, 0.012}, {10, 0.019}}, 26, 5, 0.22},
        {"a tube's b left out: round", tube, 36, 4, 0.3239},
        {"a round tube's b left out", tube, 34, 4, 0.3239},
        {"a tube's wall as tw alone: tf the same wall", {{1, 0.3239}, {4, 0.3239}, {9, 0.008}}, 60, 10, 0.008},
        {"a tube's wall as tf alone: tw the same wall", {{1, 0.3239}, {4, 0.3239}, {10, 0.008}}, 60, 9, 0.008},
    };
    for (const auto& c : cases)
        for (const unsigned code : {codecheck::kSteeljp, codecheck::kSteelru, codecheck::kSteelno, codecheck::kSteeluk})
            EXPECT_DOUBLE_EQ(Handed(c.section, c.shape, code).at(c.plate), c.handed) << c.what << ", code " << code;
}

// steelnl's profile by its own fields: a tube's width written 0 is its depth (the module would
// find the section narrower than 1 mm), its flangeThickness its webThickness (one wall), an I's
// second flange its first.
TEST(PlatesLeftOut, ASteelnlProfileIsHandedItsTwinsToo)
{
    const auto handed = [](SHORT shape, double width, double width2, double flange, double flange2) {
        host::CalcMemberValues member;
        member.profile.ShapeCode = shape;
        member.profile.Depth = 0.3239;
        member.profile.Width = width;
        member.profile.Width2 = width2;
        member.profile.WebThickness = 0.008;
        member.profile.FlangeThickness = flange;
        member.profile.FlangeThickness2 = flange2;
        host::MemberModel model;
        model.calcMember = std::make_shared<const host::CalcMemberValues>(member);
        return codecheck::PlatesAsDescribed(model, codecheck::kSteelnl).calcMember->profile;
    };
    EXPECT_DOUBLE_EQ(handed(36, 0.0, 0.0, 0.01, 0.0).Width, 0.3239);
    EXPECT_DOUBLE_EQ(handed(36, 0.2, 0.0, 0.01, 0.0).Width, 0.2);
    EXPECT_DOUBLE_EQ(handed(20, 0.15, 0.0, 0.01, 0.0).Width2, 0.15);
    EXPECT_DOUBLE_EQ(handed(20, 0.15, 0.0, 0.01, 0.0).FlangeThickness2, 0.01);
    EXPECT_DOUBLE_EQ(handed(20, 0.15, 0.12, 0.01, 0.009).FlangeThickness2, 0.009);
    EXPECT_DOUBLE_EQ(handed(20, 0.0, 0.0, 0.01, 0.0).Width, 0.0);
    EXPECT_DOUBLE_EQ(handed(93, 0.3239, 0.0, 0.0, 0.0).FlangeThickness, 0.008);
}

// Of a timber code, and of a section whose twin is not given, nothing is written.
TEST(PlatesLeftOut, NothingIsWrittenWhereNoTwinIsHeld)
{
    const Values ipe = {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}};
    EXPECT_EQ(Handed(ipe, 20, codecheck::kSteeluk).count(12), 1u);
    EXPECT_EQ(Handed(ipe, 43, codecheck::kWoodeu).count(12), 0u);
    EXPECT_EQ(Handed({{1, 0.3}, {4, 0.15}, {9, 0.0071}}, 20, codecheck::kSteeluk).count(12), 0u);
    // An angle has no second flange.
    EXPECT_EQ(Handed({{1, 0.1}, {4, 0.1}, {9, 0.01}, {10, 0.01}}, 1, codecheck::kSteeljp).count(12), 0u);
}

}  // namespace plates_left_out_test
