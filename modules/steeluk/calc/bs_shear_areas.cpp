#include "modules/steeluk/calc/bs_shear_areas.h"

#include <cstddef>
#include <iterator>

#include "common/modulecore/physical_range.h"

namespace steeluk {
namespace {

using steelsect::SectionData;

// Shapes whose areas are h tw along z and 2 B T along y whatever their family.
bool TakesWebAndFlangeAreas(SHORT shape)
{
    return (shape >= 10 && shape <= 19) || shape == 39 || shape == 40 || shape == 76 || shape == 77;
}

// Shapes whose shear-area moduli are those of the I family whatever their family.
bool TakesIModuli(SHORT shape)
{
    return shape >= 10 && shape <= 15;
}

// One formula of an area or a modulus over the section.
using SectionFormula = double (*)(const SectionData&);

struct AreaRow {
    SHORT families[3];  // -1: no further family
    SectionFormula avZ;
    SectionFormula avY;
    bool dividesByWidthSum = false;  // the formulas divide by B + h
};

constexpr double WebArea(const SectionData& s) { return s.h * s.tw; }
constexpr double TwoFlanges(const SectionData& s) { return 2.0 * s.b * s.tf; }
constexpr double OneFlange(const SectionData& s) { return s.b * s.tf; }
constexpr double ClearWeb(const SectionData& s) { return s.d * s.tw; }
constexpr double SixTenthsArea(const SectionData& s) { return 0.6 * s.A; }

// Families 11 and 15 (rectangular hollow sections) share A by depth and width; the sum is checked
// before these are called.
constexpr double HollowDepthShare(const SectionData& s) { return s.A * s.h / (s.b + s.h); }
constexpr double HollowWidthShare(const SectionData& s) { return s.A * s.b / (s.b + s.h); }

constexpr AreaRow kAreaRows[] = {
    {{2, -1, -1}, [](const SectionData& s) { return 2.0 * s.h * s.tf; }, TwoFlanges},
    {{4, 8, 10}, WebArea, TwoFlanges},
    {{6, 7, -1}, WebArea, OneFlange},
    {{11, 15, -1}, HollowDepthShare, HollowWidthShare, true},
    {{12, 13, 16}, SixTenthsArea, SixTenthsArea},
    {{14, -1, -1}, [](const SectionData& s) { return 2.0 * s.h * s.tw; }, TwoFlanges},
    {{17, 19, -1}, ClearWeb, TwoFlanges},
    {{18, -1, -1}, ClearWeb, [](const SectionData& s) { return s.b * s.tf + s.b2 * s.tf2; }},
    {{20, -1, -1}, ClearWeb, OneFlange},
    {{3, -1, -1}, [](const SectionData& s) { return 1.8 * s.h * s.tf; }, [](const SectionData& s) {
         return 0.9 * s.b * s.tf;
     }},
    {{1, -1, -1}, [](const SectionData& s) { return s.h * s.tf; }, OneFlange},
};

struct ModuliRow {
    SHORT families[5];  // -1: no further family
    SectionFormula svZ;
    SectionFormula svY;
};

constexpr double NoModulus(const SectionData&) { return 0.0; }
constexpr double QuarterWeb(const SectionData& s) { return s.tw * s.h * s.h / 4.0; }
constexpr double HalfWeb(const SectionData& s) { return s.tw * s.h * s.h / 2.0; }
constexpr double HalfClearWeb(const SectionData& s) { return s.tw * s.d * s.d / 2.0; }
constexpr double QuarterClearWeb(const SectionData& s) { return s.tw * s.d * s.d / 4.0; }
constexpr double HalfFlange(const SectionData& s) { return s.tf * s.b * s.b / 2.0; }

constexpr ModuliRow kIModuli{{4, 6, 7, 8, 10}, QuarterWeb, NoModulus};

constexpr ModuliRow kModuliRows[] = {
    kIModuli,
    {{5, 9, -1, -1, -1}, HalfWeb, NoModulus},
    {{11, -1, -1, -1, -1}, HalfWeb, HalfFlange},
    {{14, 15, -1, -1, -1}, HalfClearWeb, HalfFlange},
    {{17, 18, 19, 20, -1}, QuarterClearWeb, NoModulus},
};

template <class Row>
const Row* RowOfFamily(const Row* rows, std::size_t count, SHORT family)
{
    for (std::size_t i = 0; i < count; ++i)
        for (SHORT listed : rows[i].families)
            if (listed >= 0 && listed == family) return &rows[i];
    return nullptr;
}

}  // namespace

std::optional<ShearAreaPair> ShearAreas(SHORT family, SHORT shape, const SectionData& s)
{
    if (TakesWebAndFlangeAreas(shape)) return ShearAreaPair{TwoFlanges(s), WebArea(s)};
    const AreaRow* row = RowOfFamily(kAreaRows, std::size(kAreaRows), family);
    // Families without a row keep the host's areas.
    if (!row) return ShearAreaPair{s.Av24, s.Av25};
    if (row->dividesByWidthSum && !modulecore::IsPositiveQuantity(s.b + s.h)) return std::nullopt;
    return ShearAreaPair{row->avY(s), row->avZ(s)};
}

ShearAreaModuliPair ShearAreaModuli(SHORT family, SHORT shape, const SectionData& s)
{
    const ModuliRow* row = TakesIModuli(shape) ? &kIModuli : RowOfFamily(kModuliRows, std::size(kModuliRows), family);
    if (!row) return {};
    return {row->svZ(s), row->svY(s)};
}

}  // namespace steeluk
