// The framework's definition object over the variant module's record: four lengths of its own,
// its deflection entries, and its own stream layout.
#include <gtest/gtest.h>

#include <vector>

#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/tests/memb_def_test_support.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using membdeftest::ContentsOf;
using membdeftest::StreamWith;
using platform::ComPtr;

class VariantDefinitionObjectTest : public hostexchange::HostExchangeTest {
protected:
    static ComPtr<IQDsnMembDef> Make()
    {
        ComPtr<IQDsnMembDef> def;
        EXPECT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def.Out()), S_OK);
        return def;
    }
};

TEST_F(VariantDefinitionObjectTest, FlangesKeepTheirOwnLengthsThroughTheStream)
{
    ComPtr<IQDsnMembDef> def = Make();
    ASSERT_TRUE(def);
    EXPECT_EQ(def->PutLengthFactor(3, -0.5), S_OK);
    EXPECT_EQ(def->PutLengthFactor(4, 3.0), S_OK);
    EXPECT_EQ(def->PutFlangeFlag(3, 1), S_OK);
    EXPECT_EQ(def->PutFlangeValue(4, 400.0), S_OK);

    auto stream = StreamWith({});
    ASSERT_EQ(def->Save(stream.Get()), S_OK);
    const membdeftest::Channels saved = ContentsOf(stream.Get());
    // Lengths y, z (defaults -1), the flanges, then the limits with flange 2's 400.
    ASSERT_GE(saved.doubles.size(), 8u);
    EXPECT_EQ(std::vector<double>(saved.doubles.begin(), saved.doubles.begin() + 8),
              (std::vector<double>{-1.0, -1.0, -0.5, 3.0, 150.0, 150.0, 200.0, 400.0}));
    // Mark, version 2, the four checks, the last integer, then the marker.
    ASSERT_GE(saved.longs.size(), 8u);
    EXPECT_EQ(std::vector<LONG>(saved.longs.begin(), saved.longs.begin() + 8),
              (std::vector<LONG>{static_cast<LONG>(0x80000000), 2, 0, 0, 1, 0, 0, 1919191}));

    ComPtr<IQDsnMembDef> loaded = Make();
    ASSERT_EQ(loaded->Load(stream.Get()), S_OK);
    double value = 0.0;
    LONG on = 0;
    EXPECT_EQ(loaded->GetLengthFactor(3, &value), S_OK);
    EXPECT_EQ(value, -0.5);
    EXPECT_EQ(loaded->GetLengthFactor(4, &value), S_OK);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(loaded->GetFlangeFlag(3, &on), S_OK);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(loaded->GetFlangeValue(4, &value), S_OK);
    EXPECT_EQ(value, 400.0);
}

// A module whose deflection checks are all reached by the slots has none of its own by name: the
// definition's IDeflectionLimits answers E_NOTIMPL from every slot.
TEST_F(VariantDefinitionObjectTest, NoDeflectionLimitsOfItsOwn)
{
    ComPtr<IQDsnMembDef> def = Make();
    ComPtr<IDeflectionLimits> own;
    ASSERT_EQ(def.As(own), S_OK);
    const platform::BStr name("finalYZ");
    LONG on = 0;
    double n = 0.0;
    EXPECT_EQ(own->GetLimitNames(StreamWith({}).Get()), E_NOTIMPL);
    EXPECT_EQ(own->PutLimitFlag(name.Get(), 1), E_NOTIMPL);
    EXPECT_EQ(own->GetLimitFlag(name.Get(), &on), E_NOTIMPL);
    EXPECT_EQ(own->PutLimitValue(name.Get(), 250.0), E_NOTIMPL);
    EXPECT_EQ(own->GetLimitValue(name.Get(), &n), E_NOTIMPL);
}

}  // namespace
