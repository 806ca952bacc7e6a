/*
 * Lays out the result items as one constant table in which a row's position is its item number.
 * The rows hold text ids, literals and function addresses, never computed results: a number is
 * read from the results object only when a cell is evaluated. Quantities come through the
 * accessors of snip_fields.h, while conditions, derived values and texts that vary come from the
 * rule functions. The constructors in SnipItemRows join these into rows with five cells, and
 * SnipItems hands the finished table to the framework. A row whose condition fails still occupies
 * its number, so order and count must not shift.
 */
#include "modules/steelru/results/snip_items.h"

#include "common/codefw/results/not_checkable_result.h"
#include "modules/steelru/results/snip_fields.h"
#include "modules/steelru/results/snip_items_rules.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru::items {

namespace {

using SnipQuantity = double (*)(const CODE_Result&);

// The table constructors over steelru's record: Fld<&R::x> for a plain field, Of<snip::x> for a
// quantity the record keeps in an array. Only the rows Kept() (the host's forces and the verdict)
// show at a point not checkable, whose record was reset.
struct SnipItemRows : codefw::FieldItemRows<CODE_Result, &SnipRecord>, codefw::ItemTableKinds {
    using R = CODE_Result;

    // Adapts an accessor that takes the record to the signature the cells need, which takes the
    // results object. The accessor is a template argument and not a call argument, so every
    // quantity gets a plain function of its own whose address can stand in a constexpr table; a
    // lambda with a capture could not be used that way.
    template <SnipQuantity Q>
    static double Read(codefw::TAB_Record& results)
    {
        // The record is looked up anew at each call. The table therefore keeps no pointer to a
        // record, and the same constant rows serve whichever results object is passed in.
        return Q(SnipRecord(results));
    }
    // Builds the value cell for a quantity held in one of the record's arrays. The unit kind given
    // here has to match the one given to Value in the same row, because the unit cell is made from
    // that second argument and nothing compares the two. A row with Of<snip::SigmaMises>(kStress)
    // and kForce would compile and print a stress beside a force unit.
    template <SnipQuantity Q>
    static constexpr Cell Of(int unitKind)
    {
        // Only the address of the reader is stored, so this stays a constant expression and
        // touches no results object while the table is being built.
        return Val(&Read<Q>, unitKind);
    }
    // Makes a row depend on a quantity from the record, which need not be the one the row prints.
    // Check uses the ratio it prints, but the Mises stress row is tied to UfsMises, and the eta
    // and phi-e rows about y are tied to UfbNMy51. Those intermediate values are thus listed along
    // with the check that used them, so changing which ratio a check writes also changes which of
    // these rows appear.
    template <SnipQuantity Q>
    static constexpr Presence Pos()
    {
        return ItemRows::Positive(&Read<Q>);
    }
    // Tests the magnitude instead of the sign, which matters for quantities that may be negative.
    // The table uses it for the two design moments: -12 kNm has to bring up its row just as 12 kNm
    // does, which a test for positive values would not do. Ratios go through Pos.
    template <SnipQuantity Q>
    static constexpr Presence AbsPos()
    {
        return ItemRows::AbsAbove(&Read<Q>);
    }
    // A value row: symbol, value, its unit (none for kind 0), description, clause.
    static constexpr Row Value(Presence when, Cell symbol, Cell value, int unitKind, Cell description, Cell clause)
    {
        // The cell order symbol, value, unit, description, clause is fixed by position, so a row
        // without a unit gets a dash as a placeholder; leaving the cell out would move the
        // description into the unit column. Symbol, description and clause are passed as cells and
        // not as text ids because some rows need a literal such as "Sigcry" or a text chosen at
        // read time, as the plastic factor rows do.
        return {C, when, {symbol, value, unitKind == kNone ? Dash() : UnitOf(unitKind), description, clause}};
    }
    // A check row: key, ratio, verdict of the ratio against 1.0, formula, clause.
    template <SnipQuantity Q>
    static constexpr Row Check(const char* key, Cell formula, const char* clause)
    {
        // One accessor feeds the condition, the printed ratio and the verdict, so the three cannot
        // come from different quantities. A ratio of 0.85 is thus shown and judged as the same
        // 0.85. The key does not identify a row: "UFS[MisesLoc]" stands in two rows, one for each
        // axis, and "UFB[NMy]" serves both formula (51) and formula (54), so code that needs one
        // particular check has to use the item number. The local stability and slenderness rows
        // are written out in the table instead, because their ratio and verdict come from rule
        // functions that choose between two candidates.
        return {C, Pos<Q>(), {Lit(key), Of<Q>(kNone), ItemRows::Judge(codefw::Verdict::V1, &Read<Q>), formula, Lit(clause)}};
    }
    // A force row, the host's: no clause.
    static constexpr Row Force(codefw::ResultTestFn when, int symbol, codefw::ResultValueFn value, int unitKind, int description)
    {
        // Both functions read the host's values and not the record, so the row still has its
        // number after the record has been reset. The condition and the value must name the same
        // force, as HasMomentY and MomentY do; a mixed pair would hide a force that is present or
        // show one that is zero. These rows, like the final utilisation, carry class F where
        // values and checks carry C.
        return {F, Kept(When(when)), {Str(symbol), Val(value, unitKind), UnitOf(unitKind), Str(description), Dash()}};
    }
};

// Written in the scope of the table constructors.
struct SnipItemTable : SnipItemRows {
// Counting starts at 1 and includes headings and hidden rows: Ry is item 1, the local stability
// heading 10, the axial force 25, the Nt check 90 and the final utilisation 127. Inserting a row
// in the middle renumbers all rows after it, and readers that use fixed numbers would then pick up
// the wrong quantity. The rows do not follow the element order of the record either: Nt comes
// before Nc here, while StrengthRatios keeps Nc first. A heading has its own condition, so a row
// moved to another block needs one that agrees with its new heading.
static constexpr Row kRows[] = {
    // Material and factors (1-9)
    Value(Always(), Str(21043), Fld<&R::Ry>(kStress), kStress, Str(21044), Str(21221)),
    Value(Always(), Str(21045), Fld<&R::Rs>(kStress), kStress, Str(21046), Str(21231)),
    Value(Always(), Str(21047), Fld<&R::Ru>(kStress), kStress, Str(21048), Str(21221)),
    Value(Always(), Str(21049), Of<snip::E>(kStress), kStress, Str(21050), Str(21222)),
    Value(Always(), Str(21051), Of<snip::G>(kStress), kStress, Str(21052), Str(21222)),
    Value(Always(), Str(21232), Val(GammaU, kNone), kNone, Str(21233), Lit("[4]")),
    Value(Always(), Str(21053), Of<snip::GammaC1>(kNone), kNone, Str(21054), Str(21220)),
    Value(Always(), Str(21055), Of<snip::GammaC2>(kNone), kNone, Str(21056), Str(21220)),
    Value(Always(), Str(21257), Fld<&R::GammaN>(kNone), kNone, Str(21258), Lit("[4]")),
    // Local stability (10-23): the web (11-18), the flange (19-23)
    Heading(H, When(LocalChecked), Str(21261)),
    Heading(S, When(WebChecked), Str(21262)),
    Value(When(WebChecked), Str(21259), Val(WebDepth, kDim), kDim, Str(21260), Lit("[7.1]")),
    Value(When(WebChecked), Str(21263), Of<snip::WebThickness>(kDim), kDim, Str(21264), Lit("[7.1]")),
    Value(When(WebChecked), Str(21265), Of<snip::WebSlenderness>(kNone), kNone, Str(21266), Txt(WebClause)),
    Value(When(WebChecked), Str(21267), Val(WebSlendernessLimit, kNone), kNone, Str(21268), Txt(WebClause)),
    Value(When(WebChecked), Str(21295), Of<snip::WebLambdaBar>(kNone), kNone, Str(21296), Txt(WebClause)),
    Value(When(WebChecked), Str(21269), Of<snip::WebLambdaBarLimit>(kNone), kNone, Str(21270), Txt(WebClause)),
    Value(When(AreaIsReduced), Str(21290), Of<snip::AreaReduced>(kArea), kArea, Str(21291), Lit("[7.20]")),
    Heading(S, When(FlangeChecked), Str(21297)),
    Value(When(FlangeChecked), Str(21277), Val(FlangeWidth, kDim), kDim, Str(21278), Lit("[7.22]")),
    Value(When(FlangeChecked), Str(21279), Of<snip::FlangeThickness>(kDim), kDim, Str(21280), Lit("[7.22]")),
    Value(When(FlangeChecked), Str(21281), Of<snip::FlangeSlenderness>(kNone), kNone, Str(21282), Lit("[7.22]")),
    Value(When(FlangeChecked), Str(21283), Val(FlangeSlendernessLimit, kNone), kNone, Str(21284),
          Lit("[7.23-7.26]")),
    // Internal forces (24-33)
    Heading(H, Kept(Always()), Str(21057)),
    Force(HasAxialForce, 21059, AxialForce, kForce, 21060),
    Force(HasMomentY, 21061, MomentY, kMoment, 21062),
    Force(HasMomentZ, 21065, MomentZ, kMoment, 21066),
    Force(HasShearY, 21069, ShearY, kForce, 21070),
    Force(HasShearZ, 21071, ShearZ, kForce, 21072),
    Value(When(PlasticFactorShownY), Txt(PlasticSymbolY), Val(PlasticFactorY, kNone), kNone, Txt(PlasticDescriptionY),
          Txt(PlasticReferenceY)),
    Value(When(PlasticFactorShownZ), Txt(PlasticSymbolZ), Val(PlasticFactorZ, kNone), kNone, Txt(PlasticDescriptionZ),
          Txt(PlasticReferenceZ)),
    Value(AbsPos<snip::MomentDesignY>(), Str(21063), Of<snip::MomentDesignY>(kMoment), kMoment, Str(21064),
          Lit("[5.29]")),
    Value(AbsPos<snip::MomentDesignZ>(), Str(21067), Of<snip::MomentDesignZ>(kMoment), kMoment, Str(21068),
          Lit("[5.29]")),
    // Stresses (34-48)
    Heading(H, Always(), Str(21077)),
    Value(Pos<snip::UfsMises>(), Str(21079), Of<snip::SigmaMises>(kStress), kStress, Str(21080), Lit("[5.14]")),
    Value(When(HasAxialForce), Str(21081), Val(AxialStress, kStress), kStress, Str(21082), Lit("[5.1-(5)]")),
    Value(When(HasMomentY), Str(21083), Of<snip::SigmaMyTop>(kStress), kStress, Str(21084), Lit("[5.12-(28)]")),
    Value(When(HasMomentY), Str(21085), Of<snip::SigmaMyBottom>(kStress), kStress, Str(21086), Lit("[5.12-(28)]")),
    Value(When(HasMomentZ), Str(21087), Of<snip::SigmaMzLeft>(kStress), kStress, Str(21088), Lit("[5.12-(28)]")),
    Value(When(HasMomentZ), Str(21089), Of<snip::SigmaMzRight>(kStress), kStress, Str(21090), Lit("[5.12-(28)]")),
    Value(When(ShearStressY), Str(21091), Of<snip::TauYMid>(kStress), kStress, Str(21092), Lit("[5.18-(41)]")),
    Value(When(ShearStressZ), Str(21093), Of<snip::TauZMid>(kStress), kStress, Str(21094), Lit("[5.18-(41)]")),
    Value(When(ShearStressY), Str(21095), Of<snip::TauYMax>(kStress), kStress, Str(21096), Lit("[5.18-(29)]")),
    Value(When(ShearStressZ), Str(21097), Of<snip::TauZMax>(kStress), kStress, Str(21098), Lit("[5.18-(29)]")),
    Value(Pos<snip::SigmaCrY>(), Lit("Sigcry"), Of<snip::SigmaCrY>(kStress), kStress, Str(21271), Lit("[7.4-(75)]")),
    Value(Pos<snip::SigmaCrZ>(), Lit("Sigcrz"), Of<snip::SigmaCrZ>(kStress), kStress, Str(21271), Lit("[7.4-(75)]")),
    Value(Pos<snip::TauCrY>(), Lit("Tcry"), Of<snip::TauCrY>(kStress), kStress, Str(21273), Lit("[7.4-(76)]")),
    Value(Pos<snip::TauCrZ>(), Lit("Tcrz"), Of<snip::TauCrZ>(kStress), kStress, Str(21273), Lit("[7.4-(76)]")),
    // Lateral-torsional buckling (49-60)
    Heading(H, When(LateralBuckling), Str(21099)),
    Value(When(LateralBuckling), Str(21101), Txt(LoadLevelValue), kNone, Txt(LoadLevelDescription), Str(21228)),
    Value(When(LateralBuckling), Str(21104), Of<snip::LatBuckLength>(kLen), kLen, Str(21105), Lit("[5.15]")),
    Value(When(LateralBuckling), Str(21106), Of<snip::LatBuckAlfa>(kNone), kNone, Str(21107), Str(21230)),
    Value(When(LateralBucklingUnequal), Str(21108), Of<snip::LatBuckB>(kNone), kNone, Str(21109), Str(21228)),
    Value(When(LateralBucklingUnequal), Str(21110), Of<snip::LatBuckC>(kNone), kNone, Str(21111), Str(21227)),
    Value(When(LateralBucklingUnequal), Str(21112), Of<snip::LatBuckD>(kNone), kNone, Str(21113), Str(21227)),
    Value(When(LateralBuckling), Str(21114), Of<snip::LatBuckPsi>(kNone), kNone, Str(21115), Txt(LateralBucklingTable)),
    Value(When(LateralBuckling), Str(21116), Of<snip::LatBuckPhi1>(kNone), kNone, Str(21117), Txt(LateralBucklingTable)),
    Value(When(LateralBucklingUnequal), Str(21118), Of<snip::LatBuckPhi2>(kNone), kNone, Str(21119), Str(21213)),
    Value(When(LateralBuckling), Str(21120), Of<snip::LatBuckPhiB>(kNone), kNone, Str(21121), Txt(LateralBucklingTable)),
    Value(When(LateralBucklingCompressed), Str(21122), Of<snip::LatBuckPhiBC>(kNone), kNone, Str(21123), Lit("[5.31]")),
    // Flexural buckling (61-86): about y (62-73), about z (74-85), biaxial (86)
    Heading(H, When(Buckled), Str(21124)),
    Heading(S, When(BuckledY), Str(21031)),
    Value(When(BuckledY), Str(21126), Val(BuckLengthY, kLen), kLen, Str(21128), Lit("[6]")),
    Value(When(BuckledY), Str(21129), Val(EffectiveLengthY, kLen), kLen, Str(21131), Lit("[6]")),
    // the slenderness wherever its limit is shown: a tie's limit slenderness is checked against it
    Value(When(AxialBuckledY), Str(21132), Fld<&R::LambdaY>(kNone), kNone, Str(21134), Lit("[6]")),
    Value(When(AxialBuckledY), Str(21249), Of<snip::LambdaLimitY>(kNone), kNone, Str(21250), Txt(SlendernessClause)),
    Value(When(BuckledY), Str(21135), Fld<&R::LambdaBarY>(kNone), kNone, Str(21137), Lit("[5.3]")),
    Value(When(BuckledY), Str(21138), Fld<&R::PhiY>(kNone), kNone, Str(21140), Lit("[6]")),
    Value(When(EccentricY), Str(21141), Of<snip::RelEccY>(kNone), kNone, Str(21142), Lit("[5.27-(53)]")),
    Value(When(ReducedEccentricityY), Str(21143), Of<snip::RelEccEffY>(kNone), kNone, Str(21144), Lit("[5.27-(52)]")),
    Value(Pos<snip::UfbNMy51>(), Str(21145), Of<snip::EtaY>(kNone), kNone, Str(21146), Str(21224)),
    Value(Pos<snip::UfbNMy51>(), Str(21147), Of<snip::PhiEY>(kNone), kNone, Str(21148), Str(21225)),
    Value(When(OutOfPlaneFactorY), Str(21149), Of<snip::CoefC>(kNone), kNone, Str(21150), Lit("[5.31]")),
    Heading(S, When(BuckledZ), Str(21032)),
    Value(When(BuckledZ), Str(21127), Val(BuckLengthZ, kLen), kLen, Str(21128), Lit("[6]")),
    Value(When(BuckledZ), Str(21130), Val(EffectiveLengthZ, kLen), kLen, Str(21131), Lit("[6]")),
    Value(When(AxialBuckledZ), Str(21133), Fld<&R::LambdaZ>(kNone), kNone, Str(21134), Lit("[6]")),
    Value(When(AxialBuckledZ), Str(21255), Of<snip::LambdaLimitZ>(kNone), kNone, Str(21250), Txt(SlendernessClause)),
    Value(When(BuckledZ), Str(21136), Fld<&R::LambdaBarZ>(kNone), kNone, Str(21137), Lit("[5.3]")),
    Value(When(BuckledZ), Str(21139), Fld<&R::PhiZ>(kNone), kNone, Str(21140), Lit("[6]")),
    Value(When(EccentricZ), Str(21151), Of<snip::RelEccZ>(kNone), kNone, Str(21142), Lit("[5.27-(53)]")),
    Value(When(ReducedEccentricityZ), Str(21152), Of<snip::RelEccEffZ>(kNone), kNone, Str(21144), Lit("[5.27-(52)]")),
    Value(Pos<snip::UfbNMz51>(), Str(21153), Of<snip::EtaZ>(kNone), kNone, Str(21146), Str(21224)),
    Value(Pos<snip::UfbNMz51>(), Str(21154), Of<snip::PhiEZ>(kNone), kNone, Str(21148), Str(21225)),
    Value(When(OutOfPlaneFactorZ), Str(21149), Of<snip::CoefC>(kNone), kNone, Str(21150), Lit("[5.31]")),
    Value(Pos<snip::UfbNMyMz62>(), Str(21155), Of<snip::PhiEYZ>(kNone), kNone, Str(21148), Lit("[5.3]")),
    // The checks (87-125): strength of the section (88-112), stability of the member (113-125)
    Heading(H, When(AnyCheckGoverns), Str(21036)),
    Heading(S, When(StrengthChecked), Str(21037)),
    {C, When(LocalChecked),
     {Lit("UFS[LocStab]"), Val(LocalStabilityRatio, kNone), Txt(LocalStabilityVerdict), Txt(LocalStabilityFormula),
      Lit("[7]")}},
    Check<snip::UfsNt>("UFS[Nt]", Lit("(N/An) / (Ry*gc1/gn)"), "[5.1-(5)]"),
    Check<snip::UfsNc>("UFS[Nc]", Lit("(N/A) / (Ry*gc1/gn)"), "[5.3-(7)]"),
    Check<snip::UfsMy>("UFS[My]", Lit("(My/Wyn,min) / (Ry*gc1/gn)"), "[5.12-(28)]"),
    Check<snip::UfsMz>("UFS[Mz]", Lit("(Mz/Wzn,min) / (Ry*gc1/gn)"), "[5.12-(28)]"),
    Check<snip::UfsMyMz>("UFS[MyMz]", Lit("(My/Wyn + Mz/Wzn) / (Ry*gc1/gn)"), "[5.17-(38)]"),
    Check<snip::UfsNMy>("UFS[NMy]", Lit("(N/An + My/Wyn) / (Ry*gc1/gn)"), "[5.25-(50)]"),
    Check<snip::UfsNMz>("UFS[NMz]", Lit("(N/An + Mz/Wzn) / (Ry*gc1/gn)"), "[5.25-(50)]"),
    Check<snip::UfsNMyMz>("UFS[NMyMz]", Lit("(N/An + My/Wyn + Mz/Wzn) / (Ry*gc1/gn)"), "[5.25-(50)]"),
    Check<snip::UfsMises>("UFS[Mises]", Txt(MisesFormula), "[5.14-(33)]"),
    Check<snip::UfsMisesLocY>("UFS[MisesLoc]", Lit("sqrt((Sig/Sigcry)^2 + (Tz,mid/Tcrz)^2)/(gc1/gn)"), "[7.4-(74)]"),
    Check<snip::UfsMyplLoc>("UFS[MyplLoc]", Lit("My/(Ry*gc1*hef^2*tw*(Af/Aw+alfa)/gn)"), "[7.5-(78)]"),
    Check<snip::UfsMisesLocZ>("UFS[MisesLoc]", Lit("sqrt((Sig/Sigcrz)^2 + (Ty,mid/Tcry)^2)/(gc1/gn)"), "[7.4-(74)]"),
    Check<snip::UfsMzplLoc>("UFS[MzplLoc]", Lit("Mz/(Ry*gc1*hef^2*tw*(Af/Aw+alfa)/gn)"), "[7.5-(78)]"),
    Check<snip::UfsMypl>("UFS[Mypl]", Lit("(My/(c1y*Wyn,min)) / (Ry*gc1/gn)"), "[5.18-(39)]"),
    Check<snip::UfsMzpl>("UFS[Mzpl]", Lit("(Mz/(c1z*Wzn,min)) / (Ry*gc1/gn)"), "[5.18-(39)]"),
    Check<snip::UfsMyMzpl>("UFS[MyMzpl]", Lit("(My/(c1y*Wyn,min) + Mz/(c1z*Wzn,min)) / (Ry*gc1/gn)"), "[5.18-(40)]"),
    Check<snip::UfsNMypl>("UFS[NMypl]", Txt(PlasticNMyFormula), "[5.25-(49)]"),
    Check<snip::UfsNMzpl>("UFS[NMzpl]", Txt(PlasticNMzFormula), "[5.25-(49)]"),
    Check<snip::UfsNMyMzpl>("UFS[NMyMzpl]", Txt(PlasticNMyMzFormula), "[5.25-(49)]"),
    Check<snip::UfsQy>("UFS[Qy]", Lit("Ty,mid / (Rs*gc1/gn)"), "[5.18-(41)]"),
    Check<snip::UfsQz>("UFS[Qz]", Lit("Tz,mid / (Rs*gc1/gn)"), "[5.18-(41)]"),
    Check<snip::UfsQypl>("UFS[Qypl]", Txt(ShearYplFormula), "[5.12-(29)]"),
    Check<snip::UfsQzpl>("UFS[Qzpl]", Txt(ShearZplFormula), "[5.12-(29)]"),
    Heading(S, When(StabilityChecked), Str(21038)),
    {C, When(SlendernessChecked),
     {Lit("UFB[Lambda]"), Val(SlendernessRatio, kNone), Txt(SlendernessVerdict), Txt(SlendernessFormula),
      Txt(SlendernessClause)}},
    Check<snip::UfbN>("UFB[N]", Txt(AxialBucklingFormula), "[5.3-(7)]"),
    Check<snip::UfbMy>("UFB[My]", Lit("(My/(Fib*Wcy)) / (Ry*gc2/gn)"), "[5.15-(34)]"),
    Check<snip::UfbNMy51>("UFB[NMy]", Txt(EccentricYFormula), "[5.27-(51)]"),
    Check<snip::UfbNMz51>("UFB[NMz]", Txt(EccentricZFormula), "[5.27-(51)]"),
    Check<snip::UfbNMy54>("UFB[NMy]", Lit("(Abs(N/An - My/(dy*Wynt)) / (Ry*gc2/gn)"), "[5.28-(54)]"),
    Check<snip::UfbNMz54>("UFB[NMz]", Lit("(Abs(N/An - Mz/(dz*Wznt)) / (Ry*gc2/gn)"), "[5.28-(54)]"),
    Check<snip::UfbNMyz56>("UFB[NMyz]", Lit("(N/(c*Fiz*A)) / (Ry*gc2/gn)"), "[5.30-(56)]"),
    Check<snip::UfbNMzy56>("UFB[NMzy]", Lit("(N/(c*Fiy*A)) / (Ry*gc2/gn)"), "[5.30-(56)]"),
    Check<snip::UfbNMyz61>("UFB[NMyz]", Txt(OutOfPlaneYzFormula), "[5.32-(61)]"),
    Check<snip::UfbNMzy61>("UFB[NMzy]", Txt(OutOfPlaneZyFormula), "[5.32-(61)]"),
    Check<snip::UfbNMyMz62>("UFB[NMyMz]", Txt(BiaxialFormula), "[5.34-(62)]"),
    // The result (126-127): the final utilisation, its verdict by the status
    Heading(H, Kept(When(AnyForce)), Str(21039)),
    {F, Kept(When(AnyForce)), {Lit("UF"), codefw::GoverningRatioCell(), Txt(FinalVerdict), Str(21040), Dash()}},
};
};

// Stops the build when a row is added or dropped without changing kSnipItemCount. It compares the
// count alone: two rows swapped, or one removed and another added elsewhere, still give 127 and
// compile, although the numbers in between now mean something else. The order has to be checked by
// hand against the number ranges in the block comments.
static_assert(std::size(SnipItemTable::kRows) == kSnipItemCount);

}  // namespace

}  // namespace steelru::items

namespace steelru {

// The span views a static constexpr array, so it stays valid for the life of the program, and the
// caller neither frees nor copies anything. It is indexed from 0 while items are numbered from 1:
// item n is element n - 1, which puts the final utilisation, item 127, at index 126. Whether a row
// applies is not settled here; the caller gets all rows and has to evaluate each row's presence
// against its own results object.
std::span<const codefw::ItemRow> SnipItems() { return items::SnipItemTable::kRows; }

}  // namespace steelru
