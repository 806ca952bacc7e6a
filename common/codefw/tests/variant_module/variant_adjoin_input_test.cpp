// The flag of the adjoin service's input of an axis: the first module's sways with a frame that
// is not braced; the variant's tells whether the last full read of the definition found the
// axis's factor given (any value but the marker -1.0) or left to the adjoining members.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/code_module.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"

namespace {

using codefw::AdjoinInputFlag;
using codefw::FactorGivenFlags;

// Parts of a record that keeps only the two factors and, where given, the braced flags.
struct AxisParts {
    double factorY;
    double factorZ;
    std::optional<SHORT> bracedY;
    std::optional<SHORT> bracedZ;

    codefw::ConstRecordParts Parts() const
    {
        codefw::ConstRecordParts parts;
        parts.lengthFactors[0] = &factorY;
        parts.lengthFactors[1] = &factorZ;
        parts.braced[0] = bracedY ? &*bracedY : nullptr;
        parts.braced[1] = bracedZ ? &*bracedZ : nullptr;
        return parts;
    }
};

TEST(AdjoinInputFlag, FactorGivenUnlessTheMarkerWasRead)
{
    struct Case {
        double factorY, factorZ;
        FactorGivenFlags given;
    };
    const Case cases[] = {
        {-1.0, 0.7, {0, 1}},
        {1.0, -1.0, {1, 0}},
        {-1.0, -1.0, {0, 0}},
        {-1.0000001, -0.5, {1, 1}},  // only the marker itself leaves the factor open
        {0.0, 2.0, {1, 1}},
    };
    for (const Case& c : cases) {
        const AxisParts record{c.factorY, c.factorZ, std::nullopt, std::nullopt};
        EXPECT_EQ(codefw::FactorGivenOfRecord(record.Parts()), c.given) << c.factorY << " " << c.factorZ;
    }
    EXPECT_EQ(codefw::FactorGivenOfRecord(codefw::ConstRecordParts{}), (FactorGivenFlags{1, 1}));
}

TEST(AdjoinInputFlag, EachRuleReadsOnlyItsOwnSource)
{
    struct Case {
        AdjoinInputFlag rule;
        std::optional<SHORT> braced;  // both axes
        FactorGivenFlags given;
        int swayY, swayZ;
    };
    const Case cases[] = {
        {AdjoinInputFlag::swayFromBraced, SHORT{0}, {0, 0}, 1, 1},
        {AdjoinInputFlag::swayFromBraced, SHORT{1}, {1, 1}, 0, 0},
        {AdjoinInputFlag::swayFromBraced, std::nullopt, {1, 1}, 0, 0},  // no flag: braced
        {AdjoinInputFlag::factorGivenAtRead, SHORT{0}, {0, 1}, 0, 1},
        {AdjoinInputFlag::factorGivenAtRead, SHORT{1}, {1, 0}, 1, 0},
        {AdjoinInputFlag::factorGivenAtRead, std::nullopt, codefw::kFactorsGivenBeforeRead, 1, 1},
    };
    for (const Case& c : cases) {
        const AxisParts record{1.0, 1.0, c.braced, c.braced};
        const auto parts = record.Parts();
        EXPECT_EQ(codefw::AdjoinInputOfAxis(0, parts, c.rule, c.given).sway, c.swayY);
        EXPECT_EQ(codefw::AdjoinInputOfAxis(1, parts, c.rule, c.given).sway, c.swayZ);
    }
}

// The variant's axes: y of type 8 with its factor left to the adjoining members, z of type 5
// with the factor 0.7 given. Its input carries the factor-given flags 0 and 1 beside the type
// and the length of each axis.
TEST(AdjoinInputFlag, VariantInputCarriesTheFactorGivenFlags)
{
    ASSERT_EQ(codefw::ThisModuleDefinition().driver.adjoinInputFlag, AdjoinInputFlag::factorGivenAtRead);
    const auto handle = variantmodule::CreateVariantRecord();
    auto& record = codefw::RecordAs<variantmodule::VariantRecord>(*handle);
    record.suppCondY = 8;
    record.coefY = -1.0;
    record.lengths[0] = 4.0;
    record.suppCondZ = 5;
    record.coefZ = 0.7;
    record.lengths[1] = 6.0;

    const auto parts = std::as_const(*handle).Parts();
    const FactorGivenFlags given = codefw::FactorGivenOfRecord(parts);
    const AdjoinInputFlag rule = codefw::ThisModuleDefinition().driver.adjoinInputFlag;
    const codefw::ADJOIN_Input y = codefw::AdjoinInputOfAxis(0, parts, rule, given);
    const codefw::ADJOIN_Input z = codefw::AdjoinInputOfAxis(1, parts, rule, given);
    EXPECT_EQ(y.axis, 0);
    EXPECT_EQ(y.bucklingType, 8);
    EXPECT_DOUBLE_EQ(y.bucklingLength, 4.0);
    EXPECT_EQ(y.sway, 0);
    EXPECT_EQ(z.axis, 1);
    EXPECT_EQ(z.bucklingType, 5);
    EXPECT_DOUBLE_EQ(z.bucklingLength, 6.0);
    EXPECT_EQ(z.sway, 1);
}

}  // namespace
