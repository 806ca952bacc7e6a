/*
 * Runs the host's dialog under a parent looked up once at construction, setting the group id on
 * the shared gateway before each run.
 */
#include "common/timberfw/manual_verif_call.h"

#include "platform/ui/cwnd.h"

namespace timberfw {

ManualVerifCall::ManualVerifCall(HWND parent, QDSN_Interface& gateway)
    : parent_(CWnd::FromHandlePermanent(parent)), gateway_(gateway)
{
}

INT ManualVerifCall::Run(DSNQ_ManualDataType* data)
{
    gateway_.SetGroupId(QDSN_Interface::kTimberGroupId);
    return gateway_.DSNQ2_ManualVerifDialog(parent_, data);
}

}  // namespace timberfw
