// The presence tests, worked values and worked texts of woodpol's ultimate result items that a
// plain record field cannot state. Forces are asked of the host at every call (N positive in
// compression); a value that cannot be shown is no number, which the cell shows empty.
#pragma once

#include <string>

#include "common/codefw/results/point_forces.h"
#include "common/codefw/results/tab_record.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol::items {

using TAB_Record = codefw::TAB_Record;

const CODE_Result& Rec(TAB_Record& results);
const MembDefRecord& Def(TAB_Record& results);

// Internal forces at the host's current point.
using codefw::point_forces::AxialForce;
using codefw::point_forces::MomentY;
using codefw::point_forces::MomentZ;
using codefw::point_forces::ShearY;
using codefw::point_forces::ShearZ;

// The record holds a check's results: calculated, and not a point refused before its checks.
bool Checked(TAB_Record& results);
// A point refused before its checks, and the reason it was not checkable.
bool Refused(TAB_Record& results);
std::string RefusalText(TAB_Record& results);
bool Fire(TAB_Record& results);
bool FireTwoPieces(TAB_Record& results);      // items 20, 25, 26, 28: shape 45
bool FireRoundedCorners(TAB_Record& results);  // item 21
bool FireReducedSection(TAB_Record& results);  // item 23
bool FireReducedProps(TAB_Record& results);    // item 32
bool HasN(TAB_Record& results);
bool HasMy(TAB_Record& results);
bool HasMz(TAB_Record& results);
bool HasVy(TAB_Record& results);
bool HasVz(TAB_Record& results);
// Items 35-39: the host's forces, also at a point not checkable, of a record a check wrote.
bool ForceN(TAB_Record& results);
bool ForceMy(TAB_Record& results);
bool ForceMz(TAB_Record& results);
bool ForceVy(TAB_Record& results);
bool ForceVz(TAB_Record& results);
bool ShearStressY(TAB_Record& results);  // item 49: Vy and section property 24
bool ShearStressZ(TAB_Record& results);  // item 50
bool HasShear(TAB_Record& results);      // item 55
bool NotFire(TAB_Record& results);           // item 64
bool NotFireTension(TAB_Record& results);    // item 61: N < -1e-12
bool NotFireBentY(TAB_Record& results);      // item 62
bool NotFireBentZ(TAB_Record& results);      // item 63
bool Curved(TAB_Record& results);            // items 46, 58, 59
bool CurvedOneEdge(TAB_Record& results);     // item 45
bool CurvedCompressed(TAB_Record& results);  // item 56
bool CurvedTensioned(TAB_Record& results);   // item 57
bool BucklingHeading(TAB_Record& results);   // item 70
bool BucklingY(TAB_Record& results);         // BY
bool BucklingZ(TAB_Record& results);         // BZ
bool LateralBuckling(TAB_Record& results);   // LB
bool LateralBucklingSigma(TAB_Record& results);  // item 90: LB, not shape 44, sigma m,crit computed
bool ResultShown(TAB_Record& results);       // items 93, 94: a point not checkable included

// Items 1 to 9: material item `index` 0..8 of the host material (C14 when the host gives none of
// the nine).
double MaterialValue(TAB_Record& results, int index);
template <int Index>
double MaterialItem(TAB_Record& results)
{
    return MaterialValue(results, Index);
}

double CharringRate(TAB_Record& results);      // item 14, mm/min
double AxialStress(TAB_Record& results);       // item 42
double AxialStrength(TAB_Record& results);     // item 52
double GoverningStressY(TAB_Record& results);  // item 43: magnitude
double GoverningStressZ(TAB_Record& results);
double SystemLengthY(TAB_Record& results);  // items 73, 81: -f is f times the member length
double SystemLengthZ(TAB_Record& results);
double LengthY(TAB_Record& results);  // items 74, 82: built-up or buckling length
double LengthZ(TAB_Record& results);
double GoverningRatio(TAB_Record& results);  // item 94: magnitude; none for a point not checkable

// Worked texts.
std::string LoadDurationText(TAB_Record& results);  // item 10
std::string ServiceClassText(TAB_Record& results);  // item 11
std::string MethodText(TAB_Record& results);         // item 13, column 4
std::string MethodClause(TAB_Record& results);       // column 5 "M"
std::string CharringSymbol(TAB_Record& results);     // item 14
std::string CharringClause(TAB_Record& results);
std::string MoistureText(TAB_Record& results);       // item 20
std::string CharDepthText(TAB_Record& results);      // item 22
std::string CharDepthClause(TAB_Record& results);
std::string AxialStressSymbol(TAB_Record& results);  // item 42
std::string AxialStressText(TAB_Record& results);
std::string AxialStressClause(TAB_Record& results);
std::string AxialStrengthSymbol(TAB_Record& results);  // item 52
std::string AxialStrengthText(TAB_Record& results);
std::string AxialStrengthClause(TAB_Record& results);
std::string StressTextY(TAB_Record& results);  // items 43, 44: the governing or the plain stress
std::string StressTextZ(TAB_Record& results);
std::string LengthSymbolY(TAB_Record& results);  // items 74, 75, 82, 83
std::string LengthTextY(TAB_Record& results);
std::string LengthClauseY(TAB_Record& results);
std::string SlendernessSymbolY(TAB_Record& results);
std::string SlendernessTextY(TAB_Record& results);
std::string SlendernessClauseY(TAB_Record& results);
std::string LengthSymbolZ(TAB_Record& results);
std::string LengthTextZ(TAB_Record& results);
std::string LengthClauseZ(TAB_Record& results);
std::string SlendernessSymbolZ(TAB_Record& results);
std::string SlendernessTextZ(TAB_Record& results);
std::string SlendernessClauseZ(TAB_Record& results);
std::string FireModClauseBending(TAB_Record& results);  // items 67 to 69
std::string FireModClauseCompression(TAB_Record& results);
std::string FireModClauseTension(TAB_Record& results);
std::string ResultVerdict(TAB_Record& results);  // item 94, column 5: strength and deflections

// Language text FireId in the fire design, else NormalId.
template <int FireId, int NormalId>
std::string FireOr(TAB_Record& results)
{
    return results.LoadText(Rec(results).FireCase != 0 ? FireId : NormalId);
}
// Language text FireId in the fire design, else the clause.
std::string FireOrClause(TAB_Record& results, int fireId, const char* clause);
template <int FireId, const char* Clause>
std::string FireClause(TAB_Record& results)
{
    return FireOrClause(results, FireId, Clause);
}
// Item 16 to 19: text 21365 for a side the definition protects, else 21366.
std::string SideText(TAB_Record& results, SHORT CODE_Result::*side);
template <SHORT CODE_Result::*Side>
std::string SideOf(TAB_Record& results)
{
    return SideText(results, Side);
}

}  // namespace woodpol::items
