// The member calculation object: the member definition it reads from the bound definition object.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/memb_def_stream.h"
#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

constexpr LONG kAxisY = 1;
constexpr LONG kAxisZ = 2;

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

}  // namespace codefw
