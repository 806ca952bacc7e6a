// The member's values against each other beyond its lengths: a short member against its section's
// depth, the material's values that no grade has in that order, a timber member's partial factor,
// and forces that all read as kN written as N.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/member_values.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "host/objects/calc_member.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// A member shorter than 1 m is at least half as long as its section is deep or wide: a shorter
// piece is a part of a joint (a stiffener, a bracket). A 12 m beam 0.4 m deep written 0.12 m is far
// shorter; a deep girder on a short span of a metre or more is left to the codes.
constexpr double kShortestPerDepth = 0.5;
constexpr double kShortMember = 1.0;

// The larger of the view's depth and width that it gives; none: kNone.
std::size_t LargestExtent(const SectionView& view)
{
    std::size_t largest = kNone;
    for (std::size_t size : {kH, kB})
        if (Usable(view.values[size]) && (largest == kNone || view.values[size] > view.values[largest]))
            largest = size;
    return largest;
}

// The member's length against the first view of its section it is too short for (the views as
// the shapes themselves read them).
bool CheckLengthAgainstSection(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const bool steelnl = in.model.calcMember != nullptr;
    const char* field = steelnl ? "definition.lengthY" : "definition.memberLength";
    const double length =
        steelnl ? host::CalcMemberLength(in.model.calcMember->definition) : in.model.definition.memberLength;
    if (!(length > 0.0) || length >= kShortMember) return false;
    for (const SectionView& view : SectionViews(in.model)) {
        const std::size_t largest = LargestExtent(view);
        if (largest == kNone || length >= kShortestPerDepth * view.values[largest]) continue;
        // The depth one digit past the length's, so that its half reads beyond the length too.
        const int digits = DigitsApart(length, kShortestPerDepth * view.values[largest]);
        if (breaches)
            breaches->push_back({Format("%s = %s m is shorter than half of %s: a piece shorter than half its "
                                        "section's depth or width is a part of a joint, not a member",
                                        field, WithDigits(length, digits).c_str(),
                                        ValueText(view, largest, digits + 1).c_str()),
                                 UnitGuess(length, 1, kShortestPerDepth * view.values[largest], 400.0)});
        return true;
    }
    return false;
}

std::string PathOf(const host::MaterialValues& material, LONG code)
{
    const auto named = material.realNames.find(code);
    return "material.reals." + (named == material.realNames.end() ? std::to_string(code) : named->second);
}

}  // namespace

bool Breaks(const MaterialOrder& order, const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const host::MaterialValues& material = in.model.material;
    const auto higher = material.reals.find(order.higher);
    const auto lower = material.reals.find(order.lower);
    if (higher == material.reals.end() || lower == material.reals.end() || !(higher->second < lower->second))
        return false;
    const int digits = DigitsApart(higher->second, lower->second);
    if (breaches)
        breaches->push_back({Format("%s = %s N/m² is below %s = %s N/m²: %s", PathOf(material, order.higher).c_str(),
                                    WithDigits(higher->second, digits).c_str(), PathOf(material, order.lower).c_str(),
                                    WithDigits(lower->second, digits).c_str(), order.why),
                             "", false});
    return true;
}

namespace {

// γM of every timber strength outside fire design (whose design values take 1.0 of their own): no
// ultimate limit state divides by less than 1.15 (EN 1995-1-1 Table 2.3: 1.2 to 1.3, the national
// annexes 1.15 at least for glulam and LVL; PN-B-03150 1.3). 1.0 is that of fire and accidental
// design; below 1.15 another factor may be swapped in (γM 1.1 and k_ls 1.2 for γM 1.2 and k_ls 1.1),
// which is warned of.
constexpr double kLeastUltimatePartialFactor = 1.15;
constexpr LONG kFireDesignInteger = 3;

bool InFireDesign(const host::MemberModel& model)
{
    if (!model.calcParams) return false;
    const auto fire = model.calcParams->integers.find(kFireDesignInteger);
    return fire != model.calcParams->integers.end() && fire->second == 1;
}

bool CheckPartialFactor(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    if ((in.codeBit & kTimberCodes) == 0 || InFireDesign(in.model)) return false;
    const double gamma = KeyAboveZero(in.model.definition, "gammaM0");
    if (!(gamma > 0.0) || gamma >= kLeastUltimatePartialFactor) return false;
    const int digits = DigitsApart(gamma, kLeastUltimatePartialFactor);
    if (breaches)
        breaches->push_back({Format("definition.parameters.gammaM0 = %s is below the partial factor γM of any "
                                    "ultimate limit state (%s at least, the least the national annexes take for glulam "
                                    "and LVL) outside fire design (case.integers.fireDesign 0): 1.0 is that of fire and "
                                    "accidental design; another factor swapped in? checked as written",
                                    WithDigits(gamma, digits).c_str(),
                                    WithDigits(kLeastUltimatePartialFactor, digits).c_str()),
                             "", true, true});
    return true;
}

// A member whose every force lies below this (N) and every moment below it (N·m) most likely
// gives them in kN and kN·m.
constexpr double kSmallForce = 1000.0;

double Largest(const host::ForceValues& forces, double host::ForceValues::*const (&fields)[3])
{
    double largest = 0.0;
    for (double host::ForceValues::*field : fields) largest = std::max(largest, std::fabs(forces.*field));
    return largest;
}

// A member of the COM path with a force or moment, each below kSmallForce: warned of, as a small
// member may carry such forces.
bool CheckSmallForces(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    if (in.model.points.empty()) return false;
    static constexpr double host::ForceValues::*kForces[3] = {&host::ForceValues::axial, &host::ForceValues::shearY,
                                                              &host::ForceValues::shearZ};
    static constexpr double host::ForceValues::*kMoments[3] = {
        &host::ForceValues::torsion, &host::ForceValues::momentY, &host::ForceValues::momentZ};
    double largestForce = 0.0;
    double largestMoment = 0.0;
    for (const host::PointValues& point : in.model.points) {
        largestForce = std::max(largestForce, Largest(point.forces, kForces));
        largestMoment = std::max(largestMoment, Largest(point.forces, kMoments));
    }
    if (!(largestForce < kSmallForce && largestMoment < kSmallForce)) return false;
    if (largestForce == 0.0 && largestMoment == 0.0) return false;
    const int digits =
        std::max(DigitsApart(largestForce, kSmallForce), DigitsApart(largestMoment, kSmallForce));
    if (breaches)
        breaches->push_back({Format("every force of the member is below %g N and every moment below %g N·m (the "
                                    "largest %s N and %s N·m): the file takes N and N·m, so 20 kN is written 20000",
                                    kSmallForce, kSmallForce, WithDigits(largestForce, digits).c_str(),
                                    WithDigits(largestMoment, digits).c_str()),
                             "", true, true});
    return true;
}

constexpr RelationRow kMemberRelations[] = {
    MemberRow("a member under 1 m long ≥ half its larger h or b",
              "a shorter piece is a part of a joint (a stiffener, a bracket), not a member",
              "a bracket of IPE 600, 0.3 m long: half its depth", MemberOwnCheck{CheckLengthAgainstSection}),
    MemberRow("fu ≥ fy",
              "no steel has an ultimate strength below its yield strength",
              "S 960 Q: fu 980 against fy 960 N/mm²",
              // fu (host code 7) and fy (4).
              MaterialOrder{7, 4, "no steel has an ultimate strength below its yield strength"}, kComCodes),
    MemberRow("E0,05 ≤ E0,mean",
              "a fifth percentile is below the mean",
              "glulam GL 24h: E0,05 9.6 against E0,mean 11.5 kN/mm²",
              // E0,mean (host code 2) and E0,05 (11).
              MaterialOrder{2, 11, "no timber has a fifth-percentile modulus E0,05 above its mean modulus E0,mean"},
              kComCodes),
    MemberRow("γM ≥ 1.15 of a timber member outside fire design, else warned",
              "no ultimate limit state divides a timber strength by less (EN 1995-1-1 Table 2.3: 1.2 to 1.3; the "
              "national annexes: 1.15 at least for glulam and LVL; PN-B-03150: 1.3); 1.0 is fire and accidental "
              "design's; 1.1 another factor swapped in (γM 1.2 and k_sys 1.1 written the other way round)",
              "glulam under a national annex: γM 1.15", MemberOwnCheck{CheckPartialFactor}, kComCodes),
    MemberRow("a force ≥ 1000 N or a moment ≥ 1000 N·m, else warned",
              "forces in kN written as N; a light member may carry them, so it is warned of, not refused",
              "a 38 × 63 batten of 1.2 m under 0.5 kN/m: V 300 N, M 90 N·m, warned",
              MemberOwnCheck{CheckSmallForces}, kComCodes),
};

}  // namespace

std::span<const RelationRow> MemberRows() { return kMemberRelations; }

}  // namespace codecheck::relation_rows
