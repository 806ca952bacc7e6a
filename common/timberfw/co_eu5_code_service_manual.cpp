// Slot 10 of the code service: the manual verification of one member through the host's
// dialog in dsnq2.dll.
#include "common/modulecore/com_guard.h"
#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/code_service_manual.h"
#include "common/timberfw/eu5_code_manual_data_type.h"
#include "common/timberfw/manual_verif_call.h"
#include "common/timberfw/timber_module.h"
#include "hostapi/host_manual_verification.h"
#include "platform/com/comptr.h"

namespace timberfw {
namespace {

constexpr INT kNoDialog = -1;

// The dialog's end code and what the host is told.
struct ResultOf {
    INT endCode;
    LONG result;
};
constexpr ResultOf kResults[] = {{1, 1}, {10101, 3}};
constexpr LONG kOtherResult = 2;

LONG HostResult(INT endCode)
{
    for (const ResultOf& entry : kResults)
        if (entry.endCode == endCode) return entry.result;
    return kOtherResult;
}

// The host's objects of one verification, each with a reference for the call.
struct VerificationObjects {
    platform::ComPtr<HostManualVerification> verification;
    platform::ComPtr<IQDsnMembDef> definition;
    platform::ComPtr<HostManualForces> forces;
    platform::ComPtr<HostCalcConfig> config;
};

bool GetObjects(IUnknown* unknown, VerificationObjects& objects)
{
    if (FAILED(unknown->QueryInterface(HostManualVerification::iid, objects.verification.OutVoid())) ||
        !objects.verification)
        return false;
    HostManualVerification* host = objects.verification.Get();
    // Slot 10 answers the definition's data interface; the exchange needs the whole definition.
    platform::ComPtr<IQDsnMembDefData> data;
    if (FAILED(host->GetDefinitionData(data.Out())) || !data ||
        FAILED(data->QueryInterface(IQDsnMembDef::iid, objects.definition.OutVoid())) || !objects.definition)
        return false;
    return SUCCEEDED(host->GetForces(objects.forces.Out())) && objects.forces &&
           SUCCEEDED(host->GetCalcConfig(objects.config.Out())) && objects.config;
}

bool ReadData(const VerificationObjects& objects, Eu5CodeManualDataType& data)
{
    return SUCCEEDED(objects.verification->GetCurrentDefinition(&data.HostObjectLong)) &&
           CodeService_ReadMember(objects.definition.Get(), data.Definition) &&
           CodeService_ReadForces(objects.forces.Get(), data) && CodeService_ReadCalcConfig(objects.config.Get(), data);
}

// The definition goes back last, so that a failure before it leaves the host's definition as
// it was; its own write puts the definition back when it fails.
bool WriteData(const Eu5CodeManualDataType& data, const VerificationObjects& objects)
{
    return CodeService_WriteForces(data, objects.forces.Get()) &&
           CodeService_WriteCalcConfig(data, objects.config.Get()) &&
           SUCCEEDED(objects.verification->PutCurrentDefinition(data.HostObjectLong)) &&
           CodeService_WriteMember(data.Definition, objects.definition.Get());
}

// A missing dsnq2.dll has shown its message; it reads as a dialog that was not there.
INT RunDialog(LONG parent, QDSN_Interface& gateway, Eu5CodeManualDataType& data)
{
    try {
        return ManualVerifCall(platform::ui::HwndFromParam(static_cast<ULONG>(parent)), gateway).Run(&data);
    } catch (const UDynamicLibrary::Ex_UnableToLoad&) {
        return kNoDialog;
    }
}

}  // namespace

HRESULT RunManualVerification(LONG parent, IUnknown* verification, LONG* result, QDSN_Interface& gateway)
{
    return modulecore::Guarded([&] {
        if (!result) return E_POINTER;
        if (!verification) return E_FAIL;
        VerificationObjects objects;
        if (!GetObjects(verification, objects)) return E_FAIL;
        Eu5CodeManualDataType data;
        if (!ReadData(objects, data)) return E_FAIL;
        data.Definition.CodeId = ThisModuleDefinition().codeId;
        const INT endCode = RunDialog(parent, gateway, data);
        if (!WriteData(data, objects)) return E_FAIL;
        *result = HostResult(endCode);
        return S_OK;
    });
}

HRESULT CoEu5CodeService::ManualVerification(LONG parent, IUnknown* verification, LONG* result)
{
    return RunManualVerification(parent, verification, result, TheHostLibraries());
}

}  // namespace timberfw
