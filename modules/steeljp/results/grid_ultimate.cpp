#include "modules/steeljp/results/grid_ultimate.h"

#include <cmath>


namespace steeljp {

namespace {

using Res = CODE_Result;

constexpr int kModulus = 3;  // unit kind of section moduli
constexpr double kDiffers = 1e-6;

// Section values: fibre distances for y (18, 19) and for z (16, 17).
constexpr int kFibreY1 = 18;
constexpr int kFibreY2 = 19;
constexpr int kFibreZ1 = 16;
constexpr int kFibreZ2 = 17;

bool FirstSet(TAB_Record& results) { return AijRecord(results).gridSelector == 0; }

bool Differ(TAB_Record& results, int id1, int id2)
{
    return std::fabs(results.GetSectionValue(id1, 0, 0) - results.GetSectionValue(id2, 0, 0)) >= kDiffers;
}

// One of three strings: the first set with equal or differing fibres, or the second set.
std::string ByFibres(TAB_Record& results, int fibre1, int fibre2, int equal, int differ, int second)
{
    if (!FirstSet(results)) return results.LoadText(second);
    return results.LoadText(Differ(results, fibre1, fibre2) ? differ : equal);
}

std::string ModulusYSymbol(TAB_Record& r) { return ByFibres(r, kFibreY1, kFibreY2, 21463, 21464, 21552); }
std::string ModulusYDescription(TAB_Record& r) { return ByFibres(r, kFibreY1, kFibreY2, 21245, 21335, 21551); }
std::string ModulusZSymbol(TAB_Record& r) { return ByFibres(r, kFibreZ1, kFibreZ2, 21465, 21467, 21554); }
std::string ModulusZDescription(TAB_Record& r) { return ByFibres(r, kFibreZ1, kFibreZ2, 21246, 21336, 21553); }

double ModulusY(TAB_Record& r) { return FirstSet(r) ? AijRecord(r).Wy1 : AijRecord(r).reserved45; }
double ModulusZ(TAB_Record& r) { return FirstSet(r) ? AijRecord(r).Wz1 : AijRecord(r).reserved46; }

// Written in the scope of the table constructors.
struct Grid : ItemTable {
static constexpr GridRow kRows[] = {
    /* 3 */ {Dash(), Dash(), Dash(), Str(21241)},
    /* 4 */ {Dash(), Dash(), Dash(), Str(21242)},
    /* 5 */ {Str(21462), Dash(), Dash(), Dash()},
    /* 6 */ {Dash(), Dash(), Dash(), Str(21243)},
    /* 7 */ {Dash(), Dash(), Dash(), Str(21244)},
    /* 8 */ {Txt(ModulusYSymbol), Val(ModulusY, kModulus), UnitOf(kModulus), Txt(ModulusYDescription)},
    /* 9 */ {Txt(ModulusZSymbol), Val(ModulusZ, kModulus), UnitOf(kModulus), Txt(ModulusZDescription)},
    /* 10 */ {Lit("H"), Dash(), Dash(), Dash()},
    /* 11 */ {Lit("B"), Dash(), Dash(), Dash()},
    /* 12 */ {Lit("B2"), Dash(), Dash(), Dash()},
    /* 13 */ {Lit("tf"), Dash(), Dash(), Dash()},
    /* 14 */ {Lit("tf2"), Dash(), Dash(), Dash()},
    /* 15 */ {Str(21263), Dash(), Dash(), Dash()},
    /* 16 */ {Dash(), Dash(), Dash(), Str(21247)},
    /* 17 */ {Dash(), Dash(), Dash(), Str(21248)},
    /* 18 */ {Dash(), Dash(), Dash(), Dash()},
    /* 19 */ {Str(21468), Fld<&Res::Wy2>(kModulus), UnitOf(kModulus), Str(21337)},
    /* 20 */ {Str(21466), Fld<&Res::Wz2>(kModulus), UnitOf(kModulus), Str(21338)},
};
};

static_assert(std::size(Grid::kRows) == kGridLastRow - kGridFirstRow + 1);

}  // namespace

std::span<const GridRow> UltimateGridRows() { return Grid::kRows; }

}  // namespace steeljp
