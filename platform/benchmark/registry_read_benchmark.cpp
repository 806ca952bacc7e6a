// Reading a registry of many keys, the shape of a real machine's class-key branch: each class a
// key with its description and an "InprocServer32" subkey with the server and threading model,
// the classes in no sorted order. Time per key stays flat from 20,000 to 200,000 keys when
// reading is linear. Any call that fails makes the run fail.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "platform/registry/registry.h"
#include "platform/registry/registry_text.h"

namespace {

bool g_failed = false;

void Fail(benchmark::State& state, const std::string& what)
{
    g_failed = true;
    state.SkipWithError(what.c_str());
}

std::string ClassId(long index)
{
    char text[48];
    auto const number = static_cast<unsigned long long>(index);
    std::snprintf(text, sizeof text, "{%08llX-0000-4000-8000-%012llX}", (number * 2654435761ull) & 0xFFFFFFFFull,
                  number & 0xFFFFFFFFFFFFull);
    return text;
}

// Two keys a class.
std::string RegistryText(long keys)
{
    std::string text;
    for (long index = 0; index < keys / 2; ++index) {
        std::string const key = "[HKEY_CLASSES_ROOT\\CLSID\\" + ClassId(index);
        text += key + "]\n@=sz:\"Class " + std::to_string(index) + "\"\n\n";
        text += key + "\\InprocServer32]\n@=sz:\"/opt/modules/module" + std::to_string(index % 97) +
                ".dll\"\n\"ThreadingModel\"=sz:\"both\"\n\n";
    }
    return text;
}

void CountKeys(benchmark::State& state, long keys)
{
    state.SetItemsProcessed(state.iterations() * keys);
    state.counters["ns_per_key"] =
        benchmark::Counter(static_cast<double>(keys) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

// The text parsed into a tree: the reader alone.
void BM_ParseRegistryText(benchmark::State& state)
{
    long const keys = state.range(0);
    std::string const text = RegistryText(keys);
    for (auto _ : state) {
        auto tree = platform::registry::ReadRegistryText(text);
        if (!std::holds_alternative<platform::registry::Tree>(tree)) return Fail(state, "the text did not parse");
        benchmark::DoNotOptimize(tree);
    }
    CountKeys(state, keys);
}

// A registry file a process has not read yet: open, read and parse it, and find the server of
// the last class. Two files alternate so that neither is the parse the process keeps.
void BM_FirstQueryOfARegistryFile(benchmark::State& state)
{
    long const keys = state.range(0);
    auto const folder = std::filesystem::temp_directory_path() / ("registry_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string const text = RegistryText(keys);
    std::string const files[] = {(folder / "a.txt").string(), (folder / "b.txt").string()};
    for (auto const& file : files) std::ofstream(file, std::ios::binary) << text;
    std::string const server = "CLSID\\" + ClassId(keys / 2 - 1) + "\\InprocServer32";
    int turn = 0;
    for (auto _ : state) {
        platform::registry::SetFilePath(files[turn++ % 2]);
        HKEY key = nullptr;
        char path[256];
        DWORD size = sizeof path;
        if (RegOpenKeyEx(HKEY_CLASSES_ROOT, server.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS ||
            RegQueryValueEx(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size) != ERROR_SUCCESS) {
            Fail(state, "the server of the last class was not found: " + platform::registry::LastError());
            break;
        }
        RegCloseKey(key);
    }
    platform::registry::SetFilePath("");
    std::filesystem::remove_all(folder);
    CountKeys(state, keys);
}

void KeyCounts(benchmark::internal::Benchmark* benchmark)
{
    for (long keys : {20000L, 50000L, 100000L, 200000L}) benchmark->Arg(keys);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ParseRegistryText)->Apply(KeyCounts);
BENCHMARK(BM_FirstQueryOfARegistryFile)->Apply(KeyCounts);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
