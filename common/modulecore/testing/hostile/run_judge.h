// The verdict of the hostile-input run on one check of a mutated member (its points and its
// detailed checks), against the check of the member as written: an error naming the field, a point that is not checkable with its
// reason, or a failed check; never a pass whose ratio the nonsense value moved, never a value
// that is not finite, never a quotient with a zero divisor in the printout, and never a result
// shown for a point not checkable (a member verdict that does not say so, a number beside it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostile {

// codecheck's exit codes: every point passed; a point failed or was not checkable; an error.
constexpr int kExitPassed = 0;
constexpr int kExitNotPassed = 1;
constexpr int kExitError = 2;

// One run of codecheck check --format json --items --report.
struct CheckRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// How a pass of a changed member is judged against the member as written.
enum class PassRule {
    SameRatio,  // a value no member may take: a pass is sound only at the ratios as written
    NotLower,   // a value a member could take: a pass must not lower a ratio as written
    Any,        // a value the module's table allows to lower a ratio, with its reason
    Refused,    // a value in another unit than the file takes, or one no member can have: codecheck must refuse it
    NeverPasses,  // a value of a failing member slipped by 1000 or 0.001: the member must not pass
};

// The parts of a point the verdict rests on; a ratio that is not finite, or that a point not
// checked does not show, is printed as null.
struct PointVerdict {
    long status = 0;
    std::optional<double> ratio;
    bool deflectionsChecked = false;
    bool deflectionsPassed = true;
    std::optional<double> deflectionRatio;
    bool namesNotCheckable = false;         // a line that says "not checkable" and why
    bool deflectionsWithoutReason = false;  // deflections "not checkable" that do not say why
    // What the point shows as its result beside its status: the member's verdict of the report
    // (key "MemPassOrFail", where the module answers it), and the result items that say "not
    // checkable" yet show a number in their value column.
    std::optional<std::string> memberVerdict;
    std::vector<std::string> numbersBesideNotCheckable;

    bool Passed() const;
};

// Whether ratio is unmutated's to within rounding (1e-9, relative): a ratio a change did not move;
// two ratios not shown (null) are the same.
bool SameRatio(const std::optional<double>& ratio, const std::optional<double>& unmutated);

// What is wrong with a run of the member as written: it must be checked, and its printout clean.
std::vector<std::string> UnmutatedFaults(const CheckRun& run);

// The verdicts on the runs of one member's changes, against its run as written (read once).
class MutationJudge {
public:
    // unmutated must be a run without UnmutatedFaults.
    explicit MutationJudge(const CheckRun& unmutated);

    // What is wrong with the run of the member whose fields (as codecheck's errors name them) were
    // changed; empty when nothing is. An error must name one of them.
    std::vector<std::string> Faults(const CheckRun& run, const std::vector<std::string>& fields, PassRule rule) const;
    std::vector<std::string> Faults(const CheckRun& run, const std::string& field, PassRule rule) const
    {
        return Faults(run, std::vector<std::string>{field}, rule);
    }

    // A point, or a detailed check of the member, with the name the faults give it.
    struct NamedVerdict {
        std::string name;
        PointVerdict verdict;
    };

private:
    std::vector<NamedVerdict> unmutated_;
    std::optional<double> ratio_;  // the member's, as written
};

// MutationJudge(unmutated).Faults(run, field, rule).
std::vector<std::string> MutationFaults(const CheckRun& run, const CheckRun& unmutated, const std::string& field,
                                        PassRule rule = PassRule::SameRatio);

}  // namespace hostile
