// steelru's results of one point over the reference host: its unit service (system 1: mm, kN,
// kNm, MPa), the forces and material of the point, and a language library in which string n
// reads "S<n>", so that a text shows which string it came from. A test fills the record by hand.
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
#include "modules/steelru/results/res_results.h"

namespace steelru_test {

// One case: a record filled by hand, the axial force at the point and the text it must give.
struct LineCase {
    const char* name;
    void (*fill)(steelru::CODE_Result&);
    const char* expected;
    double N = 0.0;  // positive in compression
};

class SnipLinesTest : public ::testing::Test {
protected:
    using LineOp = void (steelru::RES_Results::*)(std::string&);

    void SetUp() override
    {
        dir_ = codefwtest::TestScratchDir("steelru_lines");
        std::filesystem::create_directories(dir_);
        model_->points.resize(1);
        model_->material.name = "C245";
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

    // Strings 21000..21799 as "S<n>", with overrides.
    void LoadLanguage(const std::map<int, std::string>& overrides = {})
    {
        codefwtest::WriteNumberedStrings(dir_ / "stlr_001.dll", overrides);
        context_.FreeLibrary();
        context_.SetResourceNames("stlr", "steelru", 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    host::ForceValues& Forces() { return model_->points[0].forces; }
    steelru::CODE_Result& Rec() { return results.GetResultRecord(); }
    steelru::MembDefRecord& Def() { return results.GetMembDef(); }

    std::string Line(LineOp op)
    {
        std::string line = "stale";
        (results.*op)(line);
        return line;
    }

    // Each case on a fresh record, with its axial force.
    void Check(LineOp op, const std::vector<LineCase>& cases)
    {
        for (const LineCase& c : cases) {
            Rec().Reset();
            Forces().axial = c.N;
            c.fill(Rec());
            EXPECT_EQ(Line(op), c.expected) << c.name;
        }
    }

    steelru::RES_Results results;

private:
    std::filesystem::path dir_;
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
};

}  // namespace steelru_test
