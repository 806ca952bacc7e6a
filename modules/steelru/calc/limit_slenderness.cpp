#include "modules/steelru/calc/limit_slenderness.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// limit = base + perAlpha * alpha, by compressed member kind 0..8.
struct LimitSlendernessRow {
    double base;
    double perAlpha;
};
constexpr std::array<LimitSlendernessRow, 9> kLimitSlendernessCompression{{
    {180, -60}, {120, 0}, {210, -60}, {220, -40}, {220, 0}, {180, -60}, {210, -60}, {200, 0}, {150, 0},
}};
constexpr int kLimitSlendernessCompressionUser = 9;
static_assert(kLimitSlendernessCompressionUser == kLimitSlendernessCompression.size());

// Under dynamic loads and without them, by tension member kind 0..6.
struct LimitSlendernessTensionRow {
    double dynamic;
    double still;
};
constexpr std::array<LimitSlendernessTensionRow, 7> kLimitSlendernessTension{{
    {250, 400}, {350, 400}, {300, 300}, {400, 400}, {250, 250}, {350, 350}, {150, 150},
}};
constexpr int kLimitSlendernessTensionUser = 7;
static_assert(kLimitSlendernessTensionUser == kLimitSlendernessTension.size());

double LimitSlendernessCompressed(int kind, double alpha)
{
    const auto& row = kLimitSlendernessCompression[static_cast<std::size_t>(kind)];
    return row.base + row.perAlpha * alpha;
}

void LimitSlendernessCompression(const LimitSlendernessInput& in, CODE_Result& r)
{
    if (in.compressionKind == kLimitSlendernessCompressionUser) {
        r.LimitSlendernessY = r.LimitSlendernessZ = in.compressionValue;
        return;
    }
    const double alphaY = LimitSlendernessAlpha(in.n, in.area, in.phiY, in.ry, in.gammaC, in.gammaN);
    const double alphaZ = LimitSlendernessAlpha(in.n, in.area, in.phiZ, in.ry, in.gammaC, in.gammaN);
    r.LimitSlendernessY = LimitSlendernessCompressed(in.compressionKind, alphaY);
    r.LimitSlendernessZ = LimitSlendernessCompressed(in.compressionKind, alphaZ);
}

void LimitSlendernessTensionLimits(const LimitSlendernessInput& in, CODE_Result& r)
{
    if (in.tensionKind == kLimitSlendernessTensionUser) {
        r.LimitSlendernessY = r.LimitSlendernessZ = in.tensionValue;
        return;
    }
    const auto& row = kLimitSlendernessTension[static_cast<std::size_t>(in.tensionKind)];
    r.LimitSlendernessY = r.LimitSlendernessZ = in.dynamicLoads ? row.dynamic : row.still;
}

}  // namespace

double LimitSlendernessAlpha(double n, double area, double phi, double ry, double gammaC, double gammaN)
{
    const double resistance = area * phi * ry * gammaC / gammaN;
    if (!(resistance > formulas::kZeroDivisor) || !std::isfinite(resistance)) return 1.0;
    return std::clamp(n / resistance, 0.5, 1.0);
}

bool LimitSlendernessKindKnown(double n, int compressionKind, int tensionKind)
{
    if (formulas::IsCompression(n)) return compressionKind >= 0 && compressionKind <= kLimitSlendernessCompressionUser;
    if (formulas::IsTension(n)) return tensionKind >= 0 && tensionKind <= kLimitSlendernessTensionUser;
    return false;
}

void LimitSlenderness(const LimitSlendernessInput& in, CODE_Result& r)
{
    if (!LimitSlendernessKindKnown(in.n, in.compressionKind, in.tensionKind)) return;
    if (formulas::IsCompression(in.n)) {
        LimitSlendernessCompression(in, r);
    } else if (formulas::IsTension(in.n)) {
        LimitSlendernessTensionLimits(in, r);
    }
}

}  // namespace steelru
