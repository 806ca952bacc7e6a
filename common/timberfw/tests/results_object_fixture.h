// A calculation's results object as the host binds it: the module's results class registered in
// the process under the class the module names, the host's objects and unit service (four
// significant digits) bound, its pages opened through slot 28 and its lines read through its
// report keys. The module is attached to the executable's resources.
#pragma once

#include <string>

#include "common/timberfw/co_eu5_memb_res.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "host/objects/unit_service.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/ui/window_api.h"

namespace timberfwtest {

class ResultsObjectTest : public MembCalcObjectTest {
protected:
    explicit ResultsObjectTest(const CLSID& resultsClass) : resultsClass_(resultsClass) {}

    void SetUp() override
    {
        MembCalcObjectTest::SetUp();
        timberfw::TimberModule& module = timberfw::ThisModule();
        if (!module.Instance()) module.Attach(GetModuleHandle(nullptr));
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(platform::CreateHostClassFactory<timberfw::CoEu5MembRes>(factory.Out()), S_OK);
        ASSERT_EQ(CoRegisterClassObject(resultsClass_, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                        &cookie_),
                  S_OK);
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(units_);
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
    }
    void TearDown() override
    {
        results_.Reset();
        CoRevokeClassObject(cookie_);
        MembCalcObjectTest::TearDown();
    }

    // The results of the last calculation, bound to the host's objects as the host binds them.
    void BindResults()
    {
        results_.Reset();
        ASSERT_EQ(calc_->CreateResults(results_.Out()), S_OK);
        ASSERT_EQ(results_->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(results_->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(results_->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(results_->BindForces(objects_.forces.Get()), S_OK);
        ASSERT_EQ(results_->SetUnitService(units_.Get()), S_OK);
    }

    // The window of the page of a kind (0 short results, 1 displacements); null when none.
    HWND ShowPage(LONG kind)
    {
        LONG window = 0;
        EXPECT_EQ(results_->ShowDialog(kind, 0, &window), S_OK);
        return platform::ui::HwndFromParam(static_cast<ULONG>(window));
    }

    // The main report's line of a value key.
    std::string ReportLine(const char* key)
    {
        platform::BStr name(key);
        platform::BStr first;
        platform::BStr second;
        LONG handled = 0;
        EXPECT_EQ(results_->GetReportValue(name.Get(), first.Out(), second.Out(), &handled), S_OK);
        EXPECT_EQ(handled, 1) << key;
        return first.ToUtf8();
    }

    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<IQDsnMembRes> results_;

private:
    CLSID resultsClass_;
    DWORD cookie_ = 0;
};

}  // namespace timberfwtest
