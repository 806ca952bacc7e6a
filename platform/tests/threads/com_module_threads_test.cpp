// A module's lock count and class factories when many threads create and release its objects at
// once, objects passing from the thread that made them to another: the count stays exact, and it
// never reads as 0 while an object lives.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/com/module.h"
#include "platform/testing/on_threads.h"

namespace {

class Counted : public platform::ComClass<IUnknown> {};

HRESULT CreateCounted(platform::ModuleLock* module, IUnknown* outer, REFIID iid, void** object)
{
    return platform::ComObject<Counted>::CreateInstance(module, outer, iid, object);
}

constexpr CLSID kCounted = platform::MakeGuid("{A0B1C2D3-0003-4000-8000-000000000001}");
const platform::ObjectMapEntry kMap[] = {{&kCounted, &CreateCounted, nullptr}};

// Every thread asks for the factory (the first ones at once, while it is made) and creates
// objects that whichever thread comes next releases; the module cannot unload while the main
// thread's object lives, and can once every object is gone.
TEST(ComModuleThreads, ObjectsOfManyThreadsKeepTheModuleExactlyWhileTheyLive)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 500;
    platform::ComModule module;
    module.Init(kMap, nullptr);
    std::atomic<int> faults{0};
    std::vector<IClassFactory*> factories(kThreads, nullptr);
    std::atomic<IUnknown*> passed{nullptr};
    test_threads::RunOnThreads(kThreads, [&](int t) {
        IClassFactory*& factory = factories[static_cast<std::size_t>(t)];
        if (FAILED(module.GetClassObject(kCounted, IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
            ++faults;
            return;
        }
        for (int round = 0; round < kRounds; ++round) {
            IUnknown* made = nullptr;
            if (FAILED(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&made)))) ++faults;
            if (IUnknown* before = passed.exchange(made)) before->Release();
        }
    });
    EXPECT_EQ(faults.load(), 0);
    for (IClassFactory* factory : factories) {
        EXPECT_EQ(factory, factories.front()) << "one factory for the class";
        if (factory) factory->Release();
    }
    EXPECT_EQ(module.GetLockCount(), 1) << "the last object passed on";
    passed.exchange(nullptr)->Release();
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    module.Term();
}

// A reader asking whether the module can unload while other threads create and release objects
// never hears yes while an object made before lives throughout.
TEST(ComModuleThreads, NoUnloadIsAllowedWhileAnObjectLivesAcrossTheQuestion)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 1000;
    platform::ComModule module;
    module.Init(kMap, nullptr);
    IUnknown* held = nullptr;
    ASSERT_EQ(CreateCounted(&module, nullptr, IID_IUnknown, reinterpret_cast<void**>(&held)), S_OK);
    std::atomic<int> allowed{0};
    std::atomic<IUnknown*> passed{nullptr};
    test_threads::RunOnThreads(kThreads + 1, [&](int t) {
        for (int round = 0; round < kRounds; ++round) {
            if (t == 0) {
                if (module.CanUnloadNow() == S_OK) ++allowed;
                continue;
            }
            IUnknown* made = nullptr;
            if (SUCCEEDED(CreateCounted(&module, nullptr, IID_IUnknown, reinterpret_cast<void**>(&made))))
                if (IUnknown* before = passed.exchange(made)) before->Release();
        }
    });
    EXPECT_EQ(allowed.load(), 0);
    passed.exchange(nullptr)->Release();
    held->Release();
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    module.Term();
}

}  // namespace
