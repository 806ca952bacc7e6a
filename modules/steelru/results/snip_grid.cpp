// The cells of grid table 1 (rows 3..20, columns 1..4): the descriptions of the section values
// and two symbols. The host is told of no rows, but a cell asked directly answers.
#include <cmath>

#include "modules/steelru/results/snip_items.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru {

namespace {

// Fibre distances of the section about y (18, 19) and about z (16, 17); a difference of 1e-6 or
// more makes the section unsymmetric about that axis.
constexpr double kGridFibresDiffer = 1e-6;

bool GridFibresDiffer(codefw::TAB_Record& results, int fibre1, int fibre2)
{
    return std::fabs(results.GetSectionValue(fibre1, 0, 0) - results.GetSectionValue(fibre2, 0, 0)) >=
           kGridFibresDiffer;
}

std::string GridModulusY(codefw::TAB_Record& r) { return r.LoadText(GridFibresDiffer(r, 18, 19) ? 21301 : 21245); }
std::string GridModulusZ(codefw::TAB_Record& r) { return r.LoadText(GridFibresDiffer(r, 16, 17) ? 21302 : 21246); }

struct SnipGridTable : codefw::ItemRows {
static constexpr codefw::GridRow kRows[] = {
    /* 3 */ {Dash(), Dash(), Dash(), Str(21241)},
    /* 4 */ {Dash(), Dash(), Dash(), Str(21242)},
    /* 5 */ {},
    /* 6 */ {Dash(), Dash(), Dash(), Str(21243)},
    /* 7 */ {Dash(), Dash(), Dash(), Str(21244)},
    /* 8 */ {Dash(), Dash(), Dash(), Txt(GridModulusY)},
    /* 9 */ {Dash(), Dash(), Dash(), Txt(GridModulusZ)},
    /* 10 */ {},
    /* 11 */ {},
    /* 12 */ {},
    /* 13 */ {Str(21279), Dash(), Dash(), Dash()},
    /* 14 */ {},
    /* 15 */ {Str(21263), Dash(), Dash(), Dash()},
    /* 16 */ {Dash(), Dash(), Dash(), Str(21247)},
    /* 17 */ {Dash(), Dash(), Dash(), Str(21248)},
    /* 18 */ {},
    /* 19 */ {Dash(), Dash(), Dash(), Str(21303)},
    /* 20 */ {Dash(), Dash(), Dash(), Str(21304)},
};
};

static_assert(std::size(SnipGridTable::kRows) == kSnipGridLastRow - kSnipGridFirstRow + 1);

}  // namespace

std::span<const codefw::GridRow> SnipGridRows() { return SnipGridTable::kRows; }

}  // namespace steelru
