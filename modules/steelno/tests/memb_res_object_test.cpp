// steelno's member results object as the host uses it: the status it reads, the four values, the
// deflection checks of the held definition (checks 0..3 against the limits of subjects 3, 4, 1
// and 2), save and load through host streams, the report template and the dialog kinds.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "common/codefw/code_module.h"
#include "common/codefw/deflection_ratio.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/testing/member_results_object_test.h"
#include "common/modulecore/tests/stream_channels.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/calc/result_stream.h"
#include "modules/steelno/tests/code_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/ui/window_api.h"

namespace steelno_test {
namespace {

using platform::BStr;
using platform::ComPtr;
using steelno::CODE_Result;

class SteelnoMembRes
    : public codefwtest::MemberResultsObjectTest<CodeServiceTest, steelno::CLSID_NormMembRes, CODE_Result,
                                                 &steelno::WriteResultsRecord> {
protected:
    // A definition of the column with these deflection switches and divisors (subjects 1..4) and
    // this member length.
    ComPtr<IQDsnMembDef> DefinitionWith(std::array<LONG, 4> on, std::array<double, 4> limits, double length)
    {
        ComPtr<IQDsnMembDef> def = MakeDefinition();
        if (!def) return def;
        steelno::MembDefRecord record = SavedRecord(def.Get());
        record.DeflCheck = on;
        record.DeflLimit = limits;
        EXPECT_EQ(LoadRecord(def.Get(), record), S_OK);
        EXPECT_EQ(def->PutMemberLength(length), S_OK);
        return def;
    }
};

// Deflections u1..u4 (Reserved11..14) and their texts.
CODE_Result DeflectedRecord()
{
    CODE_Result r;
    r.Status = 1;
    r.Reserved11 = 0.01;
    r.Reserved12 = -0.02;
    r.Reserved13 = 0.03;
    r.Reserved14 = 0.0;
    r.Text1 = "check A";
    r.Text2 = "check B";
    r.Text3 = "check C";
    r.Text4 = "check D";
    return r;
}

TEST_F(SteelnoMembRes, StatusAsTheHostReadsItAndTheFourValues)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    codefwtest::ExpectStatusesAndValues(
        res_.Get(),
        [&](LONG status) {
            CODE_Result r;
            r.Status = status;
            return LoadResults(r);
        },
        [&](double slendernessY, double slendernessZ, double ratio, double ratioLimit) {
            CODE_Result r;
            r.SlendernessYOut = slendernessY;
            r.SlendernessZOut = slendernessZ;
            r.Ratio = ratio;
            r.RatioLimit = ratioLimit;
            return LoadResults(r);
        });
}

// Check k pairs with subject 3, 4, 1, 2 for its switch and divisor; its text is Text(k+1).
// With L = 6 m: check 0 u1 = 0.01 / (6/200) = 0.333333; check 1 u2 = -0.02 / (6/250) = -0.833333;
// check 2 u3 = 0.03 / (6/150) = 0.75; check 3 u4 = 0 gives 0.
TEST_F(SteelnoMembRes, DeflectionChecksOfTheHeldDefinition)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    ASSERT_EQ(LoadResults(DeflectedRecord()), S_OK);
    ComPtr<IQDsnMembDef> def = DefinitionWith({1, 0, 0, 1}, {150.0, 300.0, 200.0, 250.0}, 6.0);
    ASSERT_TRUE(def);
    ASSERT_EQ(res_->SetDefinition(def.Get()), S_OK);

    const LONG active[] = {0, 1, 1, 0};  // DeflCheck3, 4, 1, 2
    const double ratios[] = {0.01 / 0.03, -0.02 / 0.024, 0.75, 0.0};
    const char* texts[] = {"check A", "check B", "check C", "check D"};
    for (LONG check = 0; check < 4; ++check) {
        LONG on = 99;
        EXPECT_EQ(res_->GetCheckActive(check, &on), S_OK);
        EXPECT_EQ(on, active[check]) << check;
        const std::optional<double> ratio = Ratio(check);
        ASSERT_TRUE(ratio) << check;
        EXPECT_NEAR(*ratio, ratios[check], 1e-12) << check;
        BStr text;
        EXPECT_EQ(res_->GetCheckText(check, text.Out()), S_OK);
        EXPECT_EQ(text.ToUtf8(), texts[check]);
    }

    for (LONG check : {-1, 4}) {
        LONG on = 99;
        EXPECT_EQ(res_->GetCheckActive(check, &on), E_FAIL);
        EXPECT_EQ(on, 0);
        EXPECT_FALSE(Ratio(check));
        BSTR text = nullptr;
        EXPECT_EQ(res_->GetCheckText(check, &text), E_FAIL);
        EXPECT_EQ(text, nullptr);
    }
    EXPECT_EQ(res_->GetCheckActive(0, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetCheckRatio(0, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetCheckText(0, nullptr), E_POINTER);
}

// The ratios are made for the member length of the definition read last: 0.03 / (6/150) = 0.75,
// then 0.03 / (4/150) = 1.125.
TEST_F(SteelnoMembRes, RatiosUseTheLengthOfTheDefinitionReadLast)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    ASSERT_EQ(LoadResults(DeflectedRecord()), S_OK);
    for (const auto& [length, expected] : {std::pair{6.0, 0.75}, std::pair{4.0, 1.125}}) {
        ComPtr<IQDsnMembDef> def = DefinitionWith({1, 1, 1, 1}, {150.0, 150.0, 200.0, 200.0}, length);
        ASSERT_TRUE(def);
        ASSERT_EQ(res_->SetDefinition(def.Get()), S_OK);
        const std::optional<double> ratio = Ratio(2);
        ASSERT_TRUE(ratio);
        EXPECT_NEAR(*ratio, expected, 1e-12) << length;
        IQDsnMembDef* held = nullptr;
        EXPECT_EQ(res_->GetDefinition(&held), S_OK);
        EXPECT_EQ(held, def.Get());
    }
}

// A deflection whose limit L/n cannot be formed is no ratio, never one that reads as satisfied;
// a deflection of 0 is ratio 0 all the same. The calculation object's largest ratio fails alike.
TEST_F(SteelnoMembRes, DeflectionOverALimitThatCannotBeFormedFails)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    ASSERT_EQ(LoadResults(DeflectedRecord()), S_OK);
    // No definition read yet: no member length.
    EXPECT_FALSE(Ratio(2));
    EXPECT_EQ(Ratio(3), std::optional<double>{0.0});

    ComPtr<IQDsnMembDef> def = DefinitionWith({1, 1, 1, 1}, {0.0, 150.0, 200.0, 200.0}, 6.0);
    ASSERT_TRUE(def);
    ASSERT_EQ(res_->SetDefinition(def.Get()), S_OK);
    EXPECT_FALSE(Ratio(2));  // DeflLimit1 = 0
    ASSERT_TRUE(Ratio(0));   // 0.01 / (6/200)
    EXPECT_NEAR(*Ratio(0), 1.0 / 3.0, 1e-12);

    const codefw::DeflectionSlots* slots = codefw::ThisModuleDefinition().driver.deflections;
    ASSERT_NE(slots, nullptr);
    const std::array<LONG, 4> on{1, 0, 0, 0};
    std::array<double, 4> limits{150.0, 150.0, 200.0, 200.0};
    const codefw::ConstRecordParts parts{.limitOn = codefw::EntriesOf(on),
                                         .limitValue = codefw::EntriesOf(std::as_const(limits))};
    const codefw::DeflectionValues values{0.0, 0.0, 0.03, 0.0};
    EXPECT_NEAR(codefw::MaxDeflectionRatio(6.0, values, parts, *slots).value_or(-1.0), 0.75, 1e-12);
    EXPECT_FALSE(codefw::MaxDeflectionRatio(0.0, values, parts, *slots));
    limits[0] = 0.0;
    EXPECT_FALSE(codefw::MaxDeflectionRatio(6.0, values, parts, *slots));
}

// A failed load keeps the record loaded before; a save into a stream that holds other data
// writes the record alone, and it loads back whole.
TEST_F(SteelnoMembRes, SaveIntoAUsedStreamAndLoadKeepOnlyWholeRecords)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    CODE_Result r = DeflectedRecord();
    r.Ratio = 0.625;
    ASSERT_EQ(LoadResults(r), S_OK);
    auto empty = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(res_->Load(empty.Get()), E_FAIL);
    double ratio = -1.0;
    EXPECT_EQ(res_->GetResultValue(2, &ratio), S_OK);
    EXPECT_EQ(ratio, 0.625);

    // A record cut short after its longs (status -1) is not taken in part.
    CODE_Result stopped;
    stopped.Status = -1;
    auto whole = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(steelno::WriteResultsRecord(stopped, whole.Get()), 1);
    auto cut = hostexchange::StreamWith({hostexchange::ContentsOf(whole.Get()).longs, {}, {}});
    EXPECT_EQ(res_->Load(cut.Get()), E_FAIL);
    LONG status = 99;
    EXPECT_EQ(res_->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(res_->GetResultValue(2, &ratio), S_OK);
    EXPECT_EQ(ratio, 0.625);

    auto used = hostexchange::StreamWith({{7, 8, 9}, {1.5, 2.5}, {"stale"}});
    ASSERT_EQ(res_->Save(used.Get()), S_OK);
    auto fresh = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(res_->Save(fresh.Get()), S_OK);
    const hostexchange::Channels a = hostexchange::ContentsOf(used.Get());
    const hostexchange::Channels b = hostexchange::ContentsOf(fresh.Get());
    EXPECT_EQ(a.longs, b.longs);
    EXPECT_EQ(hostexchange::Bits(a.doubles), hostexchange::Bits(b.doubles));
    EXPECT_EQ(a.strings, b.strings);

    ComPtr<IQDsnMembRes> other;
    ASSERT_EQ(CoCreateInstance(steelno::CLSID_NormMembRes, nullptr, CLSCTX_INPROC_SERVER, IQDsnMembRes::iid,
                               other.OutVoid()),
              S_OK);
    ASSERT_EQ(other->Load(used.Get()), S_OK);
    EXPECT_EQ(other->GetResultValue(2, &ratio), S_OK);
    EXPECT_EQ(ratio, 0.625);
    BStr text;
    EXPECT_EQ(other->GetCheckText(3, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "check D");
    EXPECT_EQ(res_->Save(nullptr), E_FAIL);
    EXPECT_EQ(res_->Load(nullptr), E_FAIL);
}

// The template is named from the module once its language is set; the ultimate (kind 0) and
// serviceability (kind 1) pages open, other kinds open nothing.
TEST_F(SteelnoMembRes, ReportTemplateAndDialogKinds)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    ASSERT_EQ(res_->SetLanguage(1), S_OK);
    BStr name;
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "stno.rtf");
    for (LONG kind : {0, 1}) {
        LONG window = 0;
        ASSERT_EQ(res_->ShowDialog(kind, 0, &window), S_OK) << kind;
        const HWND page(static_cast<std::uint32_t>(window));
        EXPECT_TRUE(IsWindow(page)) << kind;
        DestroyWindow(page);
    }
    LONG window = -1;
    for (LONG kind : {2, -1}) {
        window = -1;
        EXPECT_EQ(res_->ShowDialog(kind, 0, &window), E_FAIL) << kind;
    }
    EXPECT_EQ(res_->ShowDialog(0, 0, nullptr), E_POINTER);
}

}  // namespace
}  // namespace steelno_test
