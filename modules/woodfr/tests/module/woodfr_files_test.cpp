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
        if (calc) EXPECT_EQ(calc->CreateResults(results.Out()), S_OK);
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
