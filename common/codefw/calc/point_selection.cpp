#include "common/codefw/calc/point_selection.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace codefw {
namespace {

using Bytes = std::array<std::uint8_t, sizeof(double)>;
static_assert(sizeof(double) == 2 * sizeof(LONG));

void PutLittleEndian(LONG value, Bytes& bytes, std::size_t at)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof(LONG); ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

LONG GetLittleEndian(const Bytes& bytes, std::size_t at)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof(LONG); ++i) bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<LONG>(bits);
}

}  // namespace

double PackPair(LONG low, LONG high)
{
    Bytes bytes{};
    PutLittleEndian(low, bytes, 0);
    PutLittleEndian(high, bytes, sizeof(LONG));
    return std::bit_cast<double>(bytes);
}

std::array<LONG, 2> UnpackPair(double packed)
{
    const auto bytes = std::bit_cast<Bytes>(packed);
    return {GetLittleEndian(bytes, 0), GetLittleEndian(bytes, sizeof(LONG))};
}

PackedSelection PackPointSelection(const PointSelection& selection, SelectionKept kept)
{
    const double firstPair = PackPair(selection[0], selection[1]);
    if (kept == SelectionKept::firstPairTwice) return {firstPair, firstPair};
    return {firstPair, PackPair(selection[2], selection[3])};
}

PointSelection UnpackPointSelection(const PackedSelection& packed)
{
    const auto first = UnpackPair(packed.first);
    const auto second = UnpackPair(packed.second);
    return {first[0], first[1], second[0], second[1]};
}

void StorePointSelection(const PointSelection& selection, PointSelectionStore& store)
{
    store.Store(PackPointSelection(selection));
}

PointSelection LoadPointSelection(const PointSelectionStore& store)
{
    return UnpackPointSelection(store.Load());
}

}  // namespace codefw
