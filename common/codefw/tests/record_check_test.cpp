// The frame of a module's checks and its results record, from the module's field table (the
// variant's results struct): each point starts from a reset record with no reason, a check that
// throws is not checkable for the table's reason and never stands as a pass, the host's point
// selection lands in the doubles the table names, and the results record copies only its own kind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/record_check.h"
#include "common/codefw/results/results_record_of.h"
#include "common/codefw/testing/table_check_accessors.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace {

using variantmodule::kVariantResultFields;
using variantmodule::VariantResult;

// A check whose point is what the test makes of it.
class ScriptedCheck final : public codefw::RecordCheck<VariantResult> {
public:
    explicit ScriptedCheck(codefw::CheckAccessors& in) : RecordCheck(in, kVariantResultFields) {}

    bool throws = false;
    VariantResult seen;  // the record as the point started

protected:
    int Check() override
    {
        seen = result_;
        result_.ratio = 0.6;
        result_.flags = 0x5;
        if (throws) throw std::runtime_error("a step went wrong");
        return 1;
    }
};

class RecordCheckTest : public ::testing::Test {
protected:
    codefw::testing::TableCheckAccessors in_{variantmodule::CreateVariantRecord()};
    ScriptedCheck check_{in_};
};

TEST_F(RecordCheckTest, EachPointStartsFromTheResetRecordWithNoReason)
{
    EXPECT_EQ(check_.MarkNotCheckable(4711), -2);
    EXPECT_EQ(check_.NotCheckableText(), 4711);
    EXPECT_EQ(check_.Result().status, -2);

    EXPECT_EQ(check_.CheckMember(), 1);
    EXPECT_EQ(check_.seen.status, 1);
    EXPECT_EQ(check_.seen.reason, 0);
    EXPECT_EQ(check_.seen.ratio, 0.0);
    EXPECT_EQ(check_.NotCheckableText(), 0);
    EXPECT_EQ(check_.GoverningRatio(), 0.6);
    EXPECT_EQ(check_.MessageFlags(), 0x5);
}

TEST_F(RecordCheckTest, ACheckThatThrowsIsNotCheckableForTheTablesReason)
{
    check_.throws = true;
    EXPECT_EQ(check_.CheckMember(), -2);
    EXPECT_EQ(check_.Result().status, -2);
    EXPECT_EQ(check_.NotCheckableText(), kVariantResultFields.thrownReason);
    // What the check wrote before it threw is gone.
    EXPECT_EQ(check_.GoverningRatio(), 0.0);
    EXPECT_EQ(check_.MessageFlags(), 0);
}

// The selection survives the points' resets (it lies in the text block) and travels in the stream.
TEST_F(RecordCheckTest, TheSelectionLiesInTheTablesDoubles)
{
    check_.SelectPoint(5, 7, 9, 11);
    EXPECT_EQ(check_.CheckMember(), 1);
    const codefw::PackedSelection packed{check_.Result().text.textValue1, check_.Result().text.textValue2};
    EXPECT_EQ(codefw::UnpackPointSelection(packed), (codefw::PointSelection{5, 7, 9, 11}));
}

TEST(ResultsRecordOf, CopiesOnlyItsOwnKindAndAnswersFourValues)
{
    codefw::ResultsRecordOf<VariantResult> record(kVariantResultFields);
    record.value.slenderY = 81.0;
    record.value.slenderZ = 42.0;
    record.value.ratio = 0.7;
    record.value.limit = 0.9;
    const double expected[] = {81.0, 42.0, 0.7, 0.9};
    for (int which = 0; which < 4; ++which) EXPECT_EQ(record.Value(which), expected[which]) << which;
    EXPECT_EQ(record.Value(-1), 0.0);
    EXPECT_EQ(record.Value(4), 0.0);

    codefw::ResultsRecordOf<VariantResult> copy(kVariantResultFields);
    EXPECT_TRUE(copy.CopyFrom(record));
    EXPECT_EQ(copy.Value(2), 0.7);

    struct OtherResult : VariantResult {};
    static constexpr codefw::ResultFields<OtherResult> kOther{};
    codefw::ResultsRecordOf<OtherResult> other(kOther);
    EXPECT_FALSE(other.CopyFrom(record));
    EXPECT_EQ(other.value.ratio, 0.0);
}

}  // namespace
