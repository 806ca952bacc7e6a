// Results of one checked member over the reference host: its unit service (system 1: mm, kN,
// kNm, MPa), forces and material at one point, and a language library in which string n reads
// "S<n>", so that a text shows which string it came from.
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
#include "host/objects/forces_data.h"
#include "host/objects/host_object.h"
#include "host/objects/member_data.h"
#include "host/objects/unit_service.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp_test {

struct Forces {
    double N = 0.0;  // positive in compression
    double My = 0.0;
    double Mz = 0.0;
    double Qy = 0.0;
    double Qz = 0.0;
};

// One line case: a record filled by hand and the line it must give.
struct LineCase {
    const char* name;
    void (*fill)(steeljp::CODE_Result&);
    const char* expected;
};

class ResultsLinesTest : public ::testing::Test {
protected:
    using LineOp = void (steeljp::RES_Results::*)(std::string&);

    // Each case on a fresh record.
    void Check(LineOp op, const std::vector<LineCase>& cases)
    {
        for (const LineCase& c : cases) {
            Rec().Reset();
            c.fill(Rec());
            EXPECT_EQ(Line(op), c.expected) << c.name;
        }
    }

    void SetUp() override
    {
        dir_ = codefwtest::TestScratchDir("steeljp_lines");
        std::filesystem::create_directories(dir_);
        site_ = host::CreateHostObject<host::ClientSite>();
        units_ = host::CreateHostObject<host::UnitService>();
        forces_ = host::CreateHostObject<host::ForcesData>();
        material_ = host::CreateHostObject<host::MemberData>();
        ASSERT_TRUE(site_ && units_ && forces_ && material_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(dir_.string() + "/");
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        results.SetContext(&context_);
        results.SetUnitService(units_.Get());
        SetForces({});
        results.SetPointData(forces_.Get());
        results.SetMaterial(material_.Get());
        LoadLanguage();
    }

    void TearDown() override
    {
        context_.FreeLibrary();
        std::filesystem::remove_all(dir_);
    }

    // Strings 21000..21799 as "S<n>", with overrides.
    void LoadLanguage(const std::map<int, std::string>& overrides = {})
    {
        codefwtest::WriteNumberedStrings(dir_ / "steeljp_001.dll", overrides);
        context_.FreeLibrary();
        context_.SetResourceNames("steeljp", "steeljp", 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    void UnloadLanguage() { context_.FreeLibrary(); }

    void SetForces(const Forces& f, const std::string& materialName = "SN400B")
    {
        auto model = std::make_shared<host::MemberModel>();
        host::PointValues point;
        point.forces.axial = f.N;
        point.forces.momentY = f.My;
        point.forces.momentZ = f.Mz;
        point.forces.shearY = f.Qy;
        point.forces.shearZ = f.Qz;
        model->points.push_back(point);
        model->material.name = materialName;
        forces_->SetModel(model);
        material_->SetModel(model);
    }

    steeljp::CODE_Result& Rec() { return results.GetResultRecord(); }
    steeljp::MembDefRecord& Def() { return results.GetMembDef(); }

    std::string Line(LineOp op)
    {
        std::string line = "stale";
        (results.*op)(line);
        return line;
    }

    steeljp::RES_Results results;

private:
    std::filesystem::path dir_;
    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<host::ForcesData> forces_;
    platform::ComPtr<host::MemberData> material_;
};

}  // namespace steeljp_test
