// dsnq2.dll: the host's manual-verification dialog on the module's manual-verification data. A
// script that a test (or codecheck) installs stands in for the user: it reads and changes the
// data, has the module unpack the packed data of a stored definition (the data's virtual
// LoadPackedDefinition) and answers the dialog's end code. Without a script the dialog ends at
// once with IDCANCEL; without data it answers -1.
#pragma once

#include <functional>
#include <span>

#include "host/libs/host_libs_api.h"
#include "host/libs/scoped_script.h"
#include "hostapi/memb_definition.h"
#include "platform/ui/win_types.h"

class CWnd;

namespace host::libs {

// One run of the dialog, as the script sees it.
class HOST_LIBS_API ManualVerifRun {
public:
    ManualVerifRun(CWnd* parent, SHORT group, DSNQ_ManualDataType& data) : parent_(parent), group_(group), data_(data)
    {
    }

    CWnd* Parent() const { return parent_; }
    SHORT Group() const { return group_; }
    DSNQ_ManualDataType& Data() { return data_; }

    // The module unpacks record's packed data into record (logged with the record's name).
    void LoadPackedDefinition(MEMB_Definition& record);
    // A stored definition chosen by the user: its packed block goes into the data's own
    // definition, which the module then unpacks. False when the block was refused; the
    // definition, left without packed data, is handed to the module all the same.
    bool LoadPackedBlock(std::span<const BYTE> block);

private:
    CWnd* parent_;
    SHORT group_;
    DSNQ_ManualDataType& data_;
};

using ManualVerifScript = std::function<INT(ManualVerifRun& run)>;

// The installed script; empty when none is.
HOST_LIBS_API ManualVerifScript& InstalledManualVerifScript();
using ScopedManualVerifScript = ScopedScript<ManualVerifScript, &InstalledManualVerifScript>;

// The export as dsnq2.dll serves it.
HOST_LIBS_API INT ServeManualVerifDialog(CWnd* parent, SHORT group, DSNQ_ManualDataType* data);

}  // namespace host::libs
