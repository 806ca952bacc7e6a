// The record of what each steel module reads (host/codecheck/read/code_reads.h) against the
// modules themselves, over every code of the records and every index of the steel shapes whose
// family has a plate and its twin, or a side (shape_kinds.cpp). For each plate the record says a
// module reads of its own by its side, a member of the plate unlike its twin passes the door and,
// turned over, gives one ratio at every point; for each other it is refused naming the plate, and
// where the record says some checks read it, those checks read it apart from the others: turned
// over, the member gives two ratios. Checked with --trust-units, which lets a refused plate
// through, a member's points move with each plate the record says its module reads in any way and
// with no other. A tee or a pair laid as a tee turned over gives one ratio under the index that
// reads it so. The members are loaded every way a plate may be read: N either sign, My and Mz
// either sign, shear along both axes and together, lateral buckling checked and left out; of an I
// a stocky and a slender one.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/section_quantities.h"
#include "host/codecheck/read/shape_kinds.h"
#include "host/codecheck/tests/plate_sections.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/either_way_up.h"
#include "host/testing/sweep.h"
#include "host/testing/turned_over.h"

namespace code_reads_cli {

using codecheck::Family;
using codecheck::PlateReads;
using codecheck::Side;
using Json = nlohmann::json;
namespace ps = plate_sections;

// A plate made unlike its twin: on each of the family's sections, the section of equal plates and
// the one of the plate unlike its twin as written (its values those of its plates); the reading it
// shows in, of its own and in any way.
struct Change {
    std::string what;   // "b2 1.3·b"
    const char* field;  // the plate a refusal names
    PlateReads own;     // read of its own, by its side
    PlateReads any;     // read in any way: of its own, in some checks, as its twin again
    PlateReads partly;  // read in some checks, another taking its twin for both
    std::vector<std::pair<Json, Json>> sections;  // equal, unequal
};

// The section of equal plates with the changed plates alone as the unequal one has them (its
// other values unchanged): what --trust-units lets through.
Json Alone(const Json& equal, const Json& unequal)
{
    Json alone = equal;
    for (const char* plate : {"b2", "tf2", "b"})
        if (unequal.contains(plate) && (!equal.contains(plate) || equal[plate] != unequal[plate]))
            alone[plate] = unequal[plate];
    return alone;
}

// The changes of a family, each on its sections.
std::vector<Change> ChangesOf(Family family)
{
    using namespace codecheck;
    Change b2{"b2 1.3·b", "b2", kReadsB2, kAnyB2, kSomeChecksB2, {}};
    Change tf2{"tf2 0.7·tf", "tf2", kReadsTf2, kAnyTf2, kSomeChecksTf2, {}};
    Change both{"b2 1.3·b, tf2 0.7·tf", "b2", kReadsSecondFlange, kAnyB2 | kAnyTf2, kSomeChecksSecondFlange, {}};
    switch (family) {
    case Family::RolledI:
    case Family::WeldedI:
        for (const auto& [h, b, tw, tf] : {std::tuple{0.45, 0.2, 0.01, 0.016}, std::tuple{1.25, 0.35, 0.008, 0.014}}) {
            const Json equal = ps::ISection(h, b, tw, tf, b, tf);
            b2.sections.emplace_back(equal, ps::ISection(h, b, tw, tf, 1.3 * b, tf));
            tf2.sections.emplace_back(equal, ps::ISection(h, b, tw, tf, b, 0.7 * tf));
            both.sections.emplace_back(equal, ps::ISection(h, b, tw, tf, 1.3 * b, 0.7 * tf));
        }
        return {b2, tf2, both};
    case Family::Tee:
        return {{"a plate 0.15 × 0.01 at its stem's tip", "b2", kReadsSecondFlange, kAnyB2 | kAnyTf2,
                 kSomeChecksSecondFlange,
                 {{ps::TeeSection(0.3, 0.22, 0.012, 0.019), ps::TeeSection(0.3, 0.22, 0.012, 0.019, 0.15, 0.01)}}}};
    case Family::Channel:
        tf2.sections.emplace_back(ps::ChannelSection(0.3, 0.1, 0.01, 0.016, 0.016),
                                  ps::ChannelSection(0.3, 0.1, 0.01, 0.016, 0.0112));
        return {tf2};
    case Family::ChannelPair:
        tf2.sections.emplace_back(ps::ChannelPairSection(0.2, 0.075, 0.0085, 0.0115, 0.0115, 0.01),
                                  ps::ChannelPairSection(0.2, 0.075, 0.0085, 0.0115, 0.00805, 0.01));
        return {tf2};
    case Family::Box:
    case Family::OverhangingBox:
        // b/tf 25, within the 30 below which steelno's box curve is c, and 1.3·b beyond it.
        for (const auto& [h, b, tw, tf] : {std::tuple{0.5, 0.5, 0.012, 0.012}, std::tuple{0.8, 0.5, 0.01, 0.02}}) {
            const double webs = family == Family::Box ? 0.0 : 0.75 * b;
            const Json equal = ps::BoxSection(h, b, tw, tf, tf, webs);
            Json wider = equal;
            wider["b2"] = 1.3 * b;
            b2.sections.emplace_back(equal, wider);
            tf2.sections.emplace_back(equal, ps::BoxSection(h, b, tw, tf, 0.7 * tf, webs));
        }
        return {b2, tf2};
    case Family::Tube:
        // D/t 50 and 37.5: a semi-compact and a plastic wall in S355, 40 and 30 as wide as 0.8·h.
        return {{"b 0.8·h", "b", kReadsTubeB, kReadsTubeB, 0,
                 {{ps::TubeSection(0.3, 0.3, 0.006), ps::TubeSection(0.3, 0.24, 0.006)},
                  {ps::TubeSection(0.3, 0.3, 0.008), ps::TubeSection(0.3, 0.24, 0.008)}}}};
    default: return {};
    }
}

// Loads that reach every check of a section: N either sign, My and Mz either sign, shear along
// both axes, and together; scaled to a quarter of the squash load in S355 of its area.
Json Points(const Json& section)
{
    const double n = 0.25 * section.at("A").get<double>() * 3.55e8;
    const Json forces[] = {{{"N", n}},
                           {{"N", -n}},
                           {{"My", 0.3 * n}},
                           {{"My", -0.3 * n}},
                           {{"Mz", 0.05 * n}},
                           {{"Mz", -0.05 * n}},
                           {{"Vy", 0.2 * n}},
                           {{"Vy", 0.2 * n}, {"My", 0.1 * n}},
                           {{"Vz", 0.3 * n}, {"My", 0.1 * n}},
                           {{"N", 0.5 * n}, {"My", 0.2 * n}},
                           {{"N", 0.5 * n}, {"My", -0.2 * n}},
                           {{"N", -0.5 * n}, {"My", 0.2 * n}, {"Mz", 0.02 * n}, {"Vy", 0.05 * n}}};
    Json points = Json::array();
    for (const Json& f : forces) points.push_back({{"position", 0.5}, {"forces", f}});
    return points;
}

// A member of 6 m in S355 of the section, loaded as the points say, its lateral-torsional buckling
// checked (LaterBuck 0) or left out (3).
Json Member(const std::string& code, int shape, const Json& section, const Json& points, int laterBuck)
{
    return {{"code", code},
            {"definition",
             {{"name", "plates"},
              {"memberLength", 6.0},
              {"parameters", {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", laterBuck}}}}},
            {"section", {{"shapeIndex", shape}, {"properties", section}}},
            {"material", {{"name", "S355"}, {"reals", {{"E", 2.1e11}, {"fy", 3.55e8}, {"7", 5.1e8}}}}},
            {"points", points}};
}

// What a run of codecheck gave one file: its points' status and ratio, or the door's refusal.
struct Checked {
    std::vector<std::pair<int, double>> points;
    std::string refusal;
    Json lines;
};

// Two members' points give one ratio: every point alike, but the points an axial force alone
// loads where the code lays such a member by other than its flanges' sides.
bool OneRatio(const Checked& a, const Checked& b, bool skipAxialAlone)
{
    if (!a.refusal.empty() || !b.refusal.empty() || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        if (skipAxialAlone && i < 2) continue;  // points 1 and 2: N alone
        const auto [sa, ra] = a.points[i];
        const auto [sb, rb] = b.points[i];
        if (sa != sb || std::fabs(ra - rb) > 1e-9 * std::max(1.0, std::fabs(ra)) || a.lines[i] != b.lines[i]) return false;
    }
    return true;
}

// What the record says of one index, held against the members checked: those the door holds as
// written (plain) and those checked with --trust-units (trusted), each with its result.
struct Probe {
    std::string name;
    std::string kind;  // what is held of which family, as a sweep under the sanitizers takes one of each
    std::vector<Json> plain;
    std::vector<Json> trusted;
    std::function<void(const std::vector<Checked>& plain, const std::vector<Checked>& trusted)> holds;
};

bool Moved(const Checked& a, const Checked& b) { return a.points != b.points || a.lines != b.lines; }

bool RefusedNaming(const Checked& c, const std::string& field)
{
    return c.refusal.rfind("section.properties." + field + " = ", 0) == 0;
}

// A plate of the index made unlike its twin, on each section of the family, lateral buckling
// checked and left out: read of its own, the member passes the door and gives one ratio turned
// over; else it is refused naming the plate. With --trust-units it moves some point where read
// in any way, and none where not; where some checks read it apart from the others, turned over it
// gives another result somewhere.
void AddPlates(const codecheck::CodeReads& record, int shape, std::vector<Probe>& probes)
{
    const std::string code(codecheck::CodeNameOf(record.codeBit));
    const Family family = codecheck::HostShapeKind(shape, host::MaterialKind::Steel).family;
    const PlateReads reads = codecheck::PlatesRead(record.codeBit, shape);
    const bool axialAlone = record.axialAlone && family == Family::WeldedI && shape == 47;
    for (const Change& change : ChangesOf(family)) {
        const bool own = (reads & change.own) == change.own;
        const bool any = (reads & change.any) != 0;
        const bool partly = !own && (reads & change.partly) != 0;
        const bool turns = family == Family::RolledI || family == Family::WeldedI || std::string(change.field) == "tf2";
        Probe probe{std::to_string(shape) + " " + codecheck::FamilyWord(family) + ", " + change.what,
                    std::string(codecheck::FamilyWord(family)) + ", " + change.what, {}, {}, {}};
        for (const auto& [equal, unequal] : change.sections)
            for (int laterBuck : {0, 3}) {
                const Json points = Points(equal);
                const Json written = Member(code, shape, unequal, points, laterBuck);
                probe.plain.insert(probe.plain.end(), {written, codecheck_test::TurnedOver(written)});
                probe.trusted.insert(probe.trusted.end(), {Member(code, shape, equal, points, laterBuck),
                                                           Member(code, shape, Alone(equal, unequal), points, laterBuck),
                                                           written, codecheck_test::TurnedOver(written)});
            }
        probe.holds = [=](const std::vector<Checked>& plain, const std::vector<Checked>& trusted) {
            bool moved = false, apart = false;
            for (std::size_t i = 0; i < trusted.size(); i += 4) {
                moved = moved || Moved(trusted[i], trusted[i + 1]);
                apart = apart || Moved(trusted[i + 2], trusted[i + 3]);
            }
            EXPECT_EQ(moved, any) << (any ? "the record says it reads it, no point moves"
                                          : "the record says it does not read it, the points move");
            if (partly && turns) {
                EXPECT_TRUE(apart) << "the record says some checks read it apart, turned over it gives the same";
            }
            for (std::size_t i = 0; i < plain.size(); i += 2) {
                if (!own) {
                    EXPECT_TRUE(RefusedNaming(plain[i], change.field)) << "not refused: " << plain[i].refusal;
                    continue;
                }
                EXPECT_EQ(plain[i].refusal, "") << "the record says it reads it of its own";
                if (turns) {
                    EXPECT_TRUE(OneRatio(plain[i], plain[i + 1], axialAlone)) << "turned over: two ratios";
                }
            }
        };
        probes.push_back(std::move(probe));
    }
}

// A tee, or a pair laid as a tee, turned over: one ratio under its own index where the code reads
// its flange on the nearer fibre; else refused there as swapped fibres, and one ratio under the
// index of the family that lies the other way up.
void AddSides(const codecheck::CodeReads& record, int shape, std::vector<Probe>& probes)
{
    const std::string code(codecheck::CodeNameOf(record.codeBit));
    const codecheck::ShapeKind kind =
        codecheck::AsCodeReads(codecheck::HostShapeKind(shape, host::MaterialKind::Steel), shape, record.codeBit);
    if (kind.family != Family::Tee && kind.family != Family::AnglePairAsTee) return;
    const Json hanging = kind.family == Family::Tee ? ps::TeeSection(0.3, 0.22, 0.012, 0.019)
                                                    : ps::AnglePairAsTeeSection(0.1, 0.1, 0.01, 0.01, 0.01);
    const long otherIndex = codecheck_test::OtherWayUp(shape);
    const std::optional<int> other =
        otherIndex == shape ? std::nullopt : std::optional<int>(static_cast<int>(otherIndex));
    Probe probe{std::to_string(shape) + " " + codecheck::FamilyWord(kind.family) + " turned over",
                std::string(codecheck::FamilyWord(kind.family)) + " turned over", {}, {}, {}};
    for (int laterBuck : {0, 3}) {
        Json written = Member(code, shape, hanging, Points(hanging), laterBuck);
        if (kind.side == Side::Fibre2) written = codecheck_test::TurnedOver(written);
        Json otherWay = codecheck_test::TurnedOver(written);
        if (other) otherWay["section"]["shapeIndex"] = *other;
        probe.plain.insert(probe.plain.end(), {written, codecheck_test::TurnedOver(written), otherWay});
    }
    probe.holds = [=](const std::vector<Checked>& plain, const std::vector<Checked>&) {
        for (std::size_t i = 0; i < plain.size(); i += 3) {
            EXPECT_EQ(plain[i].refusal, "") << "as its index lays it";
            if (kind.side == Side::Either) {
                EXPECT_TRUE(OneRatio(plain[i], plain[i + 1], false)) << "read either way round, turned over: two ratios";
                continue;
            }
            EXPECT_NE(plain[i + 1].refusal, "") << "read on one side, turned over under its index: not refused";
            if (other) {
                EXPECT_TRUE(OneRatio(plain[i], plain[i + 2], false)) << "turned over under " << *other;
            }
        }
    };
    probes.push_back(std::move(probe));
}

// The steelnl members of the section written in its own profile's fields, one of each point's
// forces in kN and kN·m (N either sign, My, Mz, and together), lateral buckling checked, in
// elastic and in plastic design (options bit 0), where a tube's plastic moduli read its width.
std::vector<Json> SteelnlMembers(int shape, const Json& section, const Json& loads)
{
    Json profile = {{"shapeCode", shape}};
    for (const codecheck::QuantityRow& q : codecheck::kQuantities) {
        const std::string property(q.property.substr(q.property.rfind('.') + 1));
        if (!q.profile.empty() && section.contains(property))
            profile[std::string(q.profile.substr(q.profile.rfind('.') + 1))] = section[property];
    }
    std::vector<Json> members;
    for (const Json& load : loads)
        for (int options : {0, 1})
            members.push_back(
                {{"code", "steelnl"},
                 {"definition",
                  {{"name", "plates"}, {"lengthY", 6.0}, {"lengthZ", 6.0}, {"bucklingTypeY", 1}, {"bucklingTypeZ", 1},
                   {"bucklingCoefY", 1.0}, {"bucklingCoefZ", 1.0}, {"latBuckType", 1}, {"ltbCoefA", 1.0},
                   {"ltbCoefB", 1.0}, {"checkCoefficient", 1.0}, {"options", options}}},
                 {"profile", profile},
                 {"forces", {{"point", load}}},
                 {"material", {{"kind", 1}, {"E", 2.1e8}, {"G", 8.1e7}, {"fy", 355000.0}, {"nu", 0.3}}}});
    return members;
}

Json SteelnlLoads(const Json& section)
{
    const double n = 0.25 * section.at("A").get<double>() * 3.55e5;  // kN
    return {{{"Fx", n}}, {{"Fx", -n}}, {{"My", 0.03 * n}}, {{"Mz", 0.01 * n}}, {{"Fx", 0.5 * n}, {"My", 0.02 * n}}};
}

class CodeReadsCli : public codecheck_test::CodecheckCli {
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

    // Each member's points, or its refusal, of runs of a few hundred members: a shell's command line
    // takes some 128 kB.
    std::vector<Checked> Run(const std::vector<Json>& members, bool trustUnits)
    {
        constexpr std::size_t kPerRun = 400;
        std::vector<Checked> results;
        for (std::size_t first = 0; first < members.size(); first += kPerRun) {
            std::vector<std::string> files;
            for (std::size_t i = first; i < std::min(members.size(), first + kPerRun); ++i)
                files.push_back(Write(members[i]));
            const std::vector<Checked> run = RunFiles(files, trustUnits);
            results.insert(results.end(), run.begin(), run.end());
        }
        return results;
    }

    std::vector<Checked> RunFiles(const std::vector<std::string>& files, bool trustUnits)
    {
        std::string args = std::string("check --format json") + (trustUnits ? " --trust-units" : "");
        for (const std::string& file : files) args += " '" + file + "'";
        const codecheck_test::CliRun run = Codecheck(args);
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1 || run.exitCode == 2) << run.err;
        std::map<std::string, Checked> checked;
        if (!run.out.empty()) {
            const Json out = Json::parse(run.out);
            for (const Json& member : out.contains("members") ? out.at("members") : Json::array({out})) {
                Checked& c = checked[member.at("file").get<std::string>()];
                for (const Json& point : member.value("points", Json::array())) {
                    c.points.emplace_back(point.at("status").get<int>(),
                                          point.at("ratio").is_number() ? point.at("ratio").get<double>() : -1.0);
                    c.lines.push_back(point.at("lines"));
                }
            }
        }
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);)
            for (const std::string& file : files)
                if (line.rfind("codecheck: " + file + ": ", 0) == 0)
                    checked[file].refusal = line.substr(std::string("codecheck: " + file + ": ").size());
        std::vector<Checked> results;
        for (const std::string& file : files) results.push_back(checked[file]);
        return results;
    }

    // Each probe's members checked, in two runs, and held to what the record says.
    void Hold(const std::vector<Probe>& probes)
    {
        std::vector<Json> plain, trusted;
        for (const Probe& probe : probes) {
            plain.insert(plain.end(), probe.plain.begin(), probe.plain.end());
            trusted.insert(trusted.end(), probe.trusted.begin(), probe.trusted.end());
        }
        const std::vector<Checked> plainRun = Run(plain, false);
        const std::vector<Checked> trustedRun = Run(trusted, true);
        std::size_t p = 0, t = 0;
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.name);
            probe.holds({plainRun.begin() + p, plainRun.begin() + p + probe.plain.size()},
                        {trustedRun.begin() + t, trustedRun.begin() + t + probe.trusted.size()});
            p += probe.plain.size(), t += probe.trusted.size();
        }
    }

    int written_ = 0;
};

TEST_F(CodeReadsCli, EachSteelModuleReadsThePlatesAndSidesItsRecordSays)
{
    for (const codecheck::CodeReads* record : codecheck::CodeRecords()) {
        if (!record->strength || record->codeBit == codecheck::kSteelnl) continue;
        SCOPED_TRACE(codecheck::CodeNameOf(record->codeBit));
        std::vector<Probe> probes;
        for (const codecheck::ShapeRun& run : codecheck::SteelShapeRuns())
            for (LONG shape = run.first; shape <= run.last; ++shape) {
                AddPlates(*record, static_cast<int>(shape), probes);
                AddSides(*record, static_cast<int>(shape), probes);
            }
        // Under the sanitizers, one probe of each family and change, whose reading it may miss.
        Hold(codecheck_test::Swept(probes, [](const Probe& probe) { return probe.kind; }));
    }
}

// steelnl, through its own profile's fields: of its shapes of a plate and its twin it reads a
// tube's width alone (width2 and flangeThickness2 only of shape 95, which it does not check), so
// every other is refused unlike its twin and moves no point. Its library lays a tee by its shape
// code whichever fibre the file writes the flange on: the door holds the fibres as a set, and a tee
// of its fibres written either way round gives one ratio.
TEST_F(CodeReadsCli, SteelnlReadsThePlatesAndSidesItsRecordSays)
{
    const unsigned code = codecheck::kSteelnl;
    std::vector<Probe> probes;
    for (const codecheck::ShapeRun& run : codecheck::SteelnlShapeRuns())
        for (LONG shape = run.first; shape <= run.last; ++shape) {
            const PlateReads reads = codecheck::PlatesRead(code, shape);
            for (const Change& change : ChangesOf(run.kind.family)) {
                const bool any = (reads & change.any) != 0;
                const std::string field = change.field == std::string("b")    ? "width"
                                          : change.field == std::string("b2") ? "width2"
                                                                              : "flangeThickness2";
                Probe probe{std::to_string(shape) + " " + codecheck::FamilyWord(run.kind.family) + ", " + change.what,
                            std::string(codecheck::FamilyWord(run.kind.family)) + ", " + change.what, {}, {}, {}};
                for (const auto& [equal, unequal] : change.sections) {
                    const Json loads = SteelnlLoads(equal);
                    for (const Json& m : SteelnlMembers(static_cast<int>(shape), unequal, loads)) probe.plain.push_back(m);
                    for (const Json& m : SteelnlMembers(static_cast<int>(shape), equal, loads)) probe.trusted.push_back(m);
                    for (const Json& m : SteelnlMembers(static_cast<int>(shape), Alone(equal, unequal), loads))
                        probe.trusted.push_back(m);
                }
                const std::size_t loads = 2 * SteelnlLoads(change.sections.front().first).size();
                probe.holds = [=](const std::vector<Checked>& plain, const std::vector<Checked>& trusted) {
                    // Of each section, its members of equal plates, then those of the plate changed.
                    bool moved = false;
                    for (std::size_t block = 0; block < trusted.size(); block += 2 * loads)
                        for (std::size_t i = 0; i < loads; ++i)
                            moved = moved || Moved(trusted[block + i], trusted[block + loads + i]);
                    EXPECT_EQ(moved, any);
                    for (const Checked& c : plain) {
                        if (any) {
                            EXPECT_EQ(c.refusal, "");
                        } else {
                            EXPECT_EQ(c.refusal.rfind("profile." + field + " = ", 0), 0u) << c.refusal;
                        }
                    }
                };
                probes.push_back(std::move(probe));
            }
            if (run.kind.family != Family::Tee) continue;
            const Json tee = ps::TeeSection(0.3, 0.22, 0.012, 0.019);
            Json turned = tee;
            std::swap(turned["ez1"], turned["ez2"]);
            const Json loads = SteelnlLoads(tee);
            Probe probe{std::to_string(shape) + " tee, its fibres either way round", "tee, its fibres either way round",
                        SteelnlMembers(static_cast<int>(shape), tee, loads), {}, {}};
            for (const Json& m : SteelnlMembers(static_cast<int>(shape), turned, loads)) probe.plain.push_back(m);
            probe.holds = [](const std::vector<Checked>& plain, const std::vector<Checked>&) {
                const std::size_t half = plain.size() / 2;
                for (std::size_t i = 0; i < half; ++i)
                    EXPECT_TRUE(OneRatio(plain[i], plain[half + i], false)) << "load " << i;
            };
            probes.push_back(std::move(probe));
        }
    Hold(codecheck_test::Swept(probes, [](const Probe& probe) { return probe.kind; }));
}

}  // namespace code_reads_cli
