// The member calculation object: the member definition it reads from the bound definition object,
// and the buckling lengths from adjoining members.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/co_norm_code_service_classes.h"
#include "common/codefw/memb_def_stream.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"

namespace codefw {
namespace {

constexpr LONG kAxisY = 1;
constexpr LONG kAxisZ = 2;

// Buckling types whose length factor comes from the adjoining members.
bool IsAdjoiningType(SHORT type)
{
    switch (type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 13: return true;
    default: return false;
    }
}

}  // namespace

void CoNormMembCalc::PrepareDefinition()
{
    if (!definition_) return;
    double memberLength = 0.0;
    double asked = 0.0;
    if (SUCCEEDED(definition_->GetMemberLength(&asked))) {
        memberLength = asked;
        driver_.SetMemberLength(memberLength);
    }
    if (definitionRead_ && HoldsDefinitionNamed()) {
        RefreshBucklingLengths(memberLength);
        return;
    }
    ReadDefinition(memberLength);
}

bool CoNormMembCalc::HoldsDefinitionNamed()
{
    platform::BStr name;
    if (FAILED(definition_->GetName(name.Out()))) return false;
    return name.ToUtf8() == driver_.HeldMembDef().name;
}

void CoNormMembCalc::RefreshBucklingLengths(double memberLength)
{
    if (memberLength <= 0.0) return;
    MembDefRecord& record = driver_.HeldMembDef();
    double factor = 0.0;
    if (SUCCEEDED(definition_->GetLengthFactor(kAxisY, &factor)) && factor < 0.0)
        record.buckLengthY = -factor * memberLength;
    if (SUCCEEDED(definition_->GetLengthFactor(kAxisZ, &factor)) && factor < 0.0)
        record.buckLengthZ = -factor * memberLength;
}

void CoNormMembCalc::ReadDefinition(double memberLength)
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return;
    if (FAILED(definition_->Save(stream.Get()))) return;
    if (TryReadMembDefRecord(stream.Get(), driver_.HeldMembDef(), memberLength)) definitionRead_ = true;
}

bool CoNormMembCalc::NeedsAdjoinService()
{
    const MembDefRecord& record = driver_.HeldMembDef();
    return IsAdjoiningType(record.buckTypeY) || IsAdjoiningType(record.buckTypeZ);
}

// The adjoining-members computation is not offered yet: a member that needs it fails, one whose
// axes need none has nothing to do.
HRESULT CoNormMembCalc::ComputeAdjoiningBuckling()
{
    return modulecore::Guarded([&] {
        PrepareDefinition();
        if (!NeedsAdjoinService()) return S_OK;
        if (!adjoin_) {
            const HRESULT hr = CoCreateInstance(ModuleClassId(ModuleClass::AdjoinService), nullptr,
                                                CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IQDsnAdjoinService::iid,
                                                adjoin_.OutVoid());
            if (FAILED(hr) || !adjoin_) {
                adjoin_.Reset();
                return E_FAIL;
            }
        }
        return E_FAIL;
    });
}

}  // namespace codefw
