// One run of the host's internal-points editor on one point list of a member definition, as the
// buckling and lateral-buckling length dialogs start it: Setup, Run, then Release (also when Run
// is skipped). The editor gets the definition's points and flags, asks the module's
// internal-points edit service for pictures, coefficients and modes, and its result is read back
// into the definition, whose buckling or flange types then switch to points where points are
// set.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comptr.h"

namespace codefw {

class ModuleContext;

class IntPointsEditCall {
public:
    // listKind: 0 buckling about y, 1 about z, 2 upper flange, 3 lower flange; any other kind
    // edits list 1. The definition is the caller's and must outlive the call. Asks the context's
    // host client for its editor and loads the definition into it; without a client, an editor
    // or a definition, or when the editor does not take the definition, no editor is held.
    void Setup(LONG memberNumber, int listKind, MembDefRecord* definition, ModuleContext* context);
    // 1 when the run went to its end (whatever the editor answered), 0 when the service cannot be
    // created or no editor is held; the definition is then unchanged.
    int Run();
    // Lets go of the editor.
    void Release() { editor_.Reset(); }

private:
    bool SendServiceState(IQDsnIntPsEditService* service) const;
    void RunEditor(IQDsnIntPsEditService* service);
    void ReadModes(IQDsnIntPsEditService* service);

    LONG memberNumber_ = 0;
    int listKind_ = 0;
    MembDefRecord* definition_ = nullptr;
    platform::ComPtr<HostPointsEditor> editor_;
};

// Sets the buckling and flange types of the lists that now use points: option 1 with a first
// point above 0, or option 2 or 3.
void SwitchTypesToPoints(MembDefRecord& definition);

}  // namespace codefw
