// A module's results tables over the reference host: one calculation point whose forces and
// section a test sets, the unit service in system 1 (SI) and the module's English language
// library. The module's host adds its record and its own ids of section properties.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace codefwtest {

template <class Tables>
class MemberResultsHost {
public:
    // The library shortName of reportName; args build the tables.
    template <class... Args>
    MemberResultsHost(const std::string& shortName, const std::string& reportName, Args&&... args)
        : tables(std::forward<Args>(args)...)
    {
        model_->points.resize(1);
        objects_ = host::CreateMemberHostObjects(model_);
        site_->SetLanguageDirectory(test_paths::BinDir());
        context_.SetHostClient(site_.Get());
        loaded_ = context_.EnsureLanguageLibrary(shortName, reportName);
        tables.SetContext(&context_);
        tables.SetUnitService(units_.Get());
        tables.SetPointData(objects_.forces.Get());
        tables.SetSection(objects_.section.Get());
        tables.SetMaterial(objects_.member.Get());
    }
    ~MemberResultsHost()
    {
        tables.ReleaseHostData();
        tables.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
    }
    MemberResultsHost(const MemberResultsHost&) = delete;
    MemberResultsHost& operator=(const MemberResultsHost&) = delete;

    bool Loaded() const { return loaded_; }
    host::ForceValues& Forces() { return model_->points[0].forces; }
    // The member the host objects answer from (segments, material, member length).
    host::MemberModel& Model() { return *model_; }
    // A section property in mode 1 (section kind 0) by host code.
    void SectionProperty(LONG code, double value) { model_->section.properties[1][code] = value; }
    void FreeLanguage() { context_.FreeLibrary(); }
    // N (positive in compression), My, Mz, Fvy, Fvz at the point.
    void SetForces(double n, double my, double mz, double vy, double vz)
    {
        Forces().axial = n;
        Forces().momentY = my;
        Forces().momentZ = mz;
        Forces().shearY = vy;
        Forces().shearZ = vz;
    }
    int Present(SHORT item) { return tables.IsItemPresent(item); }
    SHORT Kind(SHORT item) { return tables.GetItemKind(item); }
    // A cell of grid table 1 with its empty flag (1: no cell); the line it gives back must be the
    // one asked.
    std::string Cell(LONG line, LONG column, LONG& empty)
    {
        LONG outLine = -1;
        std::string text = tables.TAB_Ultimate::GetCellText(line, column, outLine, empty);
        EXPECT_EQ(outLine, line);
        return text;
    }
    host::UnitService& Units() { return *units_.Get(); }
    // The host client of the module context.
    host::ClientSite& Site() { return *site_.Get(); }
    std::string Text(SHORT item, SHORT column) { return tables.GetItemText(item, column); }
    std::string String(int id) const { return tables.LoadText(id); }

    Tables tables;

private:
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
    bool loaded_ = false;
};

}  // namespace codefwtest
