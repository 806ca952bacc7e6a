/*
 * Builds the check library's model of one member from the host's definition, profile, material and
 * forces. Defaults are set first, then the lengths, the single segment and its four points, the
 * section, the material and the forces; later steps read what earlier ones stored, so their order
 * matters. Host values are turned into mm and N and narrowed to float through one shared
 * HostNarrowing. A value that does not fit reads as 0 and the build goes on, with the first
 * message handed out at the end. An array that cannot be sized ends the build and leaves an empty
 * model.
 */
#include "modules/steelnl/library_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hostapi/memb_definition.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_defaults.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/steel_grades.h"
#include "modules/steelnl/host_narrowing.h"
#include "modules/steelnl/host_units.h"
#include "modules/steelnl/library_section.h"
#include "modules/steelnl/member_lengths.h"
#include "modules/steelnl/nen_data.h"

using namespace nenlib;

namespace {

// The point array grows in steps of this many records, so that not every added point means a new
// allocation size.
constexpr int16_t kPointStep = 10;
constexpr int32_t kPointPair = 4;     // a code that stands for two points, 2 mm either side
constexpr float kPairOffset = 2.0f;
constexpr int16_t kCalcPointCount = 4;
constexpr int16_t kSegmentRecords = 2;
constexpr int16_t kMaterialSteel = 1;
constexpr float kNominalGrades[] = {235.0f, 275.0f, 355.0f};
// Keeps rounding from losing an interval: without it a bracing length of 2000.0001 would divide
// 6000 into 2 and not 3.
constexpr float kIntervalAllowance = 0.001f;   // mm off a bracing length before dividing
constexpr int16_t kBracedIntervalLimit = 11;   // fewer intervals: bracing type 1, else 3
constexpr SHORT kNoBuckling = 11;              // buckling type: no flexural buckling about the axis
// Smaller magnitudes count as zero. It also serves for second moments in m⁴, where it equals 1
// mm⁴.
constexpr double kNoCoefficient = 1e-12;

// The library's sign is the opposite of the host's: 10 kN becomes -10000 N.
float Force(HostNarrowing& narrow, double kN) { return narrow(-kN * host_units::kForce, kMsgForceOutOfRange); }
// The sign turns here too: 5 kN·m becomes -5e6 N·mm.
float Moment(HostNarrowing& narrow, double kNm) { return narrow(-kNm * host_units::kMoment, kMsgMomentOutOfRange); }
// Takes mm, so metres must be multiplied before the call.
float Length(HostNarrowing& narrow, double mm) { return narrow(mm, kMsgDefinitionOutOfRange); }

// One record each, as the member has one section and one material; false as soon as one array
// cannot be sized.
bool AllocateModelRecords(NLIB_Model& m)
{
    return ResizeSectionArray(1, &m.Sections) && ResizeSectionArray(1, &m.InitialSections) &&
           ResizeMaterialArray(1, &m.Materials);
}

// Needs the arrays of AllocateModelRecords and the settings, whose Fy and E start off the material
// until SetMaterial replaces them.
void InitRecords(const NLIB_Context* context, NLIB_Model& m)
{
    InitSectionRecord(context, 0, m.Sections, m.InitialSections, &m.Settings);
    InitMaterialRecord(context, 0, m.Materials, m.Settings.Fy, m.Settings.E);
}

void SetGeometryFlags(NLIB_Model& m, const MEMB_CodeCalcData& member)
{
    int16_t* flags = m.Geometry.Flags;
    flags[kFlagScaleEndForces] = 1;
    // Both flags follow the same option; the torsion check takes the full flange bimoment if
    // either is 1.
    flags[kFlagFullWarpingA] = flags[kFlagFullWarpingB] = (member.Options & kOptionGeometry) ? 1 : 0;
    // The flag index follows from the point number: end A as point 1 sets flag 7, end B as point 2
    // sets flag 8.
    flags[6 + m.Header[kEndPointA]] = 2;
    flags[6 + m.Header[kEndPointB]] = 2;
}

// One segment over the whole member, so Member.Length must be known before the call. Returns false
// if the segments cannot be allocated.
bool BuildSegment(NLIB_Model& m)
{
    if (!ResizeSegmentArray(kSegmentRecords, &m.Geometry.Segments)) return false;
    m.Geometry.SegmentCount = 1;
    NLIB_Segment& s = m.Geometry.Segments[0];
    s.X0 = 0.0f;
    s.X1 = m.Member.Length;
    s.SectionNo = s.EndSectionNo = 1;
    s.MaterialNo = s.EndMaterialNo = 1;
    // Also keeps Lead[1] away from -1, which the validation reports as an undefined segment.
    std::fill(std::begin(s.Lead), std::end(s.Lead), int16_t{1});
    s.Spare = 0;
    // No points yet; SetSegmentPointRanges fills in the range once the points exist.
    s.FirstPoint = s.LastPoint = -1;
    m.Geometry.Segments[1].Lead[2] = 2;  // beyond SegmentCount, as the library expects
    return true;
}

// End A, end B, the calculation point and mid-span, in the header's order of points 1 to 4.
bool AddPoints(const NLIB_Context* context, NLIB_Model& m, double position, HostNarrowing& narrow)
{
    // The position is a fraction of the length: 0.75 on a 4000 mm member puts the third point at
    // 3000, beyond mid-span at 2000. The points are therefore not sorted by x, and code that walks
    // them must not assume so.
    const float L = m.Member.Length;
    const struct {
        float x;
        int32_t code;
    } points[kCalcPointCount] = {
        {0.0f, kPointMemberStart},
        {L, kPointMemberEnd},
        {Length(narrow, L * position), kPointPlain},
        {L / 2.0f, kPointMidSpan},
    };
    NLIB_Geometry& g = m.Geometry;
    for (const auto& p : points) {
        if (!AddCalcPoint(context, p.x, p.code, &g.PointCount, &g.Points)) return false;
    }
    // AddCalcPoint leaves SegmentNo at -1. The number has to be set before the ranges are made, or
    // no segment would match.
    for (int i = 0; i < g.PointCount; ++i) g.Points[i].SegmentNo = 1;
    SetSegmentPointRanges(&g);
    return true;
}

// Both messages go in at point 0, for the member as a whole, and do not stop the build. The check
// lines must have been reset before, or the reset would drop them.
void AddDefinitionMessages(const NLIB_Context* context, NLIB_Model& m, const MEMB_CodeCalcData& member,
                           const MAT_MatData& material)
{
    if (member.CheckCoefficient < 1.0)
        AddMessage(context, &m.CheckLineCount, &m.CheckLines, 0, 0.0f, 0, 0, 0, kMsgCheckCoefficient);
    if (!IsSteel(material))
        AddMessage(context, &m.CheckLineCount, &m.CheckLines, 0, 0.0f, 0, 0, 0, kMsgMaterialNotSteel);
}

// Needs the section to be filled already, because the plate thickness takes part in the grade
// values.
void SetMaterial(NLIB_Model& m, const MAT_MatData& host, double unitWeight, HostNarrowing& narrow)
{
    using namespace host_units;
    NLIB_Material& mat = m.Materials[0];
    // The second argument is the same modulus in Pa for the range test: 2.1e8 kPa is stored as
    // 210000 N/mm² and compared as 2.1e11 Pa.
    mat.E = narrow.Physical(host.E * kStress, host.E * kPascal, kMsgMaterialOutOfRange);
    mat.Nu = narrow(host.Nu, kMsgMaterialOutOfRange);
    mat.UnitWeight = narrow(unitWeight * kUnitWeight, kMsgMaterialOutOfRange);
    mat.G = narrow.Physical(host.G * kStress, host.G * kPascal, kMsgMaterialOutOfRange);
    mat.Fy = narrow.Physical(host.Fy * kStress, host.Fy * kPascal, kMsgMaterialOutOfRange);
    // The next grade up is taken: an fy of 240 falls in class 2, whose nominal grade is 275.
    // Anything above 275 falls in class 3.
    mat.GradeClass = mat.Fy <= 235.0f ? 1 : (mat.Fy <= 275.0f ? 2 : 3);
    const NLIB_Section& s = m.Sections[0];
    NLIB_GradeValues grade{};
    // GradeClass counts from 1, the table from 0. The thicker of T1 and T2 sets the values for the
    // whole section.
    SteelGradeProperties(kNominalGrades[mat.GradeClass - 1], 1.0f, std::max(s.T1, s.T2), kGradeCodeNen, &grade);
    // The host's strength can only be lowered here: 240 stays 240 as long as the grade value for
    // the thickness is not below it.
    mat.Fy = std::min(mat.Fy, grade.Fy);
    // The ultimate strength comes from the grade and not from the host's material.
    mat.Fu = grade.Fu;
}

// Runs after SetMaterial, so that the points get the strength already limited by thickness.
// FyReduced starts equal to Fy, and each point starts in class 1.
void SetPointStrengths(const NLIB_Context* context, NLIB_Model& m)
{
    const NLIB_Material& mat = m.Materials[0];
    for (int i = 0; i < m.Geometry.PointCount; ++i) {
        NLIB_Point& p = m.Geometry.Points[i];
        p.Class = 1;
        p.MinClass = m.Sections[0].MinClass;
        p.Fy = p.FyReduced = mat.Fy;
        p.ShearYield = ShearYieldStrength(context, mat.Fy);
    }
}

// The host's forces at the calculation point, and its moment diagram at the end and span points.
bool SetForces(NLIB_Model& m, const EFF_EffData& f, const MEMB_CodeCalcData& member, HostNarrowing& narrow)
{
    // One force record per point, so the points must all have been added before this.
    if (!ResizeForceArray(m.Geometry.PointCount, &m.Member.Forces)) return false;
    m.Geometry.ModelKind = 1;
    const int16_t* h = m.Header;
    NLIB_PointForces* r = m.Member.Forces;
    NLIB_PointForces& c = r[h[kCalcPoint] - 1];
    // Filled by position: the moments about y and z come before the torsional moment, unlike the
    // order of the forces.
    c = {Force(narrow, f.PointFx), Force(narrow, f.PointFy), Force(narrow, f.PointFz), Moment(narrow, f.PointMy),
         Moment(narrow, f.PointMz), Moment(narrow, f.PointMx), 0.0f};
    // Each line writes a single moment and leaves the other fields alone. That matters where the
    // span points for y and z are the same point: neither write then wipes out the other.
    r[h[kEndPointA] - 1].My = Moment(narrow, f.MyStart);
    r[h[kEndPointA] - 1].Mz = Moment(narrow, f.MzStart);
    r[h[kEndPointB] - 1].My = Moment(narrow, f.MyEnd);
    r[h[kEndPointB] - 1].Mz = Moment(narrow, f.MzEnd);
    r[h[kSpanPointY] - 1].My = Moment(narrow, f.MySpan);
    r[h[kSpanPointZ] - 1].Mz = Moment(narrow, f.MzSpan);
    const float x = m.Geometry.Points[h[kCalcPoint] - 1].X;
    // The size of the bending moment decides which field gets the position; the other field keeps
    // its default.
    const bool bent = std::fabs(c.My) > ActiveMomentOn(&m.Sections[0], &m.Materials[0], 1);
    (bent ? m.Member.XPointBending : m.Member.XPoint) = x;
    // The signs have already been turned, so the lower value is the one further to the negative
    // side: -50000 for the axis and -30000 at the point give -50000.
    m.Member.AxialY = std::min(Force(narrow, member.AxialForceY), c.Fx);
    m.Member.AxialZ = std::min(Force(narrow, member.AxialForceZ), c.Fx);
    return true;
}

// An axis the calculation object does not check gets the unchecked length, so that the input
// validation does not stop the member for it. A coefficient of 0 switches nothing off (type 11
// does): its buckling length of 0 goes to the validation, which refuses it.
bool ZeroCoefficientOnly(double coefficient, SHORT bucklingType, double secondMoment)
{
    // True when the coefficient is the sole reason for a zero length: 0 with another type than 11
    // and a real second moment. The axis then stays checked and the validation answers with 22.
    // With type 11, or without a second moment, it is false.
    return std::fabs(coefficient) < kNoCoefficient && bucklingType != kNoBuckling && std::fabs(secondMoment) >= kNoCoefficient;
}

// Index 0 is y and 1 is z throughout. An axis counts as unchecked if the results say so and a zero
// coefficient alone is not behind it.
void SetBucklingLengths(NLIB_Model& m, const MEMB_CodeCalcData& member, const PROF_ProfData& profile,
                        const NEN_Data& results, HostNarrowing& narrow)
{
    NLIB_MemberData& d = m.Member;
    const bool unchecked[2] = {
        results.BucklingYChecked == 0 && !ZeroCoefficientOnly(member.BucklingCoefY, member.BucklingTypeY, profile.Iy),
        results.BucklingZChecked == 0 && !ZeroCoefficientOnly(member.BucklingCoefZ, member.BucklingTypeZ, profile.Iz)};
    const double lengths[2] = {CheckedBucklingLength(member, 0) * host_units::kLength,
                               CheckedBucklingLength(member, 1) * host_units::kLength};
    float* targets[2] = {&d.BucklingLengthY, &d.BucklingLengthZ};
    for (int axis = 0; axis < 2; ++axis) {
        // This flag, and not the length, makes the validation skip the axis. The host's length of
        // an unchecked axis is not narrowed either, so it cannot raise a range message.
        d.BucklingUnchecked[axis] = unchecked[axis] ? 1 : 0;
        *targets[axis] = unchecked[axis] ? kUncheckedBucklingLength : Length(narrow, lengths[axis]);
    }
}

void SetMemberFlags(NLIB_MemberData& d)
{
    d.CheckFlagA = d.CheckFlagB = 2;
    // A critical force of 0 makes the torsional buckling checks add a message and no check line.
    d.CriticalForceT = d.CriticalForceTF = 0.0f;
    d.LoadLevelOption = 0;
    d.StandardOption = 1;
    d.StandardId = kStandardNen6771;
}

// Intervals of a side: Length2 over the bracing length less 0.001 mm, 1 to 32767.
int16_t IntervalCount(float length2, float bracing)
{
    const double divisor = static_cast<double>(bracing) - kIntervalAllowance;
    // Covers a bracing length of 0, which is also what a refused value reads as; the member then
    // counts as one interval.
    if (!(divisor > 0.0)) return 1;
    const double n = std::floor(static_cast<double>(length2) / divisor);
    // The limits are applied before the cast, where a larger number would overflow. The lower
    // limit of 1 keeps the caller from dividing by 0 when the bracing length exceeds the member's.
    return static_cast<int16_t>(std::clamp(n, 1.0, static_cast<double>(std::numeric_limits<int16_t>::max())));
}

// Works from Length2, which is already in mm and must be set before. Both sides get a length above
// 0 when Length2 is positive, so the validation then asks for a reference length on each.
void SetLateralBuckling(NLIB_MemberData& d, const MEMB_CodeCalcData& member, HostNarrowing& narrow)
{
    d.Work[kWorkLtbReference1] = Length(narrow, member.LtbCoefB * d.Length2);
    d.Work[kWorkLtbReference2] = Length(narrow, member.LtbCoefA * d.Length2);
    const double coefficients[2] = {member.BracingCoef1, member.BracingCoef2};
    constexpr int lengths[2] = {kWorkLtbLength1, kWorkLtbLength2};
    constexpr int intervals[2] = {kWorkBracingInterval1, kWorkBracingInterval2};
    for (int side = 0; side < 2; ++side) {
        const int16_t n = IntervalCount(d.Length2, Length(narrow, coefficients[side] * d.Length2));
        // The intervals are made equal: a Length2 of 6000 with a coefficient of 0.3 gives 1800,
        // three whole intervals, and so a stored length of 2000 and not 1800.
        d.Work[lengths[side]] = d.Work[intervals[side]] = d.Length2 / n;
        d.LtbType[side] = 5;
        d.LtbIntervals[side] = n;
        // Ten intervals still give type 1; eleven give type 3.
        SetLtbBracingType(d, side, n < kBracedIntervalLimit ? 1 : 3);
    }
}

// Fits the loads through five moments along the member. The start, span and end values are read
// back from the forces, so SetForces must have run; the quarter points are converted only here,
// with the same turn of sign.
void SetMomentDiagram(const NLIB_Context* context, NLIB_Model& m, const EFF_EffData& f, HostNarrowing& narrow)
{
    NLIB_MemberData& d = m.Member;
    const int16_t* h = m.Header;
    FitMomentDiagramLoads(context, d.Forces[h[kEndPointA] - 1].My, Moment(narrow, f.MyQuarter1),
                          d.Forces[h[kSpanPointY] - 1].My, Moment(narrow, f.MyQuarter3), d.Forces[h[kEndPointB] - 1].My, d.Length / 2.0f, d.Length,
                          &d.EquivalentLoad1, &d.EquivalentLoad2);
}

void SetEnds(NLIB_MemberData& d)
{
    for (int end = 0; end < 2; ++end) {
        d.EndFlag[end] = 1;
        d.EndBearing[end] = NLIB_EndBearing{};
    }
}

// Returns false only when points, segments, records or forces cannot be stored. A value out of
// range does not end the build and shows in narrow.Message() alone.
bool Build(NLIB_Context* context, const MEMB_CodeCalcData& member, const CALC_Param& param,
           const CALC_ResultsState& state, const NEN_Data& results, NLIB_Model& m, HostNarrowing& narrow)
{
    // Set before the first initialiser gets the context; the buckling and web checks also return
    // at once for a context that is not a NEN variant.
    context->Variant = kVariantNen;
    InitModelHeader(context, &m);
    InitLibrarySettings(context, &m.Settings);
    m.Settings.LoadFactor = 1.0f;
    if (!AllocateModelRecords(m)) return false;
    InitRecords(context, m);
    InitGeometry(context, 1, kForceModeSeparateEndMoments, &m.Geometry);
    InitMemberData(context, &m, &m.Member, &m.Activity);
    InitMemberResults(context, &m.Results);
    // Must stay ahead of the steps that add messages, since the count starts anew here.
    ResetCheckLines(context, &m.CheckLineCount, &m.CheckLines);

    // Both lengths go in before the segment and the points, which take their coordinates from
    // Member.Length.
    m.Member.Length = Length(narrow, MemberLengthMm(member.LengthY, member.ReferenceLength));
    m.Member.Length2 = Length(narrow, MemberLengthMm(member.LengthZ, member.ReferenceLength));
    SetGeometryFlags(m, member);
    if (!BuildSegment(m) || !AddPoints(context, m, state.PointPosition, narrow)) return false;
    if (!AllocateModelRecords(m)) return false;
    InitRecords(context, m);
    m.Sections[0].Index = 0;
    // The section goes before the material, which needs its thicknesses, and before the point
    // strengths, which copy its MinClass. SetForces in turn needs both section and material for
    // its moment limit.
    FillLibrarySection(context, param.Profile, member.Options, narrow, &m);
    AddDefinitionMessages(context, m, member, param.Material);
    SetMaterial(m, param.Material, param.Profile.UnitWeight, narrow);
    SetPointStrengths(context, m);
    if (!SetForces(m, param.Forces, member, narrow)) return false;
    // Sized by the same point count as the forces, so that a point number indexes both arrays.
    if (!ResizePointFlagArray(m.Geometry.PointCount, &m.Activity.PointLoaded)) return false;
    m.Settings.StandardId = kStandardNen6771;
    m.Geometry.Flags[kFlagMomentShapeY] = member.Option1 == 1 ? 2 : 1;
    m.Geometry.Flags[kFlagMomentShapeZ] = member.Option2 == 1 ? 2 : 1;
    SetBucklingLengths(m, member, param.Profile, results, narrow);
    SetMemberFlags(m.Member);
    SetLateralBuckling(m.Member, member, narrow);
    const NLIB_PointForces& c = m.Member.Forces[m.Header[kCalcPoint] - 1];
    // Reads what SetLateralBuckling has just stored. A moment of 0 goes with side 1, as do
    // negative ones, which are positive moments in the host's sign.
    m.Member.LtbLengthAtPoint = c.My <= 0.0f ? m.Member.Work[kWorkLtbLength1] : m.Member.Work[kWorkLtbLength2];
    SetMomentDiagram(context, m, param.Forces, narrow);
    // Maps the range -1 to 1 onto 0 to 1: -1 gives 0, 0 gives 0.5 and 1 gives 1.
    m.Member.LoadLevelFactor = narrow((member.LoadLevelValue + 1.0) / 2.0, kMsgDefinitionOutOfRange);
    SetEnds(m.Member);
    return true;
}

}  // namespace

// Returns 1 when the point was added and 0 otherwise, with the count then unchanged. A pair code
// adds two records with the same code: x = 500 gives points at 498 and 502.
int16_t AddCalcPoint(const NLIB_Context* /*context*/, float x, int32_t code, int16_t* count, NLIB_Point** points)
{
    if (!count || !points || *count < 0) return 0;
    const bool pair = code == kPointPair;
    const int32_t added = pair ? 2 : 1;
    const int32_t newCount = *count + added;
    // The count is kept as a 16-bit number, so the sum is formed in 32 bits and refused before it
    // could wrap.
    if (newCount > std::numeric_limits<int16_t>::max()) return 0;
    // Four points take 10 records and eleven take 20. Near the top the rounding itself could pass
    // the limit, 32765 becoming 32770, so the size is capped again.
    const int32_t size = std::min<int32_t>(RoundUpToStep(newCount, kPointStep), std::numeric_limits<int16_t>::max());
    if (!ResizePointArray(static_cast<int16_t>(size), points)) return 0;
    // A single point uses only the first entry.
    const float xs[2] = {pair ? x - kPairOffset : x, x + kPairOffset};
    for (int32_t i = 0; i < added; ++i) {
        NLIB_Point& p = (*points)[*count + i];
        p = NLIB_Point{};
        p.X = xs[i];
        p.Code = code;
        // No segment yet; the caller must assign one before the ranges are made.
        p.SegmentNo = -1;
        p.Class = 0;
    }
    *count = static_cast<int16_t>(newCount);
    return 1;
}

// Stores the zero-based first and last point of each run with the same segment number: numbers 1,
// 1, 2, 2 give 0 to 1 for segment 1 and 2 to 3 for segment 2. Points of one segment must lie
// together, as a second run would replace the first one's range.
void SetSegmentPointRanges(NLIB_Geometry* geometry)
{
    if (!geometry) return;
    const int segments = StoredSegmentCount(*geometry);
    const int points = StoredPointCount(*geometry);
    // Gives null for 0, -1 or a number beyond the segments, so that unassigned points are passed
    // over.
    auto segment = [&](int number) { return number >= 1 && number <= segments ? &geometry->Segments[number - 1] : nullptr; };
    int previous = 0;
    for (int i = 0; i < points; ++i) {
        const int current = geometry->Points[i].SegmentNo;
        // The first point opens a run whatever its number; from then on only a change of number
        // does.
        if (i > 0 && current == previous) continue;
        if (NLIB_Segment* s = segment(current)) s->FirstPoint = static_cast<int16_t>(i);
        if (NLIB_Segment* s = segment(previous)) s->LastPoint = static_cast<int16_t>(i - 1);
        previous = current;
    }
    // The last run has no change of number after it and is closed here; without points, previous
    // is still 0 and nothing is written.
    if (NLIB_Segment* s = segment(previous)) s->LastPoint = static_cast<int16_t>(points - 1);
}

double MemberLengthMm(double length, double referenceLength)
{
    return SystemLength(length, referenceLength) * host_units::kLength;
}

bool IsSteel(const MAT_MatData& material) { return material.MaterialKind == kMaterialSteel; }

// Returns 1 for a built model and 0 for a null argument or a failed build. A return of 1 is not
// enough to go on: outOfRange may still hold a message, and the fields concerned then read 0.
int16_t BuildLibraryInput(NLIB_Context* context, const MEMB_CodeCalcData& member, const CALC_Param& param,
                          const CALC_ResultsState& state, const NEN_Data& results, NLIB_Model* model,
                          int16_t* outOfRange)
{
    if (!context || !model) return 0;
    // The arrays are freed before the struct is cleared, as clearing it first would lose their
    // pointers. The model passed in must therefore be empty or properly built, not uninitialised.
    FreeModelArrays(model);
    *model = NLIB_Model{};
    HostNarrowing narrow;
    const bool built = Build(context, member, param, state, results, *model, narrow);
    // Handed out for a failed build too, so the caller can read it whenever context and model were
    // given.
    if (outOfRange) *outOfRange = narrow.Message();
    if (built) return 1;
    // Releases what a half-finished build had allocated, so that the caller gets an empty model
    // with nothing left to free.
    FreeModelArrays(model);
    *model = NLIB_Model{};
    return 0;
}
