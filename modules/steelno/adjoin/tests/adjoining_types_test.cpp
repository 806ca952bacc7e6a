// steelno's buckling types from adjoining members: which they are, their diagram kinds, the
// chart each type reads on the created service, and the input flag each axis hands it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "common/codefw/testing/adjoin_type_cases.h"
#include "modules/steelno/adjoin/ns_adjoin.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno_adjoining_types_test {
namespace {

using steelno::kAdjoiningTypes;

constexpr double kTight = 1e-9;

// The created computation as the framework's service, with the test frame of the chart tests.
std::unique_ptr<codefw::AdjoinComputation> ServiceOnFrame(SHORT type, int sway)
{
    std::unique_ptr<codefw::AdjoinComputation> computation = steelno::CreateAdjoinService();
    auto* service = dynamic_cast<codefw::ADJOIN_Service*>(computation.get());
    EXPECT_NE(service, nullptr);
    if (service) adjointest::SetFrame(*service, type, sway);
    return computation;
}

TEST(SteelnoAdjoiningTypes, TypesAndDiagramKinds)
{
    const struct {
        SHORT type;
        bool adjoining;
        LONG kind;
    } cases[] = {
        {4, true, 3},   {5, true, 3},   {6, true, 6},   {7, true, 6},    {8, true, 10},
        {12, true, 10}, {-1, false, 10}, {3, false, 10}, {9, false, 10}, {11, false, 10},
        {13, false, 10}, {1000, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(codefw::IsAdjoiningType(kAdjoiningTypes, c.type), c.adjoining);
        EXPECT_EQ(codefw::DiagramKindOf(kAdjoiningTypes, c.type), c.kind);
    }
    EXPECT_EQ(kAdjoiningTypes.fromModel, 12);
    EXPECT_FALSE(kAdjoiningTypes.readsSpanCount);
    EXPECT_EQ(kAdjoiningTypes.editCallFlag, codefw::AdjoinInputFlag::factorGivenAtRead);
}

// On the chart path 4 and 6 pin the far end, 5 and 7 fix it, 8 takes it from the items and 12,
// the model's, is none of these.
TEST(SteelnoAdjoiningTypes, FarEndByType)
{
    using adjointest::FarEnd;
    using adjointest::TypesWith;
    EXPECT_EQ(TypesWith(kAdjoiningTypes, FarEnd::Pinned), (std::vector<SHORT>{4, 6}));
    EXPECT_EQ(TypesWith(kAdjoiningTypes, FarEnd::Fixed), (std::vector<SHORT>{5, 7}));
    EXPECT_EQ(TypesWith(kAdjoiningTypes, FarEnd::Items), (std::vector<SHORT>{8}));
}

// The created service on the frame of SetFrame (rA = 1.1; rB = 2 braced, 6 sway), each value
// read off the charts by hand in adjoin_type_cases.h.
TEST(SteelnoAdjoiningTypes, CreatedServiceReadsTheChartOfItsType)
{
    const struct {
        SHORT type;
        int sway;
        double expected;
    } cases[] = {
        // Braced: far end 0 for 4 and 6, 1000 for 5 and 7, computed for 8.
        {4, 0, 0.9149931},   // braced(0, 1.1)
        {6, 0, 0.9149931},
        {5, 0, 0.657000001},  // braced(1000, 1.1)
        {7, 0, 0.657000001},
        {8, 0, 0.806},  // braced(2, 1.1)
        // Sway: pinned-end chart for 4 and 6, fixed-end chart for 5 and 7, general for 8.
        {4, 1, 2.9599472},  // pinned(0, 1.1)
        {6, 1, 2.9599472},
        {5, 1, 1.5329874},  // fixed(0, 1.1)
        {7, 1, 1.5329874},
        {8, 1, 1.739},  // general(6, 1.1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " sway " << c.sway);
        const auto service = ServiceOnFrame(c.type, c.sway);
        EXPECT_NEAR(service->ComputeBucklingFactor(), c.expected, kTight);
    }
}

// Type 12 with the host's model attached: the ends of the model decide, not the items. A column
// with no adjoining members, fixed at its base: braced 0.5 / sway 1.0 with a fixed top, 0.7 / 2.0
// with a pinned top, 1.0 / 100 with a pinned base as well (the fixed-ends table).
TEST(SteelnoAdjoiningTypes, TypeFromTheModelTakesTheModelsEnds)
{
    const struct {
        int baseSupport;
        int topSupport;
        int sway;
        double expected;
    } cases[] = {
        {codefw::kSupportFixed, codefw::kSupportFixed, 0, 0.5},
        {codefw::kSupportFixed, codefw::kSupportFixed, 1, 1.0},
        {codefw::kSupportFixed, 1, 0, 0.7},
        {codefw::kSupportFixed, 1, 1, 2.0},
        {1, 1, 0, 1.0},
        {1, 1, 1, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.baseSupport << "/" << c.topSupport << " sway " << c.sway);
        const auto service = ServiceOnFrame(12, c.sway);
        codefw::AdjoinData& model = service->AttachAdjoinData();
        model = adjointest::UprightColumn();
        model.startSupport = c.baseSupport;
        model.endSupport = c.topSupport;
        EXPECT_EQ(service->ComputeBucklingFactor(), c.expected);
    }
}

// The buckling part of steelno's record as the framework reads it for the service's input.
codefw::ConstRecordParts BucklingParts(const steelno::MembDefRecord& r)
{
    return {.lengths = {&r.Length[0], &r.Length[1], nullptr, nullptr},
            .lengthTypes = {&r.params.SuppCondY, &r.params.SuppCondZ, nullptr, nullptr},
            .lengthFactors = {&r.params.CoefY, &r.params.CoefZ, nullptr, nullptr}};
}

// Each axis's flag is 1 unless that axis's factor is -1.0 (then 0, the braced chart), whatever
// the other axis holds.
TEST(SteelnoAdjoiningTypes, InputFlagFollowsTheAxisFactor)
{
    const struct {
        double coefY;
        double coefZ;
        int swayY;
        int swayZ;
    } cases[] = {
        {1.0, -1.0, 1, 0}, {-1.0, 1.0, 0, 1}, {-1.0, -1.0, 0, 0}, {0.7, -2.0, 1, 1},
    };
    steelno::MembDefRecord record;
    record.params.SuppCondY = 5;
    record.params.SuppCondZ = 8;
    record.Length = {-1.0, 3.5, 1.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.coefY << " / " << c.coefZ);
        record.params.CoefY = c.coefY;
        record.params.CoefZ = c.coefZ;
        const codefw::ConstRecordParts parts = BucklingParts(record);
        const codefw::FactorGivenFlags given = codefw::FactorGivenOfRecord(parts);
        const codefw::ADJOIN_Input y = codefw::AdjoinInputOfAxis(0, parts, kAdjoiningTypes.editCallFlag, given);
        const codefw::ADJOIN_Input z = codefw::AdjoinInputOfAxis(1, parts, kAdjoiningTypes.editCallFlag, given);
        EXPECT_EQ(y.axis, 0);
        EXPECT_EQ(y.bucklingType, 5);
        EXPECT_EQ(y.bucklingLength, -1.0);
        EXPECT_EQ(y.sway, c.swayY);
        EXPECT_EQ(z.axis, 1);
        EXPECT_EQ(z.bucklingType, 8);
        EXPECT_EQ(z.bucklingLength, 3.5);
        EXPECT_EQ(z.sway, c.swayZ);
    }
}

}  // namespace
}  // namespace steelno_adjoining_types_test
