// The ultimate results dialog over a checked member: the steeljp module file is loaded for its
// pictures, the language library is the one installed beside it, and the results container
// holds the record of a check run over sample members with the reference host's unit service
// (system 1: mm, kN, kNm, MPa), forces and material.
#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm.h"
#include "host/objects/client_site.h"
#include "host/objects/forces_data.h"
#include "host/objects/host_object.h"
#include "host/objects/member_data.h"
#include "host/objects/unit_service.h"
#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/results/mres_results.h"
#include "modules/steeljp/results/resdlg_ultimate_dlg.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {

struct PointForces {
    double N = 0.0;  // positive in compression
    double My = 0.0;
};

class ResultsDialogTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        site_ = host::CreateHostObject<host::ClientSite>();
        units_ = host::CreateHostObject<host::UnitService>();
        forces_ = host::CreateHostObject<host::ForcesData>();
        material_ = host::CreateHostObject<host::MemberData>();
        ASSERT_TRUE(site_ && units_ && forces_ && material_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(test_paths::BinDir());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        results_ = std::make_unique<steeljp::MRES_Results>();
        results_->SetContext(&context_);
        results_->SetUnitService(units_.Get());
        results_->BindForces(forces_.Get());
        results_->BindMember(material_.Get());
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        for (HWND window : opened_) {
            if (IsWindow(window)) DestroyWindow(window);
        }
        ExpectNoWindowsLeft(windowsBefore_);
        results_.reset();
        context_.FreeLibrary();
        ModuleTest::TearDown();
    }

    // Runs the check over the sample member and gives the container its record, definition
    // and forces.
    void Check(steeljp::testing::FakeCheckAccessors& a, const PointForces& f, int status)
    {
        steeljp::CODE_Calc calc(a);
        ASSERT_EQ(calc.CheckMember(), status);
        results_->Lines().GetResultRecord() = calc.Result();
        results_->Lines().GetMembDef() = a.def;
        results_->Lines().SetMemberLength(a.memberLength);
        SetForces(f);
    }

    // H-400×200×8×13 beam-column, N = 200 kN, My = 40 kN·m (worked by hand in the whole-check
    // tests): it passes, with buckling about both axes and lateral buckling checked.
    void CheckBeamColumn()
    {
        steeljp::testing::FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Values({{0, 200e3}, {2, 40e3}});
        Check(a, PointForces{200e3, 40e3}, 1);
    }

    // The same section under tension N = -1000 kN: no buckling, no lateral buckling.
    void CheckTension()
    {
        steeljp::testing::FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.netAreaFactor = 0.85;
        a.Value(0, -1000e3);
        Check(a, PointForces{-1000e3}, 1);
    }

    HWND Open(HWND parent = HWND())
    {
        const HWND window = results_->ShowResultsDialog(parent);
        if (window) opened_.push_back(window);
        platform::ui::PumpMessages();
        return window;
    }

    static steeljp::RESDLG_UltimateDlg* DialogOf(HWND window)
    {
        return dynamic_cast<steeljp::RESDLG_UltimateDlg*>(CWnd::FromHandlePermanent(window));
    }

    static moduleui::MIcm* PictureOf(HWND dialog, int id) { return PictureControl(GetDlgItem(dialog, id)); }

    // The resource ids of a picture control's one item, normal then selected; empty when the
    // control shows no picture.
    static std::vector<int> PictureIds(HWND dialog, int id) { return ShownPictureIds(GetDlgItem(dialog, id)); }

    static SIZE ClientSize(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        return SIZE{client.right - client.left, client.bottom - client.top};
    }

    void SetForces(const PointForces& f)
    {
        auto model = std::make_shared<host::MemberModel>();
        host::PointValues point;
        point.forces.axial = f.N;
        point.forces.momentY = f.My;
        model->points.push_back(point);
        model->material.name = "SN400B";
        forces_->SetModel(model);
        material_->SetModel(model);
    }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<host::ForcesData> forces_;
    platform::ComPtr<host::MemberData> material_;
    std::unique_ptr<steeljp::MRES_Results> results_;
    std::vector<HWND> opened_;
    std::size_t windowsBefore_ = 0;
};

// A line whose numbers agree with the hand values to 1e-5 relative and whose words are the same.
inline ::testing::AssertionResult SameLine(const std::string& actual, const std::string& expected)
{
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[+-]?[0-9]+)?)");
    const auto skeleton = [](const std::string& text, std::vector<double>& numbers) {
        std::string out;
        auto last = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
            out.append(last, text.cbegin() + it->position());
            out += '#';
            numbers.push_back(std::strtod(it->str().c_str(), nullptr));
            last = text.cbegin() + it->position() + it->length();
        }
        out.append(last, text.cend());
        return out;
    };
    std::vector<double> a, e;
    if (skeleton(actual, a) != skeleton(expected, e) || a.size() != e.size())
        return ::testing::AssertionFailure() << "\"" << actual << "\" is not \"" << expected << "\"";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - e[i]) > 1e-5 * std::fabs(e[i]))
            return ::testing::AssertionFailure() << "\"" << actual << "\": " << a[i] << " is not " << e[i];
    return ::testing::AssertionSuccess();
}

}  // namespace steeljp_test
