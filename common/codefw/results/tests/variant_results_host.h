// The variant module's results over the reference host's unit service (system 1: mm) and the
// framework tests' language library; no forces, section or material bound.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace variantresults_test {

template <class Results>
class VariantResultsHost {
public:
    VariantResultsHost()
    {
        site_->SetLanguageDirectory(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR));
        context_.SetHostClient(site_.Get());
        loaded_ = context_.EnsureLanguageLibrary("codefw", "codefw");
        results.SetContext(&context_);
        results.SetUnitService(units_.Get());
    }
    ~VariantResultsHost()
    {
        results.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
    }
    VariantResultsHost(const VariantResultsHost&) = delete;
    VariantResultsHost& operator=(const VariantResultsHost&) = delete;

    bool Loaded() const { return loaded_; }
    auto& Record() { return results.GetResultRecord(); }

    Results results;

private:
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
    bool loaded_ = false;
};

}  // namespace variantresults_test
