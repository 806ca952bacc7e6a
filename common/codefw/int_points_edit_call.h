// One run of the host's internal-points editor on one point list of a member definition, as the
// buckling and lateral-buckling length dialogs start it: Setup, Run, then Release (also when Run
// is skipped). The editor gets the definition's points and flags, asks the module's
// internal-points edit service for pictures, coefficients and modes, and its result is read back
// into the definition, whose length choices then switch to the module's points choice where
// points are set.
#pragma once

#include "common/codefw/definition_record.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comptr.h"

namespace codefw {

class ModuleContext;

class IntPointsEditCall {
public:
    // listKind: 0 buckling about y, 1 about z, 2 upper flange, 3 lower flange; any other kind
    // edits list 1. The definition is the caller's and must outlive the call. Asks the context's
    // host client for its editor and loads the definition's points into it; without a client, an
    // editor, a definition with a points part, or when the editor does not take the points, no
    // editor is held.
    void Setup(LONG memberNumber, int listKind, DefinitionRecord* definition, ModuleContext* context);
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
    DefinitionRecord* definition_ = nullptr;
    platform::ComPtr<HostPointsEditor> editor_;
};

// Sets the length choice of each list that now uses points to the module's points choice:
// option 1 with a first point above 0, or option 2 or 3. A subject without a points choice, or a
// record without a points part, keeps its choice.
void SwitchTypesToPoints(const RecordParts& parts);

}  // namespace codefw
