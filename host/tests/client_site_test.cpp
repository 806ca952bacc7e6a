/*
 * Checks the object through which the host answers a module's questions about language,
 * directories and tools, and which takes results from it. Values go in through the host's setters
 * and are read back through the module's getters, with small fixture helpers that also expect
 * S_OK. Tests about logging switch it on first and then compare slots and arguments in call order.
 * Calls that fail are held to rules as well: interface pointers are cleared, a null out-pointer
 * gives E_POINTER, and reserved slots are still logged.
 */
#include "host/objects/client_site.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/objects/host_object.h"
#include "host/tests/host_test_support.h"

using host::ClientSite;
using hosttest::TakeText;

namespace {

// Holds a new site for each test. The helpers make one call each, so a test that compares the log
// can use them like plain calls.
class HostClientSiteTest : public ::testing::Test {
protected:
    LONG Language()
    {
        // -1 is none of the values the tests expect, so a getter that answers S_OK without writing
        // is noticed.
        LONG language = -1;
        EXPECT_EQ(site_->GetLanguage(&language), S_OK);
        return language;
    }
    std::string LanguageDirectory()
    {
        BSTR directory = nullptr;
        EXPECT_EQ(site_->GetLanguageDirectory(&directory), S_OK);
        return TakeText(directory);
    }
    std::string HelpDirectory()
    {
        BSTR directory = nullptr;
        EXPECT_EQ(site_->GetHelpDirectory(&directory), S_OK);
        return TakeText(directory);
    }

    platform::ComPtr<ClientSite> site_ = host::CreateHostObject<ClientSite>();
};

TEST_F(HostClientSiteTest, DefaultsAreLanguageOneAndEmptyDirectories)
{
    EXPECT_EQ(Language(), 1);
    EXPECT_EQ(LanguageDirectory(), "");  // a real empty BSTR, not null
    EXPECT_EQ(HelpDirectory(), "");
}

TEST_F(HostClientSiteTest, AnswersWhatTheHostSet)
{
    site_->SetLanguage(44);
    site_->SetLanguageDirectory("/opt/codes/lang/");
    // The ü takes more than one byte in UTF-8, so this path also checks the conversion to a BSTR
    // and back.
    site_->SetHelpDirectory("/home/jürgen/Hilfe/");
    EXPECT_EQ(Language(), 44);
    EXPECT_EQ(LanguageDirectory(), "/opt/codes/lang/");
    EXPECT_EQ(HelpDirectory(), "/home/jürgen/Hilfe/");
}

TEST_F(HostClientSiteTest, DirectoriesGainTheirTrailingSeparator)
{
    // The module appends file names directly to these directories.
    site_->SetLanguageDirectory("/opt/codes/lang");
    // A relative path gains the separator and nothing else. In the test above, paths that already
    // end in one come back without a second.
    site_->SetHelpDirectory("help");
    EXPECT_EQ(LanguageDirectory(), "/opt/codes/lang/");
    EXPECT_EQ(HelpDirectory(), "help/");
}

TEST_F(HostClientSiteTest, ToolsAreNotOfferedYet)
{
    // Non-null values that a failed call must clear.
    auto* editor = reinterpret_cast<HostPointsEditor*>(site_.Get());
    // The casts just supply non-null addresses; nothing is called through these pointers, which
    // would not work since the site is not such an object.
    auto* data = reinterpret_cast<HostBucklingData*>(site_.Get());
    auto* model = reinterpret_cast<HostAdjoinModel*>(site_.Get());
    EXPECT_EQ(site_->GetPointsEditor(&editor), E_FAIL);
    EXPECT_EQ(site_->GetBucklingData(&data), E_FAIL);
    EXPECT_EQ(site_->GetAdjoinModel(&model), E_FAIL);
    EXPECT_EQ(editor, nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(model, nullptr);
}

TEST_F(HostClientSiteTest, NullOutPointersFail)
{
    EXPECT_EQ(site_->GetLanguage(nullptr), E_POINTER);
    EXPECT_EQ(site_->GetLanguageDirectory(nullptr), E_POINTER);
    EXPECT_EQ(site_->GetHelpDirectory(nullptr), E_POINTER);
    EXPECT_EQ(site_->GetPointsEditor(nullptr), E_POINTER);
    EXPECT_EQ(site_->GetBucklingData(nullptr), E_POINTER);
    EXPECT_EQ(site_->GetAdjoinModel(nullptr), E_POINTER);
}

TEST_F(HostClientSiteTest, ReservedSlotsAreNotImplementedAndLogged)
{
    site_->Log().StartLogging();
    struct Case {
        int slot;
        // Holds the call as a function, so that one loop can go through methods with different
        // names.
        std::function<HRESULT()> call;
    };
    const Case cases[] = {
        {ClientSite::SlotReserved9, [&] { return site_->Reserved9(); }},
        {ClientSite::SlotReserved10, [&] { return site_->Reserved10(); }},
        {ClientSite::SlotReserved11, [&] { return site_->Reserved11(); }},
        {ClientSite::SlotReserved15, [&] { return site_->Reserved15(); }},
        {ClientSite::SlotReserved17, [&] { return site_->Reserved17(); }},
        {ClientSite::SlotReserved18, [&] { return site_->Reserved18(); }},
    };
    for (const Case& c : cases) {
        // Without this the log would grow from case to case, and the comparison with a single
        // entry would fail from the second one on.
        site_->Log().Clear();
        EXPECT_EQ(c.call(), E_NOTIMPL) << c.slot;
        EXPECT_EQ(site_->Log().Calls(), (std::vector<host::Call>{{c.slot, ""}})) << c.slot;
    }
}

TEST_F(HostClientSiteTest, LogsEveryCallInOrder)
{
    site_->Log().StartLogging();
    Language();
    LanguageDirectory();
    // This call answers E_FAIL but must still appear in its place between the two directories.
    HostBucklingData* data = nullptr;
    site_->GetBucklingData(&data);
    HelpDirectory();
    // The argument texts are empty because these calls take nothing but out-pointers, which are
    // not logged.
    const std::vector<host::Call> expected = {
        {ClientSite::SlotGetLanguage, ""},
        {ClientSite::SlotGetLanguageDirectory, ""},
        {ClientSite::SlotGetBucklingData, ""},
        {ClientSite::SlotGetHelpDirectory, ""},
    };
    EXPECT_EQ(site_->Log().Calls(), expected);
}

TEST_F(HostClientSiteTest, TakenResultsAreHeldWithAReferenceAndLogged)
{
    site_->Log().StartLogging();
    // Starts with one reference, held by this variable; the counts below build on that.
    auto other = host::CreateHostObject<ClientSite>();  // any IDispatch object will do
    ASSERT_TRUE(other);
    IDispatch* results = other.Get();
    EXPECT_EQ(site_->TakeResults(1, results), S_OK);
    EXPECT_EQ(site_->TakenResults(), results);
    results->AddRef();
    // Release returns the count that remains, so the AddRef and Release pair reads it without
    // changing it: the variable's 1 and the site's 1 make 2, up to 3 and back to 2.
    EXPECT_EQ(results->Release(), 2u) << "the site keeps one reference";
    // A null result is accepted and replaces the one held, which drops the site's reference and
    // brings the count back to 1.
    EXPECT_EQ(site_->TakeResults(1, nullptr), S_OK);
    EXPECT_EQ(site_->TakenResults(), nullptr);
    results->AddRef();
    EXPECT_EQ(results->Release(), 1u) << "and lets it go when another comes";
    // Just the number is logged; the results pointer is left out, so both calls read "1" although
    // the second passed null.
    EXPECT_EQ(site_->Log().ArgsOf(ClientSite::SlotTakeResults), (std::vector<std::string>{"1", "1"}));
}

TEST_F(HostClientSiteTest, InjectedFailureOfTheLanguage)
{
    site_->Log().FailCall(ClientSite::SlotGetLanguage, 1, E_UNEXPECTED);
    LONG language = -1;
    EXPECT_EQ(site_->GetLanguage(&language), E_UNEXPECTED);
    // The injected failure leaves the number as the caller had it.
    EXPECT_EQ(language, -1);
    // The fault was for call 1, so this second call gets the default language again.
    EXPECT_EQ(Language(), 1);
}

}  // namespace
