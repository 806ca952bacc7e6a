// The member calculation object: the member definition it reads from the bound definition object.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/adjoin_data.h"
#include "common/codefw/memb_def_stream.h"
#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

constexpr LONG kAxisY = 1;
constexpr LONG kAxisZ = 2;

}  // namespace

bool CoNormMembCalc::PrepareDefinition()
{
    if (!definition_) return true;
    double memberLength = 0.0;
    if (FAILED(definition_->GetMemberLength(&memberLength))) return false;
    driver_.SetMemberLength(memberLength);
    if (definitionRead_ && HoldsDefinitionNamed()) return RefreshBucklingLengths(memberLength);
    return ReadDefinition(memberLength);
}

bool CoNormMembCalc::HoldsDefinitionNamed()
{
    platform::BStr name;
    if (FAILED(definition_->GetName(name.Out()))) return false;
    return name.ToUtf8() == driver_.HeldMembDef().name;
}

bool CoNormMembCalc::RefreshBucklingLengths(double memberLength)
{
    if (!HasMemberLength(memberLength)) return true;
    MembDefRecord& record = driver_.HeldMembDef();
    for (auto [axis, length] : {std::pair{kAxisY, &record.buckLengthY}, std::pair{kAxisZ, &record.buckLengthZ}}) {
        double factor = 0.0;
        if (FAILED(definition_->GetLengthFactor(axis, &factor))) return false;
        if (factor < 0.0) *length = -factor * memberLength;
    }
    return true;
}

bool CoNormMembCalc::ReadDefinition(double memberLength)
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || FAILED(definition_->Save(stream.Get()))) return false;
    definitionRead_ = TryReadMembDefRecord(stream.Get(), driver_.HeldMembDef(), memberLength) != 0;
    if (definitionRead_) RestoreAdjoiningFactors();
    return definitionRead_;
}

void CoNormMembCalc::RestoreAdjoiningFactors()
{
    MembDefRecord& record = driver_.HeldMembDef();
    const std::pair<SHORT, double*> axes[] = {{record.buckTypeY, &record.buckFactorY},
                                              {record.buckTypeZ, &record.buckFactorZ}};
    for (std::size_t axis = 0; axis < adjoiningFactors_.size(); ++axis)
        if (adjoiningFactors_[axis] && IsAdjoiningType(axes[axis].first)) *axes[axis].second = *adjoiningFactors_[axis];
}

}  // namespace codefw
