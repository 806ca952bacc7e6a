// steeluk's member results object as the host uses it: the status it reads, the four values, the
// deflection checks of the held definition (checks 0..3: deflection y, z, displacement x, y), the
// report template, the items and the two results pages it opens.
#include <array>
#include <cstdint>
#include <optional>

#include "common/codefw/testing/member_results_object_test.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/result_stream.h"
#include "modules/steeluk/tests/code_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/ui/window_api.h"

namespace steeluk_test {
namespace {

using platform::BStr;
using platform::ComPtr;
using steeluk::CODE_Result;

class SteelukMembRes
    : public codefwtest::MemberResultsObjectTest<CodeServiceTest, steeluk::CLSID_NormMembRes, CODE_Result,
                                                 &steeluk::WriteResultsRecord> {
protected:
    // A definition of the column with these switches and divisors (DispX, DispY, DeflY, DeflZ)
    // and this member length.
    ComPtr<IQDsnMembDef> DefinitionWith(std::array<LONG, 4> on, std::array<double, 4> limits, double length)
    {
        ComPtr<IQDsnMembDef> def = MakeDefinition();
        if (!def) return def;
        steeluk::MembDefRecord record = SavedRecord(def.Get());
        record.ServiceOn = on;
        record.ServiceLimit = limits;
        EXPECT_EQ(LoadRecord(def.Get(), record), S_OK);
        EXPECT_EQ(def->PutMemberLength(length), S_OK);
        return def;
    }
};

TEST_F(SteelukMembRes, StatusAsTheHostReadsItAndTheFourValues)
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
            r.SlendernessY = slendernessY;
            r.SlendernessZ = slendernessZ;
            r.Ratio = ratio;
            r.RatioLimit = ratioLimit;
            return LoadResults(r);
        });
}

// Check k takes textValue3..6 (deflection y, z, displacement x, y) against DeflY, DeflZ, DispX,
// DispY of the definition. With L = 6 m: check 0: 0.01 / (6/200) = 0.333333; check 1: -0.02 /
// (6/250) = -0.833333; check 2: 0.012 / (6/150) = 0.3; check 3: 0 gives 0.
TEST_F(SteelukMembRes, DeflectionChecksOfTheHeldDefinition)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    CODE_Result r;
    r.ResultText.textValue3 = 0.01;
    r.ResultText.textValue4 = -0.02;
    r.ResultText.textValue5 = 0.012;
    r.ResultText.text2 = "check B";
    ASSERT_EQ(LoadResults(r), S_OK);
    ComPtr<IQDsnMembDef> def = DefinitionWith({1, 0, 0, 1}, {150.0, 300.0, 200.0, 250.0}, 6.0);
    ASSERT_TRUE(def);
    ASSERT_EQ(res_->SetDefinition(def.Get()), S_OK);

    const LONG active[] = {0, 1, 1, 0};  // DeflY, DeflZ, DispX, DispY
    const double ratios[] = {0.01 / 0.03, -0.02 / 0.024, 0.3, 0.0};
    const char* texts[] = {"", "check B", "", ""};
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
}

// A nonzero deflection whose limit L/n cannot be formed is no ratio; a deflection of 0 is 0.
TEST_F(SteelukMembRes, DeflectionOverALimitThatCannotBeFormedFails)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    CODE_Result r;
    r.ResultText.textValue5 = 0.012;
    ASSERT_EQ(LoadResults(r), S_OK);
    EXPECT_FALSE(Ratio(2));  // no definition read yet: no member length
    EXPECT_EQ(Ratio(3), std::optional<double>{0.0});
    ComPtr<IQDsnMembDef> def = DefinitionWith({1, 1, 1, 1}, {0.0, 150.0, 200.0, 200.0}, 6.0);
    ASSERT_TRUE(def);
    ASSERT_EQ(res_->SetDefinition(def.Get()), S_OK);
    EXPECT_FALSE(Ratio(2));  // DispX limit 0
}

// The template bears the short name in every language; a language without its library fails;
// the results carry 134 items; kinds 0 and 1 open the ultimate and serviceability pages.
TEST_F(SteelukMembRes, ReportTemplateItemsAndDialogs)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    for (LONG language : {1, 0}) {
        ASSERT_EQ(res_->SetLanguage(language), S_OK);
        BStr name;
        EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
        EXPECT_EQ(name.ToUtf8(), "stuk.rtf");
    }
    // No library of language 2 is installed: the switch fails, and the next one loads again.
    EXPECT_EQ(res_->SetLanguage(2), E_FAIL);
    EXPECT_EQ(res_->SetLanguage(1), S_OK);
    LONG count = 0;
    EXPECT_EQ(res_->GetLineCount(&count), S_OK);
    EXPECT_EQ(count, 134);
    for (LONG kind : {0, 1}) {
        LONG window = 0;
        ASSERT_EQ(res_->ShowDialog(kind, 0, &window), S_OK) << kind;
        const HWND page(static_cast<std::uint32_t>(window));
        EXPECT_TRUE(IsWindow(page)) << kind;
        DestroyWindow(page);
    }
    for (LONG kind : {2, -1}) {
        LONG window = -1;
        EXPECT_EQ(res_->ShowDialog(kind, 0, &window), E_FAIL) << kind;
    }
    EXPECT_EQ(res_->ShowDialog(0, 0, nullptr), E_POINTER);
}

}  // namespace
}  // namespace steeluk_test
