// The door's table is complete: every number the member-file readers take has a row (its quantity
// and span, or why it is free or held where it is read). The readers say what they take: each
// object of fixed fields the fields it allows (a field added to a reader is missing from the
// files below until given there, and then needs its row), each object keyed by the host's codes
// the names of its table. The keys and detailed checks of each module: field_table_cli_test.cpp.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/section_quantities.h"
#include "host/objects/member_json.h"
#include "host/objects/member_names.h"
#include "platform/testing/test_paths.h"

namespace field_table_test {

using Json = nlohmann::json;
using codecheck::FieldRow;
using codecheck::Held;
using codecheck::QuantityRow;

std::string Fixture(const std::string& name) { return test_paths::FromBin(DOOR_FIXTURES) + name; }

host::MemberModel ReadFixture(const std::string& name)
{
    std::ifstream in(Fixture(name));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return host::ParseMemberJson(text, name);
}

Json JsonFixture(const std::string& name) { return Json::parse(std::ifstream(Fixture(name))); }

// "loadCases.cases[0].deflections" as a JSON pointer.
Json::json_pointer PointerOf(const std::string& path)
{
    std::string pointer;
    std::string segment;
    for (char c : path + ".") {
        if (c == '.' || c == '[') {
            if (!segment.empty()) pointer += "/" + segment;
            segment.clear();
        } else if (c != ']') {
            segment += c;
        }
    }
    return Json::json_pointer(pointer);
}

// The files give every field each of their objects allows: whatever a reader takes, they hold.
void ExpectEveryAllowedFieldGiven(const std::string& name, unsigned code)
{
    SCOPED_TRACE(name);
    const host::MemberModel model = ReadFixture(name);
    ASSERT_TRUE(model.reading);
    const Json document = JsonFixture(name);
    for (const auto& [path, allowed] : model.reading->objects) {
        const Json& object = document.at(PointerOf(path));
        for (const std::string& field : allowed)
            EXPECT_TRUE(object.contains(field)) << name << ": " << (path.empty() ? "" : path + ".") << field
                                                << " is taken by the reader but not given here";
    }
    // And every number the readers took has a row of the table.
    for (const host::ReadNumber& number : model.reading->numbers)
        EXPECT_TRUE(codecheck::RowOf(number.path, code, codecheck::kEitherMaterial))
            << number.path << " (" << codecheck::PatternPath(number.path) << ") has no row";
}

TEST(FieldTable, EveryNumberAMemberFileGivesHasARow)
{
    ExpectEveryAllowedFieldGiven("every_field_member.json", codecheck::kWoodeu);
    ExpectEveryAllowedFieldGiven("every_field_steelnl.json", codecheck::kSteelnl);
}

// A row that names its field outright: the catch-all rows of codes no module reads ("*") do not
// count for a name the host gives.
bool NamedRow(const std::string& path, unsigned code)
{
    const std::optional<FieldRow> row = codecheck::RowOf(path, code, codecheck::kEitherMaterial);
    return row && row->held != Held::Unread && row->pattern.find("*") == std::string_view::npos;
}

// Each code of the host's named tables has a row of its own: the section's properties, the
// material's values (by code), the case's reals.
TEST(FieldTable, EveryNameTheHostGivesACodeHasARowOfItsOwn)
{
    for (const auto& [name, code] : host::SectionPropertyNames())
        EXPECT_TRUE(NamedRow("section.properties." + std::string(name), codecheck::kOtherCode)) << name;
    for (const auto& [name, code] : host::MaterialRealNames())
        EXPECT_TRUE(NamedRow("material.reals." + std::string(name), codecheck::kOtherCode)) << name;
    for (const auto& [name, code] : host::CaseRealNames())
        EXPECT_TRUE(NamedRow("case.reals." + std::string(name), codecheck::kOtherCode)) << name;
}

// Each quantity of a section (section_quantities.h) has a row of its own by each field it has, of
// steel and of timber in a member file of the COM path and of steel in steelnl's profile, spanned
// in its power of m: a quantity added without its span fails here.
TEST(FieldTable, EachQuantityOfASectionHasItsRowsByItsFields)
{
    const struct {
        std::string_view QuantityRow::*field;
        unsigned code;
        std::vector<unsigned> materials;
    } formats[] = {
        {&QuantityRow::property, codecheck::kOtherCode, {codecheck::kSteelMaterial, codecheck::kTimberMaterial}},
        {&QuantityRow::profile, codecheck::kSteelnl, {codecheck::kSteelMaterial}},
    };
    for (const QuantityRow& quantity : codecheck::kQuantities)
        for (const auto& format : formats) {
            const std::string field(quantity.*format.field);
            if (field.empty()) continue;
            for (unsigned material : format.materials) {
                SCOPED_TRACE(field + (material == codecheck::kSteelMaterial ? ", steel" : ", timber"));
                const std::optional<FieldRow> row = codecheck::RowOf(field, format.code, material);
                ASSERT_TRUE(row.has_value());
                EXPECT_EQ(row->pattern, field);
                EXPECT_EQ(row->held, Held::Spanned);
                EXPECT_EQ(codecheck::MetrePower(*row), quantity.power);
            }
        }
}

// Every row that holds a span has one: a floor at or below its ceiling, refusals beyond them, a
// reason; a free row or one held where it is read says why.
TEST(FieldTable, EveryRowSaysItsSpanAndWhy)
{
    for (const FieldRow& row : codecheck::FieldRows()) {
        SCOPED_TRACE(std::string(row.pattern));
        EXPECT_FALSE(row.reason.empty());
        EXPECT_FALSE(row.what.empty());
        if (row.held != Held::Spanned) continue;
        EXPECT_LE(row.span.floor, row.span.ceiling);
        const double lowest = codecheck::LowestOf(row);
        const double highest = codecheck::HighestOf(row);
        if (lowest != codecheck::kUnbounded) {
            EXPECT_LE(lowest, row.span.floor);
        }
        if (highest != codecheck::kUnbounded) {
            EXPECT_GE(highest, row.span.ceiling);
        }
    }
}

// The rows whose slip by a hundred may leave a real value, which the door cannot tell, say so: the
// length factors (held by the length they give, 0.1 m at least: ÷ 100 of one giving 10 m or more
// is a real restraint spacing) and the buckling and system lengths, each once. A member length,
// whose ÷ 100 no restraint gives, is not one of them.
TEST(FieldTable, EachRowWhoseHundredthTheDoorCannotTellSaysSo)
{
    const std::vector<std::string> expected = {
        "definition.parameters.CoefY",  "definition.parameters.CoefZ", "definition.parameters.LowFlangeCoef",
        "definition.parameters.UppFlangeCoef", "definition.bucklingLengthY", "definition.bucklingLengthZ",
        "subjects.*[*].factor",         "definition.lengthY",          "definition.lengthZ",
        "definition.bucklingCoefY",     "definition.bucklingCoefZ",    "definition.ltbCoefA",
        "definition.ltbCoefB"};
    std::vector<std::string> untold;
    for (const FieldRow& row : codecheck::FieldRows()) {
        if (row.untoldSlip.empty()) continue;
        EXPECT_EQ(row.untoldSlip, "× 0.01") << row.pattern;
        untold.emplace_back(row.pattern);
    }
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    std::sort(untold.begin(), untold.end());
    EXPECT_EQ(untold, sortedExpected);
    const auto memberLength =
        codecheck::RowOf("definition.memberLength", codecheck::kSteelno, codecheck::kSteelMaterial);
    ASSERT_TRUE(memberLength);
    EXPECT_TRUE(memberLength->untoldSlip.empty());
}

// The paths as the patterns write them: an element any, a variable view as the constant section,
// a code by its name (a material value by its number), a key's doubles as the key.
// A field said to be read by no check of a code is a row the door holds to a span for that code,
// written as the row writes it, with why.
TEST(FieldTable, EachFieldNoCheckReadsIsARowOfItsCodes)
{
    for (const codecheck::UnreadByCodes& field : codecheck::FieldsNoCheckReads()) {
        EXPECT_NE(field.codes, 0u) << field.pattern;
        EXPECT_FALSE(field.reason.empty()) << field.pattern;
        for (unsigned bit = 1; bit <= codecheck::kSteelnl; bit <<= 1) {
            if ((field.codes & bit) == 0) continue;
            const auto rows = codecheck::FieldRows();
            const bool held = std::any_of(rows.begin(), rows.end(), [&](const FieldRow& row) {
                return row.pattern == field.pattern && (row.codes & bit) != 0 && row.held == Held::Spanned;
            });
            EXPECT_TRUE(held) << field.pattern << " is no spanned row of code bit " << bit;
            EXPECT_EQ(codecheck::NoCheckReads(field.pattern, bit), field.reason);
        }
    }
    EXPECT_FALSE(codecheck::NoCheckReads("section.properties.Iy", codecheck::kSteeluk));
}

TEST(FieldTable, APathIsReadAsItsPattern)
{
    const struct {
        const char* path;
        const char* pattern;
    } cases[] = {
        {"points[4].forces.N", "points[*].forces.N"},
        {"section.variableProperties.3.21", "section.properties.Iy"},
        {"section.properties.33", "section.properties.33"},
        {"material.reals.fy", "material.reals.4"},
        {"material.reals.E0mean", "material.reals.2"},
        {"case.reals.2", "case.reals.admissibleRatio"},
        {"definition.parameters.DeflInstY.doubles[0]", "definition.parameters.DeflInstY"},
        {"definition.parameters.IntBracesY.longs[1]", "definition.parameters.IntBracesY.longs"},
        {"frame.y.start.members[0][2].E", "frame.y.start.members[*][*].E"},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::PatternPath(c.path), c.pattern) << c.path;
    EXPECT_TRUE(codecheck::PatternHolds("subjects.*[*].factor", "subjects.bucklingY[*].factor"));
    EXPECT_FALSE(codecheck::PatternHolds("section.properties.*", "section.properties.h.x"));
    EXPECT_FALSE(codecheck::PatternHolds("points[*].forces.*", "points.forces.N"));
}

}  // namespace field_table_test
