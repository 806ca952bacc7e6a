#pragma once

namespace steelru::formulas {

// phi_e·1000 of SNiP table 74 for the conditional slenderness and the reduced eccentricity.
// Between rows and columns the table is interpolated in straight lines; outside the columns
// it is read along the edge column, extrapolated in lambdaBar above the last row and held at
// the first row below it; outside the rows (eccentricity inside) the edge row is read. The
// result is not below 1 (phi_e 0.001), where extrapolation would run out of the table.
double PhiETable(double lambdaBar, double mef);

// m_ef of a member loaded by end moments for the conditional slenderness, the eccentricity m
// and the end-moment ratio key (below -0.5 the table of ratio -1, below 0 that of -0.5, below
// 0.5 that of 0, else that of 0.5); read like PhiETable, and not below 0.1, the tables' least
// value.
double MefTable(double lambdaBar, double m, double ratioKey);

}  // namespace steelru::formulas
