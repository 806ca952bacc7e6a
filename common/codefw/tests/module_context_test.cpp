/*
 * Checks how a module context finds its language library, answers dialog templates and strings
 * from it, and holds its host client. The usual path is to write a small text script as the
 * library, give the context a client site that names its folder, ensure the library, and then ask
 * for a template or a text. Result codes differ by call: loading and lookups answer 0 on success,
 * while setting the client or reading the host's directory answers 1. The last test swaps clients
 * on several threads and balances their reference counts.
 */
#include "common/codefw/module_context.h"

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

namespace fs = std::filesystem;
using codefw::ModuleContext;
using platform::ui::driver::DialogDriver;

// The tests rely on what is absent as well: there is no string 4 and no dialog 1016, so those
// lookups must miss.
constexpr const char* kLanguageScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21026 "Member"
  21300 "a text of exactly the kind the results show"
END
DIALOG 1015 0 0 200 100
  CAPTION "Buckling"
END
)";

class ModuleContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the running test's name, so a library written by one test is not
        // found by another.
        dir_ = test_paths::TestFolder("module_context", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguageDirectory(dir_.string() + "/");
    }
    // Contexts are locals of the test bodies, so they are gone before their folder is removed.
    void TearDown() override { fs::remove_all(dir_); }

    void WriteLanguageLibrary(const std::string& name, const std::string& text = kLanguageScript)
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load reads it.
        std::ofstream(dir_ / name) << text;
    }

    fs::path dir_;
    platform::ComPtr<host::ClientSite> site_;
};

TEST_F(ModuleContextTest, LanguageLibraryNameTakesTheLanguageAsThreeDigits)
{
    ModuleContext context;
    context.SetResourceNames("codefw", "codefw", 7);
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_007.dll");
    context.SetResourceNames("codefw", "codefw", 123);
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_123.dll");
    // Unlike the library name, the template name carries no language number.
    EXPECT_EQ(context.GetReportTemplateName(), "codefw.rtf");
}

// Each name gives its own template, also one that begins or ends like the name before.
TEST_F(ModuleContextTest, TheReportTemplateFollowsEveryName)
{
    ModuleContext context;
    // The suffix is added without looking at the name, so "codefw.rtf" gives "codefw.rtf.rtf".
    // "cod" after "codefw" would catch a comparison by prefix, and the repeated last name one that
    // is set twice.
    for (const char* report : {"codefw", "cod", "codefw.rtf", "codefw", "codefw"}) {
        context.SetResourceNames("codefw", report, 1);
        EXPECT_EQ(context.GetReportTemplateName(), std::string(report) + ".rtf");
    }
}

TEST_F(ModuleContextTest, LanguageZeroIsAskedOfTheHost)
{
    ModuleContext context;
    site_->SetLanguage(3);
    // The client is in place before the names are set, so language 0 has a host to ask; its answer
    // 3 becomes 003.
    ASSERT_EQ(context.SetHostClient(site_.Get()), 1);
    context.SetResourceNames("codefw", "codefw", 0);
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_003.dll");
}

TEST_F(ModuleContextTest, NullHostClientKeepsTheOneHeld)
{
    ModuleContext context;
    ASSERT_EQ(context.SetHostClient(site_.Get()), 1);
    // Null is answered with 0 and does not clear the client, so it cannot be used to let go of the
    // host.
    EXPECT_EQ(context.SetHostClient(nullptr), 0);
    EXPECT_EQ(context.GetHostClient(), static_cast<HostClientSite*>(site_.Get()));
}

TEST_F(ModuleContextTest, WithoutHostNothingLoads)
{
    ModuleContext context;
    // The two queries fail differently: the language keeps its 42, while the directory is emptied,
    // so a caller cannot rely on a default put there beforehand.
    LONG language = 42;
    std::string directory = "stale";
    EXPECT_EQ(context.GetLanguage(language), 0);
    EXPECT_EQ(language, 42);
    EXPECT_EQ(context.GetHostDirectory(directory), 0);
    EXPECT_EQ(directory, "");
    EXPECT_EQ(context.LoadLanguageLibrary(), 1);
    EXPECT_FALSE(context.IsLoaded());
}

TEST_F(ModuleContextTest, LoadsFromTheHostDirectoryAndAnswersTemplatesAndStrings)
{
    WriteLanguageLibrary("codefw_001.dll");
    ModuleContext context;
    context.SetHostClient(site_.Get());
    // No language is given here and none is set on the site, which leads to codefw_001.dll.
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    EXPECT_NE(context.GetLanguageDll(), nullptr);

    const codefw::DialogTemplate* dialog = nullptr;
    ASSERT_EQ(context.GetDialogTemplate(1015, &dialog), 0);
    EXPECT_EQ(dialog->caption, "Buckling");
    // The text form "#1015" finds the same template as the number 1015.
    EXPECT_EQ(context.FindDialogTemplate("#1015", &dialog), 0);
    EXPECT_EQ(context.GetDialogTemplate(1016, &dialog), 2);

    std::string text = "unchanged";
    EXPECT_EQ(context.LoadResString(21026, text), 0);
    EXPECT_EQ(text, "Member");
    text = "unchanged";
    // Code 2 means that the library is held but lacks the entry; the caller's text is then left as
    // it was.
    EXPECT_EQ(context.LoadResString(4, text), 2);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(ModuleContextTest, StringsAreCutTo511Characters)
{
    WriteLanguageLibrary("codefw_001.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  5 \"" + std::string(600, 'x') + "\"\nEND\n");
    ModuleContext context;
    context.SetHostClient(site_.Get());
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    std::string text;
    // The cut from 600 to 511 characters is not reported: the code is 0, as for a text that fits.
    EXPECT_EQ(context.LoadResString(5, text), 0);
    EXPECT_EQ(text, std::string(511, 'x'));
}

TEST_F(ModuleContextTest, FailedLoadReadsAsNotLoadedAndTheNextCallerRetries)
{
    WriteLanguageLibrary("codefw_001.dll");
    ModuleContext context;
    context.SetHostClient(site_.Get());
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    // Stores a template first, so that the null checked after the failed load shows it was dropped
    // with its library.
    ASSERT_EQ(context.GetStoredTemplate(1015), 0);
    EXPECT_NE(context.GetLastTemplate(), nullptr);

    // Switching to a language that has no library: nothing is held afterwards.
    context.SetResourceNames("codefw", "codefw", 9);
    // Language 1 was loaded and its file still exists, yet the failed load does not fall back to
    // it.
    EXPECT_EQ(context.LoadLanguageLibrary(), 1);
    EXPECT_FALSE(context.IsLoaded());
    EXPECT_EQ(context.GetLastTemplate(), nullptr);
    std::string text;
    EXPECT_EQ(context.LoadResString(21026, text), 3);
    // Code 3, no library held, is answered even with a null out pointer.
    EXPECT_EQ(context.GetDialogTemplate(1015, nullptr), 3);

    WriteLanguageLibrary("codefw_009.dll");
    // The names are unchanged and only the file is new, so a failed load is not remembered.
    EXPECT_EQ(context.LoadLanguageLibrary(), 0);
    EXPECT_TRUE(context.IsLoaded());
}

// The member calculation names the language of its texts; a library held is kept.
TEST_F(ModuleContextTest, EnsureNamesTheGivenLanguageOnlyWhenNoneIsHeld)
{
    WriteLanguageLibrary("codefw_002.dll");
    ModuleContext context;
    context.SetHostClient(site_.Get());
    site_->SetLanguage(1);
    // The host says 1 but only library 2 exists, so this succeeds only if the given language wins
    // over the host's.
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw", 2));
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_002.dll");
    WriteLanguageLibrary("codefw_003.dll");
    // Library 3 is there to be loaded, so staying with 002 is a choice and not a failed load.
    // Changing the language this way needs FreeLibrary first.
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw", 3));
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_002.dll");
    context.FreeLibrary();
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw", 3));
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_003.dll");
}

TEST_F(ModuleContextTest, MalformedLanguageLibraryIsALoadFailure)
{
    WriteLanguageLibrary("codefw_001.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  x \"broken\n");
    // The file exists under the right name, but the string's id is no number and its quote is
    // never closed, so the failure comes from reading it.
    ModuleContext context;
    context.SetHostClient(site_.Get());
    EXPECT_FALSE(context.EnsureLanguageLibrary("codefw", "codefw"));
}

TEST_F(ModuleContextTest, TheTestsOwnEnglishLibraryLoads)
{
    // Replaces the test's own folder, so the library comes from the test language directory and
    // not from a script written here.
    site_->SetLanguageDirectory(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR));
    ModuleContext context;
    context.SetHostClient(site_.Get());
    EXPECT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    EXPECT_EQ(context.GetLanguageDllName(), "codefw_001.dll");
}

// The stored template runs as a plain modal dialog owned by the given window, and answers how
// the user ended it; before a template is stored, and once its library is gone, nothing runs.
TEST_F(ModuleContextTest, ShowStoredTemplateRunsTheLastTemplateModal)
{
    WriteLanguageLibrary("codefw_001.dll");
    ModuleContext context;
    context.SetHostClient(site_.Get());
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    {
        // The inner block removes this scripted user before the loop installs its own.
        const platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog should run"; });
        // -1 says that no dialog ran, which keeps it apart from both IDOK and IDCANCEL.
        EXPECT_EQ(context.ShowStoredTemplate(&parent), -1);
    }
    ASSERT_EQ(context.GetStoredTemplate(1015), 0);
    for (const int answer : {IDOK, IDCANCEL}) {
        int shown = 0;
        const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            ++shown;
            EXPECT_EQ(DialogDriver(dialog).Caption(), "Buckling");
            EXPECT_EQ(dialog.GetParent(), &parent);
            // Ends the modal loop; without it ShowStoredTemplate would not return. Running both
            // answers shows that the result is passed through and not fixed.
            dialog.EndDialog(answer);
        });
        EXPECT_EQ(context.ShowStoredTemplate(&parent), answer);
        EXPECT_EQ(shown, 1);
    }
    context.FreeLibrary();
    const platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog should run"; });
    EXPECT_EQ(context.ShowStoredTemplate(&parent), -1);
}

TEST(CopyIfNotEmpty, EmptySourceCopiesNothing)
{
    ModuleContext context;
    std::string target = "kept";
    // A new context has no report name yet, so its template name is empty; the result tells
    // whether the target was written.
    EXPECT_EQ(codefw::CopyIfNotEmpty(context.GetReportTemplateName(), target), 0);
    EXPECT_EQ(target, "kept");
    context.SetResourceNames("codefw", "codefw", 1);
    EXPECT_EQ(codefw::CopyIfNotEmpty(context.GetReportTemplateName(), target), 1);
    EXPECT_EQ(target, "codefw.rtf");
}

// References a COM object holds now: AddRef and Release answer the count after the call.
ULONG References(IUnknown* object)
{
    // AddRef comes first, so the Release cannot be the last one and the count ends where it began.
    object->AddRef();
    return object->Release();
}

// Threads replacing the host client while others query it: each replaced client is released
// once, by the thread that replaced it, so every reference is given back in the end.
// A host client site that keeps no call log: the host's logs are for one thread.
platform::ComPtr<host::ClientSite> QuietSite(const std::string& directory)
{
    // Logging is off only while the site is created, so sites made afterwards log as usual.
    host::CallLog::SetLoggingByDefault(false);
    platform::ComPtr<host::ClientSite> site = host::CreateHostObject<host::ClientSite>();
    host::CallLog::SetLoggingByDefault(true);
    if (site) site->SetLanguageDirectory(directory);
    return site;
}

// Threads replacing the host client while others query it: each replaced client is released
// once, by the thread that replaced it, so every reference is given back in the end.
TEST_F(ModuleContextTest, HostClientsReplacedOnManyThreadsAreEachReleasedOnce)
{
    const std::string directory = dir_.string() + "/";
    const platform::ComPtr<host::ClientSite> first = QuietSite(directory);
    const platform::ComPtr<host::ClientSite> second = QuietSite(directory);
    ASSERT_TRUE(first && second);
    // Counted before the context exists, as the baseline for both checks below.
    const ULONG firstBefore = References(first.Get());
    const ULONG secondBefore = References(second.Get());
    {
        ModuleContext context;
        constexpr int kThreads = 4;
        constexpr int kSwaps = 500;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kSwaps; ++i) {
                    // Threads 0 and 2 swap the two clients, while threads 1 and 3 query whichever
                    // is held.
                    if (t % 2 == 0) {
                        context.SetHostClient((i % 2 ? second : first).Get());
                        continue;
                    }
                    std::string answered;
                    // An answer of 0 is allowed, since a query may come before the first swap.
                    // Both sites name the same directory, so the expected text does not depend on
                    // which one answered.
                    if (context.GetHostDirectory(answered)) {
                        EXPECT_EQ(answered, directory);
                    }
                }
            });
        }
        // The counts are steady only once all threads have ended.
        for (std::thread& thread : threads) thread.join();
        ASSERT_TRUE(context.HostClient());
        // The context holds just one of the two clients, so together they stand one above the
        // baseline. A missed release would raise the sum, a double one would lower it.
        EXPECT_EQ(References(first.Get()) + References(second.Get()), firstBefore + secondBefore + 1);
    }
    // The context is destroyed with the block above and gives back its last reference.
    EXPECT_EQ(References(first.Get()), firstBefore);
    EXPECT_EQ(References(second.Get()), secondBefore);
}

}  // namespace
