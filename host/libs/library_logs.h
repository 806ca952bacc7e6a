// The call logs of the three stand-ins, in the style of the host objects' (host/objects/
// call_log.h): the exports of a library are its slots, counted from 1, and the steps a dialog
// takes while it runs are logged after them. A fault injected into a slot makes the export
// answer its failure value (null, nothing, -1) without doing anything.
#pragma once

#include "host/libs/call_args.h"
#include "host/libs/host_libs_api.h"
#include "host/objects/call_log.h"

namespace host::libs {

enum DsnSlot : int {
    kSlotCreateMemberService = 1,
    kSlotGetMemberDefinition,
    kSlotDestroyMemberService,
};
// The dialog's messages to the partner are logged under their numbers (1126 to 1128).
enum DsndSlot : int {
    kSlotMemberDefDialog = 1,
};
enum Dsnq2Slot : int {
    kSlotManualVerifDialog = 1,
    kSlotLoadPackedDefinition,  // the dialog's call of the module's data
};

HOST_LIBS_API CallLog& DsnLog();
HOST_LIBS_API CallLog& DsndLog();
HOST_LIBS_API CallLog& Dsnq2Log();

// Runs an export's body through its log: failure when a fault was injected or the body threw.
template <class Result, class Body, class... Args>
Result ServeExport(CallLog& log, int slot, Result failure, Body body, const Args&... args) noexcept
{
    Result result = failure;
    const HRESULT served = log.Serve(
        slot,
        [&] {
            result = body();
            return S_OK;
        },
        args...);
    return SUCCEEDED(served) ? result : failure;
}

}  // namespace host::libs
