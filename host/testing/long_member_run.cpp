/*
 * LongMemberText builds a member by repeating the points of a base file. RunChild starts a program
 * with a patched environment, waits for it and reports its exit code, processor time and peak
 * memory, with Environment and Pointers preparing the arrays that posix_spawn takes.
 */
#include "host/testing/long_member_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

extern char** environ;

namespace codecheck_test {
namespace {

// Without an '=' find gives npos, and the whole entry is the name.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> Environment(const std::vector<std::string>& replaced)
{
    std::vector<std::string> env = replaced;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool given = false;
        // Whole names are compared: a given "A=1" drops an inherited "A=2" but keeps "AB=3".
        for (const std::string& own : replaced) given = given || NameOf(own) == NameOf(entry);
        if (!given) env.push_back(entry);
    }
    return env;
}

// The pointers lead into texts, which must outlive them unchanged; the closing null marks the end
// of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string LongMemberText(const std::filesystem::path& baseFile, int count)
{
    std::ifstream in(baseFile);
    nlohmann::ordered_json member =
        nlohmann::ordered_json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    const nlohmann::ordered_json base = member["points"];
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::ordered_json point = base[static_cast<std::size_t>(i) % base.size()];
        // With 3 base points and count 5, the forces come from points 0, 1, 2, 0, 1 at positions
        // 0, 0.25, 0.5, 0.75, 1. A single point sits at 0, which avoids dividing by zero.
        point["position"] = count > 1 ? double(i) / (count - 1) : 0.0;
        points.push_back(std::move(point));
    }
    member["points"] = std::move(points);
    return member.dump();
}

ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::filesystem::path& errFile)
{
    std::vector<std::string> argv = args;
    std::vector<std::string> envp = Environment(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // Both pointer arrays are temporaries that last until this call returns.
    const int spawned = posix_spawn(&child, argv.at(0).c_str(), &actions, nullptr, Pointers(argv).data(),
                                    Pointers(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    int status = 0;
    rusage used{};
    // wait4 reaps the child and gives the usage of that child alone, not a sum over earlier runs.
    if (spawned != 0 || wait4(child, &status, 0, &used) != child) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                     1e-6 * double(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
    run.peakKiB = used.ru_maxrss;
    return run;
}

}  // namespace codecheck_test
