// A module's language library read on many threads while one thread switches it between two
// languages and frees it: every reader finds one whole library or none, never a torn one. And
// many threads switching the module's language at once, as results objects do.
#include "common/modulecore/language_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/modulecore/language_view.h"
#include "common/modulecore/module_language.h"
#include "platform/testing/on_threads.h"

namespace {

namespace fs = std::filesystem;
using modulecore::LanguageLibrary;

class LanguageLibraryThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("modulecore_language_threads_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Write("mod_001.dll", "Seven");
        Write("mod_002.dll", "Sieben");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& seven)
    {
        std::ofstream(dir_ / name) << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"" << seven << "\"\nEND\n";
    }
    std::string Path(int language) const { return (dir_ / ("mod_00" + std::to_string(language) + ".dll")).string(); }

    fs::path dir_;
};

// A text read is either language's or, with no library held, none (answered as not loaded).
bool IsWholeText(int result, const std::string& text)
{
    if (result == modulecore::kNotLoaded) return text.empty();
    return result == modulecore::kResourceDone && (text == "Seven" || text == "Sieben");
}

// Readers ask the library directly and through views of their own, as results objects do; the
// switching thread frees it now and then, so readers also meet no library at all.
TEST_F(LanguageLibraryThreads, ReadersFindOneWholeLibraryOrNoneWhileItIsSwitched)
{
    constexpr int kReaders = 6;
    constexpr int kRounds = 300;
    LanguageLibrary library;
    ASSERT_EQ(library.Load(Path(1)), modulecore::kResourceDone);
    std::atomic<int> faults{0};
    std::atomic<bool> switching{true};
    test_threads::RunOnThreads(kReaders + 1, [&](int t) {
        if (t == 0) {
            for (int round = 0; round < kRounds; ++round) {
                if (round % 7 == 6) library.Free();
                if (library.Load(Path(1 + round % 2)) != modulecore::kResourceDone) ++faults;
            }
            switching = false;
            return;
        }
        modulecore::LanguageView view(&library);
        while (switching) {
            std::string direct;
            if (!IsWholeText(library.LoadResString(7, direct), direct)) ++faults;
            std::string viewed;
            const modulecore::LanguageResources* held = view.Current();
            const int result = held != nullptr ? held->LoadResString(7, viewed) : modulecore::kNotLoaded;
            if (!IsWholeText(result, viewed)) ++faults;
        }
    });
    EXPECT_EQ(faults.load(), 0);
    std::string text;
    EXPECT_EQ(library.LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Sieben") << "the last round loads the second language";
}

// Most threads switch to the language held, which only reads; one switches between two languages
// now and then. Every switch loads what it named or finds it held, and every reader finds one
// whole library.
TEST_F(LanguageLibraryThreads, ThreadsSwitchingAtOnceEachFindAWholeLibrary)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 400;
    const modulecore::LanguagePolicy policy{modulecore::LanguageNumber::kZeroPadded,
                                            modulecore::LanguageReload::kWhenNotLoaded};
    modulecore::ModuleLanguage language(policy);
    const std::string directory = dir_.string() + "/";
    std::atomic<int> faults{0};
    test_threads::RunOnThreads(kThreads, [&](int t) {
        modulecore::LanguageView view(&language.Library());
        for (int round = 0; round < kRounds; ++round) {
            const LONG wanted = t == 0 && round % 50 == 49 ? 2 : 1;
            if (language.Switch("mod", wanted, directory) != modulecore::kResourceDone) ++faults;
            std::string text;
            const modulecore::LanguageResources* held = view.Current();
            if (held == nullptr || !IsWholeText(held->LoadResString(7, text), text)) ++faults;
        }
    });
    EXPECT_EQ(faults.load(), 0);
    ASSERT_EQ(language.Switch("mod", 1, directory), modulecore::kResourceDone);
    std::string text;
    EXPECT_EQ(language.Library().LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Seven");
}

}  // namespace
