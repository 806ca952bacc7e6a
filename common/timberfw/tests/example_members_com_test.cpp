// woodeu's example members driven through the member calculation object in the host's order:
// the definition filled from the member file as the host fills it, then per point calculate (18)
// and ratio (19), the deflections over the load cases (22 to 24) and the final notes (26 with 1),
// and at the end the messages with their texts and member numbers (27 to 29). Every expected
// number is worked by hand in examples/woodeu/README.md; ratios are given there to six
// significant figures.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/member_json.h"
#include "platform/com/bstr.h"

namespace {

using timberfw::kStatusFailed;
using timberfw::kStatusPassed;

constexpr double kRatioTolerance = 1e-6;
// Values of the results record worked to six significant figures.
constexpr double kComRelativeTolerance = 5e-6;

// Texts of the note lists as woodeu's English language library holds them.
constexpr const char* kNoteTextsScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21344 "Lateral buckling is not relevant (Iz is not less than Iy) for members: %s"
  21421 "Fire design: the corner radius was limited to 50 mm for members: %s"
  24577 "Lateral buckling not checked for members: %s"
END
)";

struct Message {
    std::string text;
    LONG kind;
};

// Slot 22's answer, slot 24's ratio after it, and slot 23 with the factors 1 and 1.
struct Deflections {
    LONG check;
    double ratio;
};

struct ExampleMember {
    const char* file;
    std::vector<double> ratios;  // per point, each within the ratio limit 1
    Deflections deflections;     // a member without load cases has no deflection check
    std::vector<Message> messages;
};

const ExampleMember kExamples[] = {
    // Bending governs at mid-span (point 2); shear at the supports 0.43875.
    {"solid_beam_c24.json", {0.43875, 0.9140625, 0.43875}, {1, 0.0}, {}},
    // The stability of compression with bending about y governs at mid-height (point 2); the
    // ends buckle about z under N alone.
    {"glulam_beam_column_gl24h.json", {0.415552, 0.880877, 0.415552}, {1, 0.0}, {}},
    // Buckling about z of the residual section; lateral buckling asked for, but no moment.
    {"glulam_column_in_fire.json", {0.544489}, {1, 0.0}, {{"Lateral buckling not checked for members: 3", 1}}},
    // Bending governs at mid-span; the instantaneous deflection of CO1, 6.8 mm of 8 mm.
    {"solid_beam_deflections_c24.json", {0.351, 0.73125, 0.351}, {1, 0.85}, {}},
    // Bending at mid-span, 0.89375; the final deflection of CO1 from the member file's limits,
    // 30.78 mm of 32 mm (the instantaneous one, 11.7 of 13.3333 mm, gives 0.8775).
    {"solid_beam_final_deflection_c24.json", {0.89375}, {1, 0.961875}, {}},
    // Tension across the grain at the apex governs (point 3); the quarter points, checked for the
    // apex zone with their own moment, 0.662426; shear at the supports 0.202546.
    {"glulam_curved_beam.json", {0.202546, 0.662426, 0.883235, 0.662426, 0.202546}, {1, 0.0}, {}},
    // The smallest sawn section: lateral buckling governs at mid-span; shear at the support, where
    // no moment leaves lateral buckling unchecked.
    {"c24_joist_38x63.json", {0.488722, 0.984809}, {1, 0.0}, {{"Lateral buckling not checked for members: 1", 1}}},
};

std::string NameOf(const ::testing::TestParamInfo<ExampleMember>& info)
{
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

class ExampleMemberCom : public timberfwtest::MembCalcObjectTest,
                         public ::testing::WithParamInterface<ExampleMember> {};

TEST_P(ExampleMemberCom, PointsDeflectionsAndMessages)
{
    const ExampleMember& example = GetParam();
    Write("timberfw_001.dll", kNoteTextsScript);
    BindHost();
    LoadExample(example.file);
    ASSERT_EQ(model_->points.size(), example.ratios.size());
    for (std::size_t point = 0; point < example.ratios.size(); ++point) {
        SCOPED_TRACE("point " + std::to_string(point + 1));
        ASSERT_TRUE(objects_.forces->SelectPoint(point));
        EXPECT_EQ(Calculate(), kStatusPassed);
        EXPECT_NEAR(Ratio(), example.ratios[point], kRatioTolerance);
        if (objects_.loadCases) {
            EXPECT_EQ(CheckSection(), example.deflections.check);
        }
        EXPECT_NEAR(DeflectionRatio(), example.deflections.ratio, kRatioTolerance);
        EXPECT_EQ(CheckDeflections(1.0, 1.0), 1);
        EXPECT_EQ(calc_->UpdateMessages(1), S_OK);
    }
    LONG count = -1;
    ASSERT_EQ(calc_->GetMessageCount(&count), S_OK);
    ASSERT_EQ(count, static_cast<LONG>(example.messages.size()));
    for (LONG index = 1; index <= count; ++index) {
        const Message& expected = example.messages[static_cast<std::size_t>(index - 1)];
        platform::BStr text;
        EXPECT_EQ(calc_->GetMessageText(index, 0, text.Out()), S_OK);
        EXPECT_EQ(text.ToUtf8(), expected.text);
        LONG kind = 0;
        EXPECT_EQ(calc_->GetMessageKind(index, &kind), S_OK);
        EXPECT_EQ(kind, expected.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Woodeu, ExampleMemberCom, ::testing::ValuesIn(kExamples), NameOf);

// The deflection member's governing instantaneous deflection 6.8 mm (CO1) against 4 m / 500 =
// 8 mm, scaled: the first factor scales z, which has no check here, the second y.
class ExampleMemberChecks : public ExampleMemberCom {};

TEST_F(ExampleMemberChecks, DeflectionsScaledByTheSecondFactor)
{
    LoadExample("solid_beam_deflections_c24.json");
    ASSERT_TRUE(objects_.forces->SelectPoint(1));
    EXPECT_EQ(Calculate(), kStatusPassed);
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_EQ(Object().Engine().GetResultsRecord().Messages.CaseTextInstY, "1*2");
    const struct {
        double factorZ;
        double factorY;
        LONG passes;
        double ratio;
    } cases[] = {
        {2.0, 1.0, 1, 0.85},       // 6.8 mm
        {1.0, 1.2, 0, 1.02},       // 8.16 mm > 8 mm
        {1.0, 1.1, 1, 0.935},      // 7.48 mm
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factorY);
        EXPECT_EQ(CheckDeflections(c.factorZ, c.factorY), c.passes);
        EXPECT_NEAR(DeflectionRatio(), c.ratio, kRatioTolerance);
    }
}

// The apex of the pitched cambered beam (point 3): pitch 8 degrees, r = 9.6 m, rho = 0.125,
// r_in / t = 225, kvol 0.4547, My = 156.8 kN m on Wy = 0.0384.
TEST_F(ExampleMemberChecks, CurvedBeamApexFactorsAndStresses)
{
    LoadExample("glulam_curved_beam.json");
    ASSERT_TRUE(objects_.forces->SelectPoint(2));
    EXPECT_EQ(Calculate(), kStatusPassed);
    using R = timberfw::EC5_CalcRecord;
    const R& record = Object().Engine().GetResultsRecord();
    const struct {
        const char* name;
        double R::*field;
        double expected;
    } rows[] = {
        {"Alpha", &R::Alpha, 8.0},
        {"Kr", &R::Kr, 0.985},
        {"Kl", &R::Kl, 1.23205},
        {"Kp", &R::Kp, 0.042803},
        {"Kdis", &R::Kdis, 1.7},
        {"Kvol", &R::Kvol, 0.4547},
        {"FmYd", &R::FmYd, 15.36e6},
        {"Ft90d", &R::Ft90d, 0.256e6},
        {"SigMyd1", &R::SigMyd1, 4.08333e6},
        {"SigMApexd", &R::SigMApexd, 5.03088e6},
        {"SigT90d", &R::SigT90d, 0.174779e6},
        {"RatioLatBuck", &R::RatioLatBuck, 0.265842},
        {"RatioApexBend", &R::RatioApexBend, 0.332519},
        {"RatioApexT90", &R::RatioApexT90, 0.883235},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(record.*row.field, row.expected, kComRelativeTolerance * row.expected);
    }
}

// The ratio limit of the host's calculation parameters decides the status: the glulam
// beam-column's 0.880877 fails a limit of 0.85.
TEST_F(ExampleMemberChecks, StatusFollowsTheRatioLimit)
{
    LoadExample("glulam_beam_column_gl24h.json");
    model_->calcParams->reals[2] = 0.85;
    Rebind(1);
    EXPECT_EQ(Calculate(), kStatusFailed);
    EXPECT_NEAR(Ratio(), 0.880877, kRatioTolerance);
}

}  // namespace
