// The verdict of the hostile-input run on one check of a mutated member, against the check of
// the member as written: an error naming the field, a point that is not checkable with its
// reason, or a failed check; never a pass whose ratio the nonsense value moved, never a value
// that is not finite and never a quotient with a zero divisor in the printout.
#pragma once

#include <string>
#include <vector>

namespace hostile {

// One run of codecheck check --format json --items --report.
struct CheckRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// What is wrong with a run of the member as written: it must be checked, and its printout clean.
std::vector<std::string> UnmutatedFaults(const CheckRun& run);

// What is wrong with the run of the member whose field (as codecheck's errors name it) was
// changed, against the run of the member as written; empty when nothing is.
std::vector<std::string> MutationFaults(const CheckRun& run, const CheckRun& unmutated, const std::string& field);

}  // namespace hostile
