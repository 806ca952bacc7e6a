// The spans docs/member-format.md and each code's keys page give are the door's table's: the table
// under the marker "<!-- door table: NAME -->" of each page is the one written here from the rows.
// With CODECHECK_WRITE_DOOR_TABLES set, the tests write the tables into the pages instead
// (scripts/door-tables), so that a page's tables are made from the rows, never by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/shape_kinds.h"
#include "platform/testing/test_paths.h"

namespace field_table_docs {

using codecheck::FieldRow;
using codecheck::Held;
using codecheck::Minus;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Spaced(std::string_view unit) { return unit.empty() ? std::string() : " " + std::string(unit); }

// "0 (no fire design) or 0.25 to 6 h", "free", ...
std::string SpanCell(const FieldRow& row)
{
    switch (row.held) {
    case Held::Free: return "freely scaled";
    case Held::Read: return "held where it is read";
    case Held::Unread: return "read by no module";
    case Held::Spanned: break;
    }
    std::string cell;
    if (!row.zero.empty()) cell += "0 (" + std::string(row.zero) + "), ";
    if (row.minus == Minus::MinusOne) cell += "-1 (none), ";
    if (row.minus == Minus::Default) cell += "below 0 (the module's own), ";
    if (row.minus == Minus::Relative) cell += "-f (f times the member length, f a length factor), ";
    if (row.minus == Minus::Magnitude) cell += "either sign, ";
    // A length factor is held by the length it gives, not by a floor of its own.
    if (row.leastLength > 0.0)
        return cell + "up to " + Number(row.span.ceiling) + ", giving " + Number(row.leastLength) + " m at least";
    // A floor of 0 where 0 itself is refused: every length above it.
    if (row.span.floor == 0.0 && row.zero.empty()) return cell + "above 0 to " + Number(row.span.ceiling) + Spaced(row.unit);
    return cell + Number(row.span.floor) + " to " + Number(row.span.ceiling) + Spaced(row.unit);
}

// "below 0.1, above 8 h; whatever the user trusts".
std::string RefusedCell(const FieldRow& row)
{
    if (row.held == Held::Free && row.span.highest > 0.0)
        return "below " + Number(-row.span.highest) + ", above " + Number(row.span.highest) + Spaced(row.unit);
    if (row.held != Held::Spanned) return "–";
    std::string cell;
    if (codecheck::LowestOf(row) != codecheck::kUnbounded && codecheck::LowestOf(row) > 0.0)
        cell = "below " + Number(codecheck::LowestOf(row));
    else if (row.zero.empty() && row.minus == Minus::Below)
        cell = "0 and below";
    if (row.leastLength > 0.0) cell = "giving below " + Number(row.leastLength) + " m";
    if (codecheck::HighestOf(row) != codecheck::kUnbounded)
        cell += (cell.empty() ? "above " : ", above ") + Number(codecheck::HighestOf(row));
    cell += Spaced(row.unit);
    if (!row.trusted) cell += "; whatever the user trusts";
    return cell;
}

std::string MaterialOf(const FieldRow& row)
{
    if (row.materials == codecheck::kSteelMaterial) return "steel";
    if (row.materials == codecheck::kTimberMaterial) return "timber";
    return "any";
}

bool IsKeyOrDetail(const FieldRow& row)
{
    return row.pattern.starts_with("definition.parameters.") || row.pattern.starts_with("detailedChecks.");
}

// The table of a member file's fields (of codes, the keys and detailed checks aside), with the
// material each span is of.
std::vector<std::string> FieldsTable(unsigned codes)
{
    std::vector<std::string> lines = {"| field | of | span real members take | refused | why |", "|---|---|---|---|---|"};
    for (const FieldRow& row : codecheck::FieldRows())
        if ((row.codes & codes) != 0 && !IsKeyOrDetail(row))
            lines.push_back("| `" + std::string(row.pattern) + "` | " + MaterialOf(row) + " | " + SpanCell(row) + " | " +
                            RefusedCell(row) + " | " + std::string(row.reason) + " |");
    return lines;
}

// The table of a code's keys and detailed fields held to a span.
std::vector<std::string> KeysTable(unsigned code)
{
    std::vector<std::string> lines = {"| field | span real members take | refused | why |", "|---|---|---|---|"};
    for (const FieldRow& row : codecheck::FieldRows()) {
        if ((row.codes & code) == 0 || !IsKeyOrDetail(row) || row.held == Held::Read) continue;
        std::string field(row.pattern);
        if (field.starts_with("definition.parameters.")) field = field.substr(std::string_view("definition.parameters.").size());
        lines.push_back("| `" + field + "` | " + SpanCell(row) + " | " + RefusedCell(row) + " | " +
                        std::string(row.reason) + " |");
    }
    return lines;
}

// "steeljp, steelno": the codes of bits, as their modules are named.
std::string ModulesOf(unsigned codes)
{
    static constexpr struct {
        unsigned bit;
        const char* module;
    } kModules[] = {{codecheck::kSteeljp, "steeljp"}, {codecheck::kSteelru, "steelru"}, {codecheck::kSteelno, "steelno"},
                    {codecheck::kSteeluk, "steeluk"}, {codecheck::kWoodeu, "woodeu"},   {codecheck::kWoodfi, "woodfi"},
                    {codecheck::kWoodfr, "woodfr"},   {codecheck::kWoodpol, "woodpol"}, {codecheck::kSteelnl, "steelnl"}};
    std::string names;
    for (const auto& each : kModules)
        if ((codes & each.bit) != 0) names += (names.empty() ? "" : ", ") + std::string(each.module);
    return names;
}

// The table of the fields no check of a code reads.
std::vector<std::string> UnreadTable()
{
    std::vector<std::string> lines = {"| field | read by no check of | why |", "|---|---|---|"};
    for (const codecheck::UnreadByCodes& field : codecheck::FieldsNoCheckReads())
        lines.push_back("| `" + std::string(field.pattern) + "` | " + ModulesOf(field.codes) + " | " +
                        std::string(field.reason) + " |");
    return lines;
}

// A cell's text with its pipes escaped, as a table's cell takes it.
std::string Cell(std::string_view text)
{
    std::string cell;
    for (char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

// "the member", "a steelnl member": where a row of the member holds.
std::string MemberCell(const codecheck::RelationRow& row)
{
    if (row.codes == codecheck::kSteelnl) return "a steelnl member";
    if (row.codes == codecheck::kComCodes) return "a member of the COM path";
    return "the member";
}

// "every section", "every steel section", "rolled I and welded I (steel)"; "the member".
std::string FamiliesCell(const codecheck::RelationRow& row)
{
    if (row.families == codecheck::kTheMember) return MemberCell(row);
    const char* material = row.materials == codecheck::kOfTimber ? "timber"
                           : row.materials == codecheck::kOfAny  ? ""
                                                                 : "steel";
    if (row.families == codecheck::kAllFamilies) return *material ? std::string("every ") + material + " section" : "every section";
    const std::string families = codecheck::FamiliesWord(row.families);
    return *material && families.find(material) == std::string::npos ? families + " (" + material + ")" : families;
}

// The table of the relations between a section's values and the member's, in the order the door
// reads them.
std::vector<std::string> RelationsTable()
{
    std::vector<std::string> lines = {"| relation | of | room | why | nearest real section or member |",
                                      "|---|---|---|---|---|"};
    for (const codecheck::RelationRow& row : codecheck::RelationRows())
        lines.push_back("| " + Cell(row.name) + " | " + FamiliesCell(row) + " | " +
                        (row.margin == 0.0 ? std::string("exact") : Number(row.margin * 100.0) + " %") + " | " +
                        Cell(row.reason) + " | " + Cell(row.nearest) + " |");
    return lines;
}

// Where a kind's asymmetric part lies, as the door holds it.
std::string SideCell(const codecheck::ShapeKind& kind)
{
    using codecheck::Family;
    using codecheck::Side;
    if (kind.family == Family::Angle && !kind.legsOnAxes) return "other axes than its legs: its area and Iy + Iz alone";
    const bool sided = kind.family == Family::Tee || kind.family == Family::Channel ||
                       kind.family == Family::AnglePairAsTee || kind.family == Family::Angle;
    if (kind.side == Side::Either) return sided ? "either way round: its fibres a set" : "–";
    const bool first = kind.side == Side::Fibre1;
    switch (kind.family) {
    case Family::RolledI:
    case Family::WeldedI: return "flange b × tf at ez1, b2 × tf2 at ez2";
    case Family::Tee: return first ? "flange at ez1" : "flange at ez2";
    case Family::AnglePairAsTee: return "legs along y at ez1";
    case Family::Channel: return first ? "web's back at ey1" : "web's back at ey2";
    case Family::Angle: return first ? "heel at ey1 and ez1" : "heel at ey2 and ez2";
    default: return "–";
    }
}

// "16 to 19", "37, 38", "47": the codes of a run.
std::string ShapesOf(long first, long last)
{
    if (first == last) return std::to_string(first);
    return std::to_string(first) + (first + 1 == last ? ", " : " to ") + std::to_string(last);
}

// "1, 3, 16 to 19": a kind's codes, its runs in order.
std::vector<std::string> ShapesTable(std::span<const codecheck::ShapeRun> runs)
{
    struct Line {
        codecheck::ShapeKind kind;
        std::string codes;
    };
    std::vector<Line> kinds;
    for (const codecheck::ShapeRun& run : runs) {
        const std::string codes = ShapesOf(run.first, run.last);
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const Line& line) {
            return line.kind.family == run.kind.family && line.kind.side == run.kind.side &&
                   line.kind.legsOnAxes == run.kind.legsOnAxes;
        });
        if (same == kinds.end())
            kinds.push_back({run.kind, codes});
        else
            same->codes += ", " + codes;
    }
    std::vector<std::string> lines = {"| shape | family | its sides |", "|---|---|---|"};
    for (const Line& line : kinds)
        lines.push_back("| " + line.codes + " | " + codecheck::FamilyWord(line.kind.family) + " | " + SideCell(line.kind) +
                        " |");
    return lines;
}

// "b2 and tf2 of its own", "b; its wall tw": the plates a run of a module's record reads; of a
// plate some checks read, that it repeats its twin and why.
std::string PlatesCell(const codecheck::PlateRun& run)
{
    using namespace codecheck;
    static constexpr struct {
        PlateReads bit;
        const char* words;
    } kWords[] = {
        {kReadsB2, "b2 of its own"},         {kReadsTf2, "tf2 of its own"},
        {kReadsB2AsB, "b2 as b again"},      {kReadsTf2AsTf, "tf2 as tf again"},
        {kReadsTubeB, "b (not round)"},      {kReadsWallTw, "its wall tw"},
        {kReadsWallTf, "its wall tf beside tw"}, {kReadsWallTfForTw, "tf where tw is left out"},
        {kSomeChecksB2, "b2 = b"},           {kSomeChecksTf2, "tf2 = tf"},
    };
    std::string cell;
    for (const auto& each : kWords)
        if ((run.reads & each.bit) != 0) cell += (cell.empty() ? "" : ", ") + std::string(each.words);
    if (run.partly) cell += ": " + std::string(run.partly);
    return cell;
}

// "tee, either way round (on the nearer fibre)": a run of a record's sides.
std::string RecordSideCell(const codecheck::SideRun& run)
{
    using codecheck::Side;
    const codecheck::ShapeKind kind = codecheck::HostShapeKind(run.first, host::MaterialKind::Steel);
    const std::string what = codecheck::FamilyWord(kind.family);
    const std::string part = kind.family == codecheck::Family::Tee ? "its flange" : "its legs along y";
    if (run.side == Side::Either) return what + " | " + part + " on the nearer fibre, either way round";
    return what + " | " + part + " at " + (run.side == Side::Fibre1 ? "ez1" : "ez2") + " alone";
}

// The plates each module reads, by shape: its record's runs of one reading together, the sides
// it reads apart from its indexes', how it lays an I under an axial force alone where not by its
// sides, then what every other index and every shape's design strength read.
std::vector<std::string> PlatesReadTable()
{
    std::vector<std::string> lines = {"| module | shapes | section | reads beyond h, b, tw, tf and r |",
                                      "|---|---|---|---|"};
    for (const codecheck::CodeReads* record : codecheck::CodeRecords()) {
        if (!record->strength) continue;
        const std::string module = "`" + ModulesOf(record->codeBit) + "`";
        std::vector<std::pair<std::string, std::string>> runs;
        const auto add = [&runs](const std::string& shapes, const std::string& cells) {
            auto same = std::find_if(runs.begin(), runs.end(), [&](const auto& line) { return line.second == cells; });
            if (same == runs.end())
                runs.emplace_back(shapes, cells);
            else
                same->first += ", " + shapes;
        };
        for (const codecheck::PlateRun& run : record->plates)
            add(ShapesOf(run.first, run.last), std::string(run.what) + " | " + PlatesCell(run));
        for (const codecheck::SideRun& run : record->sides) add(ShapesOf(run.first, run.last), RecordSideCell(run));
        if (record->axialAlone)
            add("47 under an axial force alone", std::string("the welded I with unequal flanges | ") + record->axialAlone);
        for (const auto& [shapes, cells] : runs) lines.push_back("| " + module + " | " + shapes + " | " + cells + " |");
        lines.push_back("| " + module + " | any other | – | none: b2 and tf2 repeat b and tf, a tube is round of h |");
        lines.push_back("| " + module + " | every shape | – | for its design strength alone: " + record->strength +
                        " |");
    }
    return lines;
}

// The table lines right after the page's marker.
std::vector<std::string> PageTable(const std::string& page, const std::string& name)
{
    std::ifstream in(test_paths::FromBin(DOCS_DIR) + page);
    EXPECT_TRUE(in.good()) << page;
    const std::string marker = "<!-- door table: " + name + " -->";
    std::vector<std::string> lines;
    bool after = false;
    for (std::string line; std::getline(in, line);) {
        if (line == marker) {
            after = true;
            continue;
        }
        if (!after) continue;
        if (!line.starts_with("|")) break;
        lines.push_back(line);
    }
    EXPECT_TRUE(after) << page << ": no " << marker;
    return lines;
}

// The page with the table after the marker replaced by the lines.
void WriteTable(const std::string& page, const std::string& name, const std::vector<std::string>& table)
{
    const std::string path = test_paths::FromBin(DOCS_DIR) + page;
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << page;
    const std::string marker = "<!-- door table: " + name + " -->";
    std::string written;
    bool found = false;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
        if (skipping && line.starts_with("|")) continue;
        skipping = false;
        written += line + "\n";
        if (line != marker) continue;
        found = skipping = true;
        for (const std::string& row : table) written += row + "\n";
    }
    in.close();
    ASSERT_TRUE(found) << page << ": no " << marker;
    std::ofstream(path) << written;
}

void ExpectTable(const std::string& page, const std::string& name, const std::vector<std::string>& expected)
{
    if (std::getenv("CODECHECK_WRITE_DOOR_TABLES")) return WriteTable(page, name, expected);
    const std::vector<std::string> given = PageTable(page, name);
    std::string written;
    for (const std::string& line : expected) written += line + "\n";
    EXPECT_EQ(given, expected) << page << " should give under <!-- door table: " << name << " -->:\n" << written;
}

TEST(FieldTableDocs, TheMemberFormatGivesTheSpansOfTheTable)
{
    ExpectTable("member-format.md", "member files", FieldsTable(codecheck::kComCodes));
    ExpectTable("member-format.md", "steelnl", FieldsTable(codecheck::kSteelnl));
    ExpectTable("member-format.md", "read by no check", UnreadTable());
}

TEST(FieldTableDocs, TheMemberFormatGivesTheRelationsOfTheTable)
{
    ExpectTable("member-format.md", "relations", RelationsTable());
    ExpectTable("member-format.md", "steel shapes", ShapesTable(codecheck::SteelShapeRuns()));
    ExpectTable("member-format.md", "timber shapes", ShapesTable(codecheck::TimberShapeRuns()));
    ExpectTable("member-format.md", "steelnl shapes", ShapesTable(codecheck::SteelnlShapeRuns()));
    ExpectTable("member-format.md", "plates read", PlatesReadTable());
}

TEST(FieldTableDocs, EachKeysPageGivesItsCodesSpans)
{
    const struct {
        const char* page;
        const char* code;
    } pages[] = {
        {"keys-steeljp.md", "AIJ-ASD 05"}, {"keys-steelru.md", "SNiP II-23-81"}, {"keys-steelno.md", "NS 3472:2001"},
        {"keys-steeluk.md", "BS 5950:2000"}, {"keys-woodeu.md", "EC5"}, {"keys-woodfr.md", "EC5_FR_12_05_2003"},
        {"keys-woodpol.md", "PN-B-03150"},
    };
    for (const auto& p : pages) ExpectTable(p.page, p.code, KeysTable(codecheck::CodeBitOf(p.code)));
}

}  // namespace field_table_docs
