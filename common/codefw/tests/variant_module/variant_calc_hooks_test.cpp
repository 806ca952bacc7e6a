// The calculation object's hooks where a module departs from the first module's course, shown on
// the variant's record and check: the answers of slots 8, 10 and 20, the definition read before
// every calculation, the checks' own search of the host's cases in slots 22 to 24, and their own
// messages with the kind of each.
#include <gtest/gtest.h>

#include <optional>

#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_check.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/tests/variant_module/case_set_stub.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using codefw::CalcAnswers;
using codefw::DefinitionRefresh;
using codefw::DeflectionCourse;
using codefw::MessageCourse;
using platform::ComPtr;
using variantmodule::CaseSetStub;

const codefw::DriverHooks kSearchingHooks{
    .deflectionCourse = DeflectionCourse::checkSearch,
    .adjoiningSlot = codefw::AdjoiningSlot::nothing,
    .definitionRefresh = DefinitionRefresh::everyCalculation,
    .messageCourse = MessageCourse::checkOwn,
    .answers = CalcAnswers{.canUseAdjoining = 0, .canOptimise = 0, .needsForces = 1},
    .messageKinds = variantmodule::kVariantOwnMessageKinds,
};

class SearchingMembCalc : public codefw::CoNormMembCalc {
public:
    SearchingMembCalc() : CoNormMembCalc(kSearchingHooks) {}
};

class VariantCalcHooks : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, plain_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<SearchingMembCalc>::Create(nullptr, searching_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<CaseSetStub>::Create(nullptr, cases_.Out()), S_OK);
        Record().name = "D1";
        ASSERT_EQ(plain_->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(searching_->SetDefinition(def_.Get()), S_OK);
    }
    variantmodule::VariantRecord& Record()
    {
        return codefw::RecordAs<variantmodule::VariantRecord>(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record());
    }
    CaseSetStub& Cases() { return *static_cast<CaseSetStub*>(cases_.Get()); }
    // Slot 22 on a case set whose deflection in y is value (none: the read fails).
    LONG Search(IQDsnMembCalc& calc, LONG caseSet, std::optional<double> value)
    {
        Cases().identifier = caseSet;
        Cases().value = value;
        LONG out = -7;
        EXPECT_EQ(calc.CheckSection(cases_.Get(), &out), S_OK);
        return out;
    }
    static std::optional<double> Ratio(IQDsnMembCalc& calc)
    {
        double ratio = -7.0;
        if (calc.GetDeflectionRatio(&ratio) != S_OK) return std::nullopt;
        return ratio;
    }
    static double Calculated(IQDsnMembCalc& calc)
    {
        LONG status = 0;
        EXPECT_EQ(calc.Calculate(&status), S_OK);
        double ratio = -7.0;
        EXPECT_EQ(calc.GetRatio(&ratio), S_OK);
        return ratio;
    }

    ComPtr<IQDsnMembDef> def_;
    ComPtr<IQDsnMembCalc> plain_;      // the variant's own hooks: the first module's course here
    ComPtr<IQDsnMembCalc> searching_;  // kSearchingHooks
    ComPtr<HostLoadCases> cases_;
};

TEST_F(VariantCalcHooks, SlotsEightTenAndTwentyAnswerTheHooksValues)
{
    struct Row {
        IQDsnMembCalc* calc;
        LONG adjoining, optimise, forces;
    };
    for (const Row& row : {Row{plain_.Get(), 1, 1, 0}, Row{searching_.Get(), 0, 0, 1}}) {
        LONG adjoining = -1;
        LONG optimise = -1;
        LONG forces = -1;
        EXPECT_EQ(row.calc->CanUseAdjoining(&adjoining), S_OK);
        EXPECT_EQ(row.calc->CanOptimise(&optimise), S_OK);
        EXPECT_EQ(row.calc->GetNeedsForces(&forces), S_OK);
        EXPECT_EQ(adjoining, row.adjoining);
        EXPECT_EQ(optimise, row.optimise);
        EXPECT_EQ(forces, row.forces);
    }
    EXPECT_EQ(searching_->GetNeedsForces(nullptr), E_POINTER);
}

// The variant's ratio is half its factor about y. A definition changed under the same name is
// seen by the next calculation only where the definition is read every time.
TEST_F(VariantCalcHooks, TheDefinitionIsReadBeforeEveryCalculationWhereTheHooksAskSo)
{
    Record().coefY = 1.0;
    EXPECT_DOUBLE_EQ(Calculated(*plain_.Get()), 0.5);
    EXPECT_DOUBLE_EQ(Calculated(*searching_.Get()), 0.5);
    Record().coefY = 1.6;
    EXPECT_DOUBLE_EQ(Calculated(*plain_.Get()), 0.5);  // the name matched: the record held stays
    EXPECT_DOUBLE_EQ(Calculated(*searching_.Get()), 0.8);
}

// The variant's search keeps the largest |deflection y| of the case sets since the last clear,
// against 0.02 m: 0.01 gives 0.5, then 0.03 in the same set 1.5; a new set clears it first.
TEST_F(VariantCalcHooks, SlotTwentyTwoSearchesWithTheChecksAndANewCaseSetClearsThem)
{
    Record().optionFlag = 1;
    EXPECT_EQ(Search(*searching_.Get(), 5, 0.01), 1);
    EXPECT_EQ(Cases().option, std::optional<LONG>{1});
    EXPECT_EQ(Ratio(*searching_.Get()), std::optional<double>{0.5});
    EXPECT_EQ(Search(*searching_.Get(), 5, -0.03), 0);
    EXPECT_EQ(Ratio(*searching_.Get()), std::optional<double>{1.5});
    EXPECT_EQ(Search(*searching_.Get(), 6, 0.01), 1);
    EXPECT_EQ(Ratio(*searching_.Get()), std::optional<double>{0.5});

    // Slot 23 scales the kept value: 0.01 * 2.0 = 0.02 passes, 0.01 * 2.5 = 0.025 does not.
    LONG out = -7;
    EXPECT_EQ(searching_->CheckDeflections(7.0, 2.0, &out), S_OK);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(searching_->CheckDeflections(1.0, 2.5, &out), S_OK);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(searching_->CheckDeflections(1.0, 1.0, nullptr), E_POINTER);

    // A value the host could not give leaves no ratio and passes nothing.
    EXPECT_EQ(Search(*searching_.Get(), 6, std::nullopt), 0);
    EXPECT_EQ(Ratio(*searching_.Get()), std::nullopt);
    EXPECT_EQ(searching_->CheckDeflections(1.0, 1.0, &out), S_OK);
    EXPECT_EQ(out, 0);
}

// The first module's course answers 1 in slot 22 without searching.
TEST_F(VariantCalcHooks, TheRecordsCourseDoesNotSearch)
{
    EXPECT_EQ(Search(*plain_.Get(), 5, 0.5), 1);
    EXPECT_EQ(Search(*plain_.Get(), 6, std::nullopt), 1);
}

// Own messages: a recorded point goes into the variant's list 2 (kind 2), a failed search raises
// its flag message (kind 2); the driver's lists are not walked. An index outside the messages
// present has no kind.
TEST_F(VariantCalcHooks, OwnMessagesAreWalkedWithTheKindOfEach)
{
    Calculated(*searching_.Get());
    ASSERT_EQ(searching_->UpdateMessages(1), S_OK);
    LONG count = -1;
    EXPECT_EQ(searching_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    Search(*searching_.Get(), 5, std::nullopt);
    EXPECT_EQ(searching_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 2);

    LONG kind = -1;
    for (LONG index : {1, 2}) {
        EXPECT_EQ(searching_->GetMessageKind(index, &kind), S_OK) << index;
        EXPECT_EQ(kind, 2) << index;
    }
    for (LONG index : {0, 3}) {
        EXPECT_EQ(searching_->GetMessageKind(index, &kind), E_FAIL) << index;
        EXPECT_EQ(kind, 0) << index;
    }

    // The same under the driver's lists: the variant's check raises no flag, so nothing is kept,
    // and without kinds every index is a note.
    Calculated(*plain_.Get());
    ASSERT_EQ(plain_->UpdateMessages(1), S_OK);
    EXPECT_EQ(plain_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(plain_->GetMessageKind(3, &kind), S_OK);
    EXPECT_EQ(kind, 1);
}

}  // namespace
