/*
 * Checks how values and unit names are turned into text and back through a host unit service, here
 * a fake that records what it is asked. A kind is first mapped to a host code, the service then
 * gives the factor for that code, and the scaled value goes to its Format; parsing divides by the
 * factor instead. TestUnits records the failure hooks, so the tests can tell a reported failure
 * from a kind that is merely unknown. The last tests cover texts kept between calls.
 */
#include "common/modulecore/unit_basic.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/text/text.h"

namespace {

// A unit service whose factors and failures the test sets; formats with "%g".
class FakeUnits : public platform::ComClass<HostUnitService> {
public:
    // Keyed by host code, not by kind; a code without an entry has the factor 1.0.
    std::map<LONG, double> factors;
    bool failFactor = false, failFormat = false, failName = false;
    // Holds the codes of factor and name requests in one list, in the order of the calls. Format
    // adds nothing here.
    std::vector<LONG> codesAsked;
    std::vector<double> valuesFormatted;

    HRESULT Init(LONG) override { return S_OK; }
    HRESULT GetUnitMode(LONG*) override { return E_NOTIMPL; }
    HRESULT GetFactor(LONG code, double* factor) override
    {
        // Recorded before the failure check, so a request that fails still counts as asked.
        codesAsked.push_back(code);
        if (failFactor) return E_FAIL;
        *factor = factors.count(code) ? factors[code] : 1.0;
        return S_OK;
    }
    HRESULT GetName(LONG code, BSTR* name) override
    {
        codesAsked.push_back(code);
        if (failName) return E_FAIL;
        *name = platform::AllocBstr("u" + std::to_string(code));
        return S_OK;
    }
    HRESULT Format(LONG, double value, BSTR* text) override
    {
        // The value arrives already scaled, so this list shows the result of the scaling before
        // "%g" rounds it.
        valuesFormatted.push_back(value);
        if (failFormat) return E_FAIL;
        *text = platform::AllocBstr(platform::text::Format("%g", value));
        return S_OK;
    }
};

// Supplies the service and notes the kind passed to each failure hook; the mapping and scaling
// under test are those of the base class.
class TestUnits : public modulecore::UNIT_Proper {
public:
    explicit TestUnits(HostUnitService* service, const modulecore::UnitKinds& kinds = modulecore::kUnitKinds)
        : UNIT_Proper(kinds), service_(service)
    {
    }
    void OnValueFailure(int kind) override { valueFailures.push_back(kind); }
    void OnNameFailure(int kind) override { nameFailures.push_back(kind); }
    HostUnitService* GetUnitService() override { return service_; }
    std::vector<int> valueFailures, nameFailures;

private:
    // Not owned: the fixture's units_ keeps the service alive, and null stands for having no
    // service.
    HostUnitService* service_;
};

class UnitBasicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(platform::ComObject<FakeUnits>::Create(nullptr, units_.Out()), S_OK);
        // Borrowed from units_, which holds the reference; the cast is valid because Create was
        // asked for a FakeUnits one line above.
        fake_ = static_cast<FakeUnits*>(units_.Get());
    }
    platform::ComPtr<HostUnitService> units_;
    FakeUnits* fake_ = nullptr;
};

TEST(UnitCodes, KindsMapToHostCodesWithSixAndSevenSwapped)
{
    // The index is the kind: 0 goes to 10, 6 to 7 and 7 to 6, and the others keep their number.
    // Kinds on either side of the table give -1.
    const LONG expected[] = {10, 1, 2, 3, 4, 5, 7, 6, 8, 9};
    for (int kind = 0; kind <= 9; ++kind) EXPECT_EQ(modulecore::HostUnitCode(kind), expected[kind]) << kind;
    EXPECT_EQ(modulecore::HostUnitCode(-1), -1);
    EXPECT_EQ(modulecore::HostUnitCode(10), -1);
}

TEST_F(UnitBasicTest, FormatAsksTheSwappedCodeAndScalesByTheFactor)
{
    fake_->factors[7] = 1000.0;
    TestUnits units(units_.Get());
    EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025), "2.5");
    // A single request: formatting needs the factor but never asks for the unit's name.
    EXPECT_EQ(fake_->codesAsked, std::vector<LONG>{7});
}

// 1e308 m is beyond what a double holds in mm: nothing is shown and the host formats nothing.
TEST_F(UnitBasicTest, AValueBeyondTheDisplayUnitShowsNothing)
{
    fake_->factors[1] = 1000.0;
    TestUnits units(units_.Get());
    // 1e308 * 1000 overflows to infinity, so the value is dropped after the factor is known and
    // before Format is called.
    EXPECT_EQ(units.FormatValueWithUnit(1, 1e308), "");
    EXPECT_EQ(units.FormatValueWithUnit(1, -1e308), "");
    EXPECT_TRUE(fake_->valuesFormatted.empty());
}

TEST_F(UnitBasicTest, ExponentRaisesTheFactor)
{
    fake_->factors[2] = 100.0;
    TestUnits units(units_.Get());
    units.FormatValueWithUnit(2, 3.0, 2.0);
    ASSERT_EQ(fake_->valuesFormatted.size(), 1u);
    EXPECT_DOUBLE_EQ(fake_->valuesFormatted[0], 30000.0);  // 3 * 100^2
}

TEST_F(UnitBasicTest, KindOutsideTheTableAsksNothing)
{
    TestUnits units(units_.Get());
    EXPECT_EQ(units.UnitName(10), "");
    EXPECT_EQ(units.FormatValueWithUnit(-1, 1.0), "");
    EXPECT_EQ(units.ParseValueWithUnit(10, "5"), 0.0);
    EXPECT_TRUE(fake_->codesAsked.empty());
    // An unknown kind is no failure: the answers are empty or 0.0, and neither hook runs.
    EXPECT_TRUE(units.valueFailures.empty());
    EXPECT_TRUE(units.nameFailures.empty());
}

TEST(UnitBasicNoService, EverythingIsEmptyWithoutHooks)
{
    TestUnits units(nullptr);
    EXPECT_EQ(units.FormatValueWithUnit(1, 1.0), "");
    EXPECT_EQ(units.UnitName(1), "");
    EXPECT_EQ(units.ParseValueWithUnit(1, "3"), 0.0);
    EXPECT_TRUE(units.valueFailures.empty());
}

// The older formatter runs the value-failure hook without a unit service too; a kind outside the
// table is still no failure, and names and parsing are the current ones.
TEST(UnitBasicNoService, TheOlderFormatterReportsAValueWithoutService)
{
    TestUnits units(nullptr, modulecore::kUnitKindsOlderFormatter);
    EXPECT_EQ(units.FormatValueWithUnit(7, 1.0), "");
    EXPECT_EQ(units.FormatValueWithUnit(10, 1.0), "");
    EXPECT_EQ(units.UnitName(1), "");
    EXPECT_EQ(units.ParseValueWithUnit(1, "3"), 0.0);
    // Only the format call with kind 7 reports. Kind 10 is outside this table, and parsing without
    // a service stays silent here too.
    EXPECT_EQ(units.valueFailures, std::vector<int>{7});
    EXPECT_TRUE(units.nameFailures.empty());
}

TEST_F(UnitBasicTest, TheOlderFormatterFormatsAsTheCurrentOne)
{
    TestUnits older(units_.Get(), modulecore::kUnitKindsOlderFormatter);
    TestUnits current(units_.Get());
    for (int kind = 0; kind < 10; ++kind)
        EXPECT_EQ(older.FormatValueWithUnit(kind, 2.5), current.FormatValueWithUnit(kind, 2.5)) << kind;
    EXPECT_TRUE(older.valueFailures.empty());
}

TEST_F(UnitBasicTest, ServiceFailuresCallTheMatchingHook)
{
    TestUnits units(units_.Get());
    fake_->failFactor = true;
    EXPECT_EQ(units.FormatValueWithUnit(9, 1.0), "");
    EXPECT_EQ(units.ParseValueWithUnit(5, "2"), 0.0);
    // The factor has to succeed again, or the next call would stop there and never reach the
    // failing Format.
    fake_->failFactor = false;
    fake_->failFormat = true;
    EXPECT_EQ(units.FormatValueWithUnit(8, 1.0), "");
    fake_->failName = true;
    EXPECT_EQ(units.UnitName(3), "");
    // The hooks get the caller's kind, in the order of the calls, whether the factor or the
    // formatting failed.
    EXPECT_EQ(units.valueFailures, (std::vector<int>{9, 5, 8}));
    EXPECT_EQ(units.nameFailures, std::vector<int>{3});
}

TEST_F(UnitBasicTest, ParseReadsTheLeadingNumberAndDividesByTheFactor)
{
    fake_->factors[1] = 1000.0;
    TestUnits units(units_.Get());
    // Leading blanks and the text after the number are passed over: 12.5 / 1000 = 0.0125. Text
    // without a number gives 0.0.
    EXPECT_DOUBLE_EQ(units.ParseValueWithUnit(1, "  12.5 mm"), 0.0125);
    EXPECT_DOUBLE_EQ(units.ParseValueWithUnit(1, "abc"), 0.0);
}

TEST_F(UnitBasicTest, ParseWithAZeroOrNonFiniteFactorFailsToZero)
{
    TestUnits units(units_.Get());
    // Dividing by these would give infinity, zero or NaN; each is reported as a failure of the
    // kind instead.
    for (double factor : {0.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        fake_->factors[9] = factor;
        EXPECT_EQ(units.ParseValueWithUnit(9, "100"), 0.0) << factor;
    }
    EXPECT_EQ(units.valueFailures, (std::vector<int>{9, 9, 9}));
}

TEST_F(UnitBasicTest, NameComesFromTheHostCode)
{
    TestUnits units(units_.Get());
    EXPECT_EQ(units.UnitName(7), "u6");
    EXPECT_EQ(units.UnitName(0), "u10");
}

// Kind 10 of the table that has one: kind 7 (host code 6) per kind 5 (host code 5).
class QuotientKindTest : public UnitBasicTest {
protected:
    void SetUp() override
    {
        // Must come first, as it creates the service that fake_ points to.
        UnitBasicTest::SetUp();
        fake_->factors[6] = 0.001;  // kN per N
        fake_->factors[5] = 0.01;   // hm per m: not 1, so that the quotient shows
    }
};

TEST_F(QuotientKindTest, NameIsNumeratorSlashDenominator)
{
    TestUnits units(units_.Get(), modulecore::kUnitKindsWithForcePerLength);
    EXPECT_EQ(units.UnitName(10), "u6/u5");
    EXPECT_EQ(fake_->codesAsked, (std::vector<LONG>{6, 5}));
    fake_->failName = true;
    // The slash stays when both names fail, and the name hook gets the two part kinds, 7 and 5,
    // not 10.
    EXPECT_EQ(units.UnitName(10), "/");
    EXPECT_EQ(units.nameFailures, (std::vector<int>{7, 5}));
}

// 2000 N/m is 2 kN/m, and 0.2 kN/hm with the factors above: 2000 * 0.001 / 0.01.
TEST_F(QuotientKindTest, ValuesScaleByTheQuotientOfTheFactorsBothWays)
{
    TestUnits units(units_.Get(), modulecore::kUnitKindsWithForcePerLength);
    EXPECT_EQ(units.FormatValueWithUnit(10, 2000.0), "200");
    // The way back divides by the same quotient: 200 / (0.001 / 0.01) = 2000. Each direction asks
    // for both factors, the numerator's first.
    EXPECT_DOUBLE_EQ(units.ParseValueWithUnit(10, "200"), 2000.0);
    EXPECT_EQ(fake_->codesAsked, (std::vector<LONG>{6, 5, 6, 5}));
}

TEST_F(QuotientKindTest, AFailedOrZeroFactorFailsTheKindItself)
{
    TestUnits units(units_.Get(), modulecore::kUnitKindsWithForcePerLength);
    fake_->factors[5] = 0.0;
    EXPECT_EQ(units.FormatValueWithUnit(10, 1.0), "");
    EXPECT_EQ(units.ParseValueWithUnit(10, "1"), 0.0);
    fake_->factors[5] = 1.0;
    fake_->failFactor = true;
    EXPECT_EQ(units.ParseValueWithUnit(10, "1"), 0.0);
    // For values the hook gets the quotient kind 10, not the part whose factor was zero or failed;
    // names report their parts.
    EXPECT_EQ(units.valueFailures, (std::vector<int>{10, 10, 10}));
    EXPECT_TRUE(fake_->valuesFormatted.empty());
}

TEST_F(QuotientKindTest, TheTableKindsStayAsTheyWereAndKind11IsNone)
{
    TestUnits units(units_.Get(), modulecore::kUnitKindsWithForcePerLength);
    EXPECT_EQ(units.UnitName(7), "u6");
    EXPECT_EQ(units.UnitName(0), "u10");
    EXPECT_EQ(units.UnitName(11), "");
    EXPECT_EQ(units.FormatValueWithUnit(11, 1.0), "");
    // Only the two known kinds reached the host, with codes 6 and 10; kind 11 is turned away
    // before any request.
    EXPECT_EQ(fake_->codesAsked, (std::vector<LONG>{6, 10}));
}

// An object that keeps its texts asks the host once for each value (by kind, exact value and
// exponent) and each unit name: 0.0025 N at 1000 per unit is "2.5", squared 2500.
TEST_F(UnitBasicTest, KeptTextsAskTheHostOncePerValueAndName)
{
    fake_->factors[7] = 1000.0;
    TestUnits units(units_.Get());
    units.KeepUnitTexts();
    // The second round must be answered from the kept texts alone, so the lists below hold the
    // requests of one round. Sign and exponent are part of what tells values apart.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025), "2.5");
        EXPECT_EQ(units.FormatValueWithUnit(6, -0.0025), "-2.5");
        EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025, 2.0), "2500");
        EXPECT_EQ(units.UnitName(6), "u7");
    }
    EXPECT_EQ(fake_->valuesFormatted, (std::vector<double>{2.5, -2.5, 2500.0}));
    EXPECT_EQ(fake_->codesAsked, (std::vector<LONG>{7, 7, 7, 7}));  // three factors, one name
}

// Another unit system: what was kept is forgotten and asked again.
TEST_F(UnitBasicTest, ForgottenTextsAreMadeAgain)
{
    fake_->factors[7] = 1000.0;
    TestUnits units(units_.Get());
    units.KeepUnitTexts();
    EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025), "2.5");
    fake_->factors[7] = 1.0;
    // Still the old text although the factor has changed: kept texts do not notice a new unit
    // system, so ForgetUnitTexts has to be called after such a change.
    EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025), "2.5");
    units.ForgetUnitTexts();
    EXPECT_EQ(units.FormatValueWithUnit(6, 0.0025), "0.0025");
}

// A failure is not kept: the next call asks the host again and reports again if it fails.
TEST_F(QuotientKindTest, AFailedTextIsNotKept)
{
    TestUnits units(units_.Get(), modulecore::kUnitKindsWithForcePerLength);
    units.KeepUnitTexts();
    fake_->failFormat = true;
    fake_->failName = true;
    EXPECT_EQ(units.FormatValueWithUnit(9, 1.0), "");
    EXPECT_EQ(units.FormatValueWithUnit(9, 1.0), "");
    // Had this "/" been kept, the last line of the test would get it again instead of "u6/u5".
    EXPECT_EQ(units.UnitName(10), "/");
    EXPECT_EQ(units.valueFailures, (std::vector<int>{9, 9}));
    EXPECT_EQ(units.nameFailures, (std::vector<int>{7, 5}));
    fake_->failFormat = false;
    fake_->failName = false;
    EXPECT_EQ(units.FormatValueWithUnit(9, 1.0), "1");
    EXPECT_EQ(units.UnitName(10), "u6/u5");
}

}  // namespace
