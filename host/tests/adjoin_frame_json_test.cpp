/*
 * Checks how the JSON reader turns a member's "frame" section into plane, node and chain values,
 * and how it refuses a bad one. The tests start from FramedMember, a valid document, change or
 * drop a part of it, and pass it as text to ParseMemberJson. Good input is compared value by
 * value, including the defaults of fields left out; bad input must give an exact message with the
 * path of the field at fault. Two tests load frames kept elsewhere, the example files and the
 * format description, so that those stay readable by the same parser.
 */
#include "host/objects/member_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host/tests/member_json_test_support.h"

namespace {

using host::MemberModel;
using hosttest::BadFile;
using hosttest::kExamples;
using nlohmann::json;

// A member with a frame about y: one beam at the start node, a two-element column at the end.
json FramedMember()
{
    // The start beam leaves out its releases, fixity and support so that defaults can be tested,
    // while the last end element sets every optional field but chainEnd. The error cases below
    // address these elements by index and rely on their coordinates, so a change here can shift
    // what a case tests.
    return json::parse(R"({
        "definition": {"name": "F", "memberLength": 3.0},
        "section": {"shapeIndex": 10},
        "material": {"name": "S"},
        "points": [{"position": 0.0, "forces": {"N": 1.0}}],
        "frame": {"y": {
            "start": {"x": 0.0, "y": 0.0, "support": 1,
                      "members": [[{"x": 5.0, "y": 0.0, "E": 2.0e11, "I": 3.0e-4, "chainEnd": 1}]]},
            "end": {"x": 0.0, "y": 3.0, "release": 1,
                    "members": [[{"x": 0.0, "y": 5.0, "E": 2.0e11, "I": 1.0e-4},
                                 {"x": 0.0, "y": 7.0, "E": 1.0e11, "I": 2.0e-4, "auxCode": 7, "startRelease": 1,
                                  "endRelease": 1, "endFixity": 2, "support": {"x": 1, "rotation": 1}}]]}
        }}
    })");
}

TEST(AdjoinFrameJsonTest, FrameHoldsWhatTheFileSaysAndLeftOutValuesTakeTheirDefaults)
{
    // Dumping the document first makes the parser work from text, as it does for a file.
    const MemberModel m = host::ParseMemberJson(FramedMember().dump(), "f.json");
    ASSERT_TRUE(m.frame.has_value());
    ASSERT_EQ(m.frame->planes.size(), 1u);
    const host::AdjoinPlaneValues& plane = m.frame->planes.at(1);  // "y" is host axis 1
    // Plane y gives no aligned, angle or spans: these three are the defaults 1, 0.0 and 1.
    EXPECT_EQ(plane.aligned, 1);
    EXPECT_EQ(plane.angle, 0.0);
    EXPECT_EQ(plane.spans, 1);
    // Support is written at the start node alone and release at the end node alone, so a reader
    // that mixed up the nodes or the two fields would fail here.
    EXPECT_EQ(plane.start.support, 1);
    EXPECT_EQ(plane.start.release, 0);
    EXPECT_EQ(plane.end.release, 1);
    EXPECT_EQ(plane.end.y, 3.0);
    ASSERT_EQ(plane.start.members.size(), 1u);
    const host::AdjoinElementValues& beam = plane.start.members[0][0];
    EXPECT_EQ(beam.x, 5.0);
    EXPECT_EQ(beam.inertia, 3.0e-4);
    EXPECT_EQ(beam.chainEnd, 1);
    EXPECT_EQ(beam.support, (std::array<LONG, 3>{0, 0, 0}));
    ASSERT_EQ(plane.end.members[0].size(), 2u);
    const host::AdjoinElementValues& first = plane.end.members[0][0];
    EXPECT_EQ(first.chainEnd, 0);  // no end mark: served as written
    EXPECT_EQ(first.startRelease, 0);
    const host::AdjoinElementValues& last = plane.end.members[0][1];
    EXPECT_EQ(last.modulus, 1.0e11);
    EXPECT_EQ(last.auxCode, 7);
    EXPECT_EQ(last.startRelease, 1);
    EXPECT_EQ(last.endRelease, 1);
    EXPECT_EQ(last.endFixity, 2);
    // The array's order is x, y, rotation. The file gives x and rotation as 1 and leaves out y,
    // which becomes the 0 in the middle.
    EXPECT_EQ(last.support, (std::array<LONG, 3>{1, 0, 1}));
}

TEST(AdjoinFrameJsonTest, MemberWithoutFrameHasNone)
{
    // A missing frame is valid and leaves the optional empty; an empty frame object is an error
    // instead (the "no plane" case below).
    json doc = FramedMember();
    doc.erase("frame");
    EXPECT_FALSE(host::ParseMemberJson(doc.dump(), "f.json").frame.has_value());
}

TEST(AdjoinFrameJsonTest, FrameExamplesLoad)
{
    for (const char* name : {"frame_column_type13.json", "frame_column_type13_fixed.json",
                             "frame_column_type13_pinned.json", "frame_column_type13_mixed.json"}) {
        MemberModel m;
        // A failed ASSERT leaves the test at once, so the files after the first that throws are
        // not tried; the streamed name tells which one it was.
        ASSERT_NO_THROW(m = host::LoadMemberFile(kExamples / name)) << name;
        EXPECT_TRUE(m.frame.has_value()) << name;
    }
}

TEST(AdjoinFrameJsonTest, TheFrameOfTheFormatDescriptionLoads)
{
    const std::string block = hosttest::FormatJsonBlock("### The frame around a member");
    // An empty block would still parse, as "{}", and indexing it by "frame" would give null.
    // Stopping here tells a block that was not found from a frame that does not load.
    ASSERT_FALSE(block.empty());
    json doc = FramedMember();
    // The described block is a bare "frame": {...} entry, so braces are put round it to parse it.
    // Its frame then replaces the fixture's, whose other sections make the member complete.
    doc["frame"] = json::parse("{" + block + "}")["frame"];
    const MemberModel m = host::ParseMemberJson(doc.dump(), "member-format.md");
    const host::AdjoinPlaneValues& plane = m.frame->planes.at(1);
    // These numbers repeat the example in the description: two members at the start, the second of
    // two elements. A change to that example has to be made here too.
    ASSERT_EQ(plane.start.members.size(), 2u);
    EXPECT_EQ(plane.start.members[1].size(), 2u);
    EXPECT_EQ(plane.start.members[0][0].support, (std::array<LONG, 3>{1, 1, 1}));
    EXPECT_EQ(plane.end.release, 1);
}

TEST(AdjoinFrameJsonTest, InvalidFrameSectionsNameTheField)
{
    // Each case holds a label, one change to the valid document and the whole message expected. In
    // the paths, array indices count from 0. An element runs from the previous element's end, or
    // from the node for the first: with the first end element at (0, 5), setting the second's y to
    // 5.0 gives zero length, and so does moving the start beam's x to 0.0, onto its node at (0,
    // 0). Both are reported at y, even where x was changed.
    const BadFile cases[] = {
        {"frame not an object", [](json& d) { d["frame"] = json::array(); },
         "bad.json: frame: expected an object, found an array"},
        {"no plane", [](json& d) { d["frame"] = json::object(); },
         "bad.json: frame: a frame needs the plane \"y\" or \"z\""},
        {"unknown plane", [](json& d) { d["frame"]["x"] = json::object(); }, "bad.json: frame.x: unknown field"},
        {"plane without end", [](json& d) { d["frame"]["y"].erase("end"); },
         "bad.json: frame.y: missing field \"end\""},
        {"aligned 2", [](json& d) { d["frame"]["y"]["aligned"] = 2; }, "bad.json: frame.y.aligned: expected 0 to 1"},
        {"spans 0", [](json& d) { d["frame"]["y"]["spans"] = 0; }, "bad.json: frame.y.spans: expected 1 to 1000"},
        {"spans 1.5", [](json& d) { d["frame"]["y"]["spans"] = 1.5; }, "bad.json: frame.y.spans: expected a whole number, found a number"},
        {"angle a text", [](json& d) { d["frame"]["y"]["angle"] = "45"; },
         "bad.json: frame.y.angle: expected a number, found a string"},
        {"node without x", [](json& d) { d["frame"]["y"]["start"].erase("x"); },
         "bad.json: frame.y.start: missing field \"x\""},
        {"nodes coincide", [](json& d) { d["frame"]["y"]["end"]["y"] = 0.0; },
         "bad.json: frame.y.end: the member's end nodes coincide"},
        {"release 2", [](json& d) { d["frame"]["y"]["end"]["release"] = 2; },
         "bad.json: frame.y.end.release: expected 0 to 1"},
        {"support 3", [](json& d) { d["frame"]["y"]["start"]["support"] = 3; },
         "bad.json: frame.y.start.support: expected 0 to 2"},
        {"members an object", [](json& d) { d["frame"]["y"]["start"]["members"] = json::object(); },
         "bad.json: frame.y.start.members: expected an array, found an object"},
        {"empty chain", [](json& d) { d["frame"]["y"]["start"]["members"][0] = json::array(); },
         "bad.json: frame.y.start.members[0]: an adjoining member needs at least one element"},
        {"element without I", [](json& d) { d["frame"]["y"]["end"]["members"][0][1].erase("I"); },
         "bad.json: frame.y.end.members[0][1]: missing field \"I\""},
        {"modulus 0", [](json& d) { d["frame"]["y"]["start"]["members"][0][0]["E"] = 0.0; },
         "bad.json: frame.y.start.members[0][0].E: expected a number above 0"},
        {"negative inertia", [](json& d) { d["frame"]["y"]["end"]["members"][0][0]["I"] = -1e-4; },
         "bad.json: frame.y.end.members[0][0].I: expected a number above 0"},
        {"element starting at its end", [](json& d) { d["frame"]["y"]["end"]["members"][0][1]["y"] = 5.0; },
         "bad.json: frame.y.end.members[0][1].y: an element of zero length"},
        {"first element at the node", [](json& d) { d["frame"]["y"]["start"]["members"][0][0]["x"] = 0.0; },
         "bad.json: frame.y.start.members[0][0].y: an element of zero length"},
        {"chain end 2", [](json& d) { d["frame"]["y"]["start"]["members"][0][0]["chainEnd"] = 2; },
         "bad.json: frame.y.start.members[0][0].chainEnd: expected 0 to 1"},
        {"end fixity 3", [](json& d) { d["frame"]["y"]["end"]["members"][0][1]["endFixity"] = 3; },
         "bad.json: frame.y.end.members[0][1].endFixity: expected 0 to 2"},
        {"unknown restraint", [](json& d) { d["frame"]["y"]["end"]["members"][0][1]["support"]["z"] = 1; },
         "bad.json: frame.y.end.members[0][1].support.z: unknown field"},
        {"restraint a number", [](json& d) { d["frame"]["y"]["end"]["members"][0][1]["support"]["x"] = 0.5; },
         "bad.json: frame.y.end.members[0][1].support.x: expected a whole number, found a number"},
        {"unknown element field", [](json& d) { d["frame"]["y"]["start"]["members"][0][0]["A"] = 1.0; },
         "bad.json: frame.y.start.members[0][0].A: unknown field"},
    };
    // The changes are written against an unmodified FramedMember, so a fresh one is passed.
    hosttest::ExpectErrors(FramedMember(), cases);
}

}  // namespace
