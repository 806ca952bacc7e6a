// A steel section's second moment or fibre distance written 0 (a row of relation_rows_exact.cpp):
// refused of a shape of plates and of a section whose file gives its depth and width; a value left
// out, a section without either, and a timber section are left to the module.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/door.h"
#include "host/codecheck/tests/section_door_members.h"

namespace zero_section_values_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Read;
using section_door_members::SteelnlMemberFile;
using section_door_members::Values;
using section_door_members::With;

Values Without(Values values, LONG code)
{
    values.erase(code);
    return values;
}

// An H-400x200x8x13 (shape 10, codes of section_door_members.h; hw 2, b2 5, tf2 12, Avy 24, Avz 25).
const Values kH400 = {{1, 0.4},      {2, 0.374},   {4, 0.2},     {5, 0.2},     {9, 0.008},     {10, 0.013},
                      {12, 0.013},   {14, 0.016},  {16, 0.2},    {17, 0.2},    {18, 0.1},      {19, 0.1},
                      {20, 3.57e-7}, {21, 2.35e-4}, {22, 1.74e-5}, {23, 0.008337}, {24, 0.0052}, {25, 0.00299}};
// A tee cut from a UB 127 x 76 x 13 (shape 26), a PFC 100 x 50 x 10 (shape 37), an RHS 40 x 20 x 2
// (shape 31), as section_catalogue.h gives them.
const Values kTee = {{1, 0.0635},   {4, 0.076},     {9, 0.004},    {10, 0.0076}, {14, 0.0076}, {16, 0.01266},
                     {17, 0.05084}, {18, 0.038},    {19, 0.038},   {20, 1.42e-8}, {21, 2.24e-7}, {22, 2.78e-7},
                     {23, 8.25e-4}};
const Values kChannel = {{1, 0.1},     {4, 0.05},   {9, 0.005},    {10, 0.0085}, {14, 0.009},   {16, 0.05},
                         {17, 0.05},   {18, 0.0155}, {19, 0.0345}, {20, 2.53e-8}, {21, 2.07e-6}, {22, 3.23e-7},
                         {23, 1.30e-3}};
const Values kRhs = {{1, 0.04},   {4, 0.02},   {9, 0.002},   {10, 0.002},  {14, 0.002},   {16, 0.02},
                     {17, 0.02},  {18, 0.01},  {19, 0.01},   {20, 3.45e-8}, {21, 4.05e-8}, {22, 1.34e-8},
                     {23, 2.14e-4}};
// A glulam column 90 x 240 (shape 43) with its fibre distances.
const Values kGlulam = {{1, 0.24}, {4, 0.09}, {23, 0.0216}, {18, 0.045}, {19, 0.045}, {16, 0.12}, {17, 0.12}};

constexpr const char* kTrust = "; --trust-units checks it as written";

TEST(ZeroSectionValues, ASecondMomentOrFibreDistanceWritten0OfASteelSectionWithExtentsIsRefused)
{
    const struct {
        const char* name;
        host::MemberModel model;
        const char* refused;  // the refusal's start; null: none
    } cases[] = {
        {"the H as written", Member(kH400, kSteel, 10), nullptr},
        {"Iy 0 of the H", Member(With(kH400, 21, 0.0), kSteel, 10),
         "section.properties.Iy = 0 m⁴: every steel I or H has a second moment about y above 0"},
        {"ez1 0 of the H", Member(With(kH400, 16, 0.0), kSteel, 10),
         "section.properties.ez1 = 0 m: every steel I or H has a fibre distance along z above 0"},
        {"Iz 0 of the H", Member(With(kH400, 22, 0.0), kSteel, 10),
         "section.properties.Iz = 0 m⁴: every steel I or H has a second moment about z above 0"},
        {"ey2 0 of the H", Member(With(kH400, 19, 0.0), kSteel, 10),
         "section.properties.ey2 = 0 m: every steel I or H has a fibre distance along y above 0"},
        {"Iy 0 of the H without h and b", Member(Without(Without(With(kH400, 21, 0.0), 1), 4), kSteel, 10),
         "section.properties.Iy = 0 m⁴: every steel I or H has"},
        {"Iy 0 of a tee", Member(With(kTee, 21, 0.0), kSteel, 26), "section.properties.Iy = 0 m⁴: every steel tee has"},
        {"ez2 0 of a channel", Member(With(kChannel, 17, 0.0), kSteel, 37),
         "section.properties.ez2 = 0 m: every steel channel or angle has a fibre distance along z above 0"},
        {"Iy 0 of a hollow section of h and b", Member(With(kRhs, 21, 0.0), kSteel, 31),
         "section.properties.Iy = 0 m⁴ cannot belong with section.properties.h = 0.04 m and section.properties.b = "
         "0.02 m: every steel section of a depth and a width has a second moment about y above 0"},
        // Left to the module: a value left out, a section with neither shape nor h and b, timber.
        {"Iy left out of the H", Member(Without(kH400, 21), kSteel, 10), nullptr},
        {"Iy 0 of the hollow section without b", Member(Without(With(kRhs, 21, 0.0), 4), kSteel, 31), nullptr},
        {"ey1 0 of a glulam column", Member(With(kGlulam, 18, 0.0), kTimber, 43), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.refused) {
            ExpectRefusedAs(c.model, nullptr);
            continue;
        }
        ExpectRefusedAs(c.model, c.refused);
        const std::string refusal = section_door_members::FirstRefusal(c.model);
        EXPECT_TRUE(refusal.ends_with(kTrust)) << refusal;
    }
}

// A steelnl profile gives every second moment and fibre distance; --trust-units hands a value
// written 0 to the module, said as a warning.
TEST(ZeroSectionValues, AProfilesValueWritten0IsRefusedAndTrustUnitsChecksItAsWritten)
{
    nlohmann::json member = SteelnlMemberFile();
    member["profile"]["fibreY1"] = 0.0;
    const host::MemberModel model = Read(member);
    ExpectRefusedAs(model, "profile.fibreY1 = 0 m: every steel I or H has a fibre distance along z above 0");

    const codecheck::DoorVerdict trusted = codecheck::AtTheDoor(Member(With(kH400, 21, 0.0), kSteel, 10), "", true);
    EXPECT_TRUE(trusted.refusals.empty());
    ASSERT_EQ(trusted.warnings.size(), 1u);
    EXPECT_EQ(trusted.warnings[0], std::string("section.properties.Iy = 0 m⁴: every steel I or H has a second moment "
                                               "about y above 0") + kTrust);
}

}  // namespace zero_section_values_test
