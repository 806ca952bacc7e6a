#include "modules/steeluk/definition/definition_hooks.h"

#include <array>
#include <cstddef>

#include "common/codefw/module_record.h"
#include "modules/steeluk/definition/co_norm_memb_params_bs59.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/steeluk_classes.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace steeluk {
namespace {

// The entry of a list at index; 1.0 outside it.
template <std::size_t N>
double Entry(const std::array<double, N>& list, SHORT index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? list[static_cast<std::size_t>(index)] : 1.0;
}

void TakeMomentFactor(SHORT choice, const std::array<double, 6>& list, double& factor)
{
    if (choice > 0 && choice != kNoMomentFactorCase) factor = Entry(list, choice);
}

void TakeRecordChoiceFactors(codefw::DefinitionRecord& record)
{
    TakeChoiceFactors(codefw::RecordAs<MembDefRecord>(record).params);
}

// A new parameter object of this module holding the record's block, as its IDispatch.
HRESULT GiveParamsObject(const codefw::DefinitionRecord& record, IDispatch** params)
{
    platform::ComPtr<IQDsnMembParamsBS59_2000> created;
    if (FAILED(CoCreateInstance(CLSID_NormMembParamsBS59_2000, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IQDsnMembParamsBS59_2000::iid, created.OutVoid())) ||
        !created)
        return E_FAIL;
    if (FAILED(PutParamsIntoObject(created.Get(), codefw::RecordAs<MembDefRecord>(record).params))) return E_FAIL;
    return SUCCEEDED(created->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(params))) && *params ? S_OK
                                                                                                         : E_FAIL;
}

// The block of this module's parameter object, copied whole over the record's; any other
// object changes nothing.
HRESULT TakeParamsObject(codefw::DefinitionRecord& record, IDispatch* params)
{
    return ParamsOfObject(params, codefw::RecordAs<MembDefRecord>(record).params);
}

// Slot 57: 3, then the adjoining-member kind of the support condition of y and of z.
constexpr codefw::DiagramKindRow kAdjoiningKinds[] = {{4, 3}, {5, 4}, {6, 5}, {10, 6}};
constexpr codefw::AdjoiningKindAnswer kAdjoiningKindAnswer{.first = 3, .kinds = kAdjoiningKinds};

}  // namespace

void TakeChoiceFactors(BS59_MembParams& params)
{
    const double level = Entry(kLoadLevelPictureValues, params.LoadLevel);
    if (level != codefw::kCoefficientUserFactor) params.LoadLevelValue = level;
    TakeMomentFactor(params.TypCoefmLT, kMomentFactorLTPictures, params.CoefmLT);
    TakeMomentFactor(params.TypCoefmY, kMomentFactorPictures, params.CoefmY);
    TakeMomentFactor(params.TypCoefmZ, kMomentFactorPictures, params.CoefmZ);
}

constinit const codefw::DefinitionHooks kDefinitionHooks{
    .recomputeFactors = &TakeRecordChoiceFactors,
    .getCodeParams = &GiveParamsObject,
    .putCodeParams = &TakeParamsObject,
    .reserved44FactorGiven = true,
    .reserved57 = &kAdjoiningKindAnswer,
};

}  // namespace steeluk
