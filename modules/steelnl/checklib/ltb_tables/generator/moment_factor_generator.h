// The generator of UniformLoadFactorTable and PointLoadFactorTable.
//
// Mechanics. A beam of span l, simply supported and free to warp at both ends (fork supports),
// carries end moments a and psi a and a span load (uniform q, or P at mid-span) acting at the
// shear centre. With the lateral deflection u(z) and the twist phi(z), the second variation of
// the total potential is
//   1/2 int [E Iz u''^2 + E Iw phi''^2 + G It phi'^2] dz + lambda int m(z) u'' phi dz
//   - 1/2 lambda int q(z) e phi^2 dz,
// m(z) the moment diagram scaled to a peak |m| of 1 and lambda the peak moment; the last term is
// the work of a load at the height e above the shear centre (destabilising for e > 0).
//
// Discretisation (Rayleigh-Ritz). u and phi are sine series of N terms, which meet the fork
// conditions term by term: u = sum A_n sin(n pi t), phi = sum B_n sin(n pi t), t = z / l. With
// I_mn = int_0^1 m(t) sin(m pi t) sin(n pi t) dt (closed form, moment_diagram.h) and
// D_n = n^2 (1 + kappa^2 n^2), kappa = pi/l sqrt(E Iw / (G It)), eliminating A leaves
//   D B = 4 mu^2 I^T I B,   mu = lambda / (pi/l sqrt(E Iz G It)),
// so 1 / (4 mu^2) is the largest eigenvalue of D^-1/2 I^T I D^-1/2 (cyclic Jacobi).
//   C1 = mu / sqrt(1 + kappa^2),
// the critical peak moment over that of a uniform moment. With N = kSineTerms = 40 every record
// agrees with N = 96 to 3e-5 (the point load's kink converges as N^-3; the uniform load to 1e-7),
// so the four printed decimals hold to about one unit.
//
// Load height. In the check, Mcr = sqrt(E Iz G It) C1 pi/l (sqrt(1 + eps^2 + (C2 eps)^2) -+ C2 eps)
// for a load at eps = pi e/l sqrt(E Iz / (G It)) (the check's pi k / l at e = H/2), whose
// slope at eps = 0 is -C1 C2 pi/l sqrt(E Iz G It). C2 is taken as that slope of the eigenvalue:
// for K x = mu G(eps) x, dmu/deps = -mu^2 x^T G' x / x^T K x, and in the series
//   C2 = sqrt(1 + kappa^2) mu B^T H B / (2 B^T D B),
// H = (q l^2 / pi^2) 1 for the uniform load, (2 P l / pi^2) s s^T with s_n = sin(n pi / 2) for
// the point load, both loads in units of the peak moment. End moments alone give C2 = 0.
//
// Normalisation. Record (psi, x) is the diagram of end moments a at one end and psi a at the
// other with the span load whose simple-span moment q l^2 / 8 or P l / 4 is 1, so that
// a = x / (1 - |x|) inverts x = 8a / (8|a| + q l^2) and x = 4a / (4|a| + P l); x > 0 when the end
// moment has the sign of the load's moment, |x| = 1 for the end moments alone. C1 and C2 refer to
// the peak |M| of the diagram, the moment the check compares with Mu.
//
// kappa. The factors depend a little on kappa; the tables hold one value, kKappa = 0.364, for
// which every C1 that the check's rules print (x = +-1, 0 and 0.5, both loads) comes out to the
// fourth decimal without a pin; 0.3635 or 0.3645 already miss some. For comparison, kappa -> 0
// (no warping) gives 1.1266 for the uniform load and 1.7704 for psi = 0, kappa = 1 gives 1.1314
// and 1.8405.
//
// Caps. C1 is held to 1.0..2.3 and C2 to 0..1.6 (the check's bounds; C1 of psi = -0.5, -1 and
// of end moments opposing the load runs above 2.3, C2 of the latter above 1.6).
//
// Pins. Where the rounded result differs from a value the check's rules print, that value is
// written instead (kPinnedValues in moment_factor_generator.cpp, each with the slope it
// replaces). Only C2 is pinned: the printed C2 differ from the slope by 1 to 4 % at x = 0 and
// 0.5 and by 22 % for the point load at x = -0.5, psi = 1 (1.0486 against 0.8600), and no single
// kappa or load height (slope, or secant at the flanges) reproduces them. A pin changes its
// record only, so the lookup sees it within +-0.01 of its x.
//
// Row psi = -1 is computed for x >= 0 and mirrored, since its diagram for -x is the mirror image
// of that for x; the mirror keeps the row symmetric to the last bit.
//
// Rerun: build the target generate_moment_factor_tables and run
//   generate_moment_factor_tables modules/steelnl/checklib/ltb_tables/moment_factor_tables.cpp
// from the source root (or build the target regenerate_moment_factor_tables).
#pragma once

#include <array>
#include <string>

#include "modules/steelnl/checklib/ltb_tables/generator/moment_diagram.h"
#include "modules/steelnl/checklib/ltb_tables/moment_factor_tables.h"

namespace nenlib::ltbgen {

inline constexpr double kKappa = 0.364;
inline constexpr int kSineTerms = 40;
inline constexpr double kC1Min = 1.0;
inline constexpr double kC1Max = 2.3;
inline constexpr double kC2Min = 0.0;
inline constexpr double kC2Max = 1.6;

using GeneratedTable =
    std::array<std::array<MomentFactorRecord, kMomentFactorColumns>, kMomentFactorRows>;

struct GeneratedTables {
    GeneratedTable uniform;
    GeneratedTable point;
};

// psi of row r and x of column c.
double RowPsi(int row);
double ColumnX(int column);

// Capped, rounded to four decimals as written, pinned, row 4 mirrored.
GeneratedTable GenerateMomentFactorTable(SpanLoad kind);
GeneratedTables GenerateMomentFactorTables();

// The text of moment_factor_tables.cpp.
std::string MomentFactorSource(const GeneratedTables& tables);

}  // namespace nenlib::ltbgen
