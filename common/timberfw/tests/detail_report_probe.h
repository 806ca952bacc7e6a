// What the tests of a detailed report's keys share: a language library of "t<number>" texts in a
// folder of the test's own, and the answers of the value and condition keys as they compare them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/lang_dll_holder.h"
#include "host/memberrun/report_template.h"
#include "platform/testing/test_paths.h"

namespace timberfwtest {

struct DetailValueCase {
    const char* key;
    const char* text;
};

struct DetailConditionCase {
    const char* key;
    int match;
};

// "t<number>" for each id, loaded as language 1 of the library name; 21295 "Opening %s" carries a
// conversion that must stay text, and 21791, where asked, is "not checkable: %s", the line of a
// check not made with its reason.
class DetailKeysLanguage {
public:
    DetailKeysLanguage(const std::string& name, const std::vector<int>& ids) : holder_(name)
    {
        namespace fs = std::filesystem;
        dir_ = test_paths::TestFolder(name, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        constexpr int kNotCheckable = 21791;
        std::string script = "RESOURCE-SCRIPT 1\nSTRINGTABLE\n";
        for (int id : ids) {
            if (id == kNotCheckable) script += "  21791 \"not checkable: %s\"\n";
            else if (id != 21295) script += "  " + std::to_string(id) + " \"t" + std::to_string(id) + "\"\n";
        }
        script += "  21295 \"Opening %s\"\nEND\n";
        std::ofstream(dir_ / (name + "_001.dll")) << script;
        loaded_ = holder_.LoadLanguageLibrary(1, dir_.string() + "/") == 0;
    }
    ~DetailKeysLanguage()
    {
        holder_.FreeLibrary();
        std::filesystem::remove_all(dir_);
    }
    DetailKeysLanguage(const DetailKeysLanguage&) = delete;
    DetailKeysLanguage& operator=(const DetailKeysLanguage&) = delete;

    bool Loaded() const { return loaded_; }
    timberfw::LangDllHolder& Holder() { return holder_; }

private:
    std::filesystem::path dir_;
    timberfw::LangDllHolder holder_;
    bool loaded_ = false;
};

// The keys of a report as the tests read them.
class DetailKeyProbe {
public:
    using ValueKey = std::function<int(const std::string& key, std::string& text, std::string& second)>;
    using TextKey = std::function<int(std::string& key)>;
    using CountKey = std::function<int(const std::string& key)>;
    DetailKeyProbe(ValueKey value, TextKey condition, TextKey title, CountKey count)
        : value_(std::move(value)), condition_(std::move(condition)), title_(std::move(title)), count_(std::move(count))
    {
    }

    // The text of a value key; "(unknown)" when the key is not known. The second text is never
    // written.
    std::string Value(const std::string& key) const
    {
        std::string text = "(unknown)";
        std::string second = "untouched";
        const int known = value_(key, text, second);
        EXPECT_EQ(second, "untouched") << key;
        return known ? text : std::string("(unknown)");
    }
    void ExpectValues(std::initializer_list<DetailValueCase> cases) const
    {
        for (const DetailValueCase& c : cases) EXPECT_EQ(Value(c.key), c.text) << c.key;
    }
    // The match of a condition key whose name the report knows: its key text comes back empty.
    int Condition(const std::string& key) const
    {
        std::string text = key;
        const int match = condition_(text);
        EXPECT_EQ(text, "") << key;
        return match;
    }
    void ExpectConditions(const std::vector<DetailConditionCase>& cases) const
    {
        for (const DetailConditionCase& c : cases) EXPECT_EQ(Condition(c.key), c.match) << c.key;
    }

    // Walks the template at path as the host asks it: each field once, each value known, each
    // title replaced, each condition's name known and each table counted tableCount times.
    // Answers the fields asked, as "kind key".
    std::set<std::string> AskTemplate(const std::string& path, int tableCount) const
    {
        const codecheck::ReportTemplate report = codecheck::LoadReportTemplate(path);
        std::set<std::string> asked;
        for (const codecheck::ReportField& field : report.fields) {
            const std::string name = std::string(codecheck::ReportFieldKindName(field.kind)) + ' ' + field.key;
            EXPECT_TRUE(asked.insert(name).second) << name << " asked twice";
            std::string key = field.key;
            switch (field.kind) {
            case codecheck::ReportFieldKind::Value: EXPECT_NE(Value(key), "(unknown)") << name; break;
            case codecheck::ReportFieldKind::Text: EXPECT_EQ(title_(key), 1) << name; break;
            case codecheck::ReportFieldKind::Condition:
                condition_(key);
                EXPECT_EQ(key, "") << name;
                break;
            case codecheck::ReportFieldKind::Table: EXPECT_EQ(count_(key), tableCount) << name; break;
            }
        }
        return asked;
    }

private:
    ValueKey value_;
    TextKey condition_;
    TextKey title_;
    CountKey count_;
};

// "value <prefix><name><part>" for the parts Name, Val and Desc of each quantity.
inline void InsertQuantityFields(std::set<std::string>& fields,
                                 const std::vector<std::pair<const char*, std::vector<const char*>>>& quantities)
{
    for (const auto& [prefix, names] : quantities)
        for (const char* name : names)
            for (const char* part : {"Name", "Val", "Desc"}) fields.insert(std::string("value ") + prefix + name + part);
}

}  // namespace timberfwtest
