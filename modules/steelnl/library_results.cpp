/*
 * Flattens the library's nested results into the plain fields of the calculation record, scaling
 * them back with the reciprocals of the constants that scaled the input. CopyLibraryResults is the
 * entry point and runs the copy steps, each of which writes its own group of fields; the model is
 * only read. Counts in the model's header are not relied on alone: loops over points, flags and
 * lines also stop at the length of the array they read.
 */
#include "modules/steelnl/library_results.h"

#include <algorithm>
#include <array>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/host_units.h"
#include "modules/steelnl/nen_data.h"

using namespace nenlib;

namespace {

// Host shape codes, not library section types; CopyResistances compares them with its shapeCode
// argument.
constexpr SHORT kShapesWithPlasticMoment[] = {1, 3, 4};
constexpr SHORT kReportedCalcPoint = 3;
// Same names as in host_units but the opposite direction: those multiply a host value into library
// units, these bring it back. A force of 250000 N times 0.001 is 250 kN.
constexpr double kForce = 1.0 / host_units::kForce;
constexpr double kMoment = 1.0 / host_units::kMoment;
constexpr double kLength = 1.0 / host_units::kLength;

// Factors of the 18 archived values from the torsion parameter to the values after the web at
// the supports: its resistances and critical forces and lengths back to kN and m, the last
// three to kN·m.
constexpr std::array<double, 18> kArchivedFactors1 = {
    1, 1, 1, kForce, kForce, 1, 1, 1, 1, kForce, kForce, kLength, kLength, 1, 1, kMoment, kMoment, kMoment};

// The order must match kArchivedFactors1 entry by entry, since CopyBuckling multiplies the two by
// index. Entry 3, the first web resistance, meets kForce, and entry 11, the first effective
// length, meets kLength. Moving a value here without moving its factor archives it in the wrong
// unit.
std::array<float, 18> ArchivedValues1(const NLIB_MemberResults& r)
{
    const NLIB_WebAtSupport& w = r.WebAtSupport;
    return {r.TorsionParameter,     r.TorsionalFactor[0],   r.TorsionalFactor[1],   w.Resistance[0],
            w.Resistance[1],        w.Reduction[0],         w.Reduction[1],         w.RelativeSlenderness[0],
            w.RelativeSlenderness[1], w.CriticalForce[0],   w.CriticalForce[1],     w.EffectiveLength[0],
            w.EffectiveLength[1],   r.StVenantShare,        r.TorsionSpare,         r.TorsionResistanceSv,
            r.TorsionResistanceW,   r.TorsionResistanceF};
}

// The worst class found in section 0 and the reported points. Section class 2 with points of class
// 1, 3 and 0 gives 3; a point still at class 0 cannot raise the result.
SHORT SectionClass(const NLIB_Model& m)
{
    SHORT largest = CountSectionArray(m.Sections) > 0 ? m.Sections[0].Class : 0;
    const int reported = std::min<int>(m.Header[kReportedPoints], StoredPointCount(m.Geometry));
    for (int i = 0; i < reported; ++i) largest = std::max(largest, m.Geometry.Points[i].Class);
    return largest;
}

// The library's moment resistances are written first and stay in place unless the fy × Wpl branch
// below replaces them.
void CopyResistances(const NLIB_Model& m, SHORT shapeCode, NEN_Data& d)
{
    const NLIB_ResistanceSummary& r = m.Results.Resistances;
    d.ForNtud = r.PlasticAxial * kForce;
    d.ForNcud = r.Axial * kForce;
    d.ForVyud = r.Shear[0] * kForce;
    d.ForVzud = r.Shear[1] * kForce;
    d.MomMyud = r.Moment[0] * kMoment;
    d.MomMzud = r.Moment[1] * kMoment;
    // The header counts points from 1, the array from 0. A header value of 0 becomes -1, which the
    // test on calc below turns away.
    const int calc = m.Header[kCalcPoint] - 1;
    const bool plastic = std::find(std::begin(kShapesWithPlasticMoment), std::end(kShapesWithPlasticMoment),
                                   shapeCode) != std::end(kShapesWithPlasticMoment);
    if (plastic && CountSectionArray(m.Sections) > 0 && calc >= 0 && calc < StoredPointCount(m.Geometry)) {
        const float fy = m.Geometry.Points[calc].Fy;
        // fy comes from the calculation point, the modulus from section 0. With fy 235 N/mm² and
        // Wpl 1000000 mm³ the product is 2.35e8 N·mm, stored as 235 kN·m.
        d.MomMyud = static_cast<double>(fy) * m.Sections[0].Props[kPropWplY] * kMoment;
        d.MomMzud = static_cast<double>(fy) * m.Sections[0].Props[kPropWplZ] * kMoment;
    }
    // Rows 0 and 1 of Further hold moments and row 2 holds forces, hence the change of factor. Row
    // 2 is also stored z first, then y.
    d.MomMvyud = r.Further[0][0] * kMoment;
    d.MomMvzud = r.Further[0][1] * kMoment;
    d.MomMnvyud = r.Further[1][0] * kMoment;
    d.MomMnvzud = r.Further[1][1] * kMoment;
    d.ForceExtraZ = r.Further[2][0] * kForce;
    d.ForceExtraY = r.Further[2][1] * kForce;
}

void CopyMemberValues(const NLIB_Model& m, NEN_Data& d)
{
    const NLIB_MemberData& member = m.Member;
    // Reference length and buckling length must come from the same side, so one flag picks both.
    // Side 1 takes the second pair of work values, any other side the first.
    const bool side1 = m.Results.LtbGoverning.LtbSide == 1;
    d.LatBuckLengthLg = member.Work[side1 ? kWorkLtbReference2 : kWorkLtbReference1] * kLength;
    d.LatBuckLengthL1 = member.Work[side1 ? kWorkLtbLength2 : kWorkLtbLength1] * kLength;
    d.LatBuckOmegaBuc = member.LtbFactor;
    d.LatBuckC1 = member.LtbC1;
    d.LatBuckC2 = member.LtbC2;
    d.CriticalForceT = member.CriticalForceT * kForce;
    d.CriticalForceTF = member.CriticalForceTF * kForce;
    d.ActivityFlags = ActivityFlags(m.Activity);
    // Limited by the header's count, the model's flag array and the record's fixed array,
    // whichever is smallest. Flags past that limit keep what the record held before.
    const int reported = std::min<int>({m.Header[kReportedPoints], CountPointFlagArray(m.Activity.PointLoaded),
                                        static_cast<int>(d.PointLoadedFlags.size())});
    for (int i = 0; i < reported; ++i) d.PointLoadedFlags[i] = m.Activity.PointLoaded[i].Loaded;
}

// In the pairs for the two axes, index 0 goes to the y field and index 1 to the z field. Factors,
// curves and slendernesses have no unit and are copied unscaled.
void CopyBuckling(const NLIB_MemberResults& r, NEN_Data& d)
{
    d.GoverningAxialForce = r.MaxCompression * kForce;
    d.BuckWybucValue = r.BucklingFactor[0];
    d.BuckWzbucValue = r.BucklingFactor[1];
    d.BuckCurveY = r.BucklingCurve[0];
    d.BuckCurveZ = r.BucklingCurve[1];
    d.LatBuckCase = r.LtbCurve;
    d.BuckForceY = r.EulerLoad[0] * kForce;
    d.BuckForceZ = r.EulerLoad[1] * kForce;
    d.BuckNy = r.Amplification[0];
    d.BuckNz = r.Amplification[1];
    d.ImperfectionY = r.Imperfection[0] * kLength;
    d.ImperfectionZ = r.Imperfection[1] * kLength;
    d.BuckMyequsd = r.EquivalentMoment[0] * kMoment;
    d.BuckMzequsd = r.EquivalentMoment[1] * kMoment;
    d.BuckChiy = r.MomentShare[0];
    d.BuckChiz = r.MomentShare[1];
    d.LatBuckMke = r.LtbCriticalMoment * kMoment;
    d.LatBuckC = r.LtbC;
    d.LatBuckKred = r.LtbKred;
    const std::array<float, 18> values = ArchivedValues1(r);
    for (std::size_t i = 0; i < values.size(); ++i) d.ArchivedValues1[i] = values[i] * kArchivedFactors1[i];
    d.BuckFactorY = r.RelativeSlendernessYZ[0];
    d.BuckFactorZ = r.RelativeSlendernessYZ[1];
    d.LatBuckLaRel = r.LtbSlenderness;
    d.ArchivedValues2 = {r.LtbTorsionParameter, r.LtbSpare, r.TorsionalSlenderness[0],
                         r.TorsionalSlenderness[1], r.ChordSlenderness};
    d.LambdaRelY = r.SlendernessYZ[0];
    d.LambdaRelZ = r.SlendernessYZ[1];
    d.LtbInterval = r.LtbGoverning.Interval[0];
}

void CopyLines(const NLIB_Model& m, NEN_Data& d)
{
    // The full count is stored even when the record has room for fewer lines. With 90 lines and 75
    // places, LineCount is 90 and 75 are copied, so a reader must bound its loop by the stored
    // count.
    d.LineCount = m.CheckLineCount;
    const int16_t* h = m.Header;
    const std::size_t stored = std::min<std::size_t>(d.StoredLineCount(), CountCheckLineArray(m.CheckLines));
    for (std::size_t i = 0; i < stored; ++i) {
        const NLIB_CheckLine& line = m.CheckLines[i];
        // The model may keep separate calculation points for the y and z checks. Lines of all
        // three are reported under the one host point number; other lines keep their own.
        const bool calcPoint = line.Point == h[kCalcPoint] || line.Point == h[kCalcPointY] || line.Point == h[kCalcPointZ];
        d.LinePoint[i] = calcPoint ? kReportedCalcPoint : line.Point;
        d.LineClause1[i] = line.Clause1;
        d.LineClause2[i] = line.Clause2;
        d.LineClause3[i] = line.Clause3;
        d.LineValue[i] = line.Value;
        d.LineStatus[i] = line.Status;
        d.LineC1[i] = line.C1;
        d.LineC2[i] = line.C2;
        d.LineC3[i] = line.C3;
        d.LineRatio[i] = line.Ratio;
    }
}

}  // namespace

void CopyLibraryResults(const NLIB_Context* /*context*/, const NLIB_Model& model, SHORT shapeCode, NEN_Data& data)
{
    data.SectionClass = SectionClass(model);
    CopyResistances(model, shapeCode, data);
    CopyMemberValues(model, data);
    CopyBuckling(model.Results, data);
    CopyLines(model, data);
}
