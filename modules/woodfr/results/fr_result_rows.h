// woodfr's results table: rows 0 to 133. woodeu's rows with the codes of the annex's table (five
// rows more: the torsion stresses, kl, kshape and km,alf), the annex's clause references and
// descriptions in place of woodeu's, and the rows woodeu does not have.
#pragma once

#include <span>

#include "common/timberfw/ec5_result_rows.h"

namespace woodfr {

inline constexpr SHORT kFrLastRowCode = 133;

// The row tables in the order the framework reads them: woodeu's rows renumbered, then the
// annex's own rows, which replace those of the same code.
std::span<std::span<const timberfw::ResultRow> (*const)()> FrResultRowTables();

// The code in woodfr's table of the row woodeu's table has under euCode; a code outside woodeu's
// table as it is.
SHORT FrRowOfEuCode(SHORT euCode);

}  // namespace woodfr
