// woodpol's serviceability side: the seven deflection checks (k 0 displacement x, 1 displacement
// y, 2 final y, 3 final z, 4 final resultant, 5 instantaneous y, 6 instantaneous z), their lines
// by code 7 to 29, and the serviceability items 95 to 120 with the items counted on to 214.
#pragma once

#include <span>
#include <string>

#include "common/codefw/results/result_item.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/tab_record.h"
#include "modules/woodpol/calc/pn_deflection_basis.h"

namespace woodpol {

// 1 when check k is switched on and the search gave it a governing case, or said why it has none
// or no value (pn_deflection_basis.h); 0 otherwise and for k outside 0..6.
int IsDeflectionCheckActive(codefw::TAB_Record& results, int k);
// The text of line code 7..29; empty for an inactive check and any other code.
std::string GetDeflectionLine(codefw::TAB_Record& results, int code);

// The member's deflection checks as the results hold them: failed when an active check exceeds
// its allowed deflection, whatever the others; else not checkable, with the reason of the first
// active check that cannot be judged; else passed (none active included).
struct PnServiceVerdict {
    bool failed = false;
    std::string notCheckable;  // "Not checkable: ..."; empty when every active check was judged
};
PnServiceVerdict ServiceVerdict(codefw::TAB_Record& results);

// Items 95 to 214: the serviceability items, then those counted but never present.
std::span<const codefw::ItemRow> PnServiceItems();

// The results object's deflection checks 0..3 (slots 14 to 16): 0 the deflection in y, final or
// instantaneous, whichever ratio is the larger in magnitude; 1 in z likewise; 2 the displacement
// in x; 3 in y. A check is on with its switches; its ratio is u / (L / limit) of the record's
// governing value, 0.0 when it is off, none when it cannot be formed. The text is the governing
// case of the check whose ratio it answers.
extern const codefw::OwnDeflectionChecks kPnOwnDeflectionChecks;

}  // namespace woodpol
