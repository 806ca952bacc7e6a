// A point the module could not check, printed with its result items and report by every
// framework: the item of the governing ratio shows no number, the verdict says "not checkable"
// and why, and nothing reads as a pass, whatever ratio the module's record may still hold (the
// timber beams stop at lateral buckling after their bending ratio was worked out: 0.914063 and
// 0.67708 in the examples' READMEs).
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {
namespace not_checkable_printout {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";

// Lateral buckling of the compressed upper edge (type 1) asked without its coefficient.
void NoEdgeCoefficient(json& m)
{
    json& p = m["definition"]["parameters"];
    p["LaterBuck"] = 0;
    p["UppFlange"] = 1;
    p["LowFlange"] = 6;
    p.erase("UppFlangeCoef");
}
void NoEdgeCoefficientFinnish(json& m)
{
    NoEdgeCoefficient(m);
    m["code"] = "EC5 - Finnish NAD";
}
void NoArea(json& m) { m["section"]["properties"]["A"] = 0.0; }
// Iz left out, which the host answers as 0: written 0 of an I, the door refuses it.
void NoIz(json& m) { m["section"]["properties"].erase("Iz"); }
void AsWritten(json&) {}

constexpr const char* kTimberEdge =
    "Not checkable: lateral buckling of the upper edge needs its coefficient above 0 (UppFlangeCoef)";
constexpr const char* kSteelSection = "Not checkable: a section value the checks divide by is zero, negative or no number";
constexpr const char* kPolSection = "Not checkable: a section value is no number or beyond 1e12, or the width, depth, "
                                    "area or a second moment is not above 0";
constexpr const char* kJpRadius = "Not checkable: compression needs a radius of gyration about each axis checked for "
                                  "buckling";

struct StoppedPoint {
    const char* module;  // registered from the bin folder; steelnl is found by its factory export
    const char* example;
    void (*stop)(json&);
    int point;            // 0-based
    int item;             // the item of the governing ratio
    const char* value;    // its value column
    int verdictColumn;    // 0-based
    const char* verdict;
    const char* member;   // report key "MemPassOrFail"; null where the module answers none
};

// The reasons are the modules' English texts.
const StoppedPoint kStopped[] = {
    {"woodeu.dll", "woodeu/solid_beam_c24.json", NoEdgeCoefficient, 1, 105, "", 4, kTimberEdge, kTimberEdge},
    {"woodfi.dll", "woodeu/solid_beam_c24.json", NoEdgeCoefficientFinnish, 1, 105, "", 4, kTimberEdge, kTimberEdge},
    {"woodfr.dll", "woodfr/solid_beam_lateral_buckling_c24.json", NoEdgeCoefficient, 0, 110, "", 4, kTimberEdge,
     kTimberEdge},
    {"woodpol.dll", "woodpol/glulam_column_both_axes.json", NoArea, 0, 94, "", 4, kPolSection, kPolSection},
    {"steeljp.dll", "steeljp/beam_column_h300.json", NoIz, 0, 98, "", 2, kJpRadius, kJpRadius},
    {"steelru.dll", "steelru/rolled_column_both_axes.json", NoArea, 0, 127, "", 2, kSteelSection, kSteelSection},
    {"steelno.dll", "steelno/heb200_column_both_axes.json", NoArea, 0, 102, "", 4, kSteelSection, nullptr},
    {nullptr, "steelnl/ipe300_no_flange_invalid.json", AsWritten, 0, 76, "not checkable", 1, "not checkable",
     "not checkable"},
};

// What the modules write where a point passes: none of it stands at a point not checked.
constexpr const char* kPassTexts[] = {"The member passes", "The point's checks pass", "The member satisfies the checks",
                                      "Satisfied", "passed", "YES"};

class NotCheckablePrintout : public CodecheckCli {};

const json* ItemOf(const json& point, int item)
{
    for (const json& row : point["items"])
        if (row["item"] == item) return &row;
    return nullptr;
}

TEST_F(NotCheckablePrintout, AStoppedPointShowsNoRatioAndNoPassInItsItemsAndReport)
{
    // Under the sanitizers, each module's checks once: woodfi's are woodeu's.
    const auto checksOf = [](const StoppedPoint& c) { return codecheck_test::ChecksOf(c.module ? c.module : c.example); };
    for (const StoppedPoint& c : codecheck_test::Swept(kStopped, checksOf)) {
        SCOPED_TRACE(c.example + std::string(c.module ? ", " + std::string(c.module) : ""));
        if (c.module) RegisterFromBin({c.module});
        const std::string file = ChangedMember<json>(kExamples + c.example, c.stop);
        const CliRun run = Codecheck("check --format json --items --report '" + file + "'");
        ASSERT_EQ(run.exitCode, 1) << run.err;
        const json point = json::parse(run.out)["points"][c.point];
        ASSERT_EQ(point["status"], -2) << point.dump(1);

        const json* ratio = ItemOf(point, c.item);
        ASSERT_NE(ratio, nullptr) << point["items"].dump(1);
        EXPECT_EQ((*ratio)["columns"][1], c.value);
        EXPECT_EQ((*ratio)["columns"][c.verdictColumn], c.verdict);

        bool memberAnswered = false;
        for (const json& field : point["report"]) {
            if (field["key"] != "MemPassOrFail") continue;
            memberAnswered = true;
            EXPECT_EQ(field["text"], c.member ? c.member : "");
        }
        EXPECT_EQ(memberAnswered, c.member != nullptr);

        for (const char* pass : kPassTexts) {
            for (const json& row : point["items"])
                for (const json& column : row["columns"]) EXPECT_NE(column, pass) << row.dump();
            for (const json& field : point["report"]) EXPECT_NE(field.value("text", ""), pass) << field.dump();
        }
    }
}

}  // namespace not_checkable_printout
}  // namespace
