// The record of the plates each steel module reads (host/codecheck/read/plates_read.h) against the
// modules themselves: a member checked with --trust-units (so that the door lets a plate unlike its
// twin through) changes some point's status, ratio or lines where the record says the module reads
// the plate changed, of its own or as its twin again, and changes none where the record says it
// does not. The members are loaded every way a plate may be read: N either sign, My and Mz either
// sign, shear along both axes and together, with lateral buckling checked and left out; of an I a
// stocky and a slender one.
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plates_read.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"

namespace plates_read_cli {

using codecheck::PlateReads;
using Json = nlohmann::json;

// The properties of an I of flanges b × tf (top) and b2 × tf2, web tw, h deep, as a file gives them.
Json ISection(double h, double b, double tw, double tf, double b2, double tf2)
{
    const double hw = h - tf - tf2;
    const double a1 = b * tf, aw = hw * tw, a2 = b2 * tf2, area = a1 + aw + a2;
    const double zc = (a2 * tf2 / 2.0 + aw * (tf2 + hw / 2.0) + a1 * (h - tf / 2.0)) / area;
    const double iy = b * tf * tf * tf / 12.0 + a1 * std::pow(h - tf / 2.0 - zc, 2) + tw * hw * hw * hw / 12.0 +
                      aw * std::pow(tf2 + hw / 2.0 - zc, 2) + b2 * tf2 * tf2 * tf2 / 12.0 +
                      a2 * std::pow(tf2 / 2.0 - zc, 2);
    const double half = std::max(b, b2) / 2.0;
    return {{"h", h},
            {"hw", hw},
            {"h4", hw},
            {"b", b},
            {"b2", b2},
            {"tw", tw},
            {"tf", tf},
            {"tf2", tf2},
            {"b8", (b - tw) / 2.0},
            {"b9", (b2 - tw) / 2.0},
            {"ey1", half},
            {"ey2", half},
            {"ez1", h - zc},
            {"ez2", zc},
            {"A", area},
            {"Iy", iy},
            {"Iz", (tf * b * b * b + hw * tw * tw * tw + tf2 * b2 * b2 * b2) / 12.0},
            {"It", (b * tf * tf * tf + b2 * tf2 * tf2 * tf2 + hw * tw * tw * tw) / 3.0},
            {"Avz", hw * tw},
            {"Avy", a1 + a2}};
}

// A tee of a flange b × tf hanging from it (its fibre ez1), its stem tw.
Json TeeSection(double h, double b, double tw, double tf)
{
    Json tee = ISection(h, b, tw, tf, 1e-9, 1e-9);
    for (const char* plate : {"b2", "tf2", "b9", "h4", "Avy"}) tee.erase(plate);
    tee["hw"] = h - tf;
    return tee;
}

// A channel of flanges b × tf, web tw, its web's back at ey2.
Json ChannelSection(double h, double b, double tw, double tf)
{
    const double area = 2.0 * b * tf + (h - 2.0 * tf) * tw;
    const double yc = (b * b * tf + (h - 2.0 * tf) * tw * tw / 2.0) / area;
    const double iz = 2.0 * (tf * b * b * b / 12.0 + b * tf * std::pow(b / 2.0 - yc, 2)) +
                      (h - 2.0 * tf) * tw * tw * tw / 12.0 + (h - 2.0 * tf) * tw * std::pow(yc - tw / 2.0, 2);
    return {{"h", h},
            {"b", b},
            {"tw", tw},
            {"tf", tf},
            {"hw", h - 2.0 * tf},
            {"ey1", b - yc},
            {"ey2", yc},
            {"ez1", h / 2.0},
            {"ez2", h / 2.0},
            {"A", area},
            {"Iy", (b * h * h * h - (b - tw) * std::pow(h - 2.0 * tf, 3)) / 12.0},
            {"Iz", iz},
            {"It", (2.0 * b * tf * tf * tf + h * tw * tw * tw) / 3.0},
            {"Avz", h * tw},
            {"Avy", 2.0 * b * tf}};
}

// Two of those channels back to back, gap apart.
Json ChannelPairSection(double h, double b, double tw, double tf, double gap)
{
    Json pair = ChannelSection(h, b, tw, tf);
    const double area = pair["A"].get<double>(), yc = pair["ey2"].get<double>(), width = 2.0 * b + gap;
    pair.update({{"b", width},
                 {"b14", gap},
                 {"A", 2.0 * area},
                 {"ey1", width / 2.0},
                 {"ey2", width / 2.0},
                 {"Iy", 2.0 * pair["Iy"].get<double>()},
                 {"It", 2.0 * pair["It"].get<double>()},
                 {"Iz", 2.0 * (pair["Iz"].get<double>() + area * std::pow(gap / 2.0 + yc, 2))}});
    return pair;
}

// A box h × b of walls t.
Json BoxSection(double h, double b, double t)
{
    const double iy = (b * h * h * h - (b - 2.0 * t) * std::pow(h - 2.0 * t, 3)) / 12.0;
    const double iz = (h * b * b * b - (h - 2.0 * t) * std::pow(b - 2.0 * t, 3)) / 12.0;
    return {{"h", h},
            {"b", b},
            {"tw", t},
            {"tf", t},
            {"hw", h - 2.0 * t},
            {"b8", b - 2.0 * t},
            {"ey1", b / 2.0},
            {"ey2", b / 2.0},
            {"ez1", h / 2.0},
            {"ez2", h / 2.0},
            {"A", h * b - (h - 2.0 * t) * (b - 2.0 * t)},
            {"Iy", iy},
            {"Iz", iz},
            {"It", iy + iz},
            {"Avy", 2.0 * b * t},
            {"Avz", 2.0 * h * t}};
}

// A round tube of diameter d, its wall t given as tw and tf.
Json TubeSection(double d, double t)
{
    const double pi = std::numbers::pi;
    const double area = pi * (d * d - std::pow(d - 2.0 * t, 2)) / 4.0;
    const double i = pi * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)) / 64.0;
    return {{"h", d},         {"b", d},         {"tw", t},           {"tf", t},          {"ey1", d / 2.0},
            {"ey2", d / 2.0}, {"ez1", d / 2.0}, {"ez2", d / 2.0},    {"A", area},        {"Iy", i},
            {"Iz", i},        {"It", 2.0 * i},  {"Avy", area / 2.0}, {"Avz", area / 2.0}};
}

// A plate changed, and what the record says of it: a module reads it where it reads any of these;
// none, where it reads it for nothing but the thickness of its design strength, which the change
// leaves; the thickest plate of all, where every module's design strength reads it
// (CodePlates::strength).
struct Change {
    const char* what;
    void (*apply)(Json& section);
    PlateReads read;
    bool thickest = false;
};

struct Probe {
    const char* family;
    std::vector<Json> sections;
    std::vector<int> shapes;
    std::vector<Change> changes;
};

double Of(const Json& section, const char* field) { return section.at(field).get<double>(); }

const Change kWiderB2{"b2 1.3·b", [](Json& s) { s["b2"] = 1.3 * Of(s, "b"); },
                      codecheck::kReadsB2 | codecheck::kReadsB2AsB};
const Change kThinnerTf2{"tf2 0.7·tf", [](Json& s) { s["tf2"] = 0.7 * Of(s, "tf"); },
                         codecheck::kReadsTf2 | codecheck::kReadsTf2AsTf};
const Change kThinnerT12{"t12 0.5·tw", [](Json& s) { s["t12"] = 0.5 * Of(s, "tw"); }, 0};
// 45 mm: above the 40 mm from which every code lowers the strength of S355.
const Change kThickestT12{"t12 0.045, the thickest plate", [](Json& s) { s["t12"] = 0.045; }, 0, true};

std::vector<Probe> Probes()
{
    using namespace codecheck;
    return {
        {"I",
         {ISection(0.45, 0.2, 0.01, 0.016, 0.2, 0.016), ISection(1.25, 0.35, 0.008, 0.014, 0.35, 0.014)},
         {10, 20, 30, 46, 47},
         {kWiderB2, kThinnerTf2, kThinnerT12, kThickestT12}},
        // A plate 150 × 10 at the stem's tip: b2 and tf2 together.
        {"tee",
         {TeeSection(0.3, 0.22, 0.012, 0.019)},
         {26, 32, 48},
         {{"a plate 0.15 × 0.01 at its stem's tip",
           [](Json& s) {
               s.update({{"b2", 0.15}, {"tf2", 0.01}});
           },
           kReadsB2 | kReadsTf2AsTf},
          kThinnerTf2}},
        {"channel", {ChannelSection(0.3, 0.1, 0.01, 0.016)}, {37, 49, 58}, {kWiderB2, kThinnerTf2}},
        {"pair of channels", {ChannelPairSection(0.2, 0.075, 0.0085, 0.0115, 0.01)}, {39, 77}, {kWiderB2, kThinnerTf2}},
        {"box", {BoxSection(0.5, 0.5, 0.012)}, {16, 31, 42, 43, 53, 76}, {kWiderB2, kThinnerTf2, kThinnerT12}},
        {"tube",
         {TubeSection(0.3, 0.008)},
         {34, 36, 45, 54, 60, 62},
         {{"b 0.8·h", [](Json& s) { s["b"] = 0.8 * Of(s, "h"); }, kReadsTubeB},
          {"tw 0.25·tf", [](Json& s) { s["tw"] = 0.25 * Of(s, "tf"); }, kReadsWallTw},
          {"tf 0.7·tw", [](Json& s) { s["tf"] = 0.7 * Of(s, "tw"); }, kReadsWallTf}}},
    };
}

// Loads that reach every check of a section: N either sign, My and Mz either sign, shear along
// both axes, and together; scaled to a quarter of the section's squash load in S355.
Json Points(const Json& section)
{
    const double n = 0.25 * Of(section, "A") * 3.55e8;
    const Json forces[] = {{{"N", n}},
                           {{"N", -n}},
                           {{"My", 0.3 * n}},
                           {{"My", -0.3 * n}},
                           {{"Mz", 0.05 * n}},
                           {{"Mz", -0.05 * n}},
                           {{"Vy", 0.2 * n}},
                           {{"Vz", 0.3 * n}, {"My", 0.1 * n}},
                           {{"N", 0.5 * n}, {"My", 0.2 * n}},
                           {{"N", 0.5 * n}, {"My", -0.2 * n}},
                           {{"N", -0.5 * n}, {"My", 0.2 * n}, {"Mz", 0.02 * n}, {"Vy", 0.05 * n}}};
    Json points = Json::array();
    for (const Json& f : forces) points.push_back({{"position", 0.5}, {"forces", f}});
    return points;
}

// A member of 6 m in S355, its lateral-torsional buckling checked (LaterBuck 0) or left out (3).
Json Member(const std::string& code, int shape, const Json& section, int laterBuck)
{
    return {{"code", code},
            {"definition",
             {{"name", "plates"},
              {"memberLength", 6.0},
              {"parameters", {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", laterBuck}}}}},
            {"section", {{"shapeIndex", shape}, {"properties", section}}},
            {"material", {{"name", "S355"}, {"reals", {{"E", 2.1e11}, {"fy", 3.55e8}, {"7", 5.1e8}}}}},
            {"points", Points(section)}};
}

// One member as written and with the plate changed; name, without its section and loads, the
// reading the record gives.
struct Pair {
    std::string name;
    std::string kind;  // its family and change, as a sweep under the sanitizers takes one of each
    bool reads;
    std::string written;
    std::string changed;
};

class PlatesRead : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    std::string Write(const Json& member)
    {
        const fs::path path = dir_ / ("member" + std::to_string(written_++) + ".json");
        std::ofstream(path) << member.dump();
        return path.string();
    }

    // Each family's indexes and changes, each with every section of the family both ways its
    // lateral buckling is taken.
    std::vector<Pair> PairsOf(const std::string& code)
    {
        const unsigned bit = codecheck::CodeBitOf(code);
        std::vector<Pair> pairs;
        for (const Probe& probe : Probes())
            for (int shape : probe.shapes)
                for (const Change& change : probe.changes)
                    for (const Json& section : probe.sections)
                        for (int laterBuck : {0, 3}) {
                            Json other = section;
                            change.apply(other);
                            pairs.push_back(
                                {std::string(probe.family) + " " + std::to_string(shape) + ", " + change.what,
                                 std::string(probe.family) + ", " + change.what, change.thickest || (codecheck::PlatesRead(bit, shape) & change.read) != 0,
                                 Write(Member(code, shape, section, laterBuck)),
                                 Write(Member(code, shape, other, laterBuck))});
                        }
        return pairs;
    }

    // Each point's status, ratio and lines of each file of one run, by file.
    std::map<std::string, Json> Checked(const std::vector<Pair>& pairs)
    {
        std::string args = "check --format json --trust-units";
        for (const Pair& pair : pairs) args += " '" + pair.written + "' '" + pair.changed + "'";
        const codecheck_test::CliRun run = Codecheck(args);
        const Json out = Json::parse(run.out);
        std::map<std::string, Json> points;
        for (const Json& member : out.at("members")) {
            Json seen = Json::array();
            for (const Json& point : member.value("points", Json::array()))
                seen.push_back({point.at("status"), point.at("ratio"), point.at("lines")});
            points[member.at("file").get<std::string>()] = seen;
        }
        return points;
    }

    int written_ = 0;
};

TEST_F(PlatesRead, EachSteelModuleReadsThePlatesItsRecordSays)
{
    const std::vector<std::string> codes = {"AIJ-ASD 05", "SNiP II-23-81", "NS 3472:2001", "BS 5950:2000"};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        // Under the sanitizers, one member of each family and change, whose reading it may miss.
        const std::vector<Pair> pairs =
            codecheck_test::Swept(PairsOf(code), [](const Pair& pair) { return pair.kind; });
        const std::map<std::string, Json> points = Checked(pairs);
        // A reading shows in any of the members of its name.
        std::map<std::string, std::pair<bool, bool>> moved;  // by name: moved, read by the record
        for (const Pair& pair : pairs) {
            ASSERT_TRUE(points.contains(pair.written) && points.contains(pair.changed)) << pair.name;
            auto& [changed, reads] = moved[pair.name];
            changed = changed || points.at(pair.written) != points.at(pair.changed);
            reads = pair.reads;
        }
        for (const auto& [name, seen] : moved) {
            if (!codecheck_test::kWholeSweeps && seen.second && !seen.first) continue;
            EXPECT_EQ(seen.first, seen.second)
                << name << (seen.second ? ": the record says it reads it" : ": the record says it does not");
        }
    }
}

}  // namespace plates_read_cli
