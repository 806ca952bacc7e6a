// codecheck check run in this process on member files of a work folder of its own, with the
// module held loaded between runs: hundreds of checks at the cost of one process.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/modulecore/testing/hostile/run_judge.h"
#include "host/codemodules/loaded_library.h"

namespace hostile {

class CheckRunner {
public:
    // module is the module's file; the language libraries and report templates are looked for
    // in languageDirectory (ending with '/'). Throws std::runtime_error for a module that does
    // not load.
    CheckRunner(const std::filesystem::path& module, std::string languageDirectory);
    ~CheckRunner();
    CheckRunner(const CheckRunner&) = delete;
    CheckRunner& operator=(const CheckRunner&) = delete;

    // What a check prints besides its verdict: the result items and the report, or nothing more
    // (a fifth of the time, for the thousands of checks of a sweep).
    enum class Printout { Full, Verdict };

    // codecheck check --format json --items --report on member (without --items --report for
    // Printout::Verdict). A member of a module that is a COM server registers the module first, once.
    CheckRun Check(const nlohmann::ordered_json& member, Printout printout = Printout::Full);

private:
    CheckRun Run(const std::vector<std::string>& args);
    void RegisterFor(const nlohmann::ordered_json& member);

    std::filesystem::path module_;
    std::string languageDirectory_;
    std::filesystem::path dir_;
    codecheck::LoadedLibrary held_;
    bool registered_ = false;
};

}  // namespace hostile
