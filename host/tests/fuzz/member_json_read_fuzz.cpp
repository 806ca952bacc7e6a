// Fuzz target of the member file reader: the input is the text of a member file.
//
// Besides the sanitizers' faults it finds an error that leaves the reader as anything but a
// MemberFileError naming the file, and an accepted member that breaks a rule of the format:
// a number that is not finite, a member length below 0, no point, a point beyond the member's
// end, a segment outside the member, a code outside its table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/calc_member.h"
#include "host/objects/member_json.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using namespace host;

// The file name handed to the parser. Parser errors must start with it, so a rejected input is
// expected to report "fuzz.json: " and then the reason.
constexpr std::string_view kSource = "fuzz.json";

// Both bounds are included. Most tables here start at code 1, so a code of 0 fails for them.
bool Within(LONG code, LONG lowest, LONG highest) { return code >= lowest && code <= highest; }

// For maps from a code to a number; only the value is checked, since codes have their own range
// checks. Vectors and braced lists go to the two overloads below, as a plain function wins over an
// equally good template and a braced list can't be deduced as Map.
template <class Map>
void RequireFinite(const Map& byCode)
{
    for (const auto& [code, value] : byCode) Require(std::isfinite(value));
}

void RequireFinite(const std::vector<double>& values)
{
    for (double value : values) Require(std::isfinite(value));
}

void RequireFinite(std::initializer_list<double> values)
{
    for (double value : values) Require(std::isfinite(value));
}

// The member length may be 0 but not negative, while the buckling lengths need only be finite. A
// parameter's list of doubles is optional, so it is tested before use.
void CheckDefinition(const DefinitionValues& definition)
{
    RequireFinite({definition.memberLength, definition.bucklingLengthY, definition.bucklingLengthZ});
    Require(definition.memberLength >= 0.0);
    Require(Within(definition.memberType, 1, kMemberTypeCount));
    for (const DefinitionParameter& parameter : definition.parameters) {
        RequireFinite({parameter.value});
        if (parameter.typed) RequireFinite(parameter.typed->doubles);
    }
}

void CheckSubjects(const MemberModel& model)
{
    for (const auto& [subject, segments] : model.subjects) {
        Require(Within(subject, 1, kSubjectCount));
        for (const SegmentValues& s : segments) {
            RequireFinite({s.from, s.to, s.factor, s.startMoment, s.endMoment, s.quarterMoment,
                           s.midMoment, s.threeQuarterMoment});
            // Segment ends are fractions of the member length, for example 0.25 to 0.75. Equal
            // ends are allowed; reversed ones are not.
            Require(s.from >= 0.0 && s.from <= s.to && s.to <= 1.0);
        }
    }
}

// Every point has its place on the member and, in each subject, a segment or none.
void CheckPoints(const MemberModel& model)
{
    Require(!model.points.empty());
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const PointValues& point = model.points[i];
        const ForceValues& f = point.forces;
        RequireFinite({point.position, f.axial, f.shearY, f.shearZ, f.torsion, f.momentY, f.momentZ});
        // Only the upper bound is required of the raw position. The lower bound is required of the
        // place that PlaceOfPoint works out for it, which must lie from 0 to 1.
        Require(point.position <= 1.0);
        const double place = PlaceOfPoint(model, i);
        Require(place >= 0.0 && place <= 1.0);
        // The result is dropped on purpose: a point may have no segment in a subject. What is
        // tested is that the lookup returns normally for each place and subject.
        for (const auto& [subject, segments] : model.subjects) FindSegment(model, subject, place);
    }
}

void CheckNode(const AdjoinNodeValues& node)
{
    RequireFinite({node.x, node.y});
    for (const AdjoinChainValues& chain : node.members) {
        Require(!chain.empty());
        for (const AdjoinElementValues& element : chain) {
            RequireFinite({element.x, element.y});
            // Stiffness values must be above 0, not just non-negative. The finite test is needed
            // as well, because infinity would pass the comparison.
            Require(std::isfinite(element.modulus) && element.modulus > 0.0);
            Require(std::isfinite(element.inertia) && element.inertia > 0.0);
        }
    }
}

void CheckAdjoining(const MemberModel& model)
{
    // The frame is optional, but one that is present must hold at least one plane.
    if (model.frame) {
        Require(!model.frame->planes.empty());
        for (const auto& [axis, plane] : model.frame->planes) {
            Require(Within(axis, 1, kAxisCount));
            RequireFinite({plane.angle});
            CheckNode(plane.start);
            CheckNode(plane.end);
        }
    }
    for (const auto& [axis, items] : model.bucklingData) {
        Require(Within(axis, 1, kAxisCount));
        for (const auto& [code, item] : items) {
            Require(Within(code, 1, kToolItemCount));
            // Unlike the adjoining elements above, a length or inertia of 0 is accepted here.
            Require(std::isfinite(item.length) && item.length >= 0.0);
            Require(std::isfinite(item.inertia) && item.inertia >= 0.0);
        }
    }
}

// A member of a factory-export module: its records only, every number finite and within the
// format's bounds.
void CheckCalcMember(const CalcMemberValues& member)
{
    const MEMB_CodeCalcData& d = member.definition;
    RequireFinite({d.LengthY, d.LengthZ, d.BucklingCoefY, d.BucklingCoefZ, d.LoadLevelValue, d.AxialForceY,
                   d.AxialForceZ, d.ReferenceLength});
    for (double value : {d.LtbCoefA, d.LtbCoefB, d.CheckCoefficient, d.BracingCoef1, d.BracingCoef2, d.ReferenceLength})
        Require(value >= 0.0);
    const PROF_ProfData& p = member.profile;
    for (double value : {p.Depth, p.WebDepth, p.Width, p.Width2, p.WebThickness, p.FlangeThickness, p.FlangeThickness2,
                         p.Radius, p.Radius2, p.FibreY1, p.FibreY2, p.FibreZ1, p.FibreZ2, p.It, p.Iy, p.Iz, p.Area,
                         p.WplY, p.WplZ, p.UnitWeight})
        Require(std::isfinite(value) && value >= 0.0);
    const EFF_EffData& f = member.forces;
    RequireFinite({f.PointFx, f.PointFy, f.PointFz, f.PointMx, f.PointMy, f.PointMz, f.MyStart, f.MyQuarter1, f.MySpan,
                   f.MyQuarter3, f.MyEnd, f.MzStart, f.MzSpan, f.MzEnd});
    const MAT_MatData& m = member.material;
    for (double value : {m.E, m.G, m.Fy}) Require(std::isfinite(value) && value > 0.0);
    // Both ends are allowed for Nu, 0 and 0.5, whereas E, G and Fy above must be greater than 0.
    Require(std::isfinite(m.Nu) && m.Nu >= 0.0 && m.Nu <= 0.5);
    const CalcStateValues& state = member.state;
    // No separate finite test is needed: a NaN fails both comparisons and an infinity fails one of
    // them.
    Require(state.pointPosition >= 0.0 && state.pointPosition <= 1.0);
    Require(std::isfinite(state.limitValue) && state.limitValue >= 0.0);
    Require(Within(state.verifKind, 0, 31));
}

void CheckMember(const MemberModel& model)
{
    // A member with this record is judged by it alone. The checks below don't apply to it;
    // CheckPoints, for instance, would demand at least one point.
    if (model.calcMember) return CheckCalcMember(*model.calcMember);
    CheckDefinition(model.definition);
    for (const auto& [mode, properties] : model.section.properties) {
        Require(Within(mode, 1, kSectionModeCount));
        RequireFinite(properties);
    }
    RequireFinite(model.material.reals);
    // An accepted member of the ordinary kind must always carry these parameters, and the next two
    // lines dereference them.
    Require(model.calcParams.has_value());
    RequireFinite(model.calcParams->reals);
    RequireFinite(model.calcParams->moduleData.doubles);
    CheckSubjects(model);
    CheckPoints(model);
    CheckAdjoining(model);
}

}  // namespace

// Called by the fuzzing engine once per input. Each input ends in an accepted member that passes
// CheckMember or in a MemberFileError; an exception of another type isn't caught, leaves the
// function and counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are not zero-terminated, so the view carries the size. Empty input and embedded
    // zeros reach the parser as they are.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckMember(ParseMemberJson(text, kSource));
    } catch (const MemberFileError& error) {
        Require(std::string_view(error.what()).starts_with(std::string(kSource) + ": "));
    }
    return 0;
}
