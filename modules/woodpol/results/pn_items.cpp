#include "modules/woodpol/results/pn_items.h"

#include <cmath>
#include <iterator>

#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_results.h"

// The tables are written in the namespace of the rules they name.
namespace woodpol::items {
namespace {

// The table constructors over woodpol's record: Fld<&R::x> for a field, Val(f, kind) for a
// worked value. Only the rows Kept() (the host's material and forces, the definition's service
// class, the verdict) show at a point not checkable, whose record was reset.
struct PnItemRows : codefw::FieldItemRows<CODE_Result, &PnRecordOf>, codefw::ItemTableKinds {
    using R = CODE_Result;

    // A value row: symbol, value, its unit (none for kind 0), description, clause.
    static constexpr Row Value(codefw::ResultTestFn when, Cell symbol, Cell value, int unitKind, Cell description, Cell clause)
    {
        return {C, When(when), {symbol, value, unitKind == kNone ? Dash() : UnitOf(unitKind), description, clause}};
    }
    static constexpr Row Value(codefw::ResultTestFn when, int symbol, Cell value, int unitKind, int description, Cell clause)
    {
        return Value(when, Str(symbol), value, unitKind, Str(description), clause);
    }
    static constexpr Row Value(Presence when, int symbol, Cell value, int unitKind, int description, Cell clause)
    {
        return {C, when, {Str(symbol), value, unitKind == kNone ? Dash() : UnitOf(unitKind), Str(description), clause}};
    }
    // A row of the host's internal forces: no clause.
    static constexpr Row Force(codefw::ResultTestFn when, int symbol, codefw::ResultValueFn value, int unitKind, int description)
    {
        return {F, Kept(When(when)), {Str(symbol), Val(value, unitKind), UnitOf(unitKind), Str(description), Dash()}};
    }
    template <int Index>
    static constexpr Row Material(int symbol, int description)
    {
        return Value(Kept(Always()), symbol, Val(&MaterialItem<Index>, kStress), kStress, description,
                     Lit("[PN-EN 338]"));
    }
    static constexpr Row Head(codefw::ResultTestFn when, int text) { return Heading(H, When(when), Str(text)); }
};

static constexpr char kClause415[] = "[4.1.5]";
static constexpr char kClause418[] = "[4.1.8]";
static constexpr char kClause4181[] = "[4.1.8.1]";

// Written in the scope of the table constructors.
struct PnItemTable : PnItemRows {
static constexpr Cell kMethod = Txt(MethodClause);
static constexpr Cell kBuckling = Lit("[4.2.1(2)]");
static constexpr Cell kBucklingLength = Lit("[4.2.1(6)]");
static constexpr Cell kDepthFactor = Lit("[2.2.3(3)]");

static constexpr Row kRows[] = {
    // Material (1-9): the host's strength class values, C14 when it gives none.
    Material<0>(21235, 21242), Material<1>(21234, 21241), Material<2>(21233, 21240), Material<3>(21236, 21243),
    Material<4>(21247, 21249), Material<5>(21248, 21250), Material<6>(21237, 21244), Material<7>(21238, 21245),
    Material<8>(21239, 21246),
    // Load duration and service class (10, 11)
    {C, Never(), {Str(21106), Txt(LoadDurationText), Dash(), Str(21089), Lit("[3.2.5]")}},
    {C, Kept(Always()), {Str(21109), Txt(ServiceClassText), Dash(), Str(21114), Lit("[3.2.3]")}},
    // Fire design (12-32)
    Head(Fire, 21351),
    {C, When(Fire), {Str(21352), Dash(), Dash(), Txt(MethodText), kMethod}},
    {C, When(Fire), {Txt(CharringSymbol), Val(CharringRate, kNone), Lit("mm/min"), Str(21358), Txt(CharringClause)}},
    {C, When(Fire), {Str(21359), Fld<&R::FireDuration>(kNone), Lit("h"), Str(21360), Str(21405)}},
    {C, When(Fire), {Str(21361), Txt(SideOf<&R::FireSide2>), Dash(), Str(21367), kMethod}},
    {C, When(Fire), {Str(21362), Txt(SideOf<&R::FireSide4>), Dash(), Str(21367), kMethod}},
    {C, When(Fire), {Str(21364), Txt(SideOf<&R::FireSide3>), Dash(), Str(21367), kMethod}},
    {C, When(Fire), {Str(21363), Txt(SideOf<&R::FireSide1>), Dash(), Str(21367), kMethod}},
    {C, When(FireTwoPieces), {Str(21368), Txt(MoistureText), Dash(), Str(21369), kMethod}},
    Value(FireRoundedCorners, 21372, Fld<&R::CornerRadius>(kDim), kDim, 21373, Str(21417)),
    Value(Fire, Str(21374), Fld<&R::CharDepth>(kDim), kDim, Txt(CharDepthText), Txt(CharDepthClause)),
    Value(FireReducedSection, 21376, Fld<&R::CharDepthEff>(kDim), kDim, 21377, Str(21406)),
    Value(Fire, 21378, Fld<&R::ResWidth>(kDim), kDim, 21379, kMethod),
    Value(FireTwoPieces, 21399, Fld<&R::ResPiece2>(kDim), kDim, 21400, kMethod),
    Value(FireTwoPieces, 21397, Fld<&R::ResPiece1>(kDim), kDim, 21398, kMethod),
    Value(Fire, 21380, Fld<&R::ResDepth>(kDim), kDim, 21381, kMethod),
    Value(FireTwoPieces, 21401, Fld<&R::ResGap>(kDim), kDim, 21402, kMethod),
    Value(Fire, 21382, Fld<&R::ResArea>(kArea), kArea, 21383, kMethod),
    Value(Fire, 21384, Fld<&R::ResIy>(kInertia), kInertia, 21385, kMethod),
    Value(Fire, 21386, Fld<&R::ResIz>(kInertia), kInertia, 21385, kMethod),
    Value(FireReducedProps, 21387, Fld<&R::FirePerimeter>(kDim), kDim, 21388, Str(21414)),
    // Internal forces (33-39)
    Heading(H, Kept(When(ResultShown)), Str(21022)),
    {F, Never(), {Str(21018), Str(21018), Str(21018), Str(21018), Str(21018)}},
    Force(ForceN, 21023, AxialForce, kForce, 21028),
    Force(ForceMy, 21024, MomentY, kMoment, 21029),
    Force(ForceMz, 21025, MomentZ, kMoment, 21030),
    Force(ForceVy, 21026, ShearY, kForce, 21031),
    Force(ForceVz, 21027, ShearZ, kForce, 21032),
    // Stresses (40-50)
    Head(Checked, 21033),
    Value(Never(), 21034, Fld<&R::Reserved1>(kStress), kStress, 21045, Lit("[4]")),
    Value(HasN, Txt(AxialStressSymbol), Val(AxialStress, kStress), kStress, Txt(AxialStressText),
          Txt(AxialStressClause)),
    Value(HasMy, Txt(FireOr<21428, 21037>), Val(GoverningStressY, kStress), kStress, Txt(StressTextY),
          Txt(FireClause<21426, kClause415>)),
    Value(HasMz, Txt(FireOr<21429, 21038>), Val(GoverningStressZ, kStress), kStress, Txt(StressTextZ),
          Txt(FireClause<21426, kClause415>)),
    Value(CurvedOneEdge, 21263, Fld<&R::SigmaTaperStraight>(kStress), kStress, 21264, Lit("[4.2.3]")),
    Value(Curved, 21265, Fld<&R::SigmaTaperEdge>(kStress), kStress, 21266, Lit("[4.2.3]")),
    Value(Never(), 21039, Fld<&R::SigmaMy2>(kStress), kStress, 21050, Lit(kClause415)),
    Value(Never(), 21040, Fld<&R::SigmaMz2>(kStress), kStress, 21051, Lit(kClause415)),
    Value(ShearStressY, Txt(FireOr<21432, 21176>), Fld<&R::TauY>(kStress), kStress, Str(21043),
          Txt(FireClause<21426, kClause4181>)),
    Value(ShearStressZ, Txt(FireOr<21433, 21177>), Fld<&R::TauZ>(kStress), kStress, Str(21044),
          Txt(FireClause<21426, kClause4181>)),
    // Design strengths (51-59)
    Head(Checked, 21052),
    Value(HasN, Txt(AxialStrengthSymbol), Val(AxialStrength, kStress), kStress, Txt(AxialStrengthText),
          Txt(AxialStrengthClause)),
    Value(HasMy, Txt(FireOr<21436, 21055>), Fld<&R::FmYD>(kStress), kStress, Str(21060),
          Txt(FireClause<21427, kClause415>)),
    Value(HasMz, Txt(FireOr<21437, 21056>), Fld<&R::FmZD>(kStress), kStress, Str(21505),
          Txt(FireClause<21427, kClause415>)),
    Value(HasShear, Txt(FireOr<21438, 21057>), Fld<&R::FvD>(kStress), kStress, Str(21061),
          Txt(FireClause<21427, kClause418>)),
    Value(CurvedCompressed, 21270, Fld<&R::FmAlphaCD>(kStress), kStress, 21269, Lit("[4.2.3(1)]")),
    Value(CurvedTensioned, 21486, Fld<&R::FmAlphaTD>(kStress), kStress, 21485, Lit("[4.2.3(2)]")),
    Value(Curved, 21272, Fld<&R::Fc90D>(kStress), kStress, 21271, Lit("[4.1.4]")),
    Value(Curved, 21274, Fld<&R::Ft90D>(kStress), kStress, 21273, Lit("[4.1.2]")),
    // Coefficients (60-69)
    Heading(H, Always(), Str(21281)),
    Value(NotFireTension, 21115, Fld<&R::KhT>(kNone), kNone, 21116, kDepthFactor),
    Value(NotFireBentY, 21121, Fld<&R::KhY>(kNone), kNone, 24605, kDepthFactor),
    Value(NotFireBentZ, 21124, Fld<&R::KhZ>(kNone), kNone, 24606, kDepthFactor),
    Value(NotFire, 21117, Fld<&R::Kmod>(kNone), kNone, 21118, Lit("[3.2.5]")),
    Value(Always(), 21093, Fld<&R::Km>(kNone), kNone, 21094, Lit("[4.1.5(2)]")),
    Value(Fire, 21389, Fld<&R::Kfi>(kNone), kNone, 21390, Str(21427)),
    Value(Fire, 21395, Fld<&R::KmodFiM>(kNone), kNone, 21396, Txt(FireModClauseBending)),
    Value(Fire, 21391, Fld<&R::KmodFiC>(kNone), kNone, 21392, Txt(FireModClauseCompression)),
    Value(Fire, 21393, Fld<&R::KmodFiT>(kNone), kNone, 21394, Txt(FireModClauseTension)),
    // Flexural buckling (70-87)
    Head(BucklingHeading, 21064),
    Value(Always(), 21099, Fld<&R::BetaC>(kNone), kNone, 21100, kBuckling),
    Heading(S, When(BucklingY), Str(21067)),
    Value(BucklingY, 21070, Val(SystemLengthY, kLen), kLen, 21079, kBucklingLength),
    Value(BucklingY, Txt(LengthSymbolY), Val(LengthY, kLen), kLen, Txt(LengthTextY), Txt(LengthClauseY)),
    Value(BucklingY, Txt(SlendernessSymbolY), Fld<&R::LambdaY>(kNone), kNone, Txt(SlendernessTextY),
          Txt(SlendernessClauseY)),
    Value(BucklingY, 21097, Fld<&R::SigmaCritY>(kStress), kStress, 21098, kBuckling),
    Value(BucklingY, 21095, Fld<&R::LambdaRelY>(kNone), kNone, 21096, kBuckling),
    Value(BucklingY, 21074, Fld<&R::KY>(kNone), kNone, 21081, kBuckling),
    Value(BucklingY, 21076, Fld<&R::KcY>(kNone), kNone, 21082, kBuckling),
    Heading(S, When(BucklingZ), Str(21068)),
    Value(BucklingZ, 21071, Val(SystemLengthZ, kLen), kLen, 21079, kBucklingLength),
    Value(BucklingZ, Txt(LengthSymbolZ), Val(LengthZ, kLen), kLen, Txt(LengthTextZ), Txt(LengthClauseZ)),
    Value(BucklingZ, Txt(SlendernessSymbolZ), Fld<&R::LambdaZ>(kNone), kNone, Txt(SlendernessTextZ),
          Txt(SlendernessClauseZ)),
    Value(BucklingZ, 21102, Fld<&R::SigmaCritZ>(kStress), kStress, 21098, kBuckling),
    Value(BucklingZ, 21101, Fld<&R::LambdaRelZ>(kNone), kNone, 21096, kBuckling),
    Value(BucklingZ, 21075, Fld<&R::KZ>(kNone), kNone, 21081, kBuckling),
    Value(BucklingZ, 21077, Fld<&R::KcZ>(kNone), kNone, 21082, kBuckling),
    // Lateral buckling (88-92)
    Head(LateralBuckling, 21083),
    Value(LateralBuckling, 21085, Fld<&R::LengthLT>(kLen), kLen, 21088, Lit("[4.2.2(3)]")),
    Value(LateralBucklingSigma, 21084, Fld<&R::SigmaMcrit>(kStress), kStress, 21086, Lit("[4.2.2(2)]")),
    Value(LateralBuckling, 21103, Fld<&R::LambdaRelM>(kNone), kNone, 21104, Lit("[4.2.2(2)]")),
    Value(LateralBuckling, 21105, Fld<&R::Kcrit>(kNone), kNone, 21087, Lit("[4.2.2(3)]")),
    // Result (93, 94)
    Heading(H, Kept(When(ResultShown)), Str(21090)),
    {C, Kept(When(ResultShown)), {Str(21091), Val(GoverningRatio, kNone), Dash(), Str(21092), Txt(ResultVerdict)}},
};
};

static_assert(std::size(PnItemTable::kRows) == 94, "ultimate items 1 to 94");

// Grid table 1: column 4 of rows 3 to 20.
constexpr int kGridFibresY = 18;  // section properties 18, 19: the fibres about y
constexpr int kGridFibresZ = 16;  // 16, 17: about z
constexpr double kGridDiffer = 1e-12;

bool PropertiesDiffer(codefw::TAB_Record& r, int first)
{
    return std::fabs(r.GetSectionValue(first, 0, 0) - r.GetSectionValue(first + 1, 0, 0)) >= kGridDiffer;
}
std::string FibresY(codefw::TAB_Record& r) { return r.LoadText(PropertiesDiffer(r, kGridFibresY) ? 21506 : 21501); }
std::string FibresZ(codefw::TAB_Record& r) { return r.LoadText(PropertiesDiffer(r, kGridFibresZ) ? 21507 : 21502); }

struct PnGridRows4 : codefw::ItemRows {
    static constexpr codefw::GridRow Row4(Cell cell) { return {Dash(), Dash(), Dash(), cell}; }
};
struct PnGridTable : PnGridRows4 {
    static constexpr codefw::GridRow kNoCell = {};
    static constexpr codefw::GridRow kRows[] = {
        Row4(Str(21497)), Row4(Str(21498)), kNoCell,          Row4(Str(21499)), Row4(Str(21500)),
        Row4(Txt(FibresY)), Row4(Txt(FibresZ)), kNoCell,      kNoCell,          kNoCell,
        kNoCell,          kNoCell,          kNoCell,          Row4(Str(21503)), Row4(Str(21504)),
        kNoCell,          Row4(Str(21508)), Row4(Str(21509)),
    };
};
static_assert(std::size(PnGridTable::kRows) == 18, "grid rows 3 to 20");

constexpr LONG kGridFlaggedColumns[] = {13, 15};

}  // namespace
}  // namespace woodpol::items

namespace woodpol {

std::span<const codefw::ItemRow> PnUltimateItems() { return items::PnItemTable::kRows; }
std::span<const codefw::GridRow> PnGridRows() { return items::PnGridTable::kRows; }

LONG PnGridColumnInfo(codefw::TAB_Record&, LONG column, LONG& flag)
{
    flag = column == items::kGridFlaggedColumns[0] || column == items::kGridFlaggedColumns[1] ? 1 : 0;
    return 0;
}

}  // namespace woodpol
