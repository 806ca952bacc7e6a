// steelno's host data vocabulary as a calculation reads it: a driver over the module's own record
// and host tables, with a check of the test in place of the NS checks that asks each value id
// and section property and notes the host calls each one made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/codefw/code_check.h"
#include "common/codefw/mcal_norm.h"
#include "common/codefw/module_record.h"
#include "host/objects/call_log.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/section_data.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/tables/host_tables.h"

namespace steelno_test {
namespace {

using host::Call;

// What one question gave and which calls it made of one host object.
struct Answer {
    double value;
    std::vector<Call> calls;
};

// Asks the host, through the driver, what the test lists; passes every point.
class ProbeCheck final : public codefw::CodeCheck {
public:
    explicit ProbeCheck(codefw::CheckAccessors& in) : in_(in) {}

    int CheckMember() override
    {
        answers.clear();
        for (int id : valueIds) answers.push_back(Logged(*forces, [&] { return in_.GetValue(id); }));
        for (int id : sectionIds) {
            answers.push_back(Logged(*section, [&] { return in_.GetSectionValue(id, 0); }));
            answers.push_back(Logged(*section, [&] { return in_.GetSectionAxisValue(id, 0); }));
            answers.push_back(Logged(*section, [&] { return in_.GetSectionAxisValue(id, 1); }));
        }
        return 1;
    }
    double GoverningRatio() const override { return 0.0; }
    LONG MessageFlags() const override { return 0; }
    LONG NotCheckableText() const override { return 0; }
    int MarkNotCheckable(LONG) override { return -2; }
    void SelectPoint(LONG, LONG, LONG, LONG) override {}
    int WriteResults(HostDataStream*) const override { return 0; }

    std::vector<int> valueIds;
    std::vector<int> sectionIds;
    host::ForcesData* forces = nullptr;
    host::SectionData* section = nullptr;
    std::vector<Answer> answers;

private:
    template <class Object, class Ask>
    static Answer Logged(Object& object, const Ask& ask)
    {
        object.Log().Clear();
        const double value = ask();
        return {value, object.Log().Calls()};
    }

    codefw::CheckAccessors& in_;
};

std::unique_ptr<codefw::CodeCheck> CreateProbe(codefw::CheckAccessors& in) { return std::make_unique<ProbeCheck>(in); }

// Every host value is its slot number, with 100 per subject or axis on top, and the code of a
// coded value in hundredths: the value says which call gave it. The point lies at mid-length,
// in segments from 0.25 to 0.75 of subjects 1 to 6, whose factors are 2.0, 0.0 (none), -1.0
// (none) and 0.5 for subjects 1 to 4.
std::shared_ptr<host::MemberModel> TellingModel()
{
    auto m = std::make_shared<host::MemberModel>();
    host::PointValues point;
    point.position = 0.5;
    point.forces = {.axial = 7, .shearY = 8, .shearZ = 9, .torsion = 10, .momentY = 11, .momentZ = 12};
    for (LONG axis = 1; axis <= 2; ++axis) {
        host::AxisValues& a = point.axes[static_cast<std::size_t>(axis - 1)];
        a.reals = {100.0 * axis + 20, 100.0 * axis + 21, 100.0 * axis + 24, 100.0 * axis + 25, 100.0 * axis + 26};
        a.coded = {{0, 100.0 * axis + 42}};
    }
    m->points = {point};
    const double factors[] = {2.0, 0.0, -1.0, 0.5, 0.0, 0.0};
    for (LONG k = 1; k <= 6; ++k) {
        host::SegmentValues s;
        s.from = 0.25;
        s.to = 0.75;
        s.factor = factors[k - 1];
        const double base = 100.0 * k;
        s.startMoment = base + 32;
        s.endMoment = base + 33;
        s.maxMoment = base + 34;
        s.threeQuarterMoment = base + 36;
        s.midMoment = base + 37;
        s.quarterMoment = base + 38;
        s.coded = {{4, base + 44.04}, {5, base + 44.05}};
        m->subjects[k] = {s};
    }
    m->section.properties[1] = {{1, 1001.0}, {8, 1008.0}, {16, 1016.0}, {18, 1018.0}, {21, 1021.0}, {32, 1032.0}};
    m->section.properties[6] = {{21, 6021.0}};
    m->section.properties[7] = {{21, 7021.0}};
    return m;
}

class SteelnoHostData : public ::testing::Test {
protected:
    // The driver over steelno's record: lengths y 8 m and z 6 m, member 10 m, factors 0.6 (y),
    // 0.65 (z), 0.8 (upper flange) and 0.9 (lower flange).
    void SetUp() override
    {
        objects_ = host::CreateMemberHostObjects(TellingModel());
        driver_ = std::make_unique<codefw::MCAL_Norm>(&CreateProbe, &steelno::CreateDefinitionRecord,
                                                      steelno::kMessageLists, steelno::kHostValues);
        driver_->SetPointData(objects_.forces.Get());
        driver_->SetSection(objects_.section.Get());
        driver_->SetMaterial(objects_.member.Get());
        std::unique_ptr<codefw::DefinitionRecord> record = steelno::CreateDefinitionRecord();
        steelno::MembDefRecord& r = codefw::RecordAs<steelno::MembDefRecord>(*record);
        r.Length[0] = 8.0;
        r.Length[1] = 6.0;
        r.params.CoefY = 0.6;
        r.params.CoefZ = 0.65;
        r.params.UppFlangeCoef = 0.8;
        r.params.LowFlangeCoef = 0.9;
        driver_->SwapDefinition(record);
        driver_->SetMemberLength(10.0);
        probe_ = static_cast<ProbeCheck*>(driver_->GetCheck());
        probe_->forces = objects_.forces.Get();
        probe_->section = objects_.section.Get();
    }

    const host::CallLogging logging_;
    host::MemberHostObjects objects_;
    std::unique_ptr<codefw::MCAL_Norm> driver_;
    ProbeCheck* probe_ = nullptr;
};

// Each id is one call of the host's forces data: 5..16 the moments of the buckling segments y
// (subject 1) and z (2) by slots 32, 33, 38, 37, 36, 34 (start, end, quarter, middle, three
// quarters, largest), 17..28 those of the flanges (3, 4) by slots 32, 38, 37, 36, 33, 34. Ids 29
// to 32 are the segment's share (0.5) of the definition's length about y (8 m) and z (6 m) and of
// the member (10 m); 33 to 36 the host's factor when above 0, else the definition's: CoefZ for 34
// and UppFlangeCoef for 35.
TEST_F(SteelnoHostData, EachValueIdIsItsOneHostCall)
{
    const struct {
        int id;
        int slot;
        const char* args;
        double value;
    } cases[] = {
        {0, 7, "", 7},       {1, 11, "", 11},     {2, 12, "", 12},     {3, 8, "", 8},       {4, 9, "", 9},
        {5, 32, "1", 132},   {6, 33, "1", 133},   {7, 38, "1", 138},   {8, 37, "1", 137},   {9, 36, "1", 136},
        {10, 34, "1", 134},  {11, 32, "2", 232},  {12, 33, "2", 233},  {13, 38, "2", 238},  {14, 37, "2", 237},
        {15, 36, "2", 236},  {16, 34, "2", 234},  {17, 32, "3", 332},  {18, 38, "3", 338},  {19, 37, "3", 337},
        {20, 36, "3", 336},  {21, 33, "3", 333},  {22, 34, "3", 334},  {23, 32, "4", 432},  {24, 38, "4", 438},
        {25, 37, "4", 437},  {26, 36, "4", 436},  {27, 33, "4", 433},  {28, 34, "4", 434},  {29, 30, "1", 4.0},
        {30, 30, "2", 3.0},  {31, 30, "3", 5.0},  {32, 30, "4", 5.0},  {33, 30, "1", 2.0},  {34, 30, "2", 0.65},
        {35, 30, "3", 0.8},  {36, 30, "4", 0.5},
    };
    for (const auto& c : cases) probe_->valueIds.push_back(c.id);
    probe_->valueIds.insert(probe_->valueIds.end(), {37, -1, 1000});
    EXPECT_EQ(driver_->Calculate(), 3);
    ASSERT_EQ(probe_->answers.size(), std::size(cases) + 3);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_DOUBLE_EQ(probe_->answers[i].value, c.value) << c.id;
        EXPECT_EQ(probe_->answers[i].calls, (std::vector<Call>{{c.slot, c.args}})) << c.id;
    }
    // Beyond the vocabulary: 0 without a call.
    for (std::size_t i = std::size(cases); i < probe_->answers.size(); ++i) {
        EXPECT_EQ(probe_->answers[i].value, 0.0) << probe_->valueIds[i];
        EXPECT_TRUE(probe_->answers[i].calls.empty()) << probe_->valueIds[i];
    }
    EXPECT_EQ(driver_->GetError(), 0);
}

// Property ids map to the host's codes (2 -> 1, 6 -> 8, 16 -> 18, 18 -> 16, 21 as it is), asked
// in view 1 and for the axes in views 6 and 7; ids beyond 2..27 (1, 28, 32) answer 0 without a
// call, and without an error.
TEST_F(SteelnoHostData, SectionPropertiesOutsideTheVocabularyMakeNoCall)
{
    probe_->sectionIds = {2, 6, 16, 18, 21, 1, 28, 32};
    EXPECT_EQ(driver_->Calculate(), 3);
    ASSERT_EQ(probe_->answers.size(), 3 * probe_->sectionIds.size());
    const struct {
        int id;
        LONG code;
        double value;
    } mapped[] = {{2, 1, 1001.0}, {6, 8, 1008.0}, {16, 18, 1018.0}, {18, 16, 1016.0}, {21, 21, 1021.0}};
    constexpr int kGetProperty = host::SectionData::SlotGetProperty;
    for (std::size_t i = 0; i < std::size(mapped); ++i) {
        const auto& m = mapped[i];
        const Answer& plain = probe_->answers[3 * i];
        EXPECT_EQ(plain.value, m.value) << m.id;
        ASSERT_FALSE(plain.calls.empty()) << m.id;
        EXPECT_EQ(plain.calls.back(), (Call{kGetProperty, "1, " + std::to_string(m.code)})) << m.id;
        EXPECT_EQ(probe_->answers[3 * i + 1].calls, (std::vector<Call>{{kGetProperty, "6, " + std::to_string(m.code)}}))
            << m.id;
        EXPECT_EQ(probe_->answers[3 * i + 2].calls, (std::vector<Call>{{kGetProperty, "7, " + std::to_string(m.code)}}))
            << m.id;
    }
    EXPECT_EQ(probe_->answers[3 * 4 + 1].value, 6021.0);
    EXPECT_EQ(probe_->answers[3 * 4 + 2].value, 7021.0);
    for (std::size_t i = std::size(mapped); i < probe_->sectionIds.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(probe_->answers[3 * i + k].value, 0.0) << probe_->sectionIds[i];
            EXPECT_TRUE(probe_->answers[3 * i + k].calls.empty()) << probe_->sectionIds[i];
        }
    }
    EXPECT_EQ(driver_->GetError(), 0);
}

}  // namespace
}  // namespace steelno_test
