#include "modules/steeluk/results/uk_items.h"

#include "modules/steeluk/results/uk_items_rules.h"
#include "modules/steeluk/results/uk_results.h"
#include "common/codefw/results/not_checkable_result.h"

namespace steeluk::items {
namespace {

// The table constructors over steeluk's record: Fld<&R::x> for a field, Val(f, kind) for a
// worked value. Only the rows Kept() (the host's data and the verdict) show at a point not
// checkable, whose record was reset.
struct UkItemRows : codefw::FieldItemRows<CODE_Result, &UkRecord>, codefw::ItemTableKinds {
    using R = CODE_Result;
    static constexpr int kModulus = 3;

    // A value row: symbol, value, its unit (none for kind 0), description, clause.
    static constexpr Row Value(Presence when, Cell symbol, Cell value, int unitKind, Cell description, Cell clause)
    {
        return {C, when, {symbol, value, unitKind == kNone ? Dash() : UnitOf(unitKind), description, clause}};
    }
    static constexpr Row Value(Presence when, int symbol, Cell value, int unitKind, int description, Cell clause)
    {
        return Value(when, Str(symbol), value, unitKind, Str(description), clause);
    }
    // A row of the internal-force section: no clause.
    static constexpr Row Force(Presence when, Cell symbol, Cell value, int unitKind, int description)
    {
        return {F, when, {symbol, value, unitKind == kNone ? Dash() : UnitOf(unitKind), Str(description), Dash()}};
    }
    // A ratio row: label, ratio, no unit, formula, clause; shown while its ratio is above 1e-6.
    template <auto Ratio>
    static constexpr Row Check(Cell label, Cell formula, Cell clause)
    {
        return {C, Above<Ratio>(), {label, Fld<Ratio>(kNone), Dash(), formula, clause}};
    }
    template <auto Ratio>
    static constexpr Row Check(const char* label, const char* formula, const char* clause)
    {
        return Check<Ratio>(Lit(label), Lit(formula), Lit(clause));
    }
};

// Written in the scope of the table constructors.
struct UkItemTable : UkItemRows {
static constexpr Cell kMaterialClause = Lit("(3.1)");
static constexpr Cell kShearClause = Lit("(4.2.3)");
static constexpr Cell kEffectiveClause = Lit("(3.6)");
static constexpr Cell kCompressionClause = Lit("(4.7)");
static constexpr Cell kMomentClause = Lit("(4.2.5)");
static constexpr Cell kLateralClause = Lit("(4.3)");
static constexpr Cell kByFamily = Txt(ClauseByFamily);
static constexpr Cell kDimensionRef = Str(263);
static constexpr Cell kStrutRef = Str(279);
static constexpr Cell kLateralRef = Str(278);

static constexpr Row kRows[] = {
    // Material (1-4)
    Heading(H, Kept(Always()), Str(69)),
    Value(Kept(Always()), Str(70), Dash(), kNone, Txt(MaterialName), kMaterialClause),
    Value(Always(), 72, Fld<&R::Py>(kStress), kStress, 73, kMaterialClause),
    Value(Always(), 74, Fld<&R::ModulusE>(kStress), kStress, 75, kMaterialClause),
    // Classification (5-27)
    Heading(H, Always(), Str(80)),
    Value(Always(), 247, Fld<&R::FlangeLimit1>(kNone), kNone, 246, kByFamily),
    Value(Always(), 249, Fld<&R::FlangeLimit2>(kNone), kNone, 248, kByFamily),
    Value(Always(), 251, Fld<&R::FlangeLimit3>(kNone), kNone, 250, kByFamily),
    Value(Always(), Txt(TextByFamily18<86, 84>), Val(FlangeWidth, kDim), kDim, Txt(TextByFamily18<87, 85>),
          kDimensionRef),
    Value(Always(), Txt(TextByFamily18<92, 90>), Fld<&R::FlangeThickness>(kDim), kDim, Txt(TextByFamily18<93, 91>),
          kDimensionRef),
    Value(Always(), Txt(TextByFamily18<98, 96>), Fld<&R::FlangeRatio>(kNone), kNone, Txt(TextByFamily18<99, 97>),
          kByFamily),
    Value(Always(), Txt(TextByFamily18<104, 102>), Txt(FlangeClassText), kNone, Txt(TextByFamily18<105, 103>),
          kByFamily),
    Value(When(FamilyEighteen), 88, Val(Element3Width, kDim), kDim, 89, kDimensionRef),
    Value(When(FamilyEighteen), 94, Fld<&R::Element3Thickness>(kDim), kDim, 95, kDimensionRef),
    Value(When(ThirdElement), 100, Fld<&R::Element3Ratio>(kNone), kNone, 101, kByFamily),
    Value(When(ThirdElement), Str(106), Txt(Element3ClassText), kNone, Str(107), kByFamily),
    Value(Always(), 253, Fld<&R::WebLimit1>(kNone), kNone, 252, kByFamily),
    Value(Always(), 255, Fld<&R::WebLimit2>(kNone), kNone, 254, kByFamily),
    Value(Always(), 257, Fld<&R::WebLimit3>(kNone), kNone, 256, kByFamily),
    Value(Always(), 108, Val(WebDepth, kDim), kDim, 109, kDimensionRef),
    Value(Always(), 110, Fld<&R::WebThickness>(kDim), kDim, 111, kDimensionRef),
    Value(Always(), 112, Fld<&R::WebRatio>(kNone), kNone, 113, kByFamily),
    Value(Always(), Str(114), Txt(WebClassText), kNone, Str(115), kByFamily),
    Value(When(WebShearFamily), 259, Val(ShearLimit, kNone), kNone, 258, kShearClause),
    Value(When(WebShearFamily), 112, Fld<&R::WebRatio>(kNone), kNone, 260, kShearClause),
    Value(When(WebShearFamily), Str(261), Txt(WebShearText), kNone, Str(262), kShearClause),
    Value(Always(), Str(82), Txt(SectionClassText), kNone, Str(83), kByFamily),
    // Effective section (28-35)
    Heading(H, When(EffectiveHeading), Txt(EffectiveHeadingText)),
    Value(When(ClassFour), 118, Fld<&R::Aeff>(kArea), kArea, 119, kEffectiveClause),
    Value(When(ClassFourBentY), 120, Fld<&R::ZeffY>(kModulus), kModulus, 121, kEffectiveClause),
    Value(When(ClassFourBentZ), 122, Fld<&R::ZeffZ>(kModulus), kModulus, 123, kEffectiveClause),
    Value(When(SemiCompactBentY), 124, Fld<&R::SeffY>(kModulus), kModulus, 125, kEffectiveClause),
    Value(When(SemiCompactBentZ), 126, Fld<&R::SeffZ>(kModulus), kModulus, 127, kEffectiveClause),
    Value(AbsAbove<&R::ShiftY>(), 193, Fld<&R::ShiftY>(kDim), kDim, 195, Dash()),
    Value(AbsAbove<&R::ShiftZ>(), 194, Fld<&R::ShiftZ>(kDim), kDim, 195, Dash()),
    // Flexural buckling (36-56): about y (37-46), about z (47-56)
    Heading(H, When(BucklingHeading), Str(128)),
    Heading(S, When(CompressedY), Str(26)),
    Value(When(CompressedY), 129, Val(SystemLengthY, kLen), kLen, 235, kCompressionClause),
    Value(When(CompressedY), 131, Val(EffectiveLengthY, kLen), kLen, 132, kCompressionClause),
    Value(When(CompressedY), 133, Fld<&R::LambdaY>(kNone), kNone, 237, kCompressionClause),
    Value(When(CompressedY), Str(135), Txt(CurveTextY), kNone, Str(136), kCompressionClause),
    Value(When(CompressedY), 143, Fld<&R::PeY>(kStress), kStress, 145, kStrutRef),
    Value(When(CompressedY), 140, Fld<&R::EtaY>(kNone), kNone, 142, kStrutRef),
    Value(When(CompressedY), 146, Fld<&R::PhiY>(kStress), kStress, 148, kStrutRef),
    Value(When(CompressedY), 149, Fld<&R::PcY>(kStress), kStress, 151, kStrutRef),
    Value(When(CompressedY), 152, Fld<&R::PcyResistance>(kForce), kForce, 154, kCompressionClause),
    Heading(S, When(CompressedZ), Str(27)),
    Value(When(CompressedZ), 130, Val(SystemLengthZ, kLen), kLen, 235, kCompressionClause),
    Value(When(CompressedZ), 236, Val(EffectiveLengthZ, kLen), kLen, 132, kCompressionClause),
    Value(When(CompressedZ), 134, Fld<&R::LambdaZ>(kNone), kNone, 237, kCompressionClause),
    Value(When(CompressedZ), Str(238), Txt(CurveTextZ), kNone, Str(136), kCompressionClause),
    Value(When(CompressedZ), 144, Fld<&R::PeZ>(kStress), kStress, 145, kStrutRef),
    Value(When(CompressedZ), 141, Fld<&R::EtaZ>(kNone), kNone, 142, kStrutRef),
    Value(When(CompressedZ), 147, Fld<&R::PhiZ>(kStress), kStress, 148, kStrutRef),
    Value(When(CompressedZ), 150, Fld<&R::PcZ>(kStress), kStress, 151, kStrutRef),
    Value(When(CompressedZ), 153, Fld<&R::PczResistance>(kForce), kForce, 154, kCompressionClause),
    // Lateral-torsional buckling (57-70)
    Heading(H, When(LtbConsidered), Str(155)),
    Value(When(LtbUpperLength), 156, Fld<&R::LengthLT>(kLen), kLen, 157, kLateralClause),
    Value(When(LtbLowerLength), 156, Fld<&R::LengthLT>(kLen), kLen, 157, kLateralClause),
    Value(When(LtbLambdaL0), 166, Fld<&R::LambdaL0>(kNone), kNone, 239, kLateralRef),
    Value(When(LtbLambdaBase), 162, Fld<&R::LambdaBase>(kNone), kNone, 163, kLateralRef),
    Value(When(LtbParamU), 167, Fld<&R::BucklingParamU>(kNone), kNone, 240, kLateralRef),
    Value(When(LtbIndexX), 168, Fld<&R::TorsionalIndexX>(kNone), kNone, 169, kLateralRef),
    Value(When(LtbFactorV), 170, Fld<&R::SlendernessFactorV>(kNone), kNone, 171, kLateralRef),
    Value(When(LtbLambdaLT), 174, Fld<&R::LambdaLT>(kNone), kNone, 175, kLateralRef),
    Value(When(LtbPeLT), 176, Fld<&R::EtaLT>(kNone), kNone, 177, kLateralRef),
    Value(When(LtbPeLT), 180, Fld<&R::PeLT>(kStress), kStress, 181, kLateralRef),
    Value(When(LtbPhiLT), 178, Fld<&R::PhiLT>(kStress), kStress, 179, kLateralRef),
    Value(When(LtbPb), 184, Fld<&R::Pb>(kStress), kStress, 185, kLateralRef),
    Value(ItemRows::AbsAbove(MomentY), 186, Fld<&R::Mb>(kMoment), kMoment, 187, kLateralClause),
    // Internal forces (71-85): about y (73-79), about z (80-85)
    Heading(H, Kept(Always()), Str(24)),
    Force(Kept(ItemRows::AbsAbove(AxialForce)), Txt(AxialSymbol), Val(AxialForce, kForce), kForce, 192),
    Heading(S, Kept(When(ShearOrMomentY)), Str(26)),
    Force(Kept(ItemRows::AbsAbove(MomentY)), Str(196), Val(MomentY, kMoment), kMoment, 197),
    Force(ItemRows::AbsAbove(MomentY), Str(265), Fld<&R::MyMax>(kMoment), kMoment, 264),
    Force(When(BentYCompressed), Str(271), Fld<&R::FactorMy>(kNone), kNone, 270),
    Force(ItemRows::AbsAbove(MomentY), Str(269), Fld<&R::MomentLT>(kMoment), kMoment, 268),
    Force(ItemRows::AbsAbove(MomentY), Str(275), Fld<&R::FactorMLT>(kNone), kNone, 274),
    Force(Kept(ItemRows::AbsAbove(ShearY)), Lit("Fvy"), Val(ShearY, kForce), kForce, 206),
    Heading(S, Kept(When(ShearOrMomentZ)), Str(27)),
    Force(Kept(ItemRows::AbsAbove(MomentZ)), Str(201), Val(MomentZ, kMoment), kMoment, 202),
    Force(ItemRows::AbsAbove(MomentZ), Str(267), Fld<&R::MzMax>(kMoment), kMoment, 266),
    Force(When(BentZCompressed), Str(273), Fld<&R::FactorMz>(kNone), kNone, 272),
    Force(Kept(ItemRows::AbsAbove(ShearZ)), Lit("Fvz"), Val(ShearZ, kForce), kForce, 208),
    Force(When(BentZCompressed), Str(277), Fld<&R::FactorMyz>(kNone), kNone, 276),
    // Resistances (86-101): axial (87-90), about y (91-95), about z (96-101)
    Heading(H, Always(), Str(25)),
    Value(ItemRows::AbsAbove(AxialForce), Txt(AxialResistanceSymbol), Val(AxialResistance, kForce), kForce,
          Txt(AxialResistanceText), Txt(AxialResistanceClause)),
    Value(When(CompressionAbove), 152, Fld<&R::PcyResistance>(kForce), kForce, 154, kCompressionClause),
    Value(When(CompressionAbove), 153, Fld<&R::PczResistance>(kForce), kForce, 154, kCompressionClause),
    Value(When(CompressionAbove), Lit("Pcyz"), Val(SmallerPc, kForce), kForce, Str(154), kCompressionClause),
    Heading(S, When(ShearOrMomentYAny), Str(26)),
    Value(ItemRows::AbsAbove(MomentY), 241, Val(PlasticMomentY, kMoment), kMoment, 242, kMomentClause),
    Value(ItemRows::AbsAbove(MomentY), 215, Val(ElasticMomentY, kMoment), kMoment, 217, kMomentClause),
    Value(ItemRows::AbsAbove(MomentY), 218, Fld<&R::McY1>(kMoment), kMoment, 220, kMomentClause),
    Value(ItemRows::NotZero(ShearY), 243, Fld<&R::PvY>(kForce), kForce, 244, kShearClause),
    Heading(S, When(ShearOrMomentZAny), Str(27)),
    Value(ItemRows::AbsAbove(MomentZ), 214, Val(PlasticMomentZ, kMoment), kMoment, 242, kMomentClause),
    Value(ItemRows::AbsAbove(MomentZ), 216, Val(ElasticMomentZ, kMoment), kMoment, 217, kMomentClause),
    Value(ItemRows::AbsAbove(MomentZ), 219, Fld<&R::McZ1>(kMoment), kMoment, 220, kMomentClause),
    Value(ItemRows::NotZero(ShearZ), 221, Fld<&R::PvZ>(kForce), kForce, 244, kShearClause),
    Value(NotZero<&R::Vb>(), 284, Fld<&R::Vb>(kForce), kForce, 285, Lit("(4.4.5.2)")),
    // Cross-section strength (102-113)
    Heading(H, Always(), Str(33)),
    Heading(S, Always(), Str(34)),
    Check<&R::UfsNt>("UFS[Nt]", "Ft/Pt", "(4.8.2.2)"),
    Check<&R::UfsNc>("UFS[Nc]", "Fc/Pc", "(4.8.3.2)"),
    Check<&R::UfsMy>("UFS[My]", "My/Mcy", "(4.8.3.2) "),
    Check<&R::UfsMz>("UFS[Mz]", "Mz/Mcz", "(4.8.3.2) "),
    Check<&R::UfsMyMz>("UFS[MyMz]", "My/Mcy + Mz/Mcz", "(4.8.3.2) "),
    Check<&R::UfsNMy>(Lit("UFS[NMy]"), Txt(AxialMomentFormulaY), Txt(AxialMomentClause)),
    Check<&R::UfsNMz>(Lit("UFS[NMz]"), Txt(AxialMomentFormulaZ), Txt(AxialMomentClause)),
    Check<&R::UfsNMyMz>(Lit("UFS[NMyMz]"), Txt(AxialBiaxialFormula), Txt(AxialMomentClause)),
    Check<&R::UfsVy>("UFS[Vy]", "Fvy/Pvy", "(4.2.3)"),
    Check<&R::UfsVz>(Lit("UFS[Vz]"), Txt(ShearZFormula), Txt(ShearZClause)),
    // Member buckling (114-132)
    Heading(S, When(MemberChecked), Str(35)),
    Check<&R::UfbN>("UFB[N]", "Fc/min(Pcy,Pcz)", "(4.8.3.3.1)"),
    Check<&R::UfbNyMyA>("UFB[NyMy]", "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy", "(4.8.3.3.2a)"),
    Check<&R::UfbNzMzA>("UFB[NzMz]", "Fc/Pcz + (1+0.5*Fc/Pcz)*mz*Mzmax/Mcz", "(4.8.3.3.2b)"),
    Check<&R::UfbNyMzA>("UFB[NyMz]", "Fc/Pcy + 0.5*myz*Mzmax/Mcz", "(4.8.3.3.2b)"),
    Check<&R::UfbNyMyMzA>("UFB[NyMyMz]", "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy + 0.5*myz*Mzmax/Mcz",
                          "(4.8.3.3.2c)"),
    Check<&R::UfbNMyMzA>("UFB[NMyMz]",
                         "(1+0.5*Fc/Pcy)/(1-Fc/Pcy)*my*Mymax/Mcy + (1+Fc/Pcz)/(1-Fc/Pcz)*mz*Mzmax/Mcz",
                         "(4.8.3.3.2c)"),
    Check<&R::UfbNyMyB>("UFB[NyMy]", "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy", "(4.8.3.3.3a)"),
    Check<&R::UfbNzMzB>("UFB[NzMz]", "Fc/Pcz + (1+0.5*Fc/Pcz)*mz*Mzmax/Mcz", "(4.8.3.3.3b)"),
    Check<&R::UfbNyMzB>("UFB[NyMz]", "Fc/Pcy + 0.5*myz*Mzmax/Mcz", "(4.8.3.3.3b)"),
    Check<&R::UfbNyMyMzB>("UFB[NyMyMz]", "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy + 0.5*myz*Mzmax/Mcz",
                          "(4.8.3.3.3c)"),
    Check<&R::UfbNMyMzB>("UFB[NMyMz]",
                         "(1+0.5*Fc/Pcy)/(1-Fc/Pcy)*my*Mymax/Mcy + (1+0.5*Fc/Pcz)/(1-Fc/Pcz)*mz*Mzmax/Mcz",
                         "(4.8.3.3.3c)"),
    Check<&R::UfbNMyMz>("UFB[NMyMz]", "Fc/Pcyz + my*Mymax/Mey + mz*Mzmax/Mez", "(4.8.3.3.1)"),
    Check<&R::UfbMy>("UFB[My]", "mlt*Mlt/Mb", "(4.3.6.2)"),
    Check<&R::UfbNzMyA>("UFB[NzMy]", "Fc/Pcz + mlt*Mlt/Mb", "(4.8.3.3.2a)"),
    Check<&R::UfbNzMyMzA>("UFB[NzMyMz]", "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz", "(4.8.3.3.2c)"),
    Check<&R::UfbNzMyB>(Lit("UFB[NzMy]"), Txt(LateralFormulaB), Lit("(4.8.3.3.3a)")),
    Check<&R::UfbNzMyMzB>(Lit("UFB[NzMyMz]"), Txt(LateralBiaxialFormulaB), Lit("(4.8.3.3.3c)")),
    // Kept as the host has it: the stray "*" before mz.
    Check<&R::UfbNMyMzLT>("UFB[NMyMz]", "Fc/Pcz + mlt*Mlt/Mb + *mz*Mzmax/Mcz", "(4.8.3.3.1)"),
    // The result (133-134): the governing ratio, its verdict by the status; a point not checkable
    // shows its reason and no ratio
    Heading(H, Kept(When(VerdictShown)), Str(36)),
    {C, Kept(When(VerdictShown)), {Lit("UF"), codefw::GoverningRatioCell(), Dash(), Str(28), Txt(FinalVerdict)}},
};
};

static_assert(std::size(UkItemTable::kRows) == kUkItemCount);

}  // namespace
}  // namespace steeluk::items

namespace steeluk {

std::span<const codefw::ItemRow> UkItems() { return items::UkItemTable::kRows; }

}  // namespace steeluk
