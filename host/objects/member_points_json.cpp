#include "host/objects/member_points_json.h"

#include <exception>
#include <string_view>

#include "host/objects/member_names.h"

namespace host {
namespace {

using Event = nlohmann::ordered_json::parse_event_t;

// Depths of the parser's events: the top-level object's fields, the elements of an array there.
constexpr int kTopLevel = 1;
constexpr int kPointElement = 2;

// The shortest text of a point that reads: {"position":0,"forces":{}} and the comma before the next.
constexpr std::size_t kShortestPointText = 27;

ForceValues ReadForces(const JsonField& field)
{
    field.ExpectObject({"N", "Vy", "Vz", "Mx", "My", "Mz"});
    return {field.NumberOr("N", 0.0),  field.NumberOr("Vy", 0.0), field.NumberOr("Vz", 0.0),
            field.NumberOr("Mx", 0.0), field.NumberOr("My", 0.0), field.NumberOr("Mz", 0.0)};
}

PointValues ReadPoint(const JsonField& field)
{
    if (field.Has("axes"))
        field.Member("axes").Fail("no longer read: the host derives the moments of the axes from the point's forces "
                                  "and the segments' \"moments\"");
    field.ExpectObject({"position", "forces"});
    PointValues point;
    const JsonField position = field.Member("position");
    point.position = position.Number();
    if (point.position > 1.0) position.Fail("a relative position above 1");
    point.forces = ReadForces(field.Member("forces"));
    return point;
}

}  // namespace

MemberPointsReader::MemberPointsReader(std::string_view text)
{
    try {
        points_.reserve(text.size() / kShortestPointText + 1);
    } catch (const std::exception&) {
        // no room set aside: the points are read all the same, moving as the vector grows
    }
}

bool MemberPointsReader::Parsed(int depth, Event event, nlohmann::ordered_json& parsed)
{
    if (depth == kTopLevel) {
        if (event == Event::key) rootKey_ = parsed.get<std::string>();
        if (event == Event::array_start && rootKey_ == "points") {
            // A repeated field replaces the earlier one, as in the document.
            inPoints_ = true;
            points_.clear();
            error_.reset();
        }
        if (event == Event::array_end) inPoints_ = false;
        return true;
    }
    const bool elementDone = event == Event::object_end || event == Event::array_end || event == Event::value;
    if (!inPoints_ || depth != kPointElement || !elementDone) return true;
    Read(parsed);
    return false;
}

void MemberPointsReader::Read(const nlohmann::ordered_json& element)
{
    if (error_) return;  // the first error is the one reported; the rest is only parsed
    try {
        ReadingLog* log = points_.empty() ? log_ : nullptr;
        points_.push_back(ReadPoint(JsonField(element, ElementPath("points", points_.size()), log)));
    } catch (const JsonFieldError& error) {
        error_ = error;
    }
}

std::vector<PointValues> MemberPointsReader::Take(const JsonField& points)
{
    points.ExpectArray();
    if (error_) throw *error_;
    if (points_.empty()) points.Fail("a member needs at least one point");
    return std::move(points_);
}

}  // namespace host
