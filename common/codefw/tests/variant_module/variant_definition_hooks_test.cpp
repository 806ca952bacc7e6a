// The definition object's hooks on the variant's tables: the flanges' second table by LaterBuck,
// the module's own factors on save, slots 44 and 57 by the axes' factors and types.
#include <gtest/gtest.h>

#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/module_record.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/modulecore/testing/key_docs.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;
using variantmodule::VariantRecord;

constexpr double kTyped = 9.0;

class VariantDefinitionHooks : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
    }
    VariantRecord& Record()
    {
        return codefw::RecordAs<VariantRecord>(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record());
    }
    // A keyed put marks the definition changed, as the host's edits do; then the save.
    void PutKeyAndSave(const char* key, LONG hostValue)
    {
        ASSERT_EQ(def_->ParamByName(platform::BStr(key).Get(), 1, moduletest::StreamWithLong(hostValue).Get()), S_OK);
        auto stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(def_->Save(stream.Get()), S_OK);
    }

    ComPtr<IQDsnMembDef> def_;
};

// Lateral-torsional buckling checked (LaterBuck 1, host code 0): the flanges' factors come from
// the second table (2.5, 1.5, the user's 2, the points' 3, 0.75), whose choice 3 takes the
// flange's point list; unchecked (LaterBuck 0, host code 3): the first table as before, without a
// list (1.0) and with its points choice 5. A marker keeps the typed factor.
TEST_F(VariantDefinitionHooks, FlangesChooseFromTheTableOfLaterBuck)
{
    const struct {
        LONG laterBuckHost;
        SHORT upper, lower;
        double upperFactor, lowerFactor;
        LONG lowerPoints;  // slot 28 of list 4: two of three pairs when the choice takes them
    } cases[] = {
        {0, 1, 0, 1.5, 2.5, 0},           {0, 2, 3, kTyped, kTyped, 2}, {0, 4, 7, 0.75, 1.0, 0},
        {3, 1, 0, 1.0, 1.0, 0},           {3, 2, 3, 1.0, 1.0, 0},       {3, 0, 5, 1.0, 1.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LaterBuck host " << c.laterBuckHost << " flanges " << c.upper << "/"
                                          << c.lower);
        VariantRecord& r = Record();
        r.uppFlange = c.upper;
        r.lowFlange = c.lower;
        r.uppFlangeCoef = r.lowFlangeCoef = kTyped;
        r.points[3] = {{0.25, 1.0}, {0.5, 1.0}, {-1.0, 1.0}};
        PutKeyAndSave("LaterBuck", c.laterBuckHost);
        EXPECT_EQ(Record().uppFlangeCoef, c.upperFactor);
        EXPECT_EQ(Record().lowFlangeCoef, c.lowerFactor);
        LONG count = -1;
        EXPECT_EQ(def_->GetPointCount(4, &count), S_OK);
        EXPECT_EQ(count, c.lowerPoints);
    }
}

// The module's own factors follow the framework's: the load level's value from its made-up list
// (0.5, 1.0, 1.5, the user's 3, 2.0; 1.0 beyond it), the user's level keeping the value typed. An
// unchanged definition saves as it stands.
TEST_F(VariantDefinitionHooks, TheModulesFactorsAreSetOnSave)
{
    const struct {
        LONG level;
        double value;
    } cases[] = {{0, 0.5}, {2, 1.5}, {3, kTyped}, {4, 2.0}};
    for (const auto& c : cases) {
        Record().loadLevelValue = kTyped;
        PutKeyAndSave("LoadLevel", c.level);
        EXPECT_EQ(Record().loadLevelValue, c.value) << c.level;
    }
    Record().loadLevel = 0;
    Record().loadLevelValue = kTyped;
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->Save(stream.Get()), S_OK);
    EXPECT_EQ(Record().loadLevelValue, kTyped);
}

// Slot 44: 1 for an axis whose factor is given, 0 for the marker -1.0 (which 2 is z, any other
// y). Slot 57: the first out 20, then the kinds of y's and z's types (4: 21, 5: 22); a type
// without a row leaves its out.
TEST_F(VariantDefinitionHooks, SlotsFortyFourAndFiftySevenDescribeTheAxes)
{
    Record().coefY = -1.0;
    Record().coefZ = -1.0000001;
    const struct {
        LONG which;
        LONG given;
    } axes[] = {{1, 0}, {0, 0}, {3, 0}, {2, 1}};
    for (const auto& a : axes) {
        LONG given = -1;
        EXPECT_EQ(def_->Reserved44(a.which, &given), S_OK);
        EXPECT_EQ(given, a.given) << a.which;
    }
    EXPECT_EQ(def_->Reserved44(1, nullptr), E_POINTER);

    const struct {
        SHORT typeY, typeZ;
        LONG second, third;
    } types[] = {{4, 5, 21, 22}, {5, 9, 22, -7}, {11, 4, -7, 21}};
    for (const auto& t : types) {
        Record().suppCondY = t.typeY;
        Record().suppCondZ = t.typeZ;
        LONG first = -7, second = -7, third = -7;
        EXPECT_EQ(def_->Reserved57(&first, &second, &third), S_OK);
        EXPECT_EQ(first, 20);
        EXPECT_EQ(second, t.second) << t.typeY;
        EXPECT_EQ(third, t.third) << t.typeZ;
    }
    LONG out = 0;
    EXPECT_EQ(def_->Reserved57(&out, &out, nullptr), E_POINTER);
}

}  // namespace
