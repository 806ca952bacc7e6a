#include "common/codefw/results/report_keys.h"

#include "common/modulecore/value_line.h"

namespace codefw {
namespace {

const ReportKeys kNoKeys{
    .findCondition = [](std::string_view) -> const ConditionKey* { return nullptr; },
    .findValue = [](std::string_view) -> const ValueKey* { return nullptr; },
    .textKeys = {},
    .tableRows = 0,
};

const ReportKeys& KeysOf(const ResultsModule& module) { return module.reportKeys ? *module.reportKeys : kNoKeys; }

// "symbol = value unit" of an item's columns 1 to 3, or "symbol = value" of 1 and 2, into line.
void ItemCellsLine(TAB_Results& results, SHORT item, bool withUnit, std::string& line)
{
    modulecore::WriteValueLine(line, withUnit, [&](modulecore::ValuePart part, std::string& column) {
        return results.GetItemText(item, static_cast<SHORT>(static_cast<int>(part) + 1), column);
    });
}

}  // namespace

LONG RTF_Results::GetTableKey(const std::string&) { return KeysOf(Module()).tableRows; }

int RTF_Results::GetConditionKey(std::string& text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return 0;
    const std::string_view key = std::string_view(text).substr(0, equals);
    const std::string_view expected = std::string_view(text).substr(equals + 1);
    const ConditionKey* entry = KeysOf(Module()).findCondition(key);
    // An unknown key answers empty, so it matches an empty expectation.
    if (!entry) return expected.empty() ? 1 : 0;
    // Compared before the text is emptied, while the views still see it.
    const int matched = expected == entry->answer(*this) ? 1 : 0;
    if (!entry->keepsText) text.clear();
    return matched;
}

int RTF_Results::GetTextKey(std::string& text)
{
    for (const TextKey& key : KeysOf(Module()).textKeys) {
        if (text != key.name) continue;
        if (key.answer == TextKey::Answer::MaterialName) text = GetMaterialName();
        if (key.answer == TextKey::Answer::String) text = LoadText(key.id);
        return 1;
    }
    return 0;
}

int RTF_Results::GetValueKey(const std::string& key, std::string& line, std::string&)
{
    const ValueKey* entry = KeysOf(Module()).findValue(key);
    if (!entry) return 0;
    ValueKeyLine(*entry, line);
    return 1;
}

std::string RTF_Results::ValueKeyLine(const ValueKey& key)
{
    std::string line;
    ValueKeyLine(key, line);
    return line;
}

void RTF_Results::ValueKeyLine(const ValueKey& key, std::string& line)
{
    using Source = ValueKey::Source;
    const SHORT item = static_cast<SHORT>(key.id);
    // A value the check did not work out shows no line, as an absent item's.
    if ((key.source == Source::ItemWithUnit || key.source == Source::ItemValue) && IsItemWithheld(item)) {
        line.clear();
        return;
    }
    switch (key.source) {
    case Source::String: LoadText(key.id, line); return;
    case Source::Line: line.clear(); key.line(*this, line); return;
    case Source::ItemWithUnit: ItemCellsLine(*this, item, true, line); return;
    case Source::ItemValue: ItemCellsLine(*this, item, false, line); return;
    case Source::ItemSymbol: line.assign(GetItemText(item, 1, line)); return;
    case Source::MaterialName: line = GetMaterialName(); return;
    case Source::Answer: line = key.answer(*this); return;
    }
    line.clear();
}

void ItemLine(TAB_Results& results, SHORT item, bool withUnit, std::string& line)
{
    line.clear();
    if (results.IsItemPresent(item)) ItemCellsLine(results, item, withUnit, line);
}

}  // namespace codefw
