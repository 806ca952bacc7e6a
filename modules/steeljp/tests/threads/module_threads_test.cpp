// Separate members checked, and their full results read, on eight threads at once, as a host
// checking a whole building model does: one module, and on each thread a code object, members
// and results objects of its own. Every results object switches the language (slot 7), and one
// thread hands its code object a new host client before each point while the others read the
// one held. Every thread's texts equal those of a run on one thread. Built under
// ThreadSanitizer by the tsan preset, which then reports any data race.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/threads/member_texts.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

namespace {

namespace fs = std::filesystem;
using platform::ComPtr;
using steeljp_threads::CheckMember;
using steeljp_threads::MemberTexts;

constexpr int kThreads = 8;
constexpr int kRounds = 2;
constexpr LONG kLanguage = 1;

// The example members that need no host tool (adjoining members, buckling data).
const char* const kMembers[] = {
    "beam_column_h300.json",         "aij_beam_column_h400.json",          "aij_beam_lateral_buckling_h400.json",
    "tension_angle_l75.json",        "aij_angle_l100_width_thickness.json", "aij_tension_net_area_h400.json",
    "beam_moment_gradient_h400.json",
};
constexpr int kMemberCount = static_cast<int>(std::size(kMembers));

ComPtr<host::ClientSite> MakeSite()
{
    ComPtr<host::ClientSite> site = host::MakeHostObject<host::ClientSite>();
    site->SetLanguage(kLanguage);
    site->SetLanguageDirectory(CODECHECK_BIN_DIR);
    return site;
}

ComPtr<IQDsnClient> CreateCodeObject()
{
    ComPtr<IQDsnClient> code;
    if (FAILED(CoCreateInstance(steeljp::CLSID_NormCode, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid,
                                code.OutVoid())))
        code.Reset();
    return code;
}

class ModuleThreadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host client is shared by every thread; the host's call logs are for one thread.
        host::CallLog::SetLoggingByDefault(false);
        registryDir_ = fs::temp_directory_path() / ("module_threads_" + std::to_string(::getpid()));
        fs::create_directories(registryDir_);
        platform::registry::SetFilePath((registryDir_ / "registry.txt").string());
        ASSERT_EQ(classes_.Status(), S_OK);
        module_ = LoadLibrary(CODECHECK_BIN_DIR "steeljp.dll");
        ASSERT_NE(module_, nullptr) << platform::LastLoadError();
        ASSERT_EQ(platform::GetProc<DllRegisterServerFn>(module_, "DllRegisterServer")(), S_OK);
        report_ = steeljp_threads::ReadReportFields(CODECHECK_BIN_DIR "steeljp.rtf");
        ASSERT_FALSE(report_.empty());
        for (const char* member : kMembers)
            models_.push_back(std::make_shared<const host::MemberModel>(host::LoadMemberFile(fs::path(EXAMPLES_DIR) / member)));
    }

    void TearDown() override
    {
        platform::registry::SetFilePath("");
        fs::remove_all(registryDir_);
        host::CallLog::SetLoggingByDefault(true);
    }

    // Each member once, on this thread.
    std::vector<MemberTexts> OneThreadRun(IQDsnClient& code) const
    {
        std::vector<MemberTexts> runs;
        for (const auto& model : models_) runs.push_back(CheckMember(code, model, report_));
        return runs;
    }

    fs::path registryDir_;
    host::HostClasses classes_;
    HMODULE module_ = nullptr;
    std::vector<steeljp_threads::ReportField> report_;
    std::vector<std::shared_ptr<const host::MemberModel>> models_;
};

TEST_F(ModuleThreadsTest, EightThreadsGiveTheTextsOfOne)
{
    const ComPtr<host::ClientSite> site = MakeSite();
    const ComPtr<host::ClientSite> otherSite = MakeSite();
    const ComPtr<IQDsnClient> first = CreateCodeObject();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->SetHost(site.Get()), S_OK);
    const std::vector<MemberTexts> expected = OneThreadRun(*first.Get());
    for (int m = 0; m < kMemberCount; ++m) {
        ASSERT_EQ(expected[m].failure, "") << kMembers[m];
        ASSERT_FALSE(expected[m].texts.empty()) << kMembers[m];
    }

    // Thread t checks member t % 7 kRounds times: separate objects for the same file too.
    std::vector<std::vector<MemberTexts>> runs(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const ComPtr<IQDsnClient> code = CreateCodeObject();
            std::size_t handed = 0;
            // Thread 0 keeps replacing the module's host client; both sites answer alike.
            const steeljp_threads::BeforePoint swapHost = [&](IQDsnClient& object) {
                object.SetHost((++handed % 2 ? otherSite : site).Get());
            };
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                if (!code) break;
                runs[t].push_back(CheckMember(*code.Get(), models_[t % kMemberCount], report_,
                                              t == 0 ? swapHost : steeljp_threads::BeforePoint{}));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int t = 0; t < kThreads; ++t) {
        const MemberTexts& want = expected[t % kMemberCount];
        ASSERT_EQ(runs[t].size(), static_cast<std::size_t>(kRounds)) << "thread " << t << " had no code object";
        for (const MemberTexts& run : runs[t]) {
            EXPECT_EQ(run.failure, "") << "thread " << t;
            EXPECT_EQ(run.texts, want.texts) << "thread " << t << ", " << kMembers[t % kMemberCount];
        }
    }
}

}  // namespace
