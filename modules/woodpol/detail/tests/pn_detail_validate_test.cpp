// The validation of a detailed-check input, code by code: each case changes one value of an input
// that passes and gives its code; the first failing rule wins.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/timbercommon/tests/refusal_fields.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/woodpol/detail/tests/pn_detail_host.h"
#include "platform/com/bstr.h"

namespace {

using woodpol::DTR_Data;
using woodpol_detail_test::PnDetailHost;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 6 m member of 0.12 x 0.4 m with all four checks on, every value valid.
DTR_Data ValidInput() { return woodpol_detail_test::PnValidDetailInput(); }

struct ValidationCase {
    const char* what;
    int code;
    std::function<void(DTR_Data&)> change;
};

class PnDetailValidate : public ::testing::Test {
protected:
    void SetUp() override { host_.Rectangle(0.12, 0.4); }
    int Validate(const DTR_Data& d) { return host_.Detail().ValidateInput(d); }
    PnDetailHost host_;
};

TEST_F(PnDetailValidate, EachCodeByItsOwnCase)
{
    ASSERT_EQ(Validate(ValidInput()), 0);
    const ValidationCase cases[] = {
        {"l = 0", 1, [](DTR_Data& d) { d.TransComp.LengthL = 0.0; }},
        {"l no number", 1, [](DTR_Data& d) { d.TransComp.LengthL = kNaN; }},
        {"l = L", 2, [](DTR_Data& d) { d.TransComp.LengthL = 6.0; }},
        {"l1 = 0", 3, [](DTR_Data& d) { d.TransComp.LengthL1 = 0.0; }},
        {"L - l = l1", 4, [](DTR_Data& d) { d.TransComp.LengthL1 = 5.9; }},
        {"a = 0", 5, [](DTR_Data& d) { d.TransComp.Dista = 0.0; }},
        // 6 - 1 - 2 = 3 is not above a = 3.
        {"L - l - l1 = a", 6,
         [](DTR_Data& d) { d.TransComp = {.Dista = 3.0, .LengthL = 1.0, .LengthL1 = 2.0, .Enabled = 1}; }},
        {"no position", 7, [](DTR_Data& d) { d.Openings.Positions.clear(); }},
        {"three positions, two sizes", 8,
         [](DTR_Data& d) {
             d.Openings.Positions = {0.2, 0.5, 0.8};
             d.Openings.Sizes = {0.1, 0.1};
         }},
        // x = 0.06 m: 0.06 - 0.05 > 0 passes, 0.04 m does not.
        {"opening over the start", 9, [](DTR_Data& d) { d.Openings.Positions = {0.04 / 6.0}; }},
        {"opening over the end", 9,
         [](DTR_Data& d) {
             d.Openings.PositionMode = 1;
             d.Openings.Positions = {5.96};
         }},
        {"size 0", 10, [](DTR_Data& d) { d.Openings.Sizes = {0.0}; }},
        {"size the depth", 10, [](DTR_Data& d) { d.Openings.Sizes = {0.4}; }},
        {"he = 0", 11, [](DTR_Data& d) { d.Cuts.He = 0.0; }},
        {"he = h", 12, [](DTR_Data& d) { d.Cuts.He = 0.4; }},
        {"x = 0", 13, [](DTR_Data& d) { d.Cuts.La = 0.0; }},
        {"x = L", 14, [](DTR_Data& d) { d.Cuts.La = 6.0; }},
        {"sloped, lb = 0", 15, [](DTR_Data& d) { d.Cuts.Lb = 0.0; }},
        {"sloped, lb = L", 16, [](DTR_Data& d) { d.Cuts.Lb = 6.0; }},
        // Any case with low bits set is the sloped notch the check computes.
        {"case 2 (sloped), lb = 0", 15, [](DTR_Data& d) { d.Cuts.Case = 2; d.Cuts.Lb = 0.0; }},
        // A mode other than 1 reads positions as fractions, as the check does: 3 of 6 m is off the member.
        {"mode 2, position 3", 9, [](DTR_Data& d) { d.Openings.PositionMode = 2; d.Openings.Positions = {3.0}; }},
        {"tapered, alpha = 0", 17, [](DTR_Data& d) { d.Curves.Type = 1; d.Curves.Alfa = 0.0; }},
        {"no kind, alpha above 10", 18, [](DTR_Data& d) { d.Curves.Type = 0; d.Curves.Alfa = 12.0; }},
        {"curved, r_in = 0", 19, [](DTR_Data& d) { d.Curves.Rin = 0.0; }},
        {"h_ap = 0", 20, [](DTR_Data& d) { d.Curves.Hap = 0.0; }},
        {"curved, t = 0", 21, [](DTR_Data& d) { d.Curves.T = 0.0; }},
        {"curved, h_ap < t", 22, [](DTR_Data& d) { d.Curves.T = 0.7; }},
        {"V/V0 = 0", 23, [](DTR_Data& d) { d.Curves.VolumeRatio = 0.0; }},
        // No apex zone stresses less than a 40 x 50 mm double-tapered one, V/V0 = 0.01 (1 - tan α / 4),
        // above 0.005 up to tan α = 2.
        {"V/V0 = 0.0049", 23, [](DTR_Data& d) { d.Curves.VolumeRatio = 0.0049; }},
        {"V/V0 = 2e-12", 23, [](DTR_Data& d) { d.Curves.VolumeRatio = 2e-12; }},
        // Lengths and ratios at the zero tolerance are none; an angle outside 0 to below 90 no apex's.
        {"x = 1e-13", 13, [](DTR_Data& d) { d.Cuts.La = 1e-13; }},
        {"size 1e-13", 10, [](DTR_Data& d) { d.Openings.Sizes = {1e-13}; }},
        {"V/V0 = 1e-13", 23, [](DTR_Data& d) { d.Curves.VolumeRatio = 1e-13; }},
        {"alpha 95", 24, [](DTR_Data& d) { d.Curves.Alfa = 95.0; }},
        {"alpha 90", 24, [](DTR_Data& d) { d.Curves.Alfa = 90.0; }},
        {"curved, alpha below 0", 24, [](DTR_Data& d) { d.Curves.Alfa = -5.0; }},
    };
    for (const ValidationCase& c : cases) {
        DTR_Data d = ValidInput();
        c.change(d);
        EXPECT_EQ(Validate(d), c.code) << c.what;
    }
}

// The rules a kind or a form leaves out, and the parts that are off.
TEST_F(PnDetailValidate, WhatIsNotTested)
{
    const ValidationCase passing[] = {
        {"square notch, lb = 0", 0, [](DTR_Data& d) { d.Cuts.Case = 0; d.Cuts.Lb = 0.0; }},
        {"curved, alpha = 0", 0, [](DTR_Data& d) { d.Curves.Alfa = 0.0; }},
        // A 40 x 50 mm apex: b h_ap² / V0 = 0.04 * 0.05² / 0.01 = 0.01; double-tapered at 10°,
        // 0.01 (1 - 0.176327 / 4) = 0.00956; the bound itself.
        {"V/V0 = 0.01, a 40 x 50 mm apex", 0, [](DTR_Data& d) { d.Curves.VolumeRatio = 0.01; }},
        {"V/V0 = 0.00956, the same double-tapered at 10 degrees", 0,
         [](DTR_Data& d) { d.Curves.VolumeRatio = 0.00956; }},
        {"V/V0 = 0.005", 0, [](DTR_Data& d) { d.Curves.VolumeRatio = 0.005; }},
        {"tapered, r_in = t = 0", 0, [](DTR_Data& d) { d.Curves = {.Type = 1, .Alfa = 5.0, .Hap = 0.6, .VolumeRatio = 0.5, .Enabled = 1}; }},
        {"a = 2.5 after 6 - 1 - 2", 0,
         [](DTR_Data& d) { d.TransComp = {.Dista = 2.5, .LengthL = 1.0, .LengthL1 = 2.0, .Enabled = 1}; }},
        {"every part off", 0,
         [](DTR_Data& d) {
             d = DTR_Data{};
             d.Cuts.He = -1.0;
         }},
    };
    for (const ValidationCase& c : passing) {
        DTR_Data d = ValidInput();
        c.change(d);
        EXPECT_EQ(Validate(d), 0) << c.what;
    }
}

// The depth an opening is compared with is the depth at its own place: a member tapered from
// 0.25 m at its ends to 0.5 m at mid-span takes an opening of 0.3 m at mid-span; at 0.3 m from the
// start (x = 0.05, depth 0.25 + 0.25 * 0.1 = 0.275 m) it does not.
TEST_F(PnDetailValidate, AnOpeningAgainstTheDepthAtItsPlace)
{
    host_.Tapered(0.12, 0.25, 0.5);
    DTR_Data d = ValidInput();
    d.Cuts.Enabled = 0;
    d.Openings.Sizes = {0.3};
    EXPECT_EQ(Validate(d), 0);
    d.Openings.Positions = {0.05};
    EXPECT_EQ(Validate(d), 10);
}

// The names of the fields the input describes to a host: two texts a field, its name and the
// code field it is read with.
std::vector<std::string> DescribedFields(const woodpol::PnDetailResults& detail)
{
    auto stream = host::MakeHostObject<host::DataStream>();
    EXPECT_EQ(detail.DescribeInput(stream.Get()), S_OK);
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    std::vector<std::string> names;
    for (LONG i = 0; i + 1 < count; i += 2) {
        platform::BStr name, with;
        if (FAILED(stream->ReadString(name.Out())) || FAILED(stream->ReadString(with.Out()))) break;
        names.push_back(name.ToUtf8());
    }
    return names;
}

// Every rule refuses with a code that has its own text and names the fields a host shows the
// user: fields of the input it describes or values of the member.
TEST_F(PnDetailValidate, EveryRefusalNamesFieldsOfTheInputOrTheMember)
{
    const std::vector<std::string> names = DescribedFields(host_.Detail());
    ASSERT_FALSE(names.empty());
    const std::vector<timbercommon::InputRefusal> refusals = woodpol::PnDetailInputRefusals();
    ASSERT_FALSE(refusals.empty());
    constexpr UINT kBadInputText = 21419;  // the text of a code without its own
    for (const timbercommon::InputRefusal& refusal : refusals) {
        EXPECT_NE(woodpol::PnRefusalText(refusal.code), kBadInputText) << refusal.code;
        EXPECT_EQ(timbercommon_test::UnknownRefusalFields(refusal, names), std::vector<std::string>{}) << refusal.fields;
    }
}

}  // namespace
