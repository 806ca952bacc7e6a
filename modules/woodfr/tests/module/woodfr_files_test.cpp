// What woodfr's module answers of its own through its real file: its language libraries are
// "woodfr_%.3d.dll", its main report is "woodfr.rtf", and its member definitions list its keys, the load level and no distance of
// the load.
#include <algorithm>
#include <string>
#include <vector>

#include "common/modulecore/testing/code_object_contract.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "platform/com/bstr.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/woodeu/tests/eu5_builds.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/gdi.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window_api.h"

namespace {

class WoodfrFiles : public moduletest::CodeObjectTest<eu5_test::Woodfr> {
protected:
    IQDsnCodeService* Service()
    {
        site_->SetLanguageDirectory(test_paths::BinDir());
        EXPECT_EQ(code_->SetHost(site_.Get()), S_OK);
        EXPECT_EQ(code_->CreateCodeService(service_.Out()), S_OK);
        return service_.Get();
    }
    // The results object of a new calculation of the service.
    platform::ComPtr<IQDsnMembRes> NewResults()
    {
        platform::ComPtr<IQDsnMembCalc> calc;
        EXPECT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
        platform::ComPtr<IQDsnMembRes> results;
        if (calc) {
            EXPECT_EQ(calc->CreateResults(results.Out()), S_OK);
        }
        return results;
    }
    void TearDown() override
    {
        service_.Reset();
        code_.Reset();
        CodeObjectTest::TearDown();
    }
    platform::ComPtr<IQDsnCodeService> service_;
};

// Language 1 is woodfr_001.dll beside the module; there is no woodfr_007.dll.
TEST_F(WoodfrFiles, TheResultsLoadWoodfrsLanguageLibrary)
{
    ASSERT_TRUE(Service());
    const platform::ComPtr<IQDsnMembRes> results = NewResults();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->SetLanguage(1), S_OK);
    EXPECT_EQ(results->SetLanguage(7), E_FAIL);
}

// Outside the detailed checks' dialog the report is the main report, woodfr's own template.
TEST_F(WoodfrFiles, TheResultsReportThroughWoodfrsTemplate)
{
    ASSERT_TRUE(Service());
    const platform::ComPtr<IQDsnMembRes> results = NewResults();
    ASSERT_TRUE(results);
    platform::BStr name;
    ASSERT_EQ(results->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "woodfr.rtf");
}

// The displacement page of a member without deflection checks, opened as the host opens it (slot
// 28, kind 1): the two sketches from woodfr's own resources, every mark hidden, both families not
// analysed.
TEST_F(WoodfrFiles, TheDisplacementPageShowsWoodfrsSketches)
{
    ASSERT_TRUE(Service());
    const platform::ComPtr<IQDsnMembRes> results = NewResults();
    ASSERT_TRUE(results);
    ASSERT_EQ(results->SetLanguage(1), S_OK);
    LONG answer = 0;
    ASSERT_EQ(results->ShowDialog(1, 0, &answer), S_OK);
    const HWND page = platform::ui::HwndFromParam(static_cast<ULONG>(answer));
    ASSERT_TRUE(IsWindow(page));
    const platform::ui::driver::DialogDriver items(page);
    for (const auto& [control, bitmap] : {std::pair{2047, 1003}, std::pair{2049, 1004}}) {
        const auto shown = HBITMAP(static_cast<std::uint32_t>(SendMessage(items.Item(control), STM_GETIMAGE, IMAGE_BITMAP, 0)));
        const auto resource = platform::ui::BitmapResource(shown);
        ASSERT_TRUE(resource) << control;
        EXPECT_EQ(resource->id, bitmap);
    }
    for (int mark : {2065, 2066, 2073, 2308, 2067, 2068}) EXPECT_FALSE(IsWindowVisible(items.Item(mark))) << mark;
    EXPECT_NE(platform::ui::driver::Text(items.Item(2063)), "");
    EXPECT_NE(platform::ui::driver::Text(items.Item(2062)), "");
    DestroyWindow(page);
}

TEST_F(WoodfrFiles, ADefinitionListsTheLoadLevelAndNoDistance)
{
    ASSERT_TRUE(Service());
    platform::ComPtr<IQDsnMembDef> definition;
    ASSERT_EQ(service_->CreateMemberDefinition(2, definition.Out()), S_OK);
    auto names = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(definition->GetParamNames(names.Get()), S_OK);
    const std::vector<std::string> listed = hostexchange::ContentsOf(names.Get()).strings;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "LoadLevel"), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "DistXY"), 0);
    EXPECT_EQ(listed.size(), 47u);  // 46 keys, LEffectZ listed twice
}

}  // namespace

namespace {

// The module's own file holds the pictures of its detailed-checks pages: woodeu's three and
// woodfr's four (the spread cases of compression perpendicular to the grain, rectangular openings).
TEST_F(WoodfrFiles, ThePagesPicturesAreInTheModulesFile)
{
    ASSERT_TRUE(Service());
    const HINSTANCE module = GetModuleHandle("woodfr.dll");
    ASSERT_NE(module, nullptr);
    for (const int id : {11175, 11176, 11177, 11178, 11179, 11180, 11181}) {
        const HBITMAP picture = LoadBitmap(module, MAKEINTRESOURCE(id));
        EXPECT_NE(picture, nullptr) << id;
        if (picture) DeleteObject(picture);
    }
}

}  // namespace
