// The variant's deflection slots 22 to 24 (the first module's do nothing): slot 22 reads the
// definition again only for a new case set of the host and hands it the record's first option,
// slots 22 and 23 answer 1, and slot 24 gives the deflection ratio of largest magnitude, its
// values 1 to 4 paired with the limits of subjects 3, 4, 1 and 2.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/codefw/deflection_ratio.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/tests/variant_module/case_set_stub.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "hostapi/host_load_cases.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;
using variantmodule::CaseSetStub;

class VariantDeflectionSlots : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<CaseSetStub>::Create(nullptr, cases_.Out()), S_OK);
    }
    variantmodule::VariantRecord& Record()
    {
        return codefw::RecordAs<variantmodule::VariantRecord>(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record());
    }
    CaseSetStub& Cases() { return *static_cast<CaseSetStub*>(cases_.Get()); }

    ComPtr<IQDsnMembDef> def_;
    ComPtr<IQDsnMembCalc> calc_;
    ComPtr<HostLoadCases> cases_;
};

TEST_F(VariantDeflectionSlots, SlotTwentyTwoReadsTheDefinitionForANewCaseSetOnly)
{
    Record().name = "D1";
    Record().optionFlag = 1;
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);

    const struct {
        LONG caseSet;
        const char* name;  // the definition's, before the call
        LONG option;
        LONG handed;  // the option the host is handed
    } steps[] = {
        {5, "D1", 1, 1},
        {5, "D2", 0, 1},  // the same case set: the held record stays
        {6, "D2", 0, 0},  // a new one: the definition, renamed, is read again
    };
    for (const auto& step : steps) {
        Record().name = step.name;
        Record().optionFlag = step.option;
        Cases().identifier = step.caseSet;
        Cases().option.reset();
        LONG out = -7;
        ASSERT_EQ(calc_->CheckSection(cases_.Get(), &out), S_OK) << step.caseSet << step.name;
        EXPECT_EQ(out, 1);
        EXPECT_EQ(Cases().option, std::optional<LONG>{step.handed}) << step.caseSet << step.name;
    }

    LONG out = -7;
    EXPECT_EQ(calc_->CheckSection(nullptr, &out), E_FAIL);
    EXPECT_EQ(out, -7);
    EXPECT_EQ(calc_->CheckSection(cases_.Get(), nullptr), E_POINTER);
    EXPECT_EQ(calc_->CheckDeflections(0.3, -2.0, &out), S_OK);
    EXPECT_EQ(out, 1);
}

// Slot 22's first call reads the definition whatever the case set's identifier, 0 included: the
// host is handed the definition's option, not that of the record held before any read.
TEST_F(VariantDeflectionSlots, SlotTwentyTwoReadsTheDefinitionOnItsFirstCallWhateverTheCaseSet)
{
    Record().optionFlag = 1;
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    Cases().identifier = 0;
    LONG out = -7;
    ASSERT_EQ(calc_->CheckSection(cases_.Get(), &out), S_OK);
    EXPECT_EQ(Cases().option, std::optional<LONG>{1});
}

// The variant has no checks: no results hold deflections, and no ratio reads as one.
TEST_F(VariantDeflectionSlots, SlotTwentyFourWithoutChecksGivesNoRatio)
{
    double ratio = -7.0;
    EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), E_FAIL);
    EXPECT_EQ(ratio, -7.0);
    EXPECT_EQ(calc_->GetDeflectionRatio(nullptr), E_POINTER);
}

// Worked for L = 6 m: the limit L/n is 0.04 m for n = 150, 0.02 m for 300, 0.024 m for 250.
TEST(VariantDeflectionRatio, LargestMagnitudeInTheVariantsPairing)
{
    const codefw::DeflectionSlots* slots = codefw::ThisModuleDefinition().driver.deflections;
    ASSERT_NE(slots, nullptr);
    struct Case {
        const char* what;
        std::array<LONG, 4> on;         // subjects 1 to 4
        std::array<double, 4> divisor;  // n of L/n, subjects 1 to 4
        codefw::DeflectionValues values;
        double memberLength;
        std::optional<double> ratio;
    };
    const Case cases[] = {
        // Value 3 pairs with subject 1: -0.02 / 0.04; values 1, 2 and 4 pair with limits off.
        {"subject 1 only", {1, 0, 0, 0}, {150, 150, 200, 200}, {0.9, 0.9, -0.02, 0.9}, 6.0, -0.5},
        {"no limit on", {0, 0, 0, 0}, {150, 150, 200, 200}, {1.0, 1.0, 1.0, 1.0}, 6.0, 0.0},
        // Value 1 (subject 3) 0.02 / 0.04 = 0.5 comes first; value 2 (subject 4) -0.5 ties.
        {"tie keeps the first", {0, 0, 1, 1}, {150, 150, 150, 150}, {0.02, -0.02, 0.0, 0.0}, 6.0, 0.5},
        // Value 1 (subject 3) 0.01 / 0.02 = 0.5; value 4 (subject 2) -0.03 / 0.024 = -1.25.
        {"later and larger", {0, 1, 1, 0}, {150, 250, 300, 150}, {0.01, 0.0, 0.0, -0.03}, 6.0, -1.25},
        {"no member length", {1, 0, 0, 0}, {150, 150, 200, 200}, {0.0, 0.0, 0.01, 0.0}, 0.0, std::nullopt},
        {"divisor 0", {0, 0, 1, 0}, {150, 150, 0, 200}, {0.01, 0.0, 0.0, 0.0}, 6.0, std::nullopt},
        // Value 1 (subject 3) is not a number: no ratio, not a skipped one.
        {"value not a number", {0, 0, 1, 0}, {150, 150, 150, 200}, {std::nan(""), 0.0, 0.0, 0.0}, 6.0, std::nullopt},
        // 1e300 / (6 / 1e10) overflows.
        {"overflow", {0, 0, 1, 0}, {150, 150, 1e10, 200}, {1e300, 0.0, 0.0, 0.0}, 6.0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto handle = variantmodule::CreateVariantRecord();
        auto& record = codefw::RecordAs<variantmodule::VariantRecord>(*handle);
        record.deflCheck = c.on;
        record.deflLimit = c.divisor;
        const std::optional<double> ratio =
            codefw::MaxDeflectionRatio(c.memberLength, c.values, std::as_const(*handle).Parts(), *slots);
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value()) << c.what;
        if (ratio) {
            EXPECT_NEAR(*ratio, *c.ratio, 1e-12) << c.what;
        }
    }
}

}  // namespace
