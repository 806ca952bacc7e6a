#include "host/codecheck/cli/unit_quantities.h"

namespace codecheck {
namespace {

constexpr UnitQuantity kQuantities[] = {
    {1, "section dimension", "m"},
    {2, "area", "m²"},
    {3, "section modulus", "m³"},
    {4, "second moment of area", "m⁴"},
    {5, "member length", "m"},
    {6, "force", "N"},
    {7, "deflection", "m"},
    {8, "moment", "N·m"},
    {9, "stress", "Pa"},
};

}  // namespace

std::span<const UnitQuantity> UnitQuantities() { return kQuantities; }

}  // namespace codecheck
