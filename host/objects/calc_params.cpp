/*
 * Answers questions about the calculation parameters of the member model the host has set. Each
 * request runs inside the call log's Serve, checks its pointer first and then fetches the
 * parameters through Values, so a model set between two calls counts from the next one. The two
 * numbered getters share one lookup, told by a member pointer which map to search.
 */
#include "host/objects/calc_params.h"

#include "host/objects/stream_channel.h"
#include "hostapi/host_data_stream.h"

namespace host {

namespace {
// The reset comes first, so that the module data does not follow older contents; if it fails,
// nothing is written.
HRESULT WriteModuleData(const CaseValues& values, HostDataStream& stream)
{
    const HRESULT hr = stream.Reset();
    return SUCCEEDED(hr) ? WriteValues(&stream, values.moduleData) : hr;
}
}  // namespace

const CaseValues* CalcParams::Values() const
{
    return model_ && model_->calcParams ? &*model_->calcParams : nullptr;
}

template <class T>
HRESULT CalcParams::Numbered(int slot, const std::map<LONG, T> CaseValues::*values, LONG number, T* value)
{
    return log_.Serve(slot, [&] {
        if (!value) return E_POINTER;
        const CaseValues* params = Values();
        if (!params) return E_FAIL;
        // Tested after the model, so number 0 without parameters answers E_FAIL.
        if (number < 1) return E_INVALIDARG;
        const std::map<LONG, T>& given = params->*values;
        // A number not in the map is no failure: with 1 and 3 given, 2 answers S_OK and 0.
        auto found = given.find(number);
        *value = found == given.end() ? T{} : found->second;
        return S_OK;
    }, number);
}

HRESULT CalcParams::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

HRESULT CalcParams::GetCaseInt(LONG number, LONG* value)
{
    return Numbered(SlotGetCaseInt, &CaseValues::integers, number, value);
}

HRESULT CalcParams::GetCaseReal(LONG number, double* value)
{
    return Numbered(SlotGetCaseReal, &CaseValues::reals, number, value);
}

HRESULT CalcParams::GetCaseKind(LONG* kind)
{
    return log_.Serve(SlotGetCaseKind, [&] {
        if (!kind) return E_POINTER;
        const CaseValues* params = Values();
        if (!params) return E_FAIL;
        *kind = params->kind;
        return S_OK;
    });
}

HRESULT CalcParams::GetModuleData(HostDataStream* stream)
{
    return log_.Serve(SlotGetModuleData, [&] {
        if (!stream) return E_POINTER;
        const CaseValues* params = Values();
        if (!params) return E_FAIL;
        return WriteModuleData(*params, *stream);
    });
}

HRESULT CalcParams::Reserved7() { return Reserved(SlotReserved7); }
HRESULT CalcParams::Reserved9() { return Reserved(SlotReserved9); }
HRESULT CalcParams::Reserved11() { return Reserved(SlotReserved11); }
HRESULT CalcParams::Reserved13() { return Reserved(SlotReserved13); }

}  // namespace host
