/*
 * Turns the JSON of a member's surroundings into AdjoinFrameValues, descending from plane to end
 * node to adjoining chain to element. Each level first checks the shape of its field, then reads
 * its values, and a value out of range is reported through Fail on the field concerned.
 * Coordinates are passed downwards, because an element's start is not in the file but follows from
 * the node or the element before it.
 */
#include "host/objects/adjoin_frame_json.h"

#include <string_view>

namespace host {
namespace {

constexpr LONG kHostAxisY = 1;
constexpr LONG kHostAxisZ = 2;
// A frame's spans as the file may give them.
constexpr LONG kMaxSpans = 1000;

double Positive(const JsonField& field, std::string_view key)
{
    const JsonField value = field.Member(key);
    const double number = value.Number();
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // rejected too.
    if (!(number > 0.0)) value.Fail("expected a number above 0");
    return number;
}

void ReadSupport(const JsonField& field, AdjoinElementValues& element)
{
    field.ExpectObject({"x", "y", "rotation"});
    // The order matters: AdjoinChain::GetSupport reads this array by direction less one, so x, y
    // and rotation must stay at 0, 1 and 2.
    element.support = {field.IntegerOr("x", 0, 0, 1), field.IntegerOr("y", 0, 0, 1),
                       field.IntegerOr("rotation", 0, 0, 1)};
}

// fromX, fromY: where the element starts (the node, or the previous far point).
AdjoinElementValues ReadElement(const JsonField& field, double fromX, double fromY)
{
    field.ExpectObject({"x", "y", "E", "I", "chainEnd", "auxCode", "startRelease", "endRelease", "endFixity",
                        "support"});
    AdjoinElementValues element;
    element.x = field.Member("x").Number();
    const JsonField y = field.Member("y");
    element.y = y.Number();
    // Compares exactly, so only an end point identical to the start is refused; a very short
    // element passes.
    if (element.x == fromX && element.y == fromY) y.Fail("an element of zero length");
    element.modulus = Positive(field, "E");
    element.inertia = Positive(field, "I");
    element.chainEnd = field.IntegerOr("chainEnd", 0, 0, 1);
    element.auxCode = field.IntegerOr("auxCode", 0);
    element.startRelease = field.IntegerOr("startRelease", 0, 0, 1);
    element.endRelease = field.IntegerOr("endRelease", 0, 0, 1);
    element.endFixity = field.IntegerOr("endFixity", 0, 0, 2);
    if (field.Has("support")) ReadSupport(field.Member("support"), element);
    return element;
}

AdjoinChainValues ReadChain(const JsonField& field, const AdjoinNodeValues& node)
{
    field.ExpectArray();
    if (field.Size() == 0) field.Fail("an adjoining member needs at least one element");
    AdjoinChainValues chain;
    // Starts at the node and moves to each far point in turn. With the node at (0, 0) and far
    // points (3, 0) and (3, 4), the second element runs from (3, 0) to (3, 4); a second far point
    // of (3, 0) would be refused.
    double x = node.x, y = node.y;
    for (std::size_t i = 0; i < field.Size(); ++i) {
        chain.push_back(ReadElement(field.Element(i), x, y));
        x = chain.back().x;
        y = chain.back().y;
    }
    return chain;
}

AdjoinNodeValues ReadNode(const JsonField& field)
{
    field.ExpectObject({"x", "y", "release", "support", "members"});
    AdjoinNodeValues node;
    node.x = field.Member("x").Number();
    node.y = field.Member("y").Number();
    node.release = field.IntegerOr("release", 0, 0, 1);
    node.support = field.IntegerOr("support", 0, 0, 2);
    if (field.Has("members")) {
        const JsonField members = field.Member("members");
        members.ExpectArray();
        // The node's x and y must be read by now, since ReadChain takes them as the start of the
        // first element.
        for (std::size_t i = 0; i < members.Size(); ++i) node.members.push_back(ReadChain(members.Element(i), node));
    }
    return node;
}

AdjoinPlaneValues ReadPlane(const JsonField& field)
{
    field.ExpectObject({"aligned", "angle", "spans", "start", "end"});
    AdjoinPlaneValues plane;
    // The defaults come from AdjoinPlaneValues itself, so a plane giving only its end nodes is
    // aligned, at angle 0, with one span.
    plane.aligned = field.IntegerOr("aligned", plane.aligned, 0, 1);
    plane.angle = field.NumberOr("angle", plane.angle);
    plane.spans = field.IntegerOr("spans", plane.spans, 1, kMaxSpans);
    plane.start = ReadNode(field.Member("start"));
    const JsonField end = field.Member("end");
    plane.end = ReadNode(end);
    if (plane.start.x == plane.end.x && plane.start.y == plane.end.y) end.Fail("the member's end nodes coincide");
    return plane;
}

}  // namespace

AdjoinFrameValues ReadAdjoinFrame(const JsonField& field)
{
    field.ExpectObject({"y", "z"});
    AdjoinFrameValues frame;
    // A plane left out gets no entry, which AdjoinModel::SelectMember later answers with E_FAIL;
    // the keys must therefore match the axis codes it accepts.
    if (field.Has("y")) frame.planes[kHostAxisY] = ReadPlane(field.Member("y"));
    if (field.Has("z")) frame.planes[kHostAxisZ] = ReadPlane(field.Member("z"));
    if (frame.planes.empty()) field.Fail("a frame needs the plane \"y\" or \"z\"");
    return frame;
}

}  // namespace host
