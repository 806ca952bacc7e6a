#include "modules/steeluk/definition/co_norm_memb_params_bs59.h"

#include <cstdint>

#include "platform/com/comptr.h"

namespace steeluk {
namespace {

// The module's own block access of an object; null for an object of another class or binary.
platform::ComPtr<IBs59ParamsBlock> BlockOf(IUnknown* object)
{
    platform::ComPtr<IBs59ParamsBlock> block;
    if (FAILED(object->QueryInterface(IBs59ParamsBlock::iid, block.OutVoid()))) block.Reset();
    return block;
}

}  // namespace

SHORT CoNormMembParamsBS59_2000::LowBits(LONG value)
{
    return static_cast<SHORT>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
}

// The factor follows the type as stored: 65539 stores type 3 and takes type 3's factor, so the
// factor never disagrees with the type the definition keeps.
HRESULT CoNormMembParamsBS59_2000::PutBucklingTypeY(LONG type)
{
    params_.SuppCondY = LowBits(type);
    params_.CoefY = BucklingTypeFactor(params_.SuppCondY);
    return S_OK;
}

HRESULT CoNormMembParamsBS59_2000::PutBucklingTypeZ(LONG type)
{
    params_.SuppCondZ = LowBits(type);
    params_.CoefZ = BucklingTypeFactor(params_.SuppCondZ);
    return S_OK;
}

HRESULT ParamsOfObject(IUnknown* object, BS59_MembParams& params)
{
    if (!object) return E_POINTER;
    const platform::ComPtr<IBs59ParamsBlock> block = BlockOf(object);
    if (!block) return E_FAIL;
    params = block->GetParams();
    return S_OK;
}

HRESULT PutParamsIntoObject(IUnknown* object, const BS59_MembParams& params)
{
    if (!object) return E_POINTER;
    const platform::ComPtr<IBs59ParamsBlock> block = BlockOf(object);
    if (!block) return E_FAIL;
    block->SetParams(params);
    return S_OK;
}

}  // namespace steeluk
