// What a member's check comes to, gathered point by point as the module answers: the governing
// point with its ratio and the check the module names there, the points the module could not
// check and why, and the verdict. It adds no check: every number and text is the module's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecheck/drive/detailed_checks_result.h"
#include "host/memberrun/check_run.h"

namespace codecheck {

// The word of a status, by the member's own words first: "passed", "limit slenderness reached".
std::string WordOfStatus(LONG status, const CheckedMember& member);

// The outcome of a status alone (the strength checks), by the member's own words first; a status
// the module gives no word for is not checked.
Outcome StrengthOutcome(LONG status, const CheckedMember& member);

// A point's outcome: failed when its status or its checked deflections failed, not checked
// when its status or its asked deflections could not be checked, else passed.
Outcome OutcomeOf(const PointResult& point, const CheckedMember& member);

// "passed", "failed", "not checked".
const char* OutcomeWord(Outcome outcome);

// The word a point is headed with: its status's own word (the point's statusWord first) where its
// outcome is its status's, else the word of its outcome (failed deflections beside a status that
// passed).
std::string PointWord(const PointResult& point, const CheckedMember& member);

// The ratio a point is headed with, the same in the printout, the report and the JSON: its
// strength checks' ratio; none where the module did not check them (the number of a check that
// stopped is no result).
std::optional<double> ShownRatio(const PointResult& point, const CheckedMember& member);

// What governs a member: the point and what gave its ratio there, the strength check the module
// names, or the deflections or a detailed check run on its results.
struct GoverningPoint {
    std::size_t index = 0;
    double position = 0.0;
    double ratio = 0.0;
    std::string status;                // the word of the point's status, or of its outcome
    std::optional<NamedCheck> check;   // none when the module names none
};

class MemberSummary {
public:
    explicit MemberSummary(CheckedMember member) : member_(std::move(member)) {}

    void Add(const PointResult& point);
    // The module's messages after the points: where no point says why it was not checked, the
    // messages of checks that stopped are the reasons, else those that are not notes, else every
    // message.
    void AddMessages(const std::vector<CheckMessage>& messages);
    // The detailed checks the member file asked for, after the points. The one of the largest
    // ratio governs where that ratio is larger than every point's, as the deflections do.
    void SetDetailed(DetailedChecksResult detailed);

    const CheckedMember& Member() const { return member_; }
    std::size_t Points() const { return points_; }
    // What governs the member: of a failed member the largest ratio among the checks that
    // failed (strength, deflections, detailed), else Largest(); none when nothing governs.
    std::optional<GoverningPoint> Governing() const;
    // The largest ratio among the points whose strength was checked (their deflections
    // included) and the detailed checks: the point the detailed checks run on.
    const std::optional<GoverningPoint>& Largest() const { return largest_; }
    const std::vector<std::size_t>& NotChecked() const { return notChecked_; }  // 0-based
    // The points that failed on their deflections while their strength checks were not made.
    const std::vector<std::size_t>& StrengthNotChecked() const { return strengthNotChecked_; }  // 0-based
    // The points checked otherwise whose asked deflection checks were not all made.
    const std::vector<std::size_t>& DeflectionsNotChecked() const { return deflectionsNotChecked_; }  // 0-based
    // Why the points and the detailed checks not checked were not.
    const std::vector<std::string>& Reasons() const { return reasons_; }
    // The titles of the detailed checks not made, those that never ran included.
    const std::vector<std::string>& NotCheckedDetailed() const { return notCheckedDetailed_; }
    const std::optional<DetailedChecksResult>& Detailed() const { return detailed_; }
    // Failed when a point or a detailed check failed; not checked when none failed and one (or
    // the member, having no point) was not checked; else passed.
    Outcome Verdict() const;
    bool Passed() const { return Verdict() == Outcome::Passed; }

private:
    void AddReason(const std::string& reason);
    void NameWhatWasNotMade(const PointResult& point, Outcome outcome, Outcome strength);
    std::optional<GoverningPoint> LargerOf(const PointResult& point, bool strength, bool deflections) const;
    void GovernByDetailed(const DetailedChecksResult& detailed);
    void AddDetailedReasons(const DetailedChecksResult& detailed);

    CheckedMember member_;
    std::size_t points_ = 0;
    bool failed_ = false;
    std::optional<GoverningPoint> largest_;
    std::optional<GoverningPoint> largestFailing_;
    std::vector<std::size_t> notChecked_;
    std::vector<std::size_t> strengthNotChecked_;
    std::vector<std::size_t> deflectionsNotChecked_;
    std::vector<std::string> reasons_;
    std::vector<std::string> notCheckedDetailed_;
    std::optional<DetailedChecksResult> detailed_;
};

}  // namespace codecheck
