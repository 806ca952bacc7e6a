// The report-key protocol: nine condition keys, 59 value keys (44 of them the value lines), no
// text or table keys, and the template stuk.rtf, every field of which the module answers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/codefw/testing/report_template_fields.h"
#include "modules/steeluk/calc/bs_reason_texts.h"
#include "modules/steeluk/results/report_keys.h"
#include "modules/steeluk/results/tests/uk_results_host.h"
#include "modules/steeluk/results/value_lines.h"
#include "platform/testing/test_paths.h"

namespace uk_report_keys_test {
namespace {

using steeluk_test::UkResultsHost;

// Fifteen value keys that are not value lines; with the 44 value lines they make the 59. The
// spelling "Strenghts" is part of the key: the unknown-key test below expects "Strengths" to be
// refused.
const char* const kOwnValueKeys[] = {"Class4Warning", "Material", "MaterialName", "MatFy", "MatE",
                                     "Forces",        "Strenghts", "SectCheck",   "BuckCheck", "VerifLine1",
                                     "VerifLine2",    "VerifLine3", "VerifLine4", "VerifLine5", "VerifLine6"};

TEST(UkReportKeys, FiftyNineValueKeys)
{
    // Both lists go into one set, so a name present twice would count once. A size of 59 = 15 + 44
    // therefore also proves that the two lists share no key.
    std::set<std::string> keys(std::begin(kOwnValueKeys), std::end(kOwnValueKeys));
    for (const steeluk::ValueLineRow& row : steeluk::ValueLineRows()) keys.insert(std::string(row.name));
    EXPECT_EQ(keys.size(), 59u);
    for (const std::string& key : keys) EXPECT_NE(steeluk::FindValueKey(key), nullptr) << key;
}

// Every value line answers as its report key does.
TEST(UkReportKeys, ValueLinesAreReportKeys)
{
    UkResultsHost h;
    // All five forces are non-zero, and the kind and length below are set, so that the lines that
    // depend on them carry text. With zeros, lines such as "ForFvz" would be empty and the
    // comparison would prove little.
    h.SetForces(250e3, 80e3, 20e3, 5e3, 60e3);
    h.Record().LengthLTKind = 1;
    h.Record().LengthLT = 3.0;
    for (const steeluk::ValueLineRow& row : steeluk::ValueLineRows()) {
        std::string line = "stale";
        // The assertion stops the loop at the first row that is not answered, since comparing its
        // line with the report key would mean nothing.
        ASSERT_EQ(h.tables.GetValueLine(row.name, line), 1) << row.name;
        EXPECT_EQ(h.ValueKey(std::string(row.name)), line) << row.name;
    }
}

TEST(UkReportKeys, OwnValueKeys)
{
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    // The record holds pascals and the host shows MPa: 275e6 becomes 275 and 205e9 becomes 205000.
    h.Record().Py = 275e6;
    h.Record().ModulusE = 205e9;
    EXPECT_EQ(h.ValueKey("Material"), "Material");
    EXPECT_EQ(h.ValueKey("MatFy"), "py = 275 MPa");
    EXPECT_EQ(h.ValueKey("MatE"), "E = 205000 MPa");
    EXPECT_EQ(h.ValueKey("Forces"), "Forces");
    EXPECT_EQ(h.ValueKey("Strenghts"), "Design strengths");
    EXPECT_EQ(h.ValueKey("SectCheck"), "Cross-section capacity");
    EXPECT_EQ(h.ValueKey("BuckCheck"), "Member buckling resistance");
    // Nothing has set a governing buckling or lateral-torsional check in this record, so the key
    // answers with a sentence instead of an empty line.
    EXPECT_EQ(h.ValueKey("VerifLine3"), "No member-buckling check is required");
    EXPECT_EQ(h.ValueKey("MaterialName"), h.tables.GetMaterialName());
}

// The note of a slender section stands only where the point's section is class 4: not for the
// other classes, nor for a point not checkable, whose class is none of the check's.
TEST(UkReportKeys, TheSlenderSectionNoteOnlyOfClassFour)
{
    const char* note = "Note: a slender (class 4) section is checked with its effective section properties";
    const struct {
        SHORT sectionClass;
        LONG status;
        const char* expected;
    } cases[] = {
        {4, steeluk::kStatusPassed, note},
        {4, steeluk::kStatusFailed, note},
        {4, steeluk::kStatusLimitFailed, note},
        {1, steeluk::kStatusPassed, ""},
        {2, steeluk::kStatusPassed, ""},
        {3, steeluk::kStatusFailed, ""},
        {4, steeluk::kStatusNotCheckable, ""},
        {0, steeluk::kStatusNotCheckable, ""},
    };
    // One host serves all the rows. Each row sets both the class and the status, so nothing
    // carries over from the row before.
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    for (const auto& c : cases) {
        h.Record().SectionClass = c.sectionClass;
        h.Record().Status = c.status;
        EXPECT_EQ(h.ValueKey("Class4Warning"), c.expected) << "class " << c.sectionClass << ", status " << c.status;
    }
}

TEST(UkReportKeys, UnknownValueKeysLeaveTheLine)
{
    UkResultsHost h;
    // Near misses of real keys are included: "forN" differs from "ForN" only in case, and
    // "VerifLine7" is one past the last line.
    for (const char* key : {"Strengths", "forN", "VerifLine7", "MatFu", "", "SModulusY"}) {
        std::string line = "stale";
        std::string second = "second";
        EXPECT_EQ(h.tables.GetValueKey(key, line, second), 0) << key;
        // GetValueKey leaves the caller's text alone for an unknown key, whereas GetValueLine
        // empties it.
        EXPECT_EQ(line, "stale") << key;
    }
}

TEST(UkReportKeys, NoTextOrTableKeys)
{
    UkResultsHost h;
    for (const char* key : {"Material", "MaterialName", "Anything"}) {
        // The text is passed in and out through the same string, so it must come back unchanged.
        // "Material" and "MaterialName" are valid value keys, which shows that a value key is not
        // answered as a text or table key.
        std::string text = key;
        EXPECT_EQ(h.tables.GetTextKey(text), 0) << key;
        EXPECT_EQ(text, key);
        EXPECT_EQ(h.tables.GetTableKey(key), 0) << key;
    }
}

TEST(UkReportKeys, ConditionKeys)
{
    UkResultsHost h;
    h.Def().params.SuppCondY = 12;
    h.Def().params.SuppCondZ = 3;
    h.Def().params.LaterBuck = 1;
    // Tension: both buckling types 9.
    h.Forces().axial = -5.0;
    // A condition is a name, an equals sign and the state asked for; the answer is 1 only when the
    // point is in that state. Asking for both ON and OFF shows that exactly one of them holds.
    EXPECT_EQ(h.Condition("Buckling=ON"), 0);
    EXPECT_EQ(h.Condition("Buckling=OFF"), 1);
    EXPECT_EQ(h.Condition("BuckY=BuckTypeY9"), 1);
    // Compression: type 12 shows as 13, and so does 13.
    h.Forces().axial = 5.0;
    EXPECT_EQ(h.Condition("Buckling=ON"), 1);
    EXPECT_EQ(h.Condition("BuckY=BuckTypeY13"), 1);
    EXPECT_EQ(h.Condition("BuckY=BuckTypeY12"), 0);
    h.Def().params.SuppCondY = 13;
    EXPECT_EQ(h.Condition("BuckY=BuckTypeY13"), 1);
    EXPECT_EQ(h.Condition("BuckZ=BuckTypeZ3"), 1);
    EXPECT_EQ(h.Condition("LatBT=LatBuckType1"), 1);
    EXPECT_EQ(h.Condition("LaterBuck=ON"), 1);
    // Flag 4 overrides the parameter: LaterBuck is still 1, yet the type turns from 1 to 2 and the
    // block goes OFF.
    h.Record().Flags = 4;
    EXPECT_EQ(h.Condition("LatBT=LatBuckType2"), 1);
    EXPECT_EQ(h.Condition("LaterBuck=OFF"), 1);
    EXPECT_EQ(h.Condition("VerifLine1=OFF"), 1);
    EXPECT_EQ(h.Condition("VerifLine2=OFF"), 1);
    EXPECT_EQ(h.Condition("VerifLine3=ON"), 1);
    EXPECT_EQ(h.Condition("VerifLine4=OFF"), 1);
    h.Record().GoverningUFS = 2;
    h.Record().GoverningShear = 1;
    h.Record().GoverningLTB = 1;
    EXPECT_EQ(h.Condition("VerifLine1=ON"), 1);
    EXPECT_EQ(h.Condition("VerifLine2=ON"), 1);
    EXPECT_EQ(h.Condition("VerifLine4=ON"), 1);
}

// A point not checkable keeps line 1 on to show its reason; no buckling or LTB block shows.
TEST(UkReportKeys, NotCheckablePoint)
{
    UkResultsHost h;
    // Compression with support condition 0 would switch the buckling block on for a checked point,
    // so the OFF below comes from the status alone.
    h.Forces().axial = 5.0;
    h.Def().params.SuppCondY = 0;
    h.Record().Status = steeluk::kStatusNotCheckable;
    EXPECT_EQ(h.Condition("VerifLine1=ON"), 1);
    EXPECT_EQ(h.Condition("Buckling=OFF"), 1);
    EXPECT_EQ(h.Condition("LaterBuck=OFF"), 1);
}

TEST(UkReportKeys, ConditionKeyTexts)
{
    UkResultsHost h;
    std::string known = "VerifLine3=ON";
    EXPECT_EQ(h.tables.GetConditionKey(known), 1);
    // A known key whose condition holds is consumed: the call returns 1 and empties the text.
    EXPECT_EQ(known, "");
    // "Buckling" is a known name, but without an equals sign it is not taken as a condition, and
    // the text stays.
    std::string noEquals = "Buckling";
    EXPECT_EQ(h.tables.GetConditionKey(noEquals), 0);
    EXPECT_EQ(noEquals, "Buckling");
    std::string unknownEmpty = "Unknown=";
    // An unknown name with nothing after the equals sign also returns 1, but its text is kept. A
    // return of 1 alone therefore does not mean that the name is known.
    EXPECT_EQ(h.tables.GetConditionKey(unknownEmpty), 1);
    EXPECT_EQ(unknownEmpty, "Unknown=");
    std::string unknown = "MsgClass4=ON";
    EXPECT_EQ(h.tables.GetConditionKey(unknown), 0);
    EXPECT_EQ(unknown, "MsgClass4=ON");
}

// Every field of stuk.rtf is a key the module answers, and every key is used.
TEST(UkReportKeys, EveryKeyOfTheTemplateIsKnownAndEveryKeyUsed)
{
    const auto fields = codefwtest::ReadTemplateFields(test_paths::FromBin("stuk.rtf"));
    // The fields are dereferenced below, so a template that could not be read must end the test
    // here.
    ASSERT_TRUE(fields.has_value());
    std::set<std::string> values;
    std::set<std::string> conditions;
    for (const codefwtest::TemplateField& field : *fields) {
        if (field.kind == "value") {
            EXPECT_NE(steeluk::FindValueKey(field.key), nullptr) << field.text;
            values.insert(field.key);
        } else if (field.kind == "condition") {
            // Only the name before the equals sign is looked up, so "VerifLine1=ON" and
            // "VerifLine1=OFF" both count as "VerifLine1".
            const std::string name = field.key.substr(0, field.key.find('='));
            EXPECT_NE(steeluk::FindConditionKey(name), nullptr) << field.text;
            conditions.insert(name);
        } else {
            // A field of another kind, such as text or table, is a failure, in step with the
            // module answering no such keys. The loop goes on, so one run reports every bad field.
            ADD_FAILURE() << "a field the module does not answer: " << field.text;
        }
    }
    // These are distinct keys, however often a field repeats. The template uses 57 of the 59 value
    // keys and all nine condition names, so adding or removing a key there means changing these
    // counts.
    EXPECT_EQ(values.size(), 57u);
    EXPECT_EQ(conditions.size(), 9u);
}

// The reasons of the language library are the module's own texts.
TEST(UkReportKeys, LanguageLibraryGivesTheReasonTexts)
{
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    // Each reason's number is also its string number in the language library, so a text changed on
    // one side only fails here.
    for (const steeluk::BsReasonText& reason : steeluk::BsReasonTexts())
        EXPECT_EQ(h.String(static_cast<int>(reason.reason)), reason.text) << reason.reason;
    EXPECT_EQ(h.String(21700), "Not checkable: %s");
}

}  // namespace
}  // namespace uk_report_keys_test
