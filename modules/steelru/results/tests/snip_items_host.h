// steelru's results tables over the reference host: one calculation point whose forces and
// section a test sets, the unit service in system 1 (SI) and the English language library.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/results/tab_results.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "modules/steelru/results/snip_results.h"
#include "platform/testing/test_paths.h"

namespace steelru_test {

class SnipItemsHost {
public:
    SnipItemsHost()
    {
        model_->points.resize(1);
        objects_ = host::CreateMemberHostObjects(model_);
        site_->SetLanguageDirectory(test_paths::BinDir());
        context_.SetHostClient(site_.Get());
        loaded_ = context_.EnsureLanguageLibrary("stlr", "steelru");
        tables.SetContext(&context_);
        tables.SetUnitService(units_.Get());
        tables.SetPointData(objects_.forces.Get());
        tables.SetSection(objects_.section.Get());
        tables.SetMaterial(objects_.member.Get());
    }
    ~SnipItemsHost()
    {
        tables.ReleaseHostData();
        tables.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
    }
    SnipItemsHost(const SnipItemsHost&) = delete;
    SnipItemsHost& operator=(const SnipItemsHost&) = delete;

    bool Loaded() const { return loaded_; }
    steelru::CODE_Result& Record() { return steelru::SnipRecord(tables); }
    steelru::MembDefRecord& Def() { return steelru::SnipMembDef(tables); }
    host::ForceValues& Forces() { return model_->points[0].forces; }
    // A section property by steelru's id (16..19 are host codes 18, 19, 16, 17; 21..25 their own).
    void Section(int id, double value)
    {
        static constexpr LONG kFibreCodes[] = {18, 19, 16, 17};
        const LONG code = id >= 16 && id <= 19 ? kFibreCodes[id - 16] : id;
        model_->section.properties[1][code] = value;
    }
    void FreeLanguage() { context_.FreeLibrary(); }
    std::string Text(SHORT item, SHORT column) { return tables.GetItemText(item, column); }
    std::string String(int id) const { return tables.LoadText(id); }

    codefw::TAB_Results tables{steelru::kSnipResults};

private:
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
    bool loaded_ = false;
};

}  // namespace steelru_test
