#include "modules/woodpol/results/pn_items_rules.h"

#include <array>
#include <cmath>
#include <limits>

#include "common/codefw/module_record.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_shapes.h"
#include "modules/woodpol/results/pn_results.h"
#include "modules/woodpol/results/pn_service.h"

namespace woodpol::items {
namespace {

// Section property ids: the shear areas along y and z.
constexpr int kItemShearAreaY = 24;
constexpr int kItemShearAreaZ = 25;
constexpr SHORT kItemShapeNoCriticalStress = 44;

// A force, a difference or a divisor counts above this magnitude.
constexpr double kItemSmall = 1e-12;
constexpr double kItemNoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kItemMmPerM = 1000.0;
// Material item 7 (the timber kind): 0 for solid timber.
constexpr int kItemTimberKind = 7;

// Host material items of items 1 to 9 and the values of strength class C14 (Pa).
struct PnMaterialRow {
    int item;
    double c14;
};
constexpr std::array<PnMaterialRow, 9> kItemMaterial = {{
    {9, 14e6}, {10, 8e6}, {11, 16e6}, {12, 1.7e6}, {13, 3e5}, {14, 4.3e6}, {1, 7e9}, {2, 4.7e9}, {5, 4.4e8},
}};

// Language texts of the worked cells.
constexpr int kItemLoadByCase = 21107;
constexpr int kItemLoadMedium = 21108;
constexpr int kItemServiceClass1 = 21111;
constexpr int kItemServiceClassOther = 21113;
constexpr int kItemMethodSection = 21353;
constexpr int kItemMethodProps = 21354;
constexpr int kItemMethodRounded = 21355;
constexpr int kItemClauseProps = 21414;
constexpr int kItemClauseSection = 21405;
constexpr int kItemBetaZero = 21356;
constexpr int kItemBetaN = 21357;
constexpr int kItemBetaZeroClause = 21416;
constexpr int kItemBetaNClause = 21415;
constexpr int kItemSideProtected = 21365;
constexpr int kItemSideExposed = 21366;
constexpr int kItemMoistFull = 21370;
constexpr int kItemMoistOpen = 21371;
constexpr int kItemCharEffective = 21377;
constexpr int kItemCharDepth = 21375;
constexpr int kItemCharClauseProps = 21409;
constexpr int kItemCharClauseSection = 21404;
constexpr int kItemStressFireRef = 21426;
constexpr int kItemStrengthFireRef = 21427;
constexpr int kItemPassed = 21069;
constexpr int kItemFailed = 21226;

// The reason of a point not checkable that the check stopped by a flag alone.
struct PnFlagReason {
    LONG flag;
    LONG reason;
};
constexpr PnFlagReason kItemFlagReasons[] = {
    {kFlagUnsupportedShape, kReasonShapeWithoutRule},
    {kFlagFireShape56, kReasonFireRoundSection},
    {kFlagFireSectionGone, kReasonFireSectionGone},
    {kFlagFireCornerRadius, kReasonFireCornerRadius},
    {kFlagTaperNotGlulam, kReasonTaperNotGlulam},
};

LONG RefusalReason(const CODE_Result& rec)
{
    if (const LONG stored = rec.NotCheckableReason(); stored != 0) return stored;
    for (const PnFlagReason& row : kItemFlagReasons)
        if ((rec.Flags & row.flag) != 0) return row.reason;
    return 0;
}

bool Above(double value) { return std::fabs(value) > kItemSmall; }
bool IsFire(TAB_Record& r) { return Rec(r).FireCase == 1; }
bool IsRefused(TAB_Record& r) { return Rec(r).Status == kStatusNotCheckable; }
bool PropsMethod(TAB_Record& r) { return Rec(r).FireMethod != 0; }
// The tension form of items 42 and 52 as they are numbered: N above 1e-12, which is compression.
bool AxialFormCompressed(TAB_Record& r) { return AxialForce(r) > kItemSmall; }
SHORT Shape(TAB_Record& r) { return r.GetSectionShape(); }

// Text `whenSet` when the test holds, else `otherwise`.
std::string TextIf(TAB_Record& r, bool test, int whenSet, int otherwise) { return r.LoadText(test ? whenSet : otherwise); }

// A system length: -f is f times the member length; none without a member length.
double SystemLength(TAB_Record& r, double length)
{
    if (length >= 0.0) return length;
    const double member = r.GetMemberLength();
    return member > kItemSmall ? -length * member : kItemNoNumber;
}

bool BucklingOf(TAB_Record& r, SHORT buckling) { return Checked(r) && Rec(r).SigmaC > 0.0 && buckling == 1; }

bool CurvedWithType(TAB_Record& r, bool oneEdgeSide)
{
    const SHORT type = Def(r).CurveType;
    return Curved(r) && (type == 0 || (type == 1 && oneEdgeSide));
}

}  // namespace

const CODE_Result& Rec(TAB_Record& results) { return PnRecordOf(results); }
const MembDefRecord& Def(TAB_Record& results) { return codefw::RecordAs<MembDefRecord>(*results.Definition()); }

bool Checked(TAB_Record& r) { return Rec(r).MessagesRecorded != 0 && !IsRefused(r); }
bool Refused(TAB_Record& r) { return IsRefused(r); }
std::string RefusalText(TAB_Record& r) { return r.NotCheckableText(RefusalReason(Rec(r))); }
bool Fire(TAB_Record& r) { return IsFire(r) && !IsRefused(r); }
bool FireTwoPieces(TAB_Record& r) { return Fire(r) && Shape(r) == pn_shapes::kTwoPiece; }
bool FireRoundedCorners(TAB_Record& r) { return Fire(r) && Rec(r).FireMethod == 1 && Rec(r).FireRounding == 1; }
bool FireReducedSection(TAB_Record& r) { return Fire(r) && Rec(r).FireMethod == 0; }
bool FireReducedProps(TAB_Record& r) { return Fire(r) && Rec(r).FireMethod == 1; }

bool HasN(TAB_Record& r) { return Checked(r) && Above(AxialForce(r)); }
bool HasMy(TAB_Record& r) { return Checked(r) && Above(MomentY(r)); }
bool HasMz(TAB_Record& r) { return Checked(r) && Above(MomentZ(r)); }
bool HasVy(TAB_Record& r) { return Checked(r) && Above(ShearY(r)); }
bool HasVz(TAB_Record& r) { return Checked(r) && Above(ShearZ(r)); }
bool ForceN(TAB_Record& r) { return ResultShown(r) && Above(AxialForce(r)); }
bool ForceMy(TAB_Record& r) { return ResultShown(r) && Above(MomentY(r)); }
bool ForceMz(TAB_Record& r) { return ResultShown(r) && Above(MomentZ(r)); }
bool ForceVy(TAB_Record& r) { return ResultShown(r) && Above(ShearY(r)); }
bool ForceVz(TAB_Record& r) { return ResultShown(r) && Above(ShearZ(r)); }
bool ShearStressY(TAB_Record& r) { return HasVy(r) && r.GetSectionValue(kItemShearAreaY, 0, 0) != 0.0; }
bool ShearStressZ(TAB_Record& r) { return HasVz(r) && r.GetSectionValue(kItemShearAreaZ, 0, 0) != 0.0; }
bool HasShear(TAB_Record& r) { return Checked(r) && (Above(ShearY(r)) || Above(ShearZ(r))); }

bool NotFire(TAB_Record& r) { return Checked(r) && Rec(r).FireCase == 0; }
bool NotFireTension(TAB_Record& r) { return NotFire(r) && AxialForce(r) < -kItemSmall; }
bool NotFireBentY(TAB_Record& r) { return NotFire(r) && Above(MomentY(r)); }
bool NotFireBentZ(TAB_Record& r) { return NotFire(r) && Above(MomentZ(r)); }

bool Curved(TAB_Record& r)
{
    return Checked(r) && Def(r).DoVerify == 1 && Above(MomentY(r)) && Rec(r).FireCase == 0 &&
           r.GetMaterialValue(kItemTimberKind) != 0.0;
}
bool CurvedOneEdge(TAB_Record& r) { return Curved(r) && Def(r).CurveType == 1; }
bool CurvedCompressed(TAB_Record& r) { return CurvedWithType(r, MomentY(r) > 0.0); }
bool CurvedTensioned(TAB_Record& r) { return CurvedWithType(r, MomentY(r) < 0.0); }

bool BucklingHeading(TAB_Record& r) { return BucklingY(r) || BucklingZ(r); }
bool BucklingY(TAB_Record& r) { return BucklingOf(r, Rec(r).BucklingY); }
bool BucklingZ(TAB_Record& r) { return BucklingOf(r, Rec(r).BucklingZ); }
bool LateralBuckling(TAB_Record& r)
{
    return Checked(r) && Def(r).LaterBuck != 0 && (Rec(r).Flags & kFlagNoLateralBuckling) == 0;
}
// The rule of a rectangle finds its slenderness without sigma m,crit: its record's zero is none.
bool LateralBucklingSigma(TAB_Record& r)
{
    return LateralBuckling(r) && Shape(r) != kItemShapeNoCriticalStress && Rec(r).SigmaMcrit > kItemSmall;
}
bool ResultShown(TAB_Record& r) { return Rec(r).MessagesRecorded != 0; }

double MaterialValue(TAB_Record& r, int index)
{
    // A host that gives none of the nine values is C14 whole, as the check took it; a set with
    // only some missing made the point not checkable, so the missing ones show no number.
    const auto at = static_cast<std::size_t>(index);
    const double value = r.GetMaterialValue(kItemMaterial[at].item);
    if (!(std::fabs(value) < kItemSmall)) return value;
    for (const auto& material : kItemMaterial)
        if (!(std::fabs(r.GetMaterialValue(material.item)) < kItemSmall)) return kItemNoNumber;
    return kItemMaterial[at].c14;
}

double CharringRate(TAB_Record& r)
{
    const bool rounded = Rec(r).FireMethod == 1 && Rec(r).FireRounding == 1;
    return (rounded ? Rec(r).CharRate0 : Rec(r).CharRateN) * kItemMmPerM;
}

double AxialStress(TAB_Record& r)
{
    // The stored stress: the check divided it by the net-area factor already.
    const CODE_Result& rec = Rec(r);
    if (AxialFormCompressed(r)) return rec.SigmaC;
    return rec.StressCase == 0 ? rec.SigmaT : rec.SigmaC;
}

double AxialStrength(TAB_Record& r) { return AxialFormCompressed(r) ? Rec(r).FcD : Rec(r).FtD; }
double GoverningStressY(TAB_Record& r) { return std::fabs(Rec(r).GovSigmaMy); }
double GoverningStressZ(TAB_Record& r) { return std::fabs(Rec(r).GovSigmaMz); }
double SystemLengthY(TAB_Record& r) { return SystemLength(r, Def(r).SystemLengthY); }
double SystemLengthZ(TAB_Record& r) { return SystemLength(r, Def(r).SystemLengthZ); }
double LengthY(TAB_Record& r)
{
    return Rec(r).ConnectorSpacingY != 0.0 ? Rec(r).ConnectorSpacingY : Rec(r).BucklingLengthY;
}
double LengthZ(TAB_Record& r)
{
    return Rec(r).ConnectorSpacingZ != 0.0 ? Rec(r).ConnectorSpacingZ : Rec(r).BucklingLengthZ;
}
double GoverningRatio(TAB_Record& r) { return IsRefused(r) ? kItemNoNumber : std::fabs(Rec(r).Ratio); }

std::string LoadDurationText(TAB_Record& r) { return TextIf(r, Def(r).AuxFlag != 0, kItemLoadByCase, kItemLoadMedium); }

std::string ServiceClassText(TAB_Record& r)
{
    const SHORT serviceClass = Def(r).TimbClass;
    const bool known = serviceClass == 1 || serviceClass == 2;
    return r.LoadText(known ? kItemServiceClass1 + serviceClass - 1 : kItemServiceClassOther);
}

std::string MethodText(TAB_Record& r)
{
    if (Rec(r).FireMethod == 0) return r.LoadText(kItemMethodSection);
    return TextIf(r, Rec(r).FireRounding == 0, kItemMethodProps, kItemMethodRounded);
}
std::string MethodClause(TAB_Record& r) { return TextIf(r, PropsMethod(r), kItemClauseProps, kItemClauseSection); }

std::string CharringSymbol(TAB_Record& r)
{
    const bool rounded = Rec(r).FireMethod == 1 && Rec(r).FireRounding == 1;
    return TextIf(r, rounded, kItemBetaZero, kItemBetaN);
}
std::string CharringClause(TAB_Record& r)
{
    const bool rounded = Rec(r).FireMethod == 1 && Rec(r).FireRounding == 1;
    return TextIf(r, rounded, kItemBetaZeroClause, kItemBetaNClause);
}

std::string MoistureText(TAB_Record& r) { return TextIf(r, Rec(r).FireGapFilled != 0, kItemMoistFull, kItemMoistOpen); }
std::string CharDepthText(TAB_Record& r) { return TextIf(r, PropsMethod(r), kItemCharEffective, kItemCharDepth); }
std::string CharDepthClause(TAB_Record& r)
{
    return TextIf(r, PropsMethod(r), kItemCharClauseProps, kItemCharClauseSection);
}

std::string FireOrClause(TAB_Record& r, int fireId, const char* clause)
{
    return Rec(r).FireCase != 0 ? r.LoadText(fireId) : std::string(clause);
}

std::string SideText(TAB_Record& r, SHORT CODE_Result::*side)
{
    return TextIf(r, Rec(r).*side != 0, kItemSideProtected, kItemSideExposed);
}

// Items 42 and 52 by their form (numbered as the tension form for N above 1e-12) and the fire.
std::string AxialStressSymbol(TAB_Record& r)
{
    return AxialFormCompressed(r) ? FireOr<21430, 21035>(r) : FireOr<21431, 21036>(r);
}
std::string AxialStressText(TAB_Record& r) { return TextIf(r, AxialFormCompressed(r), 21046, 21047); }
std::string AxialStressClause(TAB_Record& r)
{
    return FireOrClause(r, kItemStressFireRef, AxialFormCompressed(r) ? "[4.1.3]" : "[4.1.1]");
}
std::string AxialStrengthSymbol(TAB_Record& r)
{
    return AxialFormCompressed(r) ? FireOr<21434, 21053>(r) : FireOr<21435, 21054>(r);
}
std::string AxialStrengthText(TAB_Record& r) { return TextIf(r, AxialFormCompressed(r), 21058, 21059); }
std::string AxialStrengthClause(TAB_Record& r)
{
    return FireOrClause(r, kItemStrengthFireRef, AxialFormCompressed(r) ? "[4.1.3]" : "[4.1.1]");
}

std::string StressTextY(TAB_Record& r) { return TextIf(r, Rec(r).GovSigmaMy - Rec(r).SigmaMy2 < kItemSmall, 21050, 21048); }
std::string StressTextZ(TAB_Record& r) { return TextIf(r, Rec(r).GovSigmaMz - Rec(r).SigmaMz2 < kItemSmall, 21051, 21049); }

// Items 74, 75, 82 and 83: the built-up member's form when its connector length is not 0.
namespace {
bool BuiltY(TAB_Record& r) { return Rec(r).ConnectorSpacingY != 0.0; }
bool BuiltZ(TAB_Record& r) { return Rec(r).ConnectorSpacingZ != 0.0; }
std::string BuiltClause(bool built, const char* plain) { return built ? "[6.4.5(2)]" : plain; }
}  // namespace

std::string LengthSymbolY(TAB_Record& r) { return TextIf(r, BuiltY(r), 21287, 21072); }
std::string LengthTextY(TAB_Record& r) { return TextIf(r, BuiltY(r), 21289, 21080); }
std::string LengthClauseY(TAB_Record& r) { return BuiltClause(BuiltY(r), "[4.2.1(6)]"); }
std::string SlendernessSymbolY(TAB_Record& r) { return TextIf(r, BuiltY(r), 21284, 21065); }
std::string SlendernessTextY(TAB_Record& r) { return TextIf(r, BuiltY(r), 21286, 21078); }
std::string SlendernessClauseY(TAB_Record& r) { return BuiltClause(BuiltY(r), "[4.2.1(2)]"); }
std::string LengthSymbolZ(TAB_Record& r) { return TextIf(r, BuiltZ(r), 21288, 21073); }
std::string LengthTextZ(TAB_Record& r) { return TextIf(r, BuiltZ(r), 21289, 21080); }
std::string LengthClauseZ(TAB_Record& r) { return BuiltClause(BuiltZ(r), "[4.2.1(6)]"); }
std::string SlendernessSymbolZ(TAB_Record& r) { return TextIf(r, BuiltZ(r), 21285, 21066); }
std::string SlendernessTextZ(TAB_Record& r) { return TextIf(r, BuiltZ(r), 21286, 21078); }
std::string SlendernessClauseZ(TAB_Record& r) { return BuiltClause(BuiltZ(r), "[4.2.1(2)]"); }

std::string FireModClauseBending(TAB_Record& r) { return PropsMethod(r) ? "[EC5-1-2 , A.3]" : "[EC5-1-2 , 4.2]"; }
std::string FireModClauseCompression(TAB_Record& r) { return PropsMethod(r) ? "[EC5-1-2 , A.4]" : "[EC5-1-2 , 4.2]"; }
std::string FireModClauseTension(TAB_Record& r) { return PropsMethod(r) ? "[EC5-1-2 , A.5]" : "[EC5-1-2 , 4.2]"; }

// The member's verdict over its strength and its deflection checks: failed when either fails,
// else not checkable when either could not be checked, else passed.
std::string ResultVerdict(TAB_Record& r)
{
    const CODE_Result& rec = Rec(r);
    const PnServiceVerdict service = ServiceVerdict(r);
    // A ratio above 1.0, or a status that is no pass (the limit slenderness reached), fails; so
    // does a ratio that is no number.
    const bool strengthFails = !IsRefused(r) && !(rec.Status == kStatusPassed && rec.Ratio <= 1.0);
    if (strengthFails || service.failed) return r.LoadText(kItemFailed);
    if (IsRefused(r)) return RefusalText(r);
    if (!service.notCheckable.empty()) return service.notCheckable;
    return r.LoadText(kItemPassed);
}

}  // namespace woodpol::items
