// The report-key protocol over a module's key tables: condition keys with their answers, value
// keys with the sources of their lines, and text keys. Lines is the module's class of result
// lines; it names its tables as `static const ReportKeys<Lines> kReportKeys`. Keys and answers
// compare exactly (case-sensitive); nothing is kept between calls.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/modulecore/value_line.h"
#include "platform/com/types.h"

namespace codefw {

template <class Lines>
struct ConditionKey {
    std::string_view name;
    std::string (*answer)(Lines& results);
};

// Where the line of a value key comes from.
template <class Lines>
struct ValueKey {
    enum class Source : unsigned char {
        String,        // language string `id`
        Line,          // a line operation of Lines
        ItemWithUnit,  // "%s = %s %s" of item `id`, columns 1, 2, 3
        ItemValue,     // "%s = %s" of item `id`, columns 1, 2
        ItemSymbol,    // item `id`, column 1
        MaterialName,  // the host's material name
        Answer,        // a function of the module
    };
    std::string_view name;
    Source source;
    int id = 0;
    void (Lines::*line)(std::string&) = nullptr;
    std::string (*answer)(Lines& results) = nullptr;
};

// A text key answers 1; Keep leaves the template's own word, MaterialName puts the material's.
struct TextKey {
    enum class Answer : unsigned char { Keep, MaterialName };
    std::string_view name;
    Answer answer;
};

template <class Lines>
struct ReportKeys {
    // The first entry named key, or null.
    const ConditionKey<Lines>* (*findCondition)(std::string_view key);
    const ValueKey<Lines>* (*findValue)(std::string_view key);
    std::span<const TextKey> textKeys;
    LONG tableRows = 0;  // rows of every table block
};

// The line of a value key.
template <class Lines>
std::string ValueKeyLine(Lines& results, const ValueKey<Lines>& key)
{
    using Source = typename ValueKey<Lines>::Source;
    const SHORT item = static_cast<SHORT>(key.id);
    std::string line;
    switch (key.source) {
    case Source::String: line = results.LoadText(key.id); break;
    case Source::Line: (results.*key.line)(line); break;
    case Source::ItemWithUnit:
        line = modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2),
                                     results.GetItemText(item, 3));
        break;
    case Source::ItemValue:
        line = modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2));
        break;
    case Source::ItemSymbol: line = results.GetItemText(item, 1); break;
    case Source::MaterialName: line = results.GetMaterialName(); break;
    case Source::Answer: line = key.answer(results); break;
    }
    return line;
}

template <class Lines>
class RTF_Results : public Lines {
public:
    // Rows of a table block.
    LONG GetTableKey(std::string) { return Lines::kReportKeys.tableRows; }

    // text is "Key=Expected": 1 when the answer for Key is Expected, else 0. The text is emptied
    // when Key is known; without '=' the answer is 0 and the text stays.
    int GetConditionKey(std::string& text)
    {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) return 0;
        const std::string key = text.substr(0, equals);
        const std::string expected = text.substr(equals + 1);
        std::string answer;
        if (const ConditionKey<Lines>* entry = Lines::kReportKeys.findCondition(key)) {
            answer = entry->answer(*this);
            text.clear();
        }
        // An unknown key answers empty, so it matches an empty expectation.
        return expected == answer ? 1 : 0;
    }

    // 1 for a known key, whose text may be replaced; else 0 and the text stays.
    int GetTextKey(std::string& text)
    {
        for (const TextKey& key : Lines::kReportKeys.textKeys) {
            if (text != key.name) continue;
            if (key.answer == TextKey::Answer::MaterialName) text = this->GetMaterialName();
            return 1;
        }
        return 0;
    }

    // 1 and the key's line for a known key; else 0 and line stays. second is never written.
    int GetValueKey(std::string key, std::string& line, std::string&)
    {
        const ValueKey<Lines>* entry = Lines::kReportKeys.findValue(key);
        if (!entry) return 0;
        line = ValueKeyLine<Lines>(*this, *entry);
        return 1;
    }
};

}  // namespace codefw
