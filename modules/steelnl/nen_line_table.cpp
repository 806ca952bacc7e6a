#include "modules/steelnl/nen_line_table.h"

#include <algorithm>

#include "modules/steelnl/member_lengths.h"

namespace {

using D = NEN_DataFields;
using K = NEN_ColumnKind;
using S = NEN_Shown;
using Member = MEMB_CodeCalcData;
using Forces = EFF_EffData;

template <double D::*Field>
double R(const NEN_LineSources& s) { return s.Results.*Field; }
template <SHORT D::*Field>
double RS(const NEN_LineSources& s) { return s.Results.*Field; }
template <double Member::*Field>
double Def(const NEN_LineSources& s) { return s.Member.*Field; }
// N (compression positive), Mx, My, Mz, Qy and Qz at the calculation point.
template <double Forces::*Field>
double At(const NEN_LineSources& s) { return s.Forces.*Field; }

// The lengths the check used, not the lengths as typed.
template <int Axis>
double SystemLengthOf(const NEN_LineSources& s) { return CheckedSystemLength(s.Member, Axis); }
template <int Axis>
double BucklingLengthOf(const NEN_LineSources& s) { return CheckedBucklingLength(s.Member, Axis); }
// The storey's total vertical load for buckling about y and about z.
double TotalVerticalLoadY(const NEN_LineSources& s) { return s.Forces.Fvtoty; }
double TotalVerticalLoadZ(const NEN_LineSources& s) { return s.Forces.Fvtotz; }

constexpr NEN_ColumnRule T(SHORT text) { return {K::Text, text, 0, nullptr}; }
constexpr NEN_ColumnRule BySign(SHORT tension, SHORT other) { return {K::TextBySign, tension, other, nullptr}; }
constexpr NEN_ColumnRule Len(NEN_ValueOf v) { return {K::Length, 0, 0, v}; }
constexpr NEN_ColumnRule Frc(NEN_ValueOf v) { return {K::Force, 0, 0, v}; }
constexpr NEN_ColumnRule Mom(NEN_ValueOf v) { return {K::Moment, 0, 0, v}; }
constexpr NEN_ColumnRule Num(NEN_ValueOf v) { return {K::Number, 0, 0, v}; }
constexpr NEN_ColumnRule Chr(NEN_ValueOf v) { return {K::Character, 0, 0, v}; }
// "Compression chord"
constexpr NEN_ColumnRule LtbCase(NEN_ValueOf v) { return {K::LtbCase, 22448, 0, v}; }
constexpr NEN_ColumnRule Whole(NEN_ValueOf v) { return {K::Whole, 0, 0, v}; }
constexpr NEN_ColumnRule Clause(SHORT field) { return {K::GoverningClause, field, 0, nullptr}; }
constexpr NEN_ColumnRule Term(SHORT term) { return {K::GoverningTerm, term, 0, nullptr}; }
constexpr NEN_ColumnRule kLargest{K::LargestRatio, 0, 0, nullptr};
constexpr NEN_ColumnRule lu{K::LengthUnit, 0, 0, nullptr};
constexpr NEN_ColumnRule fu{K::ForceUnit, 0, 0, nullptr};
constexpr NEN_ColumnRule mu{K::MomentUnit, 0, 0, nullptr};
constexpr NEN_ColumnRule no{};

// A title: one text in every column.
constexpr NEN_LineRow Title(SHORT type, S shown, SHORT text) { return {type, shown, true, 0, {T(text)}}; }
constexpr NEN_LineRow Row(SHORT type, S shown, NEN_ColumnRule c1, NEN_ColumnRule c2, NEN_ColumnRule c3,
                           NEN_ColumnRule c4, NEN_ColumnRule c5)
{
    return {type, shown, false, 0, {c1, c2, c3, c4, c5}};
}
// A term of the governing line's formula, shown when the line has that many terms.
constexpr NEN_LineRow TermRow(SHORT term, SHORT label, SHORT description)
{
    return {6, S::GoverningTerms, false, term, {T(label), Term(term), no, T(description), no}};
}

constexpr S A = S::Always;
constexpr S LTB = S::LateralBuckling;
constexpr S LTBR = S::LateralBucklingRegular;
constexpr S Y = S::BucklingY;
constexpr S Yp = S::BucklingYMoment;
constexpr S Y0 = S::BucklingYNoMoment;
constexpr S Z = S::BucklingZ;
constexpr S Zp = S::BucklingZMoment;
constexpr S Z0 = S::BucklingZNoMoment;
constexpr S Ge0 = S::ValueNotNegative;
constexpr S Gt0 = S::ValuePositive;

constexpr NEN_LineRow kFixedLines[kNenFixedLines] = {
    // 0 headings; member data
    Row(5, A, T(21066), T(21067), T(21068), T(21069), T(21070)),
    Title(1, A, 22111),
    Row(6, A, T(22008), Len(SystemLengthOf<0>), lu, T(22009), no),
    Row(6, A, T(22010), Len(SystemLengthOf<1>), lu, T(22011), no),
    Row(6, A, T(21968), Whole(RS<&D::SectionClass>), no, T(21969), no),
    // 5 design forces
    Title(1, A, 22110),
    Row(6, A, BySign(21956, 21954), Frc(At<&Forces::PointFx>), fu, BySign(21957, 21955), no),
    Row(6, A, T(21966), Mom(At<&Forces::PointMx>), mu, T(21967), no),
    Title(2, A, 21037),
    Row(6, A, T(21962), Mom(At<&Forces::PointMy>), mu, T(21963), no),
    Row(6, A, T(21960), Frc(At<&Forces::PointFz>), fu, T(21961), no),
    Title(2, A, 21038),
    Row(6, A, T(21964), Mom(At<&Forces::PointMz>), mu, T(21965), no),
    Row(6, A, T(21958), Frc(At<&Forces::PointFy>), fu, T(21959), no),
    // 14 resistances
    Title(1, A, 21321),
    Row(7, A, T(21972), Frc(R<&D::ForNtud>), fu, T(21973), T(22307)),
    Row(7, A, T(21970), Frc(R<&D::ForNcud>), fu, T(21971), T(22431)),
    Row(7, S::Never, T(21974), no, fu, T(21975), T(22446)),
    Title(2, A, 21037),
    Row(7, A, T(21980), Mom(R<&D::MomMyud>), mu, T(21981), T(22435)),
    Row(7, Ge0, T(21986), Mom(R<&D::MomMnvyud>), mu, T(21987), T(22439)),
    Row(7, Ge0, T(21990), Mom(R<&D::MomMvyud>), mu, T(21991), T(22438)),
    Row(7, Ge0, T(21994), Mom(R<&D::MomMnvyud>), mu, T(21995), T(22443)),
    Row(7, A, T(21978), Frc(R<&D::ForVzud>), fu, T(21979), T(22436)),
    Row(7, Ge0, T(22000), Frc(R<&D::ForceExtraY>), fu, T(22001), T(22438)),
    Title(2, A, 21038),
    Row(7, A, T(21982), Mom(R<&D::MomMzud>), mu, T(21983), T(22435)),
    Row(7, Gt0, T(21988), Mom(R<&D::MomMnvzud>), mu, T(21989), T(22439)),
    Row(7, Ge0, T(21992), Mom(R<&D::MomMvzud>), mu, T(21993), T(22438)),
    Row(7, Ge0, T(21996), Mom(R<&D::MomMnvzud>), mu, T(21997), T(22443)),
    Row(7, A, T(21976), Frc(R<&D::ForVyud>), fu, T(21977), T(22436)),
    Row(7, Ge0, T(21998), Frc(R<&D::ForceExtraZ>), fu, T(21999), T(22438)),
    // 32 lateral-torsional buckling
    Title(1, LTB, 21289),
    Row(7, LTB, T(22068), Num(Def<&Member::LoadLevelValue>), no, T(22069), no),
    Row(7, LTB, T(22070), Len(R<&D::LatBuckLengthLg>), lu, T(22071), no),
    Row(7, LTB, T(22072), Len(R<&D::LatBuckLengthL1>), lu, T(22073), no),
    Row(7, LTBR, T(22082), Num(R<&D::LatBuckC1>), no, T(22083), T(22463)),
    Row(7, LTBR, T(22084), Num(R<&D::LatBuckC2>), no, T(22085), T(22463)),
    Row(7, LTBR, T(22086), Num(R<&D::LatBuckC>), no, T(22087), T(22432)),
    Row(7, LTBR, T(22074), Num(R<&D::LatBuckKred>), no, T(22075), T(22463)),
    Row(7, LTBR, T(22088), Mom(R<&D::LatBuckMke>), mu, T(22089), T(22409)),
    Row(7, LTB, T(22090), LtbCase(RS<&D::LatBuckCase>), no, T(22091), T(22462)),
    Row(7, LTBR, T(22092), Num(R<&D::LatBuckLaRel>), no, T(22093), T(22406)),
    Row(7, LTBR, T(22094), Num(R<&D::LatBuckOmegaBuc>), no, T(22095), T(22406)),
    // 44 flexural buckling about y
    Title(1, S::BucklingYOrZ, 21264),
    Title(2, Y, 21037),
    Row(7, Y, T(22012), Len(BucklingLengthOf<0>), lu, T(22013), no),
    Row(7, Y, T(22016), Num(R<&D::LambdaRelY>), no, T(22017), T(22327)),
    Row(7, Yp, T(22028), Mom(R<&D::BuckMyequsd>), mu, T(22029), T(22465)),
    Row(7, Yp, T(22032), Frc(TotalVerticalLoadY), fu, T(22033), no),
    Row(7, Yp, T(22040), Num(R<&D::BuckNy>), no, T(22041), T(22425)),
    Row(7, Yp, T(22044), Len(R<&D::ImperfectionY>), lu, T(22045), T(22426)),
    Row(7, Y, T(22024), Frc(R<&D::BuckForceY>), fu, T(22025), T(22427)),
    Row(7, Yp, T(22036), Num(R<&D::BuckChiy>), no, T(22037), T(22416)),
    Row(7, Y, T(22052), Chr(RS<&D::BuckCurveY>), no, T(22053), T(22447)),
    Row(7, Y, T(22048), Num(R<&D::BuckFactorY>), no, T(22049), T(22325)),
    Row(7, Y0, T(22056), Num(R<&D::BuckWybucValue>), no, T(22057), T(22339)),
    // 57 flexural buckling about z
    Title(2, Z, 21038),
    Row(7, Z, T(22014), Len(BucklingLengthOf<1>), lu, T(22015), no),
    Row(7, Z, T(22018), Num(R<&D::LambdaRelZ>), no, T(22019), T(22327)),
    Row(7, Zp, T(22030), Mom(R<&D::BuckMzequsd>), mu, T(22031), T(22465)),
    Row(7, Zp, T(22034), Frc(TotalVerticalLoadZ), fu, T(22035), no),
    Row(7, Zp, T(22042), Num(R<&D::BuckNz>), no, T(22043), T(22425)),
    Row(7, Zp, T(22046), Len(R<&D::ImperfectionZ>), lu, T(22047), T(22426)),
    Row(7, Z, T(22026), Frc(R<&D::BuckForceZ>), fu, T(22027), T(22427)),
    Row(7, Zp, T(22038), Num(R<&D::BuckChiz>), no, T(22039), T(22417)),
    Row(7, Z, T(22054), Chr(RS<&D::BuckCurveZ>), no, T(22055), T(22447)),
    Row(7, Z, T(22050), Num(R<&D::BuckFactorZ>), no, T(22051), T(22325)),
    Row(7, Z0, T(22058), Num(R<&D::BuckWzbucValue>), no, T(22059), T(22339)),
    // 69 the governing verification
    Title(1, A, 22112),
    Row(6, A, T(22096), Clause(1), no, T(22097), no),
    Row(6, A, T(22098), Clause(2), no, T(22099), no),
    Row(6, A, T(22100), Clause(3), no, T(22101), no),
    TermRow(1, 22102, 22103),
    TermRow(2, 22104, 22105),
    TermRow(3, 22106, 22107),
    Row(6, A, T(22108), kLargest, no, T(22109), no),
    Title(1, A, 22113),
};

}  // namespace

const NEN_LineRow& NEN_FixedLine(int line)
{
    return kFixedLines[std::clamp(line, 0, kNenFixedLines - 1)];
}
