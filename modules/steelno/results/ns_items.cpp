#include "modules/steelno/results/ns_items.h"

#include "common/codefw/results/not_checkable_result.h"
#include "modules/steelno/results/ns_formula_rows.h"
#include "modules/steelno/results/ns_items_rules.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno::items {

namespace {

// The table constructors over steelno's record: Fld<&R::x> for a field, Val(f, kind) for a
// worked value. Only the rows Kept() (the material's name, the host's forces and the verdict)
// show at a point not checkable, whose record was reset.
struct NsItemRows : codefw::FieldItemRows<CODE_Result, &NsRecord>, codefw::ItemTableKinds {
    using R = CODE_Result;

    // A value row: symbol, value, its unit (none for kind 0), description, clause.
    static constexpr Row Value(Presence when, Cell symbol, Cell value, int unitKind, Cell description, Cell clause)
    {
        return {C, when, {symbol, value, unitKind == kNone ? Dash() : UnitOf(unitKind), description, clause}};
    }
    static constexpr Row Value(Presence when, int symbol, Cell value, int unitKind, int description, Cell clause)
    {
        return Value(when, Str(symbol), value, unitKind, Str(description), clause);
    }
    // A force row: no clause.
    static constexpr Row Force(Presence when, int symbol, codefw::ResultValueFn value, int unitKind, int description)
    {
        return {F, when, {Str(symbol), Val(value, unitKind), UnitOf(unitKind), Str(description), Dash()}};
    }
    // A check row: label, ratio, no unit, formula, clause; shown while its ratio is above 1e-6.
    template <auto Ratio>
    static constexpr Row Check(Cell label, Cell formula, Cell clause)
    {
        return {C, Above<Ratio>(), {label, Fld<Ratio>(kNone), Dash(), formula, clause}};
    }
};

// Written in the scope of the table constructors.
struct NsItemTable : NsItemRows {
static constexpr Cell kBuckLengthClause = Lit("(NS B.12.3.2)");
static constexpr Cell kLateralClause = Lit("(NS B.12.3.4)");

static constexpr Row kRows[] = {
    // Material (1-8)
    Heading(H, Kept(Always()), Str(211)),
    Value(Kept(Always()), Str(212), Dash(), kNone, Txt(MaterialName), Str(453)),
    Value(Always(), 134, Fld<&R::Fy>(kStress), kStress, 135, Str(456)),
    Value(Always(), 130, Fld<&R::Fu>(kStress), kStress, 131, Str(456)),
    Value(Always(), 213, Fld<&R::E>(kStress), kStress, 214, Str(456)),
    Value(Always(), 439, Fld<&R::G>(kStress), kStress, 445, Str(456)),
    Value(Always(), 437, Fld<&R::GammaM1>(kNone), kNone, 444, Str(457)),
    Value(Always(), 436, Fld<&R::GammaM2>(kNone), kNone, 443, Str(457)),
    // Classification (9-13)
    Heading(H, Always(), Str(217)),
    Value(Always(), 166, Fld<&R::PartRatioD>(kNone), kNone, 167, Str(454)),
    Value(When(SecondFlange), 220, Fld<&R::PartRatioC>(kNone), kNone, 221, Str(454)),
    Value(Always(), 441, Fld<&R::PartRatioA>(kNone), kNone, 442, Str(454)),
    Value(Always(), 205, Txt(SectionClassText), kNone, 206, Str(454)),
    // Flexural buckling (14-40): about y (15-27), about z (28-40)
    Heading(H, When(FlexuralBuckling), Str(330)),
    Heading(S, When(CompressedY), Str(197)),
    Value(When(CompressedY), 331, Val(LengthY, kLen), kLen, 351, kBuckLengthClause),
    Value(When(CompressedY), 333, Fld<&R::BuckFactorY>(kNone), kNone, 352, kBuckLengthClause),
    Value(When(CompressedY), 335, Val(BucklingLengthY, kLen), kLen, 354, Str(467)),
    Value(When(CompressedY), 337, Fld<&R::LambdaY>(kNone), kNone, 355, Str(466)),
    Value(When(CompressedY), 339, Fld<&R::LambdaRelY>(kNone), kNone, 356, Str(466)),
    Value(When(CompressedY), 343, Fld<&R::PhiY>(kNone), kNone, 359, Str(466)),
    Value(When(CompressedY), 341, Fld<&R::ChiY>(kNone), kNone, 357, Str(466)),
    Value(When(CompressedY), 485, Fld<&R::NkdY>(kForce), kForce, 487, Str(466)),
    Value(When(CompressedY), 476, Val(AxialOverNkdY, kNone), kNone, 481, Str(469)),
    Value(When(CompressedBentY), 345, Fld<&R::BetaMY>(kNone), kNone, 360, Str(455)),
    Value(When(CompressedBentY), 347, Fld<&R::MuY>(kNone), kNone, 361, Str(469)),
    Value(When(CompressedBentY), 349, Fld<&R::KY>(kNone), kNone, 362, Str(469)),
    Heading(S, When(CompressedZ), Str(198)),
    Value(When(CompressedZ), 331, Val(LengthZ, kLen), kLen, 351, kBuckLengthClause),
    Value(When(CompressedZ), 334, Fld<&R::BuckFactorZ>(kNone), kNone, 353, kBuckLengthClause),
    Value(When(CompressedZ), 336, Val(BucklingLengthZ, kLen), kLen, 354, Str(467)),
    Value(When(CompressedZ), 338, Fld<&R::LambdaZ>(kNone), kNone, 355, Str(466)),
    Value(When(CompressedZ), 340, Fld<&R::LambdaRelZ>(kNone), kNone, 356, Str(466)),
    Value(When(CompressedZ), 344, Fld<&R::PhiZ>(kNone), kNone, 359, Str(466)),
    Value(When(CompressedZ), 342, Fld<&R::ChiZ>(kNone), kNone, 357, Str(466)),
    Value(When(CompressedZ), 486, Fld<&R::NkdZ>(kForce), kForce, 488, Str(466)),
    Value(When(CompressedZ), 477, Val(AxialOverNkdZ, kNone), kNone, 482, Str(469)),
    Value(When(CompressedBentZ), 346, Fld<&R::BetaMZ>(kNone), kNone, 360, Str(455)),
    Value(When(CompressedBentZ), 348, Fld<&R::MuZ>(kNone), kNone, 361, Str(469)),
    Value(When(CompressedBentZ), 350, Fld<&R::KZ>(kNone), kNone, 362, Str(469)),
    // Lateral-torsional buckling (41-54)
    Heading(H, When(LateralBuckling), Str(363)),
    Value(When(LateralUpperFlange), 365, Fld<&R::LengthLT>(kLen), kLen, 380, kLateralClause),
    Value(When(LateralLowerFlange), 366, Fld<&R::LengthLT>(kLen), kLen, 381, kLateralClause),
    Value(When(LateralBuckling), 371, Fld<&R::LoadLevelZg>(kLen), kLen, 386, kLateralClause),
    {C, When(LateralBuckling), {Str(369), Txt(WarpingConstant), Txt(WarpingUnit), Str(384), kLateralClause}},
    Value(When(LateralBuckling), 370, Fld<&R::It>(kInertia), kInertia, 385, kLateralClause),
    Value(When(LateralBuckling), 367, Fld<&R::C1>(kNone), kNone, 382, Txt(MomentFactorClause)),
    Value(When(LateralBuckling), 368, Fld<&R::C2>(kNone), kNone, 383, Txt(MomentFactorClause)),
    Value(When(LateralBuckling), 372, Fld<&R::Mcr>(kMoment), kMoment, 387, kLateralClause),
    Value(When(LateralBuckling), 374, Fld<&R::LambdaRelLT>(kNone), kNone, 389, Str(468)),
    Value(When(LateralBuckling), 375, Fld<&R::ChiLT>(kNone), kNone, 390, Str(468)),
    Value(When(LateralBuckling), 376, Fld<&R::BetaMLT>(kNone), kNone, 391, Str(455)),
    Value(When(LateralBuckling), 377, Fld<&R::MuLT>(kNone), kNone, 392, Str(469)),
    Value(When(LateralBuckling), 378, Fld<&R::KLT>(kNone), kNone, 393, Str(469)),
    // Internal forces (55-62)
    Heading(H, Kept(Always()), Str(9)),
    Force(Kept(ItemRows::AbsAbove(AxialForce)), 395, AxialForce, kForce, 402),
    Force(When(EffectiveShift), 396, &Field<&R::ENy>, kDim, 403),
    Force(When(EffectiveShift), 397, &Field<&R::ENz>, kDim, 403),
    Force(Kept(ItemRows::AbsAbove(MomentY)), 398, MomentY, kMoment, 404),
    Force(Kept(ItemRows::AbsAbove(MomentZ)), 399, MomentZ, kMoment, 405),
    Force(Kept(ItemRows::AbsAbove(ShearY)), 400, ShearY, kForce, 406),
    Force(Kept(ItemRows::AbsAbove(ShearZ)), 401, ShearZ, kForce, 407),
    // Resistances (63-81): axial, about y (68-74), about z (75-81)
    Heading(H, Always(), Str(10)),
    Value(ItemRows::AbsAbove(AxialForce), Txt(AxialResistanceSymbol), Val(AxialResistance, kForce), kForce,
          Txt(AxialResistanceDescription), Txt(AxialResistanceClause)),
    Value(ItemRows::AbsAbove(AxialForce), 475, Val(AxialOverNcd, kNone), kNone, 480, Str(462)),
    Value(When(CompressionAbove), 411, Fld<&R::Nkd>(kForce), kForce, 427, Str(466)),
    Value(When(LateralBuckling), 422, Fld<&R::MbD>(kMoment), kMoment, 433, Str(468)),
    Heading(S, When(BendingOrShearY), Str(197)),
    Value(ItemRows::AbsAbove(MomentY), Str(416), Fld<&R::MdY>(kMoment), kMoment, Txt(BendingResistanceDescriptionY),
          Str(460)),
    Value(When(LateralInTension), 503, Fld<&R::MeffLT>(kMoment), kMoment, 504, Lit("(EC3 5.5.3)")),
    Value(When(BendingRatioY), 478, Val(MomentOverResistanceY, kNone), kNone, 483, Str(462)),
    Value(When(AxialAndMomentY), 418, Fld<&R::MNdY>(kMoment), kMoment, 431, Str(462)),
    Value(Never(), 420, Fld<&R::MdY>(kMoment), kMoment, 432, Str(463)),
    Value(ItemRows::NotZero(ShearY), 423, Fld<&R::VdY>(kForce), kForce, 434, Str(461)),
    Heading(S, When(BendingOrShearZ), Str(198)),
    Value(ItemRows::AbsAbove(MomentZ), Str(417), Fld<&R::MdZ>(kMoment), kMoment, Txt(BendingResistanceDescriptionZ),
          Str(460)),
    Value(Never(), 415, Fld<&R::MelDZ>(kMoment), kMoment, 429, Str(460)),
    Value(When(BendingRatioZ), 479, Val(MomentOverResistanceZ, kNone), kNone, 484, Str(462)),
    Value(When(AxialAndMomentZ), 419, Fld<&R::MNdZ>(kMoment), kMoment, 431, Str(462)),
    Value(Never(), 421, Fld<&R::MdZ>(kMoment), kMoment, 432, Str(463)),
    Value(ItemRows::NotZero(ShearZ), 424, Fld<&R::VdZ>(kForce), kForce, 434, Str(461)),
    // The checks (82-100): cross-section resistance (84-94), member stability (96-100)
    Heading(H, Always(), Str(266)),
    Heading(S, Always(), Str(267)),
    Check<&R::UfsN>(Lit("UFS[N]"), Txt(AxialFormula), Txt(AxialClause)),
    Check<&R::UfsMy>(Lit("UFS[My]"), Lit("Mfy/Md,y"), Str(460)),
    Check<&R::UfsMz>(Lit("UFS[Mz]"), Lit("Mfz/Md,z"), Str(460)),
    Check<&R::UfsNMy>(Lit("UFS[N_My]"), Txt(AxialBendingFormulaY), Str(462)),
    Check<&R::UfsNMz>(Lit("UFS[N_Mz]"), Txt(AxialBendingFormulaZ), Str(462)),
    Check<&R::UfsBiax>(Txt(BiaxialLabel), Txt(BiaxialFormula), Str(462)),
    Check<&R::UfsVy>(Lit("UFS[Vy]"), Lit("Vfy/Vd,y"), Str(461)),
    Check<&R::UfsVz>(Lit("UFS[Vz]"), Lit("Vfz/Vd,z"), Str(461)),
    Check<&R::UfsMyVz>(Lit("UFS[My_Vz]"), Txt(BendingShearFormula), Str(463)),
    Check<&R::UfsMzVy>(Lit("UFS[Mz_Vy]"), Lit("Mfz/(Md,z*(1-(2*Vfy/Vd,y-1)^2))"), Str(463)),
    Check<&R::UfsNMyVz>(Lit("UFS[N_My_Vz]"), Lit("Mfy/(Md,yfl+(MNd,y-Md,yfl)*(1-(2*Vfz/Vd,z-1)^2))"),
                        Lit("(NS 12.2.8)")),
    Heading(S, When(StabilityChecked), Str(268)),
    Check<&R::UfbN>(Lit("UFB[N]"), Lit("Nf/min(Nkd,y;Nkd,z)"), Str(466)),
    Check<&R::UfbMy>(Lit("UFB[My]"), Lit("Mfy/Mb,d"), Str(468)),
    Check<&R::UfbMyMz>(Lit("UFB[My_Mz]"), Lit("my/XLT + mz"), Str(468)),
    Check<&R::UfbNM>(Txt(MemberLabel), Txt(MemberFormula), Str(469)),
    Check<&R::UfbNMLt>(Txt(MemberLabel), Txt(MemberLateralFormula), Txt(MemberLateralClause)),
    // The result (101-102): the governing ratio, its verdict by the status
    Heading(H, Kept(When(AnyForce)), Str(269)),
    {C, Kept(When(AnyForce)), {Lit("UF"), codefw::GoverningRatioCell(), Dash(), Str(199), Txt(FinalVerdict)}},
};
};

static_assert(std::size(NsItemTable::kRows) == kNsItemCount);

}  // namespace

}  // namespace steelno::items

namespace steelno {

std::span<const codefw::ItemRow> NsItems() { return items::NsItemTable::kRows; }

}  // namespace steelno
