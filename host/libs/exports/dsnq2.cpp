// dsnq2.dll: the manual-verification dialog.
#include "host/libs/manual_verif_dialog.h"
#include "hostapi/host_libs.h"

// C linkage keeps the exported name unmangled; the dialog's INT answer is returned as it comes.
extern "C" __attribute__((visibility("default"))) INT DSNQ2_ManualVerifDialog(CWnd* parent, SHORT group,
                                                                               DSNQ_ManualDataType* data)
{
    return host::libs::ServeManualVerifDialog(parent, group, data);
}
