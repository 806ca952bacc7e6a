// The buckling dialog's call of the host's adjoining-members tool for one axis of the caller's
// member definition: Setup binds a new adjoin service to that axis's buckling block of the record
// and to the owner window, Run runs the tool (which writes the edited data back into the record through
// the service's Show), Release lets the service go. A stack object; the destructor releases.
#pragma once

#include "common/codefw/adjoin_data.h"
#include "common/codefw/definition_record.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "platform/com/comptr.h"

class CWnd;

namespace codefw {

class CoNormAdjoinService;

// The adjoin service class that a call creates, the key of the module it must belong to, and
// the rule of the flag of the input it hands the service.
struct AdjoinServiceClass {
    const CLSID* clsid = nullptr;
    const void* moduleKey = nullptr;
    AdjoinInputFlag inputFlag = AdjoinInputFlag::swayFromBraced;
};

class AdjoinEditCall {
public:
    // This module's adjoin service, with its flag rule (AdjoiningTypes::editCallFlag).
    AdjoinEditCall();
    explicit AdjoinEditCall(const AdjoinServiceClass& serviceClass);
    ~AdjoinEditCall();
    AdjoinEditCall(const AdjoinEditCall&) = delete;
    AdjoinEditCall& operator=(const AdjoinEditCall&) = delete;

    // Creates the service and, when it is this module's own and the host tool is there, sends
    // the record's buckling block of axis (0 y, 1 z) to the tool and binds the service to that
    // block and owner. Nothing is bound otherwise, nor for a record without the axis's block.
    // Under the factor-given rule the flag is the record's as it stands (0 where the axis's
    // factor is the marker -1.0).
    void Setup(CWnd* owner, int axis, DefinitionRecord* record);
    // The tool's run (CoNormAdjoinService::Run): 1 ran, 0 failed or the host tool cannot be
    // reached; 1 when there is no service of this module.
    LONG Run();
    // Unbinds the service from the record and the window, so that a tool still holding it
    // writes into nothing, and lets it go.
    void Release();

private:
    AdjoinServiceClass serviceClass_;
    platform::ComPtr<IQDsnAdjoinService> service_;
    CoNormAdjoinService* own_ = nullptr;  // the same object as service_ when it is ours
};

}  // namespace codefw
