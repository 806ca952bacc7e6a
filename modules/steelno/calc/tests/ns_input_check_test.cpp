// The section and material values a point stands on: a made-up or missing value makes the point
// not checkable with its reason, never a pass on a ratio it moved.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "modules/steelno/calc/ns_driver.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/testing/ns_members.h"

namespace {

using steelno::CODE_Result;
using steelno::testing::NsFakeAccessors;

struct InputCase {
    const char* what;
    std::function<void(NsFakeAccessors&)> change;
    LONG reason;  // 0: the point is checked
};

// The IPE 200 as a beam-column, 3 m, both axes buckling with factor 1: N = 10 kN, My = 10 kN·m.
int RunInputCase(const InputCase& c, CODE_Result& r)
{
    NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    in.def.params.SuppCondY = in.def.params.SuppCondZ = 0;
    in.Values({{0, 1e4}, {1, 1e4}, {29, 3.0}, {30, 3.0}, {33, 1.0}, {34, 1.0}});
    in.memberLength = 3.0;
    c.change(in);
    return steelno::CheckMember(in, in.def, r);
}

TEST(NsInputCheck, MadeUpOrMissingValuesMakeThePointNotCheckable)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr LONG kSection = steelno::kReasonInvalidSection;
    constexpr LONG kMaterial = steelno::kReasonInvalidMaterial;
    const InputCase cases[] = {
        {"as written", [](NsFakeAccessors&) {}, 0},
        {"no area", [](NsFakeAccessors& in) { in.Section(23, 0.0); }, kSection},
        // Buckling about y switched off by a missing Iy would pass on the z axis alone.
        {"no Iy at the flagged end", [](NsFakeAccessors& in) { in.SectionWithFlag(21, 1, 0.0); }, kSection},
        {"Iz 1e-13", [](NsFakeAccessors& in) { in.Section(22, 1e-13); }, kSection},
        {"negative width", [](NsFakeAccessors& in) { in.Section(5, -0.1); }, kSection},
        {"no depth", [](NsFakeAccessors& in) { in.Section(2, 0.0); }, kSection},
        {"negative root radius", [](NsFakeAccessors& in) { in.Section(15, -0.012); }, kSection},
        {"plastic modulus 1e308", [](NsFakeAccessors& in) { in.Section(26, 1e308); }, kSection},
        {"web thickness NaN", [](NsFakeAccessors& in) { in.Section(10, kNaN); }, kSection},
        {"no top fibre under My", [](NsFakeAccessors& in) { in.Section(18, 0.0); }, kSection},
        {"no y fibre under Mz", [](NsFakeAccessors& in) { in.Section(16, 0.0); in.Value(2, 1e3); }, kSection},
        {"no plastic modulus: the elastic one", [](NsFakeAccessors& in) { in.Section(26, 0.0); }, 0},
        {"no y fibre without Mz", [](NsFakeAccessors& in) { in.Section(16, 0.0); }, 0},
        {"shape without plates, no depth or width",
         [](NsFakeAccessors& in) {
             in.shape = 56;  // in tension: compressed, it has no buckling curve
             in.Value(0, -1e4);
             in.Section(2, 0.0);
             in.Section(5, 0.0);
         },
         0},
        {"yield strength 1e308", [](NsFakeAccessors& in) { in.Material(2, 1e308); }, kMaterial},
        {"no modulus", [](NsFakeAccessors& in) { in.Material(1, 0.0); }, kMaterial},
        {"negative ultimate strength", [](NsFakeAccessors& in) { in.Material(3, -360e6); }, kMaterial},
        {"no ultimate strength in compression", [](NsFakeAccessors& in) { in.Material(3, 0.0); }, 0},
        {"no ultimate strength in tension",
         [](NsFakeAccessors& in) {
             in.Material(3, 0.0);
             in.Value(0, -1e4);
         },
         kMaterial},
    };
    for (const InputCase& c : cases) {
        CODE_Result r;
        const int status = RunInputCase(c, r);
        if (c.reason == 0) {
            EXPECT_EQ(status, 1) << c.what;
            EXPECT_EQ(r.NotCheckableReason(), 0) << c.what;
        } else {
            EXPECT_EQ(status, -2) << c.what;
            EXPECT_EQ(r.Status, -2) << c.what;
            EXPECT_EQ(r.NotCheckableReason(), c.reason) << c.what;
            EXPECT_EQ(r.Ratio, 0.0) << c.what;
        }
    }
}

}  // namespace
