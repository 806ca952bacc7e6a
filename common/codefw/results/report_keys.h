// The report-key protocol over a module's key tables: condition keys with their answers, value
// keys with the sources of their lines, and text keys. RTF_Results answers them for the module's
// results; the module's class of result lines derives from it, and the entries' functions take
// it as RTF_Results. Keys and answers compare exactly (case-sensitive); nothing is kept between
// calls.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/codefw/results/tab_results.h"

namespace codefw {

class RTF_Results;

using ResultLineFn = void (*)(RTF_Results& results, std::string& line);
using ResultAnswerFn = std::string (*)(RTF_Results& results);

struct ConditionKey {
    std::string_view name;
    ResultAnswerFn answer;
    // The key text stays as the template wrote it (a module's unnamed key); else it is emptied.
    bool keepsText = false;
};

// Where the line of a value key comes from.
struct ValueKey {
    enum class Source : unsigned char {
        String,        // language string `id`
        Line,          // a line operation of the module
        ItemWithUnit,  // "%s = %s %s" of item `id`, columns 1, 2, 3; empty while it is withheld
        ItemValue,     // "%s = %s" of item `id`, columns 1, 2; empty while it is withheld
        ItemSymbol,    // item `id`, column 1
        MaterialName,  // the host's material name
        Answer,        // a function of the module
    };
    std::string_view name;
    Source source;
    int id = 0;
    ResultLineFn line = nullptr;
    ResultAnswerFn answer = nullptr;
};

// A text key answers 1; Keep leaves the template's own word, MaterialName puts the material's,
// String language string `id`.
struct TextKey {
    enum class Answer : unsigned char { Keep, MaterialName, String };
    std::string_view name;
    Answer answer;
    int id = 0;
};

// Entries of a module's value-key table: a language string, an item's columns, a line
// operation of the module's class of result lines (LineOf below).
constexpr ValueKey TextValueKey(std::string_view name, int id) { return {name, ValueKey::Source::String, id}; }
constexpr ValueKey ItemValueKey(std::string_view name, ValueKey::Source source, int item)
{
    return {name, source, item};
}
template <auto Op>
constexpr ValueKey LineValueKey(std::string_view name);

// The text keys of the steel templates: the template's own word stays for "Material", and the
// material's name replaces "MaterialName".
inline constexpr TextKey kMaterialTextKeys[] = {
    {"Material", TextKey::Answer::Keep},
    {"MaterialName", TextKey::Answer::MaterialName},
};

struct ReportKeys {
    // The first entry named key, or null.
    const ConditionKey* (*findCondition)(std::string_view key);
    const ValueKey* (*findValue)(std::string_view key);
    std::span<const TextKey> textKeys;
    LONG tableRows = 0;  // rows of every table block
};

class RTF_Results : public TAB_Results {
public:
    explicit RTF_Results(const ResultsModule& module)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module), TAB_Results(module)
    {
    }

    // Rows of a table block.
    LONG GetTableKey(const std::string& key);
    // text is "Key=Expected": 1 when the answer for Key is Expected, else 0. The text is emptied
    // when Key is known (unless its entry keeps it); without '=' the answer is 0 and the text
    // stays.
    int GetConditionKey(std::string& text);
    // 1 for a known key, whose text may be replaced; else 0 and the text stays.
    int GetTextKey(std::string& text);
    // 1 and the key's line for a known key; else 0 and line stays. second is never written.
    int GetValueKey(const std::string& key, std::string& line, std::string& second);
    // The line of a value key.
    std::string ValueKeyLine(const ValueKey& key);
    // The same into line, its storage kept.
    void ValueKeyLine(const ValueKey& key, std::string& line);
};

// The line of one present result item: "symbol = value unit" of columns 1, 2 and 3, or
// "symbol = value" of columns 1 and 2; empty when the item is absent.
void ItemLine(TAB_Results& results, SHORT item, bool withUnit, std::string& line);

template <class Op>
struct LineOpTraits;
template <class Lines>
struct LineOpTraits<void (Lines::*)(std::string&)> {
    using Class = Lines;
};

// A line operation of the module's class of result lines as the key and dialog tables take it.
template <auto Op>
void LineOf(RTF_Results& results, std::string& line)
{
    using Lines = typename LineOpTraits<decltype(Op)>::Class;
    (static_cast<Lines&>(results).*Op)(line);
}

template <auto Op>
constexpr ValueKey LineValueKey(std::string_view name)
{
    return {name, ValueKey::Source::Line, 0, &LineOf<Op>};
}

}  // namespace codefw
