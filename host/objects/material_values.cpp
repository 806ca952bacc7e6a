#include "host/objects/material_values.h"

#include <algorithm>

namespace host {
namespace {

using enum MaterialKind;

// Each span holds the grades members of these codes are made of: a value outside it is unusual,
// one more than 2 times outside it written in another unit or meant by no engineer (no real grade
// lies a factor 2 beyond the strongest or below the weakest). Its top lies below ten times the
// lowest grade and its bottom above a tenth of the highest, so that any grade typed × 1000,
// × 0.001, × 100 or × 0.01 lies more than 2 times outside: refused, never checked.
// Steel: E 200 (austenitic stainless) to 220 kN/mm² (ferritic stainless), G 77 to 81 kN/mm², yield
// strengths from 185 (S185) to 1100 N/mm² (quenched and tempered plate), ultimate strengths from
// 290 to 1500 N/mm², 77 to 78.5 kN/m³.
// Timber (solid softwood and hardwood, glulam, LVL of parallel and of cross-banded veneers, beech
// LVL among them): E0,mean 7 (C14) to 24 kN/mm² (D80), G 0.44 to 1.5, E0,05 4.7 to 20.2; fm,k 14
// to 80 N/mm², ft,0,k 7.2 to 60, fc,0,k 16 to 59.4, ft,90,k 0.3 to 6 (LVL of cross-banded
// veneers edgewise), fc,90,k 1.8 (LVL flatwise) to 14.8, fv,k 1.3 to 6; unit weights of 290 to
// 1000 kg/m³ (2.8 to 9.8 kN/m³).
constexpr MaterialReal kMaterialReals[] = {
    {2, "modulus of elasticity", Either, "N/m²", {1.9e11, 2.2e11}, {5e9, 2.5e10}, true,
     "steel 200 (austenitic stainless) to 220 kN/mm² (ferritic stainless); timber C14 7 to D80 24 kN/mm²"},
    {3, "shear modulus", Either, "N/m²", {7.5e10, 8.5e10}, {2.5e8, 2e9}, true,
     "steel 77 to 81 kN/mm²; timber 0.44 (C14) to 1.5 kN/mm² (D80)"},
    {4, "yield strength", Steel, "N/m²", {1.5e8, 1.2e9}, {}, true,
     "S185 to quenched and tempered plate of 1100 N/mm²"},
    {5, "compressive strength along the grain", Timber, "N/m²", {}, {1e7, 8e7}, true,
     "C14 16 to beech LVL 59.4 N/mm²"},
    {7, "ultimate strength", Steel, "N/m²", {2.8e8, 1.6e9}, {}, true, "S185 290 to 1500 N/mm²"},
    {9, "unit weight", Either, "N/m³", {7.5e4, 8e4}, {2e3, 1.2e4}, false,
     "steel 77 to 78.5 kN/m³; timber of 290 to 1000 kg/m³ (2.8 to 9.8 kN/m³)"},
    {11, "fifth-percentile modulus of elasticity", Timber, "N/m²", {}, {3e9, 2.5e10}, true,
     "C14 4.7 to D80 20.2 kN/mm²"},
    {15, "bending strength", Timber, "N/m²", {}, {1e7, 1e8}, true, "C14 14 to D80 80 N/mm²"},
    {16, "tensile strength along the grain", Timber, "N/m²", {}, {6.5e6, 6e7}, true, "C14 7.2 to beech LVL 60 N/mm²"},
    {17, "tensile strength across the grain", Timber, "N/m²", {}, {2e5, 6e6}, true,
     "0.3 (C14 of 1995) to 6 N/mm² (LVL of cross-banded veneers edgewise)"},
    {18, "compressive strength across the grain", Timber, "N/m²", {}, {1.5e6, 1.5e7}, true,
     "1.8 (LVL flatwise) to 14.8 N/mm² (beech LVL)"},
    {19, "shear strength", Timber, "N/m²", {}, {1e6, 1e7}, true, "1.3 (LVL flatwise) to 6 N/mm²"},
};

constexpr const char* kMaterialWords[] = {"steel", "timber", "steel or timber"};

bool GivesAny(const MaterialValues& material, MaterialKind kind)
{
    return std::any_of(material.reals.begin(), material.reals.end(), [kind](const auto& real) {
        const MaterialReal* row = MaterialRealOf(real.first);
        return row && row->material == kind;
    });
}

}  // namespace

std::span<const MaterialReal> MaterialReals() { return kMaterialReals; }

const MaterialReal* MaterialRealOf(LONG code)
{
    const auto found = std::find_if(std::begin(kMaterialReals), std::end(kMaterialReals),
                                    [code](const MaterialReal& real) { return real.code == code; });
    return found == std::end(kMaterialReals) ? nullptr : found;
}

ValueSpan SpanIn(const MaterialReal& real, MaterialKind material)
{
    if (real.material != Either) return real.material == Steel ? real.steel : real.timber;
    if (material == Steel) return real.steel;
    if (material == Timber) return real.timber;
    return {std::min(real.steel.low, real.timber.low), std::max(real.steel.high, real.timber.high)};
}

const char* MaterialWord(MaterialKind material) { return kMaterialWords[static_cast<int>(material)]; }

MaterialKind MaterialKindOf(const MaterialValues& material)
{
    const bool steel = GivesAny(material, Steel);
    const bool timber = GivesAny(material, Timber);
    if (steel == timber) return Either;
    return steel ? Steel : Timber;
}

}  // namespace host
