// The variant module's objects answer from its own tables, not the first module's (steeljp):
// its message lists, its buckling types from adjoining members and its fixed slot answers.
#include <gtest/gtest.h>

#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/axis_adjoining_cases.h"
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

class VariantModule : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
    }
    variantmodule::VariantRecord& Record()
    {
        return codefw::RecordAs<variantmodule::VariantRecord>(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record());
    }

    ComPtr<IQDsnMembDef> def_;
};

const codefw::DefinitionRecord& RecordOf(const ComPtr<IQDsnMembDef>& def)
{
    return static_cast<codefw::CoNormMembDef*>(def.Get())->Record();
}

// One keyed value put or got through the definition object, as the host does it.
HRESULT PutKey(IQDsnMembDef& def, const char* name, const ComPtr<host::DataStream>& value)
{
    return def.ParamByName(platform::BStr(name).Get(), 1, value.Get());
}

// The long a get wrote; -99999 when the get failed or wrote none.
LONG GetKey(IQDsnMembDef& def, const char* name)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    if (FAILED(def.ParamByName(platform::BStr(name).Get(), 0, stream.Get()))) return moduletest::kNoLong;
    return moduletest::FirstLong(*stream.Get());
}

// The three lists by flag bit and string; steeljp has fourteen, bits 0x2 to 0x8000, strings from 21214.
TEST(VariantModuleTables, ItsThreeMessageListsAreItsOwn)
{
    const auto& messages = codefw::ThisModuleDefinition().messages;
    ASSERT_EQ(messages.lists.size(), 3u);
    const struct {
        LONG bit;
        UINT string;
    } own[] = {{0x1, 31001}, {0x8, 31002}, {0x10000, 31003}};
    constexpr LONG kSteeljpBits = 0xFFF6;  // 0x2, 0x4 and 0x10 to 0x8000
    for (size_t i = 0; i < messages.lists.size(); ++i) {
        EXPECT_EQ(messages.lists[i].flagBit, own[i].bit) << i;
        EXPECT_EQ(messages.lists[i].stringId, own[i].string) << i;
        EXPECT_EQ(messages.lists[i].flagBit & kSteeljpBits, 0) << i;
        EXPECT_FALSE(messages.lists[i].stringId >= 21214 && messages.lists[i].stringId <= 21595) << i;
    }
    EXPECT_EQ(messages.walk.fallback, modulecore::kNoMessageList);
}

// Buckling types 4 to 8 and 12 take the adjoining members on both axes; steeljp's 9 and 13 do not.
TEST_F(VariantModule, ItsAdjoiningTypesAreItsOwn)
{
    constexpr codefwtest::AxisAdjoiningCase cases[] = {{3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 1},
                                                        {8, 1}, {9, 0}, {11, 0}, {12, 1}, {13, 0}};
    codefwtest::ExpectAxesTakeAdjoining(*def_.Get(), Record(), cases);
    EXPECT_EQ(codefw::ThisModuleDefinition().adjoining.fromModel, 12);
}

// Each slot where the variant differs from steeljp: the variant's answer and steeljp's.
TEST_F(VariantModule, ItsSlotAnswersAreItsOwn)
{
    double first = 0.0, second = 0.0;
    EXPECT_EQ(def_->GetDefaultPointPositions(&first, &second), S_OK);
    EXPECT_EQ(first, 0.25);  // steeljp 1/3
    EXPECT_EQ(second, 0.75);  // steeljp 2/3

    // No pipe flag in the record: a put keeps nothing and the answer stays 0 (steeljp keeps it).
    const std::unique_ptr<codefw::DefinitionRecord> before =
        static_cast<codefw::CoNormMembDef*>(def_.Get())->Record().Clone();
    LONG option2 = -1;
    EXPECT_EQ(def_->PutOption2(1), S_OK);
    EXPECT_EQ(def_->GetOption2(&option2), S_OK);
    EXPECT_EQ(option2, 0);
    EXPECT_TRUE(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record().Equals(*before));

    for (LONG flange : {3, 4}) {
        LONG applies = -1;
        EXPECT_EQ(def_->GetAxisApplies(flange, &applies), S_OK);
        EXPECT_EQ(applies, 0) << flange;  // steeljp 1
    }

    ComPtr<IQDsnClient> code;
    ASSERT_EQ(platform::ComObject<codefw::CoNormCode>::Create(nullptr, code.Out()), S_OK);
    LONG special = -1;
    EXPECT_EQ(code->GetSpecialFlag(&special), S_OK);
    EXPECT_EQ(special, 1);  // steeljp 0
}

// The slots the variant shares with steeljp still come from its table.
TEST_F(VariantModule, ItsSharedAnswersComeFromItsTable)
{
    LONG value = -1;
    EXPECT_EQ(def_->GetMaterialKind(&value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(def_->GetSupportsLoadLevel(0, &value), S_OK);
    EXPECT_EQ(value, 1);
    ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc.Out()), S_OK);
    EXPECT_EQ(calc->CanReport(&value), S_OK);
    EXPECT_EQ(value, 1);
}

// Saved through the host's stream and loaded into a fresh object: the same record, with the
// keyed changes kept (host 16 is type 9, which goes back to the host as 15).
TEST_F(VariantModule, ASavedDefinitionReloadsIntoAFreshObject)
{
    ASSERT_EQ(PutKey(*def_.Get(), "SuppCondY", moduletest::StreamWithLong(16)), S_OK);
    auto factor = host::CreateHostObject<host::DataStream>();
    factor->WriteDouble(1.15);
    ASSERT_EQ(PutKey(*def_.Get(), "gammaM1", factor), S_OK);
    auto saved = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->Save(saved.Get()), S_OK);

    ComPtr<IQDsnMembDef> fresh;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, fresh.Out()), S_OK);
    ASSERT_FALSE(RecordOf(fresh).Equals(RecordOf(def_)));
    ASSERT_EQ(fresh->Load(saved.Get()), S_OK);
    EXPECT_TRUE(RecordOf(fresh).Equals(RecordOf(def_)));
    const auto& loaded = codefw::RecordAs<variantmodule::VariantRecord>(RecordOf(fresh));
    EXPECT_EQ(loaded.suppCondY, 9);
    EXPECT_EQ(loaded.gammaM1, 1.15);
    EXPECT_EQ(GetKey(*fresh.Get(), "SuppCondY"), 15);
}

// Keys by name answer from the variant's key table and codes, in order on one definition.
TEST_F(VariantModule, KeysAnswerFromItsOwnTable)
{
    auto names = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->GetParamNames(names.Get()), S_OK);
    EXPECT_EQ(moduletest::ListedKeyNames(*names.Get()),
              (std::vector<std::string>{"Anetto", "Thermique", "CoefY", "CoefZ", "SuppCondY", "SuppCondZ",
                                        "LaterBuck", "LoadLevel", "LoadLevelValue", "LoadY", "LoadZ", "LowFlange",
                                        "LowFlangeCoef", "UppFlange", "UppFlangeCoef", "gammaM1", "gammaM2"}));

    // The host value put and the host value got back. A value of the key's vocabulary without a
    // row is the key's fallback code.
    const struct {
        const char* key;
        LONG put;
        LONG got;
    } cases[] = {
        {"SuppCondY", 16, 15},  // type 9
        {"SuppCondY", 23, 31},  // type 1000, no host equivalent
        {"LaterBuck", 2, 0},    // code 1
        {"LaterBuck", 3, 3},    // code 0
        {"LoadY", 8, 0},        // code 1
        {"LowFlange", 1, 5},    // code 3
        {"LoadLevel", 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PutKey(*def_.Get(), c.key, moduletest::StreamWithLong(c.put)), S_OK) << c.key << " " << c.put;
        EXPECT_EQ(GetKey(*def_.Get(), c.key), c.got) << c.key << " " << c.put;
    }

    // A value outside the key's vocabulary is refused and changes nothing.
    const std::unique_ptr<codefw::DefinitionRecord> kept = RecordOf(def_).Clone();
    const struct {
        const char* key;
        LONG put;
    } refused[] = {{"SuppCondY", 32}, {"LaterBuck", 7}, {"LoadLevel", 5}};
    for (const auto& c : refused) {
        EXPECT_EQ(PutKey(*def_.Get(), c.key, moduletest::StreamWithLong(c.put)), E_INVALIDARG) << c.key << " " << c.put;
        EXPECT_TRUE(RecordOf(def_).Equals(*kept)) << c.key << " " << c.put;
    }

    // steeljp's pipe flag is a known key the variant does not keep: a put stores nothing, a get
    // writes nothing. A name outside the table fails both ways.
    const std::unique_ptr<codefw::DefinitionRecord> before = RecordOf(def_).Clone();
    EXPECT_EQ(PutKey(*def_.Get(), "IsPipe", moduletest::StreamWithLong(1)), S_OK);
    EXPECT_TRUE(RecordOf(def_).Equals(*before));
    auto pipe = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(def_->ParamByName(platform::BStr("IsPipe").Get(), 0, pipe.Get()), S_OK);
    for (LONG channel : {STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES, STREAM_CHANNEL_STRINGS}) {
        LONG count = -1;
        pipe->GetCount(channel, &count);
        EXPECT_EQ(count, 0) << channel;
    }
    EXPECT_EQ(PutKey(*def_.Get(), "NoSuchKey", moduletest::StreamWithLong(1)), E_FAIL);
    EXPECT_EQ(GetKey(*def_.Get(), "NoSuchKey"), -99999);
}

}  // namespace
