// codecheck on long generated members, in a child process of its own: what the long-member test
// (deterministic counts) and the long-member benchmark (time per point) both run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace codecheck_test {

// The member of baseFile with count points spread evenly along it, the forces taken in turn
// from its own points, as JSON text.
std::string LongMemberText(const std::filesystem::path& baseFile, int count);

struct ChildRun {
    int exitCode = -1;        // -1 when the child did not start or did not exit normally
    double cpuSeconds = 0.0;  // user and system
    long peakKiB = 0;         // peak resident set
};

// Runs args (the program first) with its printout to nowhere and its errors to errFile; the
// environment is this process's with the entries of env ("NAME=value") in place of their names.
ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::filesystem::path& errFile);

}  // namespace codecheck_test
