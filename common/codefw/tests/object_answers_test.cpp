// The definition, calculation and code objects give the module's fixed answers: here the test
// module's made-up table, not a module's.
#include <gtest/gtest.h>

#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;

// Adds nothing of its own; the derived class gives these tests their suite name and the exchange
// fixture's setup.
class ObjectAnswersTest : public hostexchange::HostExchangeTest {};

TEST_F(ObjectAnswersTest, TheDefinitionObjectAnswersTheTable)
{
    ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def.Out()), S_OK);
    // The downcast holds because the object was created as this very class just above. The record
    // belongs to the object, so the reference is good only while def holds it.
    auto& record = static_cast<codefw::CoNormMembDef*>(def.Get())->Record();
    codefw::RecordAs<variantmodule::VariantRecord>(record).loadY = 3;  // not the default load, which the table does not ask
    // Cloned after loadY is set, so a later difference could come only from the calls on the
    // object.
    const std::unique_ptr<codefw::DefinitionRecord> before = record.Clone();
    // Starts at a value the table does not give, so the 0 expected first must have been written.
    LONG l = -9;
    double a = 0.0, b = 0.0;
    EXPECT_EQ(def->GetNonDefaultLoad(&l), S_OK);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(def->GetDefaultPointPositions(&a, &b), S_OK);
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(b, -0.5);
    // The put is accepted with S_OK, but the 5 goes nowhere: the getter still answers the table's
    // 0.
    EXPECT_EQ(def->PutOption2(5), S_OK);
    EXPECT_TRUE(record.Equals(*before));  // kept out of the record
    EXPECT_EQ(def->GetOption2(&l), S_OK);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(def->Reserved44(0, &l), S_OK);
    EXPECT_EQ(l, 3);
    EXPECT_EQ(def->GetMaterialKind(&l), S_OK);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(def->GetSupportsLoadLevel(0, &l), S_OK);
    EXPECT_EQ(l, 0);
    // Both flanges get the same pair of answers, 0 for the axis and 1 for adjoining, and a failure
    // prints the flange.
    for (LONG flange : {3, 4}) {
        EXPECT_EQ(def->GetAxisApplies(flange, &l), S_OK);
        EXPECT_EQ(l, 0) << flange;
        EXPECT_EQ(def->GetUsesAdjoining(flange, &l), S_OK);
        EXPECT_EQ(l, 1) << flange;
    }
}

TEST_F(ObjectAnswersTest, CalculationAndCodeObjectsAnswerTheTable)
{
    ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc.Out()), S_OK);
    LONG can = 0;
    EXPECT_EQ(calc->CanReport(&can), S_OK);
    EXPECT_EQ(can, 2);
    // Made without the calculation object or any record set up, so the flag cannot come from them.
    ComPtr<IQDsnClient> code;
    ASSERT_EQ(platform::ComObject<codefw::CoNormCode>::Create(nullptr, code.Out()), S_OK);
    LONG flag = 0;
    EXPECT_EQ(code->GetSpecialFlag(&flag), S_OK);
    EXPECT_EQ(flag, 1);
}

}  // namespace
