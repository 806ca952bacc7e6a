// A module's results of one point over the reference host: its unit service (system 1: mm, kN,
// kNm, MPa), the forces and material of the point, and a language library in which string n
// reads "S<n>", so that a text shows which string it came from. The module's fixture names its
// library and material and writes the strings it needs.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/numbered_language.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"

namespace codefwtest {

// The module's language library (file <shortName>_001.dll) and the material of the point.
struct LinesLibrary {
    const char* scratch;
    const char* material;
    const char* shortName;
    const char* reportName;
};

template <class Results>
class NumberedLinesTest : public ::testing::Test {
protected:
    using LineOp = void (Results::*)(std::string&);

    explicit NumberedLinesTest(const LinesLibrary& library) : library_(library) {}

    void SetUp() override
    {
        dir_ = TestScratchDir(library_.scratch);
        std::filesystem::create_directories(dir_);
        model_->points.resize(1);
        model_->material.name = library_.material;
        objects_ = host::CreateMemberHostObjects(model_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(dir_.string() + "/");
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        results.SetContext(&context_);
        results.SetUnitService(units_.Get());
        results.SetPointData(objects_.forces.Get());
        results.SetSection(objects_.section.Get());
        results.SetMaterial(objects_.member.Get());
    }

    void TearDown() override
    {
        results.ReleaseHostData();
        results.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Strings first..end-1 as "S<n>", with overrides, loaded as the module's library.
    void LoadNumberedStrings(const std::map<int, std::string>& overrides, int first, int end)
    {
        const std::string shortName = library_.shortName;
        WriteNumberedStrings(dir_ / (shortName + "_001.dll"), overrides, first, end);
        context_.FreeLibrary();
        context_.SetResourceNames(shortName, library_.reportName, 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    host::ForceValues& Forces() { return model_->points[0].forces; }
    auto& Rec() { return results.GetResultRecord(); }
    auto& Def() { return results.GetMembDef(); }

    std::string Line(LineOp op)
    {
        std::string line = "stale";
        (results.*op)(line);
        return line;
    }

    // Condition keys the module does not know: the result each gives, the text kept as given.
    void ExpectConditionKeysKept(const std::vector<std::pair<std::string, int>>& cases)
    {
        for (const auto& [given, result] : cases) {
            std::string text = given;
            EXPECT_EQ(results.GetConditionKey(text), result) << given;
            EXPECT_EQ(text, given);
        }
    }

    Results results;

private:
    LinesLibrary library_;
    std::filesystem::path dir_;
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
};

}  // namespace codefwtest
