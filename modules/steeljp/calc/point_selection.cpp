#include "modules/steeljp/calc/point_selection.h"

#include <bit>
#include <cstdint>

namespace steeljp {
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

double Pack(LONG first, LONG second)
{
    Bytes bytes{};
    PutLittleEndian(first, bytes, 0);
    PutLittleEndian(second, bytes, sizeof(LONG));
    return std::bit_cast<double>(bytes);
}

}  // namespace

void StorePointSelection(const PointSelection& selection, CODE_ResultText& text)
{
    text.textValue1 = Pack(selection[0], selection[1]);
    text.textValue2 = Pack(selection[2], selection[3]);
}

PointSelection LoadPointSelection(const CODE_ResultText& text)
{
    const auto first = std::bit_cast<Bytes>(text.textValue1);
    const auto second = std::bit_cast<Bytes>(text.textValue2);
    return {GetLittleEndian(first, 0), GetLittleEndian(first, sizeof(LONG)), GetLittleEndian(second, 0),
            GetLittleEndian(second, sizeof(LONG))};
}

}  // namespace steeljp
