// The report-key protocol and the results object over the variant module's results: keys from a
// small key table of the test's own lines, and the object's answers in both lattice shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/codefw/results/mres_results.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/results_dialog.h"
#include "common/codefw/results/tests/variant_results_host.h"
#include "common/codefw/testing/variant_module/variant_results.h"
#include "host/objects/data_stream.h"
#include "platform/ui/window_api.h"

namespace {

using variantmodule::VariantRecordOf;
using variantresults_test::VariantResultsHost;

// The test's lines: one value line and the key tables below.
class KeyLines : public codefw::RTF_Results {
public:
    explicit KeyLines(const codefw::ResultsModule& module)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module), RTF_Results(module)
    {
    }
    void GetLineWidth(std::string& line) { codefw::ItemLine(*this, 2, true, line); }
    void GetLineUnity(std::string& line) { codefw::ItemLine(*this, 3, false, line); }
};

using codefw::LineOf;

struct KeyTables {
    using Value = codefw::ValueKey;
    using Source = Value::Source;

    static constexpr codefw::ConditionKey kConditions[] = {
        {"Wide", [](codefw::RTF_Results& r) { return std::string(VariantRecordOf(r).width > 0.01 ? "ON" : "OFF"); }},
        {"Status", [](codefw::RTF_Results& r) { return "S" + std::to_string(VariantRecordOf(r).status); }},
    };
    static constexpr Value kValues[] = {
        {"Title", Source::String, variantmodule::results_text::kUltimateHeading},
        {"WidthLine", Source::Line, 0, &LineOf<&KeyLines::GetLineWidth>},
        {"Width", Source::ItemWithUnit, 2},
        {"Unity", Source::ItemValue, 3},
        {"Sym", Source::ItemSymbol, 2},
        {"Mat", Source::MaterialName},
        {"Verdict", Source::Answer, 0, nullptr,
         [](codefw::RTF_Results& r) { return r.LoadText(VariantRecordOf(r).status == 1 ? 31120 : 31121); }},
    };
    static constexpr codefw::TextKey kTexts[] = {
        {"Material", codefw::TextKey::Answer::Keep},
        {"MaterialName", codefw::TextKey::Answer::MaterialName},
    };

    template <class Entry, std::size_t N>
    static const Entry* Find(const Entry (&entries)[N], std::string_view key)
    {
        const auto found = std::find_if(entries, entries + N, [&](const Entry& e) { return e.name == key; });
        return found == entries + N ? nullptr : found;
    }
    static const codefw::ConditionKey* FindCondition(std::string_view key) { return Find(kConditions, key); }
    static const Value* FindValue(std::string_view key) { return Find(kValues, key); }
};

const codefw::ReportKeys kKeys{&KeyTables::FindCondition, &KeyTables::FindValue, KeyTables::kTexts, 0};

// Control 102 is not in the template.
constexpr codefw::LineControl kDialogLines[] = {{100, &LineOf<&KeyLines::GetLineWidth>},
                                                {101, &LineOf<&KeyLines::GetLineUnity>},
                                                {102, &LineOf<&KeyLines::GetLineWidth>}};

class KeyDialog final : public codefw::ResultsDialog {
public:
    explicit KeyDialog(const codefw::RTF_Results& results) : ResultsDialog(results, kDialogLines) {}
};

// The variant's results of either shape with the test's lines, keys and dialog.
codefw::ResultsModule Keyed(codefw::ResultsModule module)
{
    module.reportKeys = &kKeys;
    module.createResults = [](const codefw::ResultsModule& m) -> std::unique_ptr<codefw::RTF_Results> {
        return std::make_unique<KeyLines>(m);
    };
    module.createDialog = [](const codefw::RTF_Results& r) -> std::unique_ptr<codefw::ResultsDialog> {
        return std::make_unique<KeyDialog>(r);
    };
    return module;
}

const codefw::ResultsModule kKeyedTwoTables = Keyed(variantmodule::kTwoTablesResults);
const codefw::ResultsModule kKeyedChain = Keyed(variantmodule::kChainResults);

using Object = codefw::MRES_Results;

// Width 12.5 mm, ratio 0.8, status 1.
TEST(ResultKeysTest, KeysAnswerFromTheModulesTables)
{
    VariantResultsHost<KeyLines> host(kKeyedTwoTables);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    auto& r = host.results;

    const struct {
        const char* text;
        int result;
        const char* textAfter;
    } conditions[] = {
        {"Wide=ON", 1, ""},   {"Wide=OFF", 0, ""},    {"Status=S1", 1, ""},
        {"Other=", 1, "Other="},  // unknown: answers empty, text stays
        {"Other=ON", 0, "Other=ON"},  {"Wide", 0, "Wide"},  // no '='
    };
    for (const auto& c : conditions) {
        std::string text = c.text;
        EXPECT_EQ(r.GetConditionKey(text), c.result) << c.text;
        EXPECT_EQ(text, c.textAfter) << c.text;
    }

    const struct {
        const char* key;
        const char* line;
    } values[] = {{"Title", "Resistance"}, {"WidthLine", "b = 12.5 mm"}, {"Width", "b = 12.5 mm"},
                  {"Unity", "UF = 0.8"},   {"Sym", "b"},                 {"Mat", ""},
                  {"Verdict", "passed"}};
    for (const auto& v : values) {
        std::string line = "old";
        std::string second = "kept";
        EXPECT_EQ(r.GetValueKey(v.key, line, second), 1) << v.key;
        EXPECT_EQ(line, v.line) << v.key;
        EXPECT_EQ(second, "kept");
    }
    std::string line = "old";
    std::string second;
    EXPECT_EQ(r.GetValueKey("width", line, second), 0);  // keys compare exactly
    EXPECT_EQ(line, "old");

    std::string text = "Material";
    EXPECT_EQ(r.GetTextKey(text), 1);
    EXPECT_EQ(text, "Material");
    text = "MaterialName";
    EXPECT_EQ(r.GetTextKey(text), 1);
    EXPECT_EQ(text, "");  // no material bound
    text = "Name";
    EXPECT_EQ(r.GetTextKey(text), 0);
    EXPECT_EQ(text, "Name");
    EXPECT_EQ(r.GetTableKey("Rows"), 0);
}

// At a point not checkable the record was reset: a key over an item that shows a worked value
// gives no line (not "b = 0 mm"), whether it reads the item's columns or its line; a label stays.
TEST(ResultKeysTest, KeysOfAPointNotCheckableShowNoValueItDidNotWorkOut)
{
    VariantResultsHost<KeyLines> host(kKeyedTwoTables);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    host.Record().status = -2;
    auto& r = host.results;
    for (const auto& [key, expected] : {std::pair{"Width", ""}, {"Unity", ""}, {"WidthLine", ""}, {"Sym", "b"},
                                         {"Title", "Resistance"}}) {
        std::string line = "old";
        std::string second;
        EXPECT_EQ(r.GetValueKey(key, line, second), 1) << key;
        EXPECT_EQ(line, expected) << key;
    }
}

// The object answers the host's slots from the schema: counts, items by number, both tables, and
// the record's status, values and stream.
TEST(ResultsObjectTest, AnswersBothShapes)
{
    VariantResultsHost<Object> two(kKeyedTwoTables);
    VariantResultsHost<Object> chain(kKeyedChain);
    ASSERT_TRUE(two.Loaded());
    codefw::MemberResults& a = two.results;
    codefw::MemberResults& b = chain.results;
    EXPECT_EQ(a.GetItemCount(), 6);
    EXPECT_EQ(b.GetItemCount(), 102);
    EXPECT_EQ(a.GetItemKind(6), 7);
    EXPECT_EQ(b.GetItemKind(101), 1);
    EXPECT_EQ(b.GetItemKind(102 + 65536), 0);  // not a 16-bit item number: no wrap to 102
    EXPECT_EQ(b.GetItemText(101 + 65536, 1), "");
    EXPECT_EQ(b.GetItemText(101, 1), "Group 5");

    LONG count = -7;
    EXPECT_EQ(a.GetTableSize(codefw::ResultTable::Service, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(b.GetTableSize(codefw::ResultTable::Service, count), 0);
    EXPECT_EQ(count, 1);
    LONG flag = -7;
    EXPECT_EQ(b.GetColumnInfo(codefw::ResultTable::Ultimate, 19, flag), 0);  // equal slendernesses
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(a.GetColumnInfo(codefw::ResultTable::Ultimate, 19, flag), 1);
    EXPECT_EQ(flag, 0);

    auto& record = two.Record();
    record.status = -2;
    record.slenderY = 80.0;
    record.slenderZ = 120.0;
    record.ratio = 1.5;
    record.limit = 0.95;
    record.width = 0.0125;
    EXPECT_EQ(a.GetStatus(), -2);
    EXPECT_EQ(a.GetValue(0), 80.0);
    EXPECT_EQ(a.GetValue(1), 120.0);
    EXPECT_EQ(a.GetValue(2), 1.5);
    EXPECT_EQ(a.GetValue(3), 0.95);

    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(a.Save(stream.Get()), 1);
    ASSERT_EQ(b.Load(stream.Get()), 1);
    EXPECT_EQ(b.GetStatus(), -2);
    EXPECT_EQ(b.GetValue(2), 1.5);
    EXPECT_EQ(b.GetItemText(2, 2), "12.5");
}

std::string TextOf(HWND dialog, int id)
{
    char text[128] = {};
    GetWindowText(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}

// The dialog shows its lines from its own copy of the results: a later change of the object's
// record does not reach it. Width 12.5 mm, ratio 0.8.
TEST(ResultsObjectTest, ResultsDialogShowsItsLines)
{
    VariantResultsHost<Object> host(kKeyedTwoTables);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    const HWND window = host.results.ShowResultsDialog(HWND{});
    ASSERT_NE(window, HWND{});
    EXPECT_EQ(host.results.LastResultsDialog(), window);
    EXPECT_EQ(TextOf(window, 100), "b = 12.5 mm");
    EXPECT_EQ(TextOf(window, 101), "UF = 0.8");

    host.Record().width = 0.3;
    auto* dialog = dynamic_cast<KeyDialog*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateData(FALSE);
    EXPECT_EQ(TextOf(window, 100), "b = 12.5 mm");
    DestroyWindow(window);  // the dialog frees itself
    EXPECT_EQ(host.results.ShowServiceDialog(HWND{}), HWND{});
}

// No context, or a context whose library cannot be loaded: no dialog, and the last one stays.
TEST(ResultsObjectTest, ResultsDialogNeedsAContextAndItsLibrary)
{
    Object alone(kKeyedTwoTables);
    EXPECT_EQ(alone.ShowResultsDialog(HWND{}), HWND{});
    codefw::ModuleContext context;
    auto site = host::CreateHostObject<host::ClientSite>();
    site->SetLanguageDirectory(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR) + "none/");
    context.SetHostClient(site.Get());
    alone.SetContext(&context);
    EXPECT_EQ(alone.ShowResultsDialog(HWND{}), HWND{});
    EXPECT_FALSE(context.IsLoaded());
    EXPECT_EQ(alone.LastResultsDialog(), HWND{});
    context.SetHostClient(nullptr);
}

// Results of a module without report keys or a results dialog: every key is unknown and no
// dialog opens, though the library is loaded; the items still answer.
TEST(ResultsObjectTest, NoKeysAndNoDialogWithoutThemInTheDescription)
{
    VariantResultsHost<Object> host(variantmodule::kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    codefw::MemberResults& r = host.results;
    std::string text = "Wide=";
    EXPECT_EQ(r.GetConditionKey(text), 1);  // unknown: answers empty, text stays
    EXPECT_EQ(text, "Wide=");
    text = "Wide=ON";
    EXPECT_EQ(r.GetConditionKey(text), 0);
    std::string line = "old";
    std::string second;
    EXPECT_EQ(r.GetValueKey("Title", line, second), 0);
    EXPECT_EQ(line, "old");
    text = "Material";
    EXPECT_EQ(r.GetTextKey(text), 0);
    EXPECT_EQ(r.GetTableKey("Rows"), 0);
    EXPECT_EQ(r.ShowResultsDialog(HWND{}), HWND{});
    EXPECT_EQ(r.GetItemText(2, 1), "b");
}

}  // namespace
