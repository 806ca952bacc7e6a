// The variant module's results over the reference host's unit service (system 1: mm) and the
// framework tests' language library; no forces, section or material bound.
#pragma once

#include <gtest/gtest.h>

#include <type_traits>

#include "common/codefw/module_context.h"
#include "common/codefw/results/mres_results.h"
#include "common/codefw/testing/variant_module/variant_results.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace variantresults_test {

template <class Results>
class VariantResultsHost {
public:
    explicit VariantResultsHost(const codefw::ResultsModule& module) : results(module)
    {
        site_->SetLanguageDirectory(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR));
        context_.SetHostClient(site_.Get());
        loaded_ = context_.EnsureLanguageLibrary("codefw", "codefw");
        results.SetContext(&context_);
        results.SetUnitService(units_.Get());
    }
    ~VariantResultsHost()
    {
        Tables().Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
    }
    VariantResultsHost(const VariantResultsHost&) = delete;
    VariantResultsHost& operator=(const VariantResultsHost&) = delete;

    bool Loaded() const { return loaded_; }
    variantmodule::VariantResult& Record() { return variantmodule::VariantRecordOf(Tables()); }
    // The results tables, of the object itself or behind it.
    codefw::TAB_Record& Tables()
    {
        if constexpr (std::is_base_of_v<codefw::TAB_Record, Results>)
            return results;
        else
            return results.Results();
    }

    Results results;

private:
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
    codefw::ModuleContext context_;
    bool loaded_ = false;
};

}  // namespace variantresults_test
