#include "common/modulecore/testing/hostile/check_runner.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/objects/calc_member.h"
#include "host/testing/codecheck_in_process.h"
#include "platform/dynlib/dynlib.h"

namespace hostile {

CheckRunner::CheckRunner(const std::filesystem::path& module, std::string languageDirectory)
    : module_(module),
      languageDirectory_(std::move(languageDirectory)),
      dir_(std::filesystem::temp_directory_path() /
           ("hostile_input_" + module.stem().string() + "_" + std::to_string(::getpid()))),
      held_(module.string())
{
    if (!held_.Get()) throw std::runtime_error("cannot load " + module.string() + ": " + platform::LastLoadError());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

CheckRunner::~CheckRunner()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

CheckRun CheckRunner::Run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode =
        codecheck_test::RunCodecheckInProcess(args, languageDirectory_, (dir_ / "registry.txt").string(), out, err);
    return {exitCode, out.str(), err.str()};
}

void CheckRunner::RegisterFor(const nlohmann::ordered_json& member)
{
    const std::string code = member.contains("code") && member.at("code").is_string() ? member.at("code").get<std::string>() : "";
    if (registered_ || host::FindCalcModuleCode(code)) return;
    const CheckRun registration = Run({"register", module_.string()});
    if (registration.exitCode != 0) throw std::runtime_error("cannot register " + module_.string() + ": " + registration.err);
    registered_ = true;
}

CheckRun CheckRunner::Check(const nlohmann::ordered_json& member, Printout printout)
{
    RegisterFor(member);
    const std::filesystem::path file = dir_ / "member.json";
    std::ofstream(file, std::ios::trunc) << member.dump(2);
    if (printout == Printout::Verdict) return Run({"check", "--format", "json", file.string()});
    return Run({"check", "--format", "json", "--items", "--report", file.string()});
}

}  // namespace hostile
