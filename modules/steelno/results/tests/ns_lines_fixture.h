// steelno's results of one point over the reference host: its unit service (system 1: mm, kN,
// kNm, MPa), the forces and material of the point, and a language library in which string n
// reads "S<n>", so that a text shows which string it came from. A test fills the record and the
// definition by hand.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/numbered_language.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "modules/steelno/results/res_results.h"

namespace steelno_test {

// One case: the record and definition filled by hand, the axial force at the point and the text
// it must give.
struct LineCase {
    const char* name;
    void (*fill)(steelno::CODE_Result&, steelno::MembDefRecord&);
    const char* expected;
    double N = 0.0;  // positive in compression
};

inline void NoFill(steelno::CODE_Result&, steelno::MembDefRecord&) {}

inline constexpr double kLinesCompression = 300000.0;  // 300 kN

// A compressed beam-column in class 1 bent about y: Ncd 1200 kN, Nkd,z 1200 kN, Mpl,d,y 160 kNm.
inline void LinesColumn(steelno::CODE_Result& r, steelno::MembDefRecord&)
{
    r.SectionClass = 1;
    r.ForceCase = 5;
    r.NcD = 1.2e6;
    r.NtD = 1.5e6;
    r.NkdZ = 1.2e6;
    r.MplDY = 160000.0;
    r.LambdaY = 85.5;
}

// LinesLateral buckling asked for, the upper flange compressed, LT length 3.5 m, C1 1.132.
inline void LinesLateral(steelno::CODE_Result& r, steelno::MembDefRecord& d)
{
    d.params.LaterBuck = 1;
    r.CompressedFlange = 1;
    r.LengthLT = 3.5;
    r.C1 = 1.132;
}

inline void LinesNotCheckable(steelno::CODE_Result& r, steelno::MembDefRecord& d)
{
    LinesColumn(r, d);
    r.Status = steelno::kStatusNotCheckable;
    r.SetNotCheckableReason(21724);
}

class NsLinesTest : public ::testing::Test {
protected:
    using LineOp = void (steelno::RES_Results::*)(std::string&);

    void SetUp() override
    {
        dir_ = codefwtest::TestScratchDir("steelno_lines");
        std::filesystem::create_directories(dir_);
        model_->points.resize(1);
        model_->material.name = "S355";
        objects_ = host::CreateMemberHostObjects(model_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(dir_.string() + "/");
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        results.SetContext(&context_);
        results.SetUnitService(units_.Get());
        results.SetPointData(objects_.forces.Get());
        results.SetSection(objects_.section.Get());
        results.SetMaterial(objects_.member.Get());
        LoadLanguage();
    }

    void TearDown() override
    {
        results.ReleaseHostData();
        results.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Strings 1..999 as "S<n>", the not-checkable line and its reasons, with overrides.
    void LoadLanguage(std::map<int, std::string> overrides = {})
    {
        overrides.try_emplace(21700, "Not checkable: %s");
        overrides.try_emplace(21724, "S21724");
        codefwtest::WriteNumberedStrings(dir_ / "stno_001.dll", overrides, 1, 1000);
        context_.FreeLibrary();
        context_.SetResourceNames("stno", "stno", 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    host::ForceValues& Forces() { return model_->points[0].forces; }
    steelno::CODE_Result& Rec() { return results.GetResultRecord(); }
    steelno::MembDefRecord& Def() { return results.GetMembDef(); }

    std::string Line(LineOp op)
    {
        std::string line = "stale";
        (results.*op)(line);
        return line;
    }

    // A fresh record and definition with the case's axial force and filling.
    void Prepare(const LineCase& c)
    {
        Rec() = steelno::CODE_Result{};
        Def() = steelno::MembDefRecord{};
        Forces() = {};
        Forces().axial = c.N;
        c.fill(Rec(), Def());
    }

    void Check(LineOp op, const std::vector<LineCase>& cases)
    {
        for (const LineCase& c : cases) {
            Prepare(c);
            EXPECT_EQ(Line(op), c.expected) << c.name;
        }
    }

    steelno::RES_Results results;

private:
    std::filesystem::path dir_;
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
};

}  // namespace steelno_test
