// The stand-ins as a module meets them: loaded from the bin folder by name and called through
// their exports, with their logs on and their state back at the start before and after.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/libs/host_libraries.h"
#include "hostapi/host_libs.h"
#include "platform/dynlib/dynlib.h"
#include "platform/ui/ui_records.h"

namespace hostlibs_test {

struct LibraryFree {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LibraryHandle = std::unique_ptr<HINSTANCE__, LibraryFree>;

class HostLibrariesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(dsn_ && dsnd_ && dsnq2_) << platform::LastLoadError();
        create_ = platform::GetProc<DSN_CreateMemberServiceFn>(dsn_.get(), kDsnCreateMemberServiceExport);
        get_ = platform::GetProc<DSN_GetMemberDefinitionFn>(dsn_.get(), kDsnGetMemberDefinitionExport);
        destroy_ = platform::GetProc<DSN_DestroyMemberServiceFn>(dsn_.get(), kDsnDestroyMemberServiceExport);
        dialog_ = platform::GetProc<DSND_MemberDefDialogFn>(dsnd_.get(), kDsndMemberDefDialogExport);
        manual_ = platform::GetProc<DSNQ2_ManualVerifDialogFn>(dsnq2_.get(), kDsnq2ManualVerifDialogExport);
        ASSERT_TRUE(create_ && get_ && destroy_ && dialog_ && manual_);
    }
    void TearDown() override { platform::ui::ClearUiRecords(); }

    // A service of a default kind, started from the host's record.
    DSN_MemberService* CreateDefault(SHORT kind) { return create_("", 0, nullptr, nullptr, kind, 2, 0); }

    host::libs::ScopedHostLibraries libraries_;
    LibraryHandle dsn_{LoadLibrary(kDsnLibraryName)};
    LibraryHandle dsnd_{LoadLibrary(kDsndLibraryName)};
    LibraryHandle dsnq2_{LoadLibrary(kDsnq2LibraryName)};
    DSN_CreateMemberServiceFn create_ = nullptr;
    DSN_GetMemberDefinitionFn get_ = nullptr;
    DSN_DestroyMemberServiceFn destroy_ = nullptr;
    DSND_MemberDefDialogFn dialog_ = nullptr;
    DSNQ2_ManualVerifDialogFn manual_ = nullptr;
};

}  // namespace hostlibs_test
