/*
 * Tells whether a member's points reach far enough along it to give the shear force that a notch
 * or an opening takes, and words what is missing. The points are reduced to their smallest and
 * largest relative place, which is compared with the member ends for a notch and with the
 * opening's own place for an opening. Gaps between points inside that span are not looked at.
 */
#include "host/codecheck/drive/detailed_shear_source.h"

#include <algorithm>
#include <vector>

#include "host/codecheck/output/check_output.h"

namespace codecheck {
namespace {

constexpr double kSamePlace = 1e-12;  // as the host's force calculator takes a place at a point
constexpr double kPositionsInMetres = 1.0;

struct PlaceSpan {
    double first = 0.0;
    double last = 0.0;
};

// Compares every point, so the points need not be sorted; without points there is no span, which
// the callers word as a case of its own.
std::optional<PlaceSpan> PointsSpan(const host::MemberModel& model)
{
    if (model.points.empty()) return std::nullopt;
    PlaceSpan span{host::PlaceOfPoint(model, 0), host::PlaceOfPoint(model, 0)};
    for (std::size_t i = 1; i < model.points.size(); ++i) {
        const double place = host::PlaceOfPoint(model, i);
        span.first = std::min(span.first, place);
        span.last = std::max(span.last, place);
    }
    return span;
}

// The first match wins. The pointer leads into model and holds only as long as its detailedChecks
// stay unchanged; null means the file gives no such part or field.
const host::DetailedFieldValues* FieldOf(const host::MemberModel& model, const std::string& part, const std::string& name)
{
    for (const host::DetailedPartValues& values : model.detailedChecks)
        if (values.name == part)
            for (const host::DetailedFieldValues& field : values.fields)
                if (field.name == name) return &field;
    return nullptr;
}

// The relative place of opening row, as the checks take it.
std::optional<double> OpeningPlace(const host::MemberModel& model, LONG row)
{
    const host::DetailedFieldValues* positions = FieldOf(model, "openings", "positions");
    if (!positions || row < 0 || static_cast<std::size_t>(row) >= positions->values.size()) return std::nullopt;
    const double position = positions->values[static_cast<std::size_t>(row)];
    const host::DetailedFieldValues* mode = FieldOf(model, "openings", "positionMode");
    // Metres need exactly one mode value equal to 1; a missing field or another value leaves the
    // position as a relative place.
    const bool metres = mode && mode->values.size() == 1 && mode->values.front() == kPositionsInMetres;
    if (!metres) return position;
    const double length = model.definition.memberLength;
    // Written as a negation so that a NaN length is refused too, along with zero and negative
    // ones, before the division. A position of 1.5 m on a member of 6 m gives 0.25.
    if (!(length > kSamePlace)) return std::nullopt;
    return position / length;
}

std::string NotchSource(const std::optional<PlaceSpan>& span)
{
    // Both ends missing is tested before each single end, since the single tests would name only
    // one. Points from 0.2 to 1 report the start, points from 0.2 to 0.8 both ends.
    if (!span) return "no point: the notch takes the shear force at both member ends, where the points give it";
    if (span->first > kSamePlace && span->last < 1.0 - kSamePlace)
        return "no point at either member end (positions 0 and 1): the notch takes the shear force at both member "
               "ends, where the points give it";
    if (span->first > kSamePlace)
        return "no point at the member's start (position 0): the notch takes the shear force at both member ends, where "
               "the points give it";
    if (span->last < 1.0 - kSamePlace)
        return "no point at or beyond the member's end (position 1): the notch takes the shear force at both member "
               "ends, where the points give it";
    return {};
}

std::string OpeningSource(const std::optional<PlaceSpan>& span, double place)
{
    const std::string at = "x = " + NumberText(place) + " L";
    if (!span) return "no point: the opening at " + at + " takes the shear force the points give around it";
    // The tolerance lets a point exactly at the opening count. With points from 0 to 0.5, an
    // opening at 0.75 is reported as having no point at or beyond it.
    if (place < span->first - kSamePlace)
        return "no point at or before the opening at " + at + ": it takes the shear force the points give around it";
    if (place > span->last + kSamePlace)
        return "no point at or beyond the opening at " + at + ": it takes the shear force the points give around it";
    return {};
}

}  // namespace

std::string MissingShearSource(const host::MemberModel& model, const std::string& part, std::optional<LONG> row)
{
    const std::optional<PlaceSpan> span = PointsSpan(model);
    if (part == "notch") return NotchSource(span);
    if (part != "openings" || !row) return {};
    const std::optional<double> place = OpeningPlace(model, *row);
    // An opening whose place cannot be worked out, such as a row past the given positions, is
    // reported as missing nothing.
    return place ? OpeningSource(span, *place) : std::string();
}

}  // namespace codecheck
