#include "host/codecheck/read/length_bounds.h"

#include <cmath>

#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace codecheck {
namespace {

// No member a code checks is shorter (m): a shorter piece is a part of a joint. A member up to
// 100 m long slipped by a thousand falls below it.
constexpr double kShortestLength = 0.1;
constexpr const char* kTrust = "; --trust-units checks it as written";

bool TooShort(double length) { return length > 0.0 && length < kShortestLength; }

using host::NumberText;

// "definition.bucklingLengthY = -0.001 (0.001 times definition.memberLength = 4 m: 0.004 m)".
struct SystemLength {
    double length;
    std::string shown;
};

SystemLength SystemLengthOf(const host::DefinitionValues& definition, const char* field, double value)
{
    const std::string named = std::string("definition.") + field + " = " + NumberText(value);
    if (value >= 0.0) return {value, named + " m"};
    const double length = -value * definition.memberLength;
    return {length, named + " (" + NumberText(-value) + " times definition.memberLength = " +
                        NumberText(definition.memberLength) + " m: " + NumberText(length) + " m)"};
}

// The subject's name as a member file writes it, and the system length its segments share.
std::string SubjectName(LONG subject)
{
    for (const auto& [name, code] : host::SubjectNames())
        if (code == subject) return std::string(name);
    return std::to_string(subject);
}

void AddSegmentRefusals(const host::MemberModel& model, const SystemLength& y, const SystemLength& z,
                        std::vector<std::string>& refusals)
{
    constexpr LONG kBucklingY = 1;
    constexpr LONG kBucklingZ = 2;
    const SystemLength member{model.definition.memberLength,
                              "definition.memberLength = " + NumberText(model.definition.memberLength) + " m"};
    for (const auto& [subject, segments] : model.subjects) {
        const SystemLength& system = subject == kBucklingY ? y : subject == kBucklingZ ? z : member;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const host::SegmentValues& segment = segments[i];
            const double length = segment.factor * (segment.to - segment.from) * system.length;
            if (!TooShort(length)) continue;
            refusals.push_back("subjects." + SubjectName(subject) + "[" + std::to_string(i) + "].factor = " +
                               NumberText(segment.factor) + " gives a length of " + NumberText(length) +
                               " m over " + NumberText(segment.to - segment.from) + " of " + system.shown +
                               ", shorter than any member buckles over (0.1 m at least)" + kTrust);
        }
    }
}

}  // namespace

std::vector<std::string> LengthRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals;
    if (model.calcMember) return refusals;
    const host::DefinitionValues& definition = model.definition;
    if (TooShort(definition.memberLength))
        refusals.push_back("definition.memberLength = " + NumberText(definition.memberLength) +
                           " m is shorter than any member (0.1 m at least): a member so short has no buckling and "
                           "no lateral buckling" + kTrust);
    const SystemLength y = SystemLengthOf(definition, "bucklingLengthY", definition.bucklingLengthY);
    const SystemLength z = SystemLengthOf(definition, "bucklingLengthZ", definition.bucklingLengthZ);
    for (const SystemLength* system : {&y, &z})
        if (TooShort(system->length))
            refusals.push_back(system->shown + " is shorter than any member buckles over (0.1 m at least)" + kTrust);
    AddSegmentRefusals(model, y, z, refusals);
    return refusals;
}

}  // namespace codecheck
