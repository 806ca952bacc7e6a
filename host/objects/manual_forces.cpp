#include "host/objects/manual_forces.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace host {
namespace {

bool IsDirection(LONG direction) { return direction >= 1 && direction <= ManualForces::kDirectionCount; }

std::size_t DirectionIndex(LONG direction) { return static_cast<std::size_t>(direction - 1); }

bool AllGiven(std::initializer_list<const double*> outs)
{
    return std::all_of(outs.begin(), outs.end(), [](const double* out) { return out != nullptr; });
}

// Copies the values into the out pointers, in order.
template <std::size_t N>
void CopyOut(const std::array<double, N>& values, std::initializer_list<double*> outs)
{
    std::size_t i = 0;
    for (double* out : outs) *out = values[i++];
}

}  // namespace

HRESULT ManualForces::Reserved7()
{
    return log_.Serve(SlotReserved7, [] { return E_NOTIMPL; });
}

HRESULT ManualForces::PutSectionForces(double n, double vy, double vz, double mx, double my, double mz)
{
    return log_.Serve(SlotPutSectionForces, [&] {
        values_.section = {n, vy, vz, mx, my, mz};
        return S_OK;
    }, n, vy, vz, mx, my, mz);
}

HRESULT ManualForces::GetSectionForces(double* n, double* vy, double* vz, double* mx, double* my, double* mz)
{
    return log_.Serve(SlotGetSectionForces, [&] {
        if (!AllGiven({n, vy, vz, mx, my, mz})) return E_POINTER;
        CopyOut(values_.section, {n, vy, vz, mx, my, mz});
        return S_OK;
    });
}

HRESULT ManualForces::PutDirectionTriple(LONG direction, double first, double second, double third)
{
    return log_.Serve(SlotPutDirectionTriple, [&] {
        if (!IsDirection(direction)) return E_INVALIDARG;
        values_.triples[DirectionIndex(direction)] = {first, second, third};
        return S_OK;
    }, direction, first, second, third);
}

HRESULT ManualForces::GetDirectionTriple(LONG direction, double* first, double* second, double* third)
{
    return log_.Serve(SlotGetDirectionTriple, [&] {
        if (!AllGiven({first, second, third})) return E_POINTER;
        if (!IsDirection(direction)) return E_INVALIDARG;
        CopyOut(values_.triples[DirectionIndex(direction)], {first, second, third});
        return S_OK;
    }, direction);
}

HRESULT ManualForces::PutDirectionQuintuple(LONG direction, double first, double second, double third, double fourth,
                                            double fifth)
{
    return log_.Serve(SlotPutDirectionQuintuple, [&] {
        if (!IsDirection(direction)) return E_INVALIDARG;
        values_.quintuples[DirectionIndex(direction)] = {first, second, third, fourth, fifth};
        return S_OK;
    }, direction, first, second, third, fourth, fifth);
}

HRESULT ManualForces::GetDirectionQuintuple(LONG direction, double* first, double* second, double* third,
                                            double* fourth, double* fifth)
{
    return log_.Serve(SlotGetDirectionQuintuple, [&] {
        if (!AllGiven({first, second, third, fourth, fifth})) return E_POINTER;
        if (!IsDirection(direction)) return E_INVALIDARG;
        CopyOut(values_.quintuples[DirectionIndex(direction)], {first, second, third, fourth, fifth});
        return S_OK;
    }, direction);
}

}  // namespace host
