// woodpol's results object opening its results dialogs as the host asks for them (slot 28):
// kind 0 the ultimate page, kind 1 the serviceability page, each a window of its own under the
// host's parent that lives until it is closed, its values in the host's units; a kind of no
// dialog fails.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_object_test.h"
#include "host/objects/unit_service.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window_api.h"

namespace woodpol_test {
namespace {

class PnMembResDialogs
    : public codefwtest::MemberResultsObjectTest<PnServiceTest, woodpol::CLSID_NormMembRes, woodpol::CODE_Result,
                                                 &woodpol::WriteResultsRecord> {};

TEST_F(PnMembResDialogs, KindsZeroAndOneOpenTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    woodpol::CODE_Result r;
    r.MessagesRecorded = 1;
    r.Km = 0.7;
    ASSERT_EQ(LoadResults(r), S_OK);
    const auto units = host::CreateHostObject<host::UnitService>();
    ASSERT_TRUE(units);
    ASSERT_EQ(res_->SetUnitService(units.Get()), S_OK);
    const char* captions[] = {"Ultimate limit states", "Serviceability limit states"};
    for (LONG kind : {0, 1}) {
        LONG window = 0;
        ASSERT_EQ(res_->ShowDialog(kind, 0, &window), S_OK) << kind;
        const HWND page(static_cast<std::uint32_t>(window));
        ASSERT_TRUE(IsWindow(page)) << kind;
        const DialogDriver d(page);
        EXPECT_EQ(d.Caption(), captions[kind]);
        if (kind == 0) {
            EXPECT_EQ(d.Text(2312), "k m = 0.7");
        }
        DestroyWindow(page);
        platform::ui::PumpMessages();
        EXPECT_FALSE(IsWindow(page)) << kind;
    }
    LONG window = -1;
    EXPECT_EQ(res_->ShowDialog(-1, 0, &window), E_FAIL);
    EXPECT_EQ(res_->ShowDialog(0, 0, nullptr), E_POINTER);
}

// Kind 2 runs the detailed-check dialog modally with the detailed mode on (the report template is
// the detailed report's meanwhile); slot 13 says the object has it.
TEST_F(PnMembResDialogs, KindTwoRunsTheDetailedCheckDialog)
{
    ASSERT_NO_FATAL_FAILURE(MakeResults());
    LONG has = 0;
    EXPECT_EQ(res_->HasDetails(&has), S_OK);
    EXPECT_EQ(has, 1);
    std::string during;
    const ScriptedDialogs user({[&](const DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Detailed checks - PN-B-03150");
        EXPECT_FALSE(d.Enabled(2341));
        BSTR name = nullptr;
        EXPECT_EQ(res_->GetReportTemplate(&name), S_OK);
        during = name ? platform::BstrToUtf8(name) : "";
        SysFreeString(name);
        EXPECT_TRUE(d.Press(2338));
    }});
    LONG window = 5;
    EXPECT_EQ(res_->ShowDialog(2, 0, &window), S_OK);
    EXPECT_EQ(window, 0);
    EXPECT_EQ(user.Shown(), 1u);
    EXPECT_EQ(during, "woodpol_dr.rtf");
    BSTR after = nullptr;
    if (SUCCEEDED(res_->GetReportTemplate(&after))) {
        EXPECT_NE(platform::BstrToUtf8(after), "woodpol_dr.rtf");
    }
    SysFreeString(after);
    EXPECT_EQ(res_->ShowDialog(2, 0, nullptr), E_POINTER);
}

}  // namespace
}  // namespace woodpol_test
