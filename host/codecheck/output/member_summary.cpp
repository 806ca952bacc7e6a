#include "host/codecheck/output/member_summary.h"

#include <algorithm>
#include <cmath>

namespace codecheck {
namespace {

// The statuses of a COM module; -2 and any other take the member's word of not checked.
constexpr StatusWord kComStatusWords[] = {
    {1, "passed", Outcome::Passed},
    {0, "failed", Outcome::Failed},
    {-3, "limit slenderness reached", Outcome::Failed},
};

const StatusWord* FindStatus(LONG status, std::span<const StatusWord> words)
{
    for (const StatusWord& word : words)
        if (word.status == status) return &word;
    return nullptr;
}

const StatusWord* StatusOf(LONG status, const CheckedMember& member)
{
    if (const StatusWord* own = FindStatus(status, member.statusWords)) return own;
    return FindStatus(status, kComStatusWords);
}

// A ratio that is not finite governs: it never passes and must show.
bool Larger(double ratio, double than) { return !std::isfinite(ratio) || ratio > than; }

std::string DeflectionCheckText(const DeflectionChecks& checks)
{
    return "deflections over load-case set " + std::to_string(checks.caseSet);
}

bool SaysNotCheckable(const std::string& line)
{
    return line.find("not checkable") != std::string::npos || line.find("Not checkable") != std::string::npos;
}

// Keeps the candidate where its ratio is the larger; a ratio that is not finite, once kept, stays.
void KeepLarger(std::optional<GoverningPoint>& kept, std::optional<GoverningPoint> candidate)
{
    if (!candidate) return;
    if (!kept || (std::isfinite(kept->ratio) && Larger(candidate->ratio, kept->ratio))) kept = std::move(candidate);
}

bool DeflectionsChecked(const PointResult& point)
{
    return point.deflections && point.deflections->state == DeflectionState::Checked;
}

// Why an asked deflection check of the point was not made; empty when each was.
std::string DeflectionsNotMade(const PointResult& point)
{
    if (!point.deflections) return {};
    const DeflectionChecks& checks = *point.deflections;
    if (checks.state == DeflectionState::NotCheckable) return "deflections not checkable (" + checks.reason + ")";
    if (checks.state == DeflectionState::Checked && !checks.notCheckable.empty())
        return "a deflection check not checkable (" + checks.notCheckable + ")";
    return {};
}

}  // namespace

Outcome StrengthOutcome(LONG status, const CheckedMember& member)
{
    const StatusWord* word = StatusOf(status, member);
    return word ? word->outcome : Outcome::NotChecked;
}

std::string WordOfStatus(LONG status, const CheckedMember& member)
{
    const StatusWord* word = StatusOf(status, member);
    return word ? word->word : member.notChecked;
}

Outcome OutcomeOf(const PointResult& point, const CheckedMember& member)
{
    const Outcome strength = StrengthOutcome(point.status, member);
    const std::optional<DeflectionChecks>& deflections = point.deflections;
    if (strength == Outcome::Failed) return Outcome::Failed;
    if (deflections && deflections->state == DeflectionState::Checked && !deflections->Passed()) return Outcome::Failed;
    if (strength == Outcome::NotChecked) return Outcome::NotChecked;
    if (deflections && deflections->state == DeflectionState::NotCheckable) return Outcome::NotChecked;
    return Outcome::Passed;
}

const char* OutcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed: return "passed";
    case Outcome::Failed: return "failed";
    default: return "not checked";
    }
}

std::string PointWord(const PointResult& point, const CheckedMember& member)
{
    const Outcome outcome = OutcomeOf(point, member);
    if (StrengthOutcome(point.status, member) != outcome) return OutcomeWord(outcome);
    return point.statusWord.empty() ? WordOfStatus(point.status, member) : point.statusWord;
}

std::optional<double> ShownRatio(const PointResult& point, const CheckedMember& member)
{
    if (StrengthOutcome(point.status, member) == Outcome::NotChecked) return std::nullopt;
    return point.ratio;
}

void MemberSummary::Add(const PointResult& point)
{
    ++points_;
    const Outcome outcome = OutcomeOf(point, member_);
    const Outcome strength = StrengthOutcome(point.status, member_);
    const bool deflectionsFailed = DeflectionsChecked(point) && !point.deflections->Passed();
    if (outcome == Outcome::Failed) {
        failed_ = true;
        KeepLarger(largestFailing_, LargerOf(point, strength == Outcome::Failed, deflectionsFailed));
    }
    if (strength != Outcome::NotChecked) KeepLarger(largest_, LargerOf(point, true, DeflectionsChecked(point)));
    NameWhatWasNotMade(point, outcome, strength);
}

// A point not checked is named; of one checked otherwise, the asked checks it did not make. The
// reasons: its lines that say why its strength checks were not made, and why its deflections were
// not.
void MemberSummary::NameWhatWasNotMade(const PointResult& point, Outcome outcome, Outcome strength)
{
    const std::string deflections = DeflectionsNotMade(point);
    if (outcome == Outcome::NotChecked) {
        notChecked_.push_back(point.index);
    } else {
        if (strength == Outcome::NotChecked) strengthNotChecked_.push_back(point.index);
        if (!deflections.empty()) deflectionsNotChecked_.push_back(point.index);
    }
    if (outcome == Outcome::NotChecked || strength == Outcome::NotChecked)
        for (const std::string& line : point.lines)
            if (SaysNotCheckable(line)) AddReason(line);
    if (!deflections.empty()) AddReason(deflections);
}

// Of the point's checks named (its strength, its checked deflections), the one of the larger ratio;
// none when neither is named.
std::optional<GoverningPoint> MemberSummary::LargerOf(const PointResult& point, bool strength, bool deflections) const
{
    std::optional<GoverningPoint> larger;
    if (strength)
        larger = GoverningPoint{point.index, point.position, point.ratio, PointWord(point, member_), point.governingCheck};
    const std::optional<DeflectionChecks>& checks = point.deflections;
    if (deflections && (!larger || Larger(checks->ratio, larger->ratio)))
        larger = GoverningPoint{point.index, point.position, checks->ratio, PointWord(point, member_),
                                NamedCheck{DeflectionCheckText(*checks), {}}};
    return larger;
}

std::optional<GoverningPoint> MemberSummary::Governing() const
{
    if (Verdict() == Outcome::Failed && largestFailing_) return largestFailing_;
    return largest_;
}

void MemberSummary::SetDetailed(DetailedChecksResult detailed)
{
    detailed_ = std::move(detailed);
    GovernByDetailed(*detailed_);
    AddDetailedReasons(*detailed_);
}

// A detailed check not made, beside the others whatever they came to: why the run did not start
// or stopped where it did, else each check's own reason.
void MemberSummary::AddDetailedReasons(const DetailedChecksResult& detailed)
{
    notCheckedDetailed_.clear();
    for (const DetailedCheck& check : detailed.checks)
        if (check.outcome == Outcome::NotChecked) notCheckedDetailed_.push_back(check.title);
    if (notCheckedDetailed_.empty()) return;
    if (!detailed.notRun.empty()) return AddReason("the detailed checks did not run: " + detailed.notRun);
    if (!detailed.stopped.empty()) return AddReason("the detailed checks stopped: " + detailed.stopped);
    for (const DetailedCheck& check : detailed.checks)
        if (check.outcome == Outcome::NotChecked) AddReason("detailed check " + check.title + ": " + check.reason);
}

// The detailed check of the largest ratio governs where it is larger than every point's; the
// largest that failed, where it is larger than every failed check.
void MemberSummary::GovernByDetailed(const DetailedChecksResult& detailed)
{
    const DetailedCheck* largest = nullptr;
    const DetailedCheck* failing = nullptr;
    for (const DetailedCheck& check : detailed.checks) {
        if (!check.ratio) continue;
        if (!largest || Larger(*check.ratio, *largest->ratio)) largest = &check;
        if (check.outcome == Outcome::Failed && (!failing || Larger(*check.ratio, *failing->ratio))) failing = &check;
    }
    const auto entry = [&detailed](const DetailedCheck& check) {
        return GoverningPoint{detailed.point, detailed.position, *check.ratio, OutcomeWord(check.outcome),
                              NamedCheck{"detailed checks: " + check.title, {}}};
    };
    if (failing) KeepLarger(largestFailing_, entry(*failing));
    if (largest && largest_) KeepLarger(largest_, entry(*largest));
}

void MemberSummary::AddMessages(const std::vector<CheckMessage>& messages)
{
    if ((notChecked_.empty() && strengthNotChecked_.empty()) || !reasons_.empty()) return;
    // The messages of a kind: 2 those of checks that stopped, 0 those the module gives no kind
    // (a note has any other); -1 every message.
    const auto addKind = [&](LONG kind) {
        for (const CheckMessage& message : messages)
            if (kind < 0 || message.kind == kind) AddReason(message.text);
        return !reasons_.empty();
    };
    constexpr LONG kStopped = 2, kNoKind = 0, kEvery = -1;
    if (!addKind(kStopped) && !addKind(kNoKind)) addKind(kEvery);
}

void MemberSummary::AddReason(const std::string& reason)
{
    if (std::find(reasons_.begin(), reasons_.end(), reason) == reasons_.end()) reasons_.push_back(reason);
}

Outcome MemberSummary::Verdict() const
{
    const Outcome detailed = detailed_ ? detailed_->Verdict() : Outcome::Passed;
    if (failed_ || detailed == Outcome::Failed) return Outcome::Failed;
    if (points_ == 0 || !notChecked_.empty() || detailed == Outcome::NotChecked) return Outcome::NotChecked;
    return Outcome::Passed;
}

}  // namespace codecheck
