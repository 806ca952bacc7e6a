#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dynlib/module_table.h"

namespace {

using platform::dynlib::ModuleTable;

// A free that saw the loader unmap its library forgets the entry later, under the lock, unless
// someone found or changed it since. Between the two, other threads may load and free the
// library, the entry may be forgotten and one made anew for the same path: the late free must
// leave that one, which the library mapped meanwhile registered its resources with. Replayed
// here on the table as the threads' calls came, one after the other.
TEST(ModuleTable, ALateForgetLeavesTheEntryMadeAnewForThePath)
{
    ModuleTable& table = ModuleTable::Instance();
    const std::string path = "/nonexistent/late_forget.dll";
    const auto script = std::make_shared<const platform::resources::ResourceScript>();
    // A load that maps the library: its constructor finds its entry and registers its
    // resources, then LoadLibrary counts the load.
    const auto mapAndLoad = [&] {
        EXPECT_TRUE(platform::dynlib::SetResources(table.FindOrAdd(path, false), script));
        platform::dynlib::SharedObject opened;
        return table.AddCodeLoad(path, opened);
    };

    const ModuleTable::Released late = table.Release(mapAndLoad());  // stalls before it forgets
    const ModuleTable::Released other = table.Release(mapAndLoad());
    table.DropIfUnloaded(other.path, other.generation);
    // Mapped again; its last load is freed but not yet closed when the late free comes back.
    const ModuleTable::Released closing = table.Release(mapAndLoad());
    table.DropIfUnloaded(late.path, late.generation);
    // A load now takes the mapping still open: its resources are the ones registered.
    platform::dynlib::SharedObject opened;
    HMODULE module = table.AddCodeLoad(path, opened);
    EXPECT_EQ(platform::dynlib::ResourcesOf(module).get(), script.get());

    const ModuleTable::Released last = table.Release(module);
    table.DropIfUnloaded(last.path, last.generation);
    EXPECT_EQ(table.FindByName(path), nullptr);
}

}  // namespace
