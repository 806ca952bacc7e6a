/*
 * Checks how HostClasses makes the host's objects available to CoCreateInstance for as long as it
 * lives. Each test builds its own HostClasses, creates data streams and unit services by class id,
 * and asks the registration what it counted or kept. Objects are counted in either mode but held
 * only after KeepCreated, so that call has to come before the creations a test wants to inspect.
 * Two tests create from several threads at once, and the fixture points the registry at a fresh
 * directory so that no class can be found there.
 */
#include "host/objects/host_classes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/com/cocreate.h"
#include "platform/registry/registry.h"

using host::HostClasses;
using platform::ComPtr;

namespace {

// CoCreateInstance falls back to the registry: give it an empty one that knows no class.
class HostClassesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "host_classes_XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the string's own writable
        // buffer, and the directory name can only be copied afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The path applies to the whole process, so TearDown has to undo it before the directory
        // goes.
        platform::registry::SetFilePath(dir_ + "/registry.txt");
    }
    void TearDown() override
    {
        platform::registry::SetFilePath("");
        std::error_code ignored;
        // With an error code passed in, a failed cleanup is reported there instead of being thrown
        // out of TearDown.
        std::filesystem::remove_all(dir_, ignored);
    }

    // Hands the result back unchecked, because several tests expect the creation to fail.
    template <class I>
    static HRESULT Create(REFCLSID clsid, ComPtr<I>& object)
    {
        return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, I::iid, object.OutVoid());
    }

    std::string dir_;
};

TEST_F(HostClassesTest, ModuleCreatesAStreamAndTheTestReadsWhatItWrote)
{
    HostClasses classes;
    ASSERT_EQ(classes.Status(), S_OK);
    classes.KeepCreated();
    {
        ComPtr<HostDataStream> stream;
        ASSERT_EQ(Create(CLSID_HostDataStream, stream), S_OK);
        stream->Reset();
        stream->WriteLong(42);
    }  // released by its creator, kept by the registration
    ASSERT_EQ(classes.Streams().size(), 1u);
    const std::vector<host::Call> expected = {{host::DataStream::SlotReset, ""},
                                              {host::DataStream::SlotWriteLong, "42"}};
    // Nobody called StartLogging: an object made after KeepCreated logs from the start.
    EXPECT_EQ(classes.Streams()[0]->Log().Calls(), expected);
}

TEST_F(HostClassesTest, CreationsAreKeptInOrder)
{
    HostClasses classes;
    classes.KeepCreated();
    ComPtr<HostDataStream> first;
    ComPtr<HostDataStream> second;
    ComPtr<HostUnitService> units;
    ASSERT_EQ(Create(CLSID_HostDataStream, first), S_OK);
    // Created between the two streams, the unit service must go to a list of its own without
    // disturbing their order.
    ASSERT_EQ(Create(CLSID_HostUnitService, units), S_OK);
    ASSERT_EQ(Create(CLSID_HostDataStream, second), S_OK);
    ASSERT_EQ(units->Init(2), S_OK);

    ASSERT_EQ(classes.Streams().size(), 2u);
    // The kept pointer is of the implementing class and the created one of the interface.
    // Converting the first makes both the same type, so that equal addresses mean the same object.
    EXPECT_EQ(static_cast<HostDataStream*>(classes.Streams()[0].Get()), first.Get());
    EXPECT_EQ(static_cast<HostDataStream*>(classes.Streams()[1].Get()), second.Get());
    ASSERT_EQ(classes.UnitServices().size(), 1u);
    EXPECT_EQ(static_cast<HostUnitService*>(classes.UnitServices()[0].Get()), units.Get());
    // Init was called through the created pointer, and its effect shows on the kept one because
    // both are one object.
    EXPECT_EQ(classes.UnitServices()[0]->UnitSystem(), host::UNIT_SYSTEM_CM);
}

TEST_F(HostClassesTest, RefusedCreationsAreNotKept)
{
    HostClasses classes;
    classes.KeepCreated();
    // The stream does not offer IClassFactory, so the class is found but the request for this
    // interface fails.
    ComPtr<IClassFactory> wrongInterface;
    EXPECT_EQ(Create(CLSID_HostDataStream, wrongInterface), E_NOINTERFACE);

    // Aggregation needs a real outer object. Its own creation succeeds, which is why one unit
    // service is kept at the end.
    ComPtr<HostUnitService> outer;
    ASSERT_EQ(Create(CLSID_HostUnitService, outer), S_OK);
    ComPtr<IUnknown> aggregated;
    // IUnknown is requested because COM allows no other interface when aggregating; the refusal
    // can then only be about the aggregation itself.
    EXPECT_EQ(CoCreateInstance(CLSID_HostDataStream, outer.Get(), CLSCTX_INPROC_SERVER, IUnknown::iid,
                               aggregated.OutVoid()),
              CLASS_E_NOAGGREGATION);

    EXPECT_TRUE(classes.Streams().empty());
    EXPECT_EQ(classes.UnitServices().size(), 1u);
}

// A host that only serves holds nothing of what it made: the creator's reference is the only one,
// the made objects are counted, and none of them logs.
TEST_F(HostClassesTest, WithoutKeepingTheCreatorsReferenceIsTheOnlyOneAndCreationsAreCounted)
{
    HostClasses classes;
    ComPtr<HostDataStream> stream;
    ComPtr<HostUnitService> units;
    ComPtr<IClassFactory> wrongInterface;
    ASSERT_EQ(Create(CLSID_HostDataStream, stream), S_OK);
    ASSERT_EQ(Create(CLSID_HostUnitService, units), S_OK);
    EXPECT_EQ(Create(CLSID_HostDataStream, wrongInterface), E_NOINTERFACE);

    // AddRef returns the new count, so 2 proves that the registration holds no reference of its
    // own. The Release that follows restores the count.
    EXPECT_EQ(stream->AddRef(), 2u);  // ours and the one just taken
    EXPECT_EQ(stream->Release(), 1u);
    EXPECT_EQ(units->AddRef(), 2u);
    EXPECT_EQ(units->Release(), 1u);
    // Two streams were requested, but the one refused for its interface is not counted.
    EXPECT_EQ(classes.StreamsCreated(), 1u);
    EXPECT_EQ(classes.UnitServicesCreated(), 1u);
    EXPECT_TRUE(classes.Streams().empty());
    EXPECT_TRUE(classes.UnitServices().empty());
    EXPECT_FALSE(static_cast<host::DataStream*>(stream.Get())->Log().Logging());
}

// Several threads creating through one factory: each creation is counted, and kept when asked.
TEST_F(HostClassesTest, CreationsFromSeveralThreadsAreEachCountedAndKept)
{
    constexpr int kThreads = 8;
    constexpr int kCreationsEach = 100;
    HostClasses classes;
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(CLSID_HostDataStream, CLSCTX_INPROC_SERVER, nullptr, IClassFactory::iid,
                               factory.OutVoid()),
              S_OK);
    // The order matters, since keeping is never switched off again: the first round is only
    // counted, the second is counted and kept.
    for (const bool keep : {false, true}) {
        if (keep) classes.KeepCreated();
        // The threads all add to this one counter, so it has to be atomic.
        std::atomic<int> made{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < kCreationsEach; ++i) {
                    // Released at the end of each pass, so in the second round only the
                    // registration keeps the stream alive.
                    ComPtr<HostDataStream> stream;
                    if (SUCCEEDED(factory->CreateInstance(nullptr, HostDataStream::iid, stream.OutVoid()))) ++made;
                }
            });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(made.load(), kThreads * kCreationsEach) << keep;
    }
    // Two rounds of 8 * 100 make 1600 streams counted, of which the 800 of the second round are
    // kept.
    EXPECT_EQ(classes.StreamsCreated(), std::size_t{2 * kThreads * kCreationsEach});
    EXPECT_EQ(classes.Streams().size(), std::size_t{kThreads * kCreationsEach});
}

TEST_F(HostClassesTest, RegistrationEndsWithTheObject)
{
    // Declared outside the inner block so that it is still held after the registration has ended.
    ComPtr<HostDataStream> survivor;
    {
        HostClasses classes;
        ASSERT_EQ(Create(CLSID_HostDataStream, survivor), S_OK);
    }
    ComPtr<HostDataStream> stream;
    ComPtr<HostUnitService> units;
    // With the registration gone, the lookup falls through to the empty registry and finds
    // nothing.
    EXPECT_EQ(Create(CLSID_HostDataStream, stream), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Create(CLSID_HostUnitService, units), REGDB_E_CLASSNOTREG);

    // An object the module still holds outlives the registration.
    EXPECT_EQ(survivor->WriteLong(1), S_OK);
}

// Modules create the host's objects from any thread: every creation succeeds and each object
// made is kept once, whichever threads create at the same time.
TEST_F(HostClassesTest, ThreadsCreatingAtOnceEachGetTheirOwnObjectsAndAllAreKept)
{
    HostClasses classes;
    ASSERT_EQ(classes.Status(), S_OK);
    classes.KeepCreated();
    constexpr int kThreads = 8;
    constexpr int kEach = 100;
    // The outer vectors get their full size before any thread starts, and each thread touches only
    // its own element, so no lock is needed.
    std::vector<std::vector<ComPtr<HostDataStream>>> streams(kThreads);
    std::vector<std::vector<ComPtr<HostUnitService>>> units(kThreads);
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                ComPtr<HostDataStream> stream;
                ComPtr<HostUnitService> unitService;
                // If the stream fails, the unit service is not attempted, so a pass adds at most
                // one failure.
                if (FAILED(Create(CLSID_HostDataStream, stream)) || FAILED(Create(CLSID_HostUnitService, unitService)))
                    ++failures[t];
                streams[t].push_back(std::move(stream));
                units[t].push_back(std::move(unitService));
            }
        });
    }
    // The results may only be read once the threads have finished writing them.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;

    // All still held by their creators: 8 threads x 100 of each, no object twice.
    const auto kept = classes.Streams();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kThreads * kEach));
    // Addresses identify the objects here because all of them are still alive, so no address can
    // have been used twice.
    std::set<const void*> distinct;
    for (const auto& stream : kept) distinct.insert(stream.Get());
    EXPECT_EQ(distinct.size(), kept.size());
    for (const auto& held : streams) {
        for (const auto& stream : held) {
            // Converted to the implementing class first, since the set holds addresses of that
            // type and the interface part may lie elsewhere in the object.
            const host::DataStream* made = static_cast<host::DataStream*>(stream.Get());
            EXPECT_EQ(distinct.count(made), 1u);
        }
    }
    EXPECT_EQ(classes.UnitServices().size(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
