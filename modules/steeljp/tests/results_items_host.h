// The results tables over the reference host: one calculation point whose forces and section a
// test sets, the unit service in system 1 (SI: mm, kN, kNm, MPa) and the English language library.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "modules/steeljp/results/res_results.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {

class ResultsHost {
public:
    ResultsHost()
    {
        model_->points.resize(1);
        objects_ = host::CreateMemberHostObjects(model_);
        site_->SetLanguageDirectory(test_paths::BinDir());
        context_.SetHostClient(site_.Get());
        loaded_ = context_.EnsureLanguageLibrary("steeljp", "steeljp");
        tables.SetContext(&context_);
        tables.SetUnitService(units_.Get());
        tables.SetPointData(objects_.forces.Get());
        tables.SetSection(objects_.section.Get());
        tables.SetMaterial(objects_.member.Get());
    }
    ~ResultsHost()
    {
        tables.ReleaseHostData();
        tables.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
    }
    ResultsHost(const ResultsHost&) = delete;
    ResultsHost& operator=(const ResultsHost&) = delete;

    bool Loaded() const { return loaded_; }
    steeljp::CODE_Result& Record() { return tables.GetResultRecord(); }
    host::ForceValues& Forces() { return model_->points[0].forces; }
    // A section property in mode 1 (section kind 0) by host code.
    void SectionProperty(LONG code, double value) { model_->section.properties[1][code] = value; }
    void FreeLanguage() { context_.FreeLibrary(); }
    host::UnitService& Units() { return *units_.Get(); }
    std::string Text(SHORT item, SHORT column) { return tables.GetItemText(item, column); }
    std::string String(int id) const { return tables.LoadText(id); }

    steeljp::RES_Results tables;

private:
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
    bool loaded_ = false;
};

}  // namespace steeljp_test
