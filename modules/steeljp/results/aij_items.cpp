#include "modules/steeljp/results/aij_items.h"

#include "common/codefw/results/not_checkable_result.h"
#include "modules/steeljp/results/aij_items_rules.h"

namespace steeljp {

// Only the rows Kept() (the host's forces and the verdict) show at a point not checkable, whose
// record was reset.
namespace {

using R = CODE_Result;
using namespace aij;

// Unit kinds.
constexpr int kNone = 0;
constexpr int kDim = 1;
constexpr int kLen = 5;
constexpr int kForce = 7;
constexpr int kMoment = 8;
constexpr int kStress = 9;

constexpr SHORT H = codefw::kItemKindHeading;
constexpr SHORT S = codefw::kItemKindSubHeading;
constexpr SHORT C = codefw::kItemKindClause;
constexpr SHORT F = codefw::kItemKindForce;
constexpr SHORT X = codefw::kItemKindNone;

// Written in the scope of the table constructors.
struct Items : ItemTable {
static constexpr ItemRow kRows[] = {
    // Material values (1-4)
    {C, Always(), {Lit("F"), Fld<&R::F>(kStress), UnitOf(kStress), Str(21566), Str(21565)}},
    {C, Never(), {Lit("f,s"), Fld<&R::fs>(kStress), UnitOf(kStress), Str(21046), Lit("5.1.(2)")}},
    {C, Always(), {Str(21049), Fld<&R::E>(kStress), UnitOf(kStress), Str(21050), Str(21564)}},
    {C, Always(), {Str(21051), Fld<&R::G>(kStress), UnitOf(kStress), Str(21052), Str(21564)}},
    // Width-thickness limits (5-15)
    Heading(H, When(WidthThicknessChecked), Str(21261)),
    Heading(S, Positive<&R::webRatioMax>(), Str(21262)),
    {C, Positive<&R::webRatioMax>(), {Lit("d"), Val(WebDepth, kDim), UnitOf(kDim), Str(21260), Lit("[8.1.(2)]")}},
    {C, Positive<&R::webRatioMax>(), {Lit("tw"), Fld<&R::tw>(kDim), UnitOf(kDim), Str(21264), Lit("[8.1.(2)]")}},
    {C, Positive<&R::webRatioMax>(), {Lit("d/tw"), Fld<&R::webRatio>(kNone), Dash(), Str(21266), Lit("[8.1.(2)]")}},
    {C, Positive<&R::webRatioMax>(),
     {Lit("(d/tw),max"), Fld<&R::webRatioMax>(kNone), Dash(), Str(21268), Lit("[8.1.(2)]")}},
    Heading(S, Positive<&R::flangeRatioMax>(), Str(21297)),
    {C, Positive<&R::flangeRatioMax>(),
     {Lit("b"), Val(FlangeWidth, kDim), UnitOf(kDim), Str(21278), Lit("[8.1.(1)]")}},
    {C, Positive<&R::flangeRatioMax>(), {Lit("tf"), Fld<&R::tf>(kDim), UnitOf(kDim), Str(21280), Lit("[8.1.(1)]")}},
    {C, Positive<&R::flangeRatioMax>(),
     {Lit("b/tf"), Fld<&R::flangeRatio>(kNone), Dash(), Str(21282), Lit("[8.1.(1)]")}},
    {C, Positive<&R::flangeRatioMax>(),
     {Lit("(b/tf),max"), Fld<&R::flangeRatioMax>(kNone), Dash(), Str(21284), Lit("[8.1.(1)]")}},
    // Lateral-torsional buckling (16-24)
    Heading(H, When(LateralBucklingChecked), Str(21099)),
    {C, When(LateralBucklingChecked), {Lit("l,b"), Fld<&R::lb>(kLen), UnitOf(kLen), Str(21105), Lit("[5.1.(4)]")}},
    {C, When(LateralBucklingChecked), {Lit("C"), Fld<&R::C>(kNone), Dash(), Str(21150), Lit("[5.1.(4).a)]")}},
    {C, When(LateralBucklingChecked),
     {Lit("M,e"), Fld<&R::Me>(kMoment), UnitOf(kMoment), Str(21580), Lit("[5.1.(4).a)]")}},
    {C, When(LateralBucklingChecked), {Lit("Lam,b"), Fld<&R::lamB>(kNone), Dash(), Str(21305), Lit("[5.1.(4)]")}},
    {C, When(LateralBucklingChecked),
     {Lit("p,Lam,b"), Fld<&R::pLamB>(kNone), Dash(), Str(21581), Lit("[5.1.(4).a)]")}},
    {C, When(LateralBucklingChecked),
     {Lit("e,Lam,b"), Fld<&R::eLamB>(kNone), Dash(), Str(21582), Lit("[5.1.(4).a)]")}},
    {C, When(LateralBucklingChecked), {Lit("v,b"), Fld<&R::nuB>(kNone), Dash(), Str(21583), Lit("[5.1.(4).a)]")}},
    {C, When(LateralBucklingChecked),
     {Lit("f,by"), Fld<&R::fbY>(kStress), UnitOf(kStress), Str(21584), Lit("[5.1.(4).a)]")}},
    // Flexural buckling (25-41): about y (26-33), about z (34-41)
    Heading(H, When(CompressionBuckled), Str(21124)),
    Heading(S, When(CompressionBuckledY), Str(21031)),
    {C, When(CompressionBuckledY),
     {Lit("l,y"), Val(BuckLengthY, kLen), UnitOf(kLen), Str(21128), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledY), {Lit("l,ky"), Fld<&R::lkY>(kLen), UnitOf(kLen), Str(21131), Lit("[11.3]")}},
    {C, When(CompressionBuckledY), {Lit("Lam,y"), Fld<&R::lamY>(kNone), Dash(), Str(21134), Lit("[11.1)]")}},
    {C, When(AxialBuckledY), {Lit("Lam,ymax"), Fld<&R::lamYMax>(kNone), Dash(), Str(21250), Lit("[11.2]")}},
    {C, When(CompressionBuckledY),
     {Lit("A,y"), Fld<&R::LambdaCrit>(kNone), Dash(), Str(21585), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledY), {Lit("v,y"), Fld<&R::nuY>(kNone), Dash(), Str(21586), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledY),
     {Lit("f,cy"), Fld<&R::fcY>(kStress), UnitOf(kStress), Str(21587), Lit("[5.1.(3).a)]")}},
    Heading(S, When(CompressionBuckledZ), Str(21032)),
    {C, When(CompressionBuckledZ),
     {Lit("l,z"), Val(BuckLengthZ, kLen), UnitOf(kLen), Str(21128), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledZ), {Lit("l,kz"), Fld<&R::lkZ>(kLen), UnitOf(kLen), Str(21131), Lit("[11.3]")}},
    {C, When(CompressionBuckledZ), {Lit("Lam,z"), Fld<&R::lamZ>(kNone), Dash(), Str(21134), Lit("[11.1)]")}},
    {C, When(AxialBuckledZ), {Lit("Lam,zmax"), Fld<&R::lamZMax>(kNone), Dash(), Str(21250), Lit("[11.2]")}},
    {C, When(CompressionBuckledZ),
     {Lit("A,z"), Fld<&R::LambdaCrit>(kNone), Dash(), Str(21585), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledZ), {Lit("v,z"), Fld<&R::nuZ>(kNone), Dash(), Str(21586), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledZ),
     {Lit("f,cz"), Fld<&R::fcZ>(kStress), UnitOf(kStress), Str(21587), Lit("[5.1.(3).a)]")}},
    // Internal forces (42-47), the host's
    Heading(H, Kept(Always()), Str(21057)),
    {F, Kept(When(HasAxialForce)),
     {Txt(AxialSymbol), Val(AxialForce, kForce), UnitOf(kForce), Txt(AxialDescription), Dash()}},
    {F, Kept(When(HasMomentY)), {Lit("M,y"), Val(MomentY, kMoment), UnitOf(kMoment), Str(21062), Dash()}},
    {F, Kept(When(HasMomentZ)), {Lit("M,z"), Val(MomentZ, kMoment), UnitOf(kMoment), Str(21066), Dash()}},
    {F, Kept(When(HasShearY)), {Lit("Q,y"), Val(ShearY, kForce), UnitOf(kForce), Str(21070), Dash()}},
    {F, Kept(When(HasShearZ)), {Lit("Q,z"), Val(ShearZ, kForce), UnitOf(kForce), Str(21072), Dash()}},
    // Stresses (48-58)
    Heading(H, Always(), Str(21077)),
    {F, Above<&R::sigC>(), {Lit("Sig,c"), Fld<&R::sigC>(kStress), UnitOf(kStress), Str(21569), Dash()}},
    {F, Above<&R::sigT>(), {Lit("Sig,t"), Fld<&R::sigT>(kStress), UnitOf(kStress), Str(21570), Dash()}},
    {F, Above<&R::cSigBy>(), {Lit("c,Sig,by"), Fld<&R::cSigBy>(kStress), UnitOf(kStress), Str(21571), Dash()}},
    {F, Above<&R::tSigBy>(), {Lit("t,Sig,by"), Fld<&R::tSigBy>(kStress), UnitOf(kStress), Str(21572), Dash()}},
    {F, Above<&R::cSigBz>(), {Lit("c,Sig,bz"), Fld<&R::cSigBz>(kStress), UnitOf(kStress), Str(21573), Dash()}},
    {F, Above<&R::tSigBz>(), {Lit("t,Sig,bz"), Fld<&R::tSigBz>(kStress), UnitOf(kStress), Str(21574), Dash()}},
    {F, AbsAbove<&R::tauY>(), {Lit("Tau,y"), Fld<&R::tauY>(kStress), UnitOf(kStress), Str(21577), Dash()}},
    {F, AbsAbove<&R::tauZ>(), {Lit("Tau,z"), Fld<&R::tauZ>(kStress), UnitOf(kStress), Str(21578), Dash()}},
    {F, AbsAbove<&R::sigMax>(), {Lit("Sig,max"), Fld<&R::sigMax>(kStress), UnitOf(kStress), Str(21575), Dash()}},
    {F, AbsAbove<&R::sigFl>(), {Lit("Sig,fl"), Fld<&R::sigFl>(kStress), UnitOf(kStress), Str(21576), Dash()}},
    // Allowable stresses (59-66)
    Heading(H, When(AnyForce), Str(21589)),
    {C, When(HasSectionCase), {Lit("f,t"), Fld<&R::ft>(kStress), UnitOf(kStress), Str(21590), Lit("[5.1.(1)]")}},
    {C, When(CompressionUnbuckled),
     {Lit("f,c"), Fld<&R::fc>(kStress), UnitOf(kStress), Str(21588), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledY),
     {Lit("f,cy"), Fld<&R::fcY>(kStress), UnitOf(kStress), Str(21587), Lit("[5.1.(3).a)]")}},
    {C, When(CompressionBuckledZ),
     {Lit("f,cz"), Fld<&R::fcZ>(kStress), UnitOf(kStress), Str(21587), Lit("[5.1.(3).a)]")}},
    {C, When(HasMomentY), {Lit("f,by"), Fld<&R::fbY>(kStress), UnitOf(kStress), Str(21584), Lit("[5.1.(4).a)]")}},
    {C, When(HasMomentZ), {Lit("f,bz"), Fld<&R::fbZ>(kStress), UnitOf(kStress), Str(21584), Lit("[5.1.(4).a)]")}},
    {C, When(HasShear), {Lit("f,s"), Fld<&R::fs>(kStress), UnitOf(kStress), Str(21591), Lit("[5.1.(2)]")}},
    // Unity checks (67-98): section checks (68-81)
    Heading(H, When(HasAnyCheckCase), Str(21036)),
    Heading(S, When(HasSectionOrShearCase), Str(21037)),
    {C, Positive<&R::flangeRatioMax>(),
     {Str(21592), Fld<&R::flangeCheck>(kNone), Judge<&R::flangeCheck>(Verdict::V2), Txt(FlangeCheckDescription),
      Lit("[8.1.(1)]")}},
    {C, Positive<&R::webRatioMax>(),
     {Str(21593), Fld<&R::webCheck>(kNone), Judge<&R::webCheck>(Verdict::V2), Txt(WebCheckDescription),
      Lit("[8.1.(2)]")}},
    {C, Positive<&R::ufsNt>(),
     {Lit("UFS(Nt)"), Fld<&R::ufsNt>(kNone), Judge<&R::ufsNt>(Verdict::V1), Lit("Sig,t/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsNc>(),
     {Lit("UFS(Nc)"), Fld<&R::ufsNc>(kNone), Judge<&R::ufsNc>(Verdict::V1), Lit("Sig,c/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsMy>(),
     {Lit("UFS(My)"), Fld<&R::ufsMy>(kNone), Judge<&R::ufsMy>(Verdict::V1), Lit("Sig,max/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsMz>(),
     {Lit("UFS(Mz)"), Fld<&R::ufsMz>(kNone), Judge<&R::ufsMz>(Verdict::V1), Lit("Sig,max/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsMyMz>(),
     {Lit("UFS(MyMz)"), Fld<&R::ufsMyMz>(kNone), Judge<&R::ufsMyMz>(Verdict::V1), Lit("Sig,max/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsNMy>(),
     {Lit("UFS(NMy)"), Fld<&R::ufsNMy>(kNone), Judge<&R::ufsNMy>(Verdict::V1), Lit("Sig,max/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsNMz>(),
     {Lit("UFS(NMz)"), Fld<&R::ufsNMz>(kNone), Judge<&R::ufsNMz>(Verdict::V1), Lit("Sig,max/f,t"), Lit("[5.5]")}},
    {C, Positive<&R::ufsNMyMz>(),
     {Lit("UFS(NMyMz)"), Fld<&R::ufsNMyMz>(kNone), Judge<&R::ufsNMyMz>(Verdict::V1), Lit("Sig,max/f,t"),
      Lit("[5.5]")}},
    {C, Positive<&R::ufsEq>(),
     {Str(21485), Fld<&R::ufsEq>(kNone), Judge<&R::ufsEq>(Verdict::V1), Txt(EquivalentStressFormula), Lit("[5.5]")}},
    {C, Positive<&R::ufsQy>(),
     {Lit("UFS(Qy)"), Fld<&R::ufsQy>(kNone), Judge<&R::ufsQy>(Verdict::V1), Lit("Tau,y/f,s"), Lit("[5.5]")}},
    {C, Positive<&R::ufsQz>(),
     {Lit("UFS(Qz)"), Fld<&R::ufsQz>(kNone), Judge<&R::ufsQz>(Verdict::V1), Lit("Tau,z/f,s"), Lit("[5.5]")}},
    // Stability checks (82-96)
    Heading(S, When(HasStabilityCheck), Str(21038)),
    {C, When(SlendernessChecked),
     {Str(21417), Val(SlendernessRatio, kNone), Txt(SlendernessVerdict), Txt(SlendernessFormula), Lit("[11.2]")}},
    {C, NotZero<&R::ufbN>(),
     {Lit("UFB[N]"), Fld<&R::ufbN>(kNone), Judge<&R::ufbN>(Verdict::V1), Txt(AxialBucklingFormula), Lit("[6.1]")}},
    {C, NotZero<&R::ufbMy>(),
     {Lit("UFB[My]"), Fld<&R::ufbMy>(kNone), Judge<&R::ufbMy>(Verdict::V1), Lit("c,Sig,by/f,by"), Lit("[6.1]")}},
    {C, NotZero<&R::ufbMyMz>(),
     {Lit("UFB[MyMz]"), Fld<&R::ufbMyMz>(kNone), Judge<&R::ufbMyMz>(Verdict::V1), Txt(BiaxialBendingFormula),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNcMy1>(),
     {Lit("UFB[NcMy1]"), Fld<&R::ufbNcMy1>(kNone), Judge<&R::ufbNcMy1>(Verdict::V1), Txt(AxialMomentYFormula),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNcMy2>(),
     {Lit("UFB[NcMy2]"), Fld<&R::ufbNcMy2>(kNone), Judge<&R::ufbNcMy2>(Verdict::V1), Lit("(t,Sig,by-Sig,c)/f,t"),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNtMy1>(),
     {Lit("UFB[NtMy1]"), Fld<&R::ufbNtMy1>(kNone), Judge<&R::ufbNtMy1>(Verdict::V1), Lit("(Sig,t + t,Sig,by)/f,t"),
      Lit("[6.2]")}},
    {C, NotZero<&R::ufbNtMy2>(),
     {Lit("UFB[NtMy2]"), Fld<&R::ufbNtMy2>(kNone), Judge<&R::ufbNtMy2>(Verdict::V1), Lit("(c,Sig,by-Sig,t)/f,by"),
      Lit("[6.2]")}},
    {C, NotZero<&R::ufbNcMz1>(),
     {Lit("UFB[NcMz1]"), Fld<&R::ufbNcMz1>(kNone), Judge<&R::ufbNcMz1>(Verdict::V1), Txt(AxialMomentZFormula),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNcMz2>(),
     {Lit("UFB[NcMz2]"), Fld<&R::ufbNcMz2>(kNone), Judge<&R::ufbNcMz2>(Verdict::V1), Lit("(t,Sig,bz-Sig,c)/f,t"),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNcMyMz1>(),
     {Lit("UFB[NcMyMz1]"), Fld<&R::ufbNcMyMz1>(kNone), Judge<&R::ufbNcMyMz1>(Verdict::V1), Txt(AxialBiaxialFormula),
      Lit("[6.1]")}},
    {C, NotZero<&R::ufbNcMyMz2>(),
     {Lit("UFB[NcMyMz2]"), Fld<&R::ufbNcMyMz2>(kNone), Judge<&R::ufbNcMyMz2>(Verdict::V1),
      Lit("(t,Sig,by+t,Sig,bz-Sig,c)/f,t"), Lit("[6.1]")}},
    // 95 and 96 are listed without a kind.
    {X, NotZero<&R::ufbNtMyMz1>(),
     {Lit("UFB[NtMyMz1]"), Fld<&R::ufbNtMyMz1>(kNone), Judge<&R::ufbNtMyMz1>(Verdict::V1),
      Lit("(Sig,t + t,Sig,by + t,Sig,bz)/f,t"), Lit("[6.2]")}},
    {X, NotZero<&R::ufbNtMyMz2>(),
     {Lit("UFB[NtMyMz2]"), Fld<&R::ufbNtMyMz2>(kNone), Judge<&R::ufbNtMyMz2>(Verdict::V1),
      Lit("(c,Sig,by-Sig,t)/f,by + c,Sig,bz/f,bz"), Lit("[6.2]")}},
    // The governing unity factor (97-98), whose verdict a point not checkable has too
    Heading(H, Kept(When(AnyForce)), Dash()),
    {F, Kept(When(AnyForce)), {Lit("UF"), codefw::GoverningRatioCell(), Txt(UnityVerdict), Str(21040), Dash()}},
};
};

static_assert(std::size(Items::kRows) == kAijItemCount);

}  // namespace

std::span<const ItemRow> AijItems() { return Items::kRows; }

}  // namespace steeljp
