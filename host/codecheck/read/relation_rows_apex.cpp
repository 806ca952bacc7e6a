// The apex of a glued laminated beam against its beam: its depth against the section's, and its
// stressed volume (woodpol's V/V0) or volume factor (the Eurocode 5 modules' k_vol) against the
// apex zones the beam's geometry gives (apex_zone.h).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/codecheck/read/apex_zone.h"
#include "host/codecheck/read/given_apex.h"
#include "host/codecheck/read/member_values.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/section_view.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// Each apex the member gives: the Eurocode 5 modules' keys, woodpol's detailed checks.
std::vector<GivenApex> ApexesOf(const MemberInput& in)
{
    // The definition's apex, where the code is one of the Eurocode 5 modules, comes before those
    // of the detailed checks, so breaches are found in that order. The detailed checks are read
    // whatever the code bit; a part that yields no apex is passed over, and the list may end up
    // empty.
    std::vector<GivenApex> apexes;
    if ((in.codeBit & kEc5Codes) != 0)
        if (std::optional<GivenApex> apex = DefinitionApex(in.model)) apexes.push_back(std::move(*apex));
    for (const host::DetailedPartValues& part : in.model.detailedChecks)
        if (std::optional<GivenApex> apex = DetailedApex(in.model, part)) apexes.push_back(std::move(*apex));
    return apexes;
}

// A curved beam is as deep at its apex as its section; no point of another is deeper than its apex.
bool BreaksApexDepth(const GivenApex& apex, const GivenValue& depth, double room, std::vector<Breach>* breaches)
{
    const double hap = apex.geometry.hap;
    const bool curved = apex.geometry.kind == ApexKind::Curved;
    // The room widens the permitted side of each comparison. With a room of 1.01, h = 1.2 over hap
    // = 0.9 breaks for every kind (1.2 > 0.909), while h = 0.9 under hap = 1.2 breaks only for a
    // curved beam (1.2 > 0.909). A NaN on either side compares false, so it is no breach.
    if (!(depth.value > hap * room) && !(curved && hap > depth.value * room)) return false;
    // A null breaches asks only whether the row holds, so the text is skipped and the answer stays
    // true. The empty hint and the false after it make this a breach that is refused whatever the
    // user trusts.
    if (breaches)
        breaches->push_back({Format(curved ? "%s cannot belong with %s: %s is as deep at its apex as its section"
                                           : "%s cannot belong with %s: no point of %s is deeper than its apex",
                                    apex.hap.c_str(), depth.text.c_str(), apex.kind.c_str()),
                             "", false});
    return true;
}

bool CheckApexDepth(const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const GivenValue depth = SectionDepth(in.model);
    // Written as a negation so that a NaN depth stops here as well as a zero or negative one.
    // Without this, a depth of 0 would make every curved apex look deeper than its section.
    if (!(depth.value > 0.0)) return false;
    // The list of apexes is a temporary that lives until the whole call ends, so the references
    // handed to the lambda stay valid.
    return AnyBreaks(ApexesOf(in), breaches, [&](const GivenApex& apex) {
        return BreaksApexDepth(apex, depth, 1.0 + row.margin, breaches);
    });
}

// "written as V in m³? V = 0.02 m³ is V/V0 = 2" where V/V0 read as V in m³ is a volume the apex may
// have: above the least zone, within the largest.
std::string VolumeHint(double ratio, const GivenApex& apex, const ApexVolume& least, double room, double depth)
{
    const ApexVolume largest = LargestApexVolume(apex.geometry, depth);
    // The ratio itself is tried as a volume in m³. For a zone of 0.263 m³, a file giving 0.263
    // means V = 0.00263 m³ and k_vol 1.31, but read as m³ it gives 0.52, which fits, and the hint
    // offers 26.3. A largest volume of 0 stands for no upper limit. The breach is already decided
    // by the caller; this picks only its wording.
    if (!AboveLeastZone(VolumeFactor(ratio), least, room) && (largest.volume == 0.0 || ratio <= largest.volume))
        return Format("written as V in m³? V = %g m³ is V/V0 = %g", ratio, ratio / kReferenceVolume);
    return "the field is V/V0, V0 = 0.01 m³";
}

// woodpol's V/V0 of an apex zone, its k_vol = (V/V0)^-0.2 held as the Eurocode 5 modules' k_vol is.
bool BreaksApexVolume(const MemberInput& in, const host::DetailedPartValues& part, double room,
                      std::vector<Breach>* breaches)
{
    const host::DetailedFieldValues* ratio = OneValueField(part, "volumeRatio");
    const std::optional<GivenApex> apex = DetailedApex(in.model, part);
    // The null tests come first because the value is read through the pointer. A part without a
    // usable ratio or without an apex has nothing to compare and breaks nothing.
    if (!ratio || !apex || !Usable(ratio->values[0])) return false;
    const double volume = ratio->values[0] * kReferenceVolume;
    const ApexVolume least = LeastApexVolume(apex->geometry);
    // The volumes are compared through k_vol, which falls as the volume grows, so a zone too small
    // shows as a factor too high. The room therefore acts on a fifth root: 1 % on k_vol is about 5
    // % on the volume.
    if (!AboveLeastZone(VolumeFactor(volume), least, room)) return false;
    if (!breaches) return true;
    const std::string hint = VolumeHint(ratio->values[0], *apex, least, room, SectionDepth(in.model).value);
    breaches->push_back({Format("detailedChecks.%s.volumeRatio = %g (V/V0: a stressed volume V of %g m³) cannot "
                                "belong with %s: no apex zone of %s is smaller than %s = %g m³ (k_vol = (V0/V)^0.2 = "
                                "%g at most); %s",
                                part.name.c_str(), ratio->values[0], volume, ApexValuesText(*apex, least).c_str(),
                                apex->kind.c_str(), least.how.c_str(), least.volume, VolumeFactor(least.volume),
                                hint.c_str()),
                         "", false});
    return true;
}

// Goes through the detailed checks themselves rather than ApexesOf, since each ratio must be held
// against the apex of its own part and named by that part. The definition's k_vol is left to
// CheckVolumeFactor.
bool CheckApexVolume(const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(in.model.detailedChecks, breaches, [&](const host::DetailedPartValues& part) {
        return BreaksApexVolume(in, part, 1.0 + row.margin, breaches);
    });
}

// The Eurocode 5 modules' k_vol: refused above that of the least zone its beam's geometry gives,
// whatever the user trusts; warned below that of the largest.
bool CheckVolumeFactor(const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const double kvol = KeyAboveZero(in.model.definition, "CurveKvol");
    const std::optional<GivenApex> apex = (in.codeBit & kEc5Codes) != 0 ? DefinitionApex(in.model) : std::nullopt;
    if (!apex || !(kvol > 0.0)) return false;
    const double room = 1.0 + row.margin;
    const ApexVolume least = LeastApexVolume(apex->geometry);
    const ApexVolume largest = LargestApexVolume(apex->geometry, SectionDepth(in.model).value);
    const bool above = AboveLeastZone(kvol, least, room);
    // The largest zone gives the smallest factor, hence the lower bound: 0.515 m³ gives
    // (0.01/0.515)^0.2 = 0.4547. A largest volume of 0 switches this side off and leaves only the
    // upper bound.
    const bool below = largest.volume > 0.0 && kvol * room < VolumeFactor(largest.volume);
    if (!above && !below) return false;
    if (!breaches) return true;
    const std::string given = Format("definition.parameters.CurveKvol = %g", kvol);
    // The refusal takes precedence should both sides fail. The other branch sets trusted and
    // warned, so the value is reported and still checked as written.
    if (above)
        breaches->push_back({Format("%s is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of %s of %s: "
                                    "%g at most, V0 = 0.01 m³ and V at least %s = %g m³; a k_vol of 1, or (V/V0)^0.2 "
                                    "in its place, raises the strength across the grain",
                                    given.c_str(), apex->kind.c_str(), ApexValuesText(*apex, least).c_str(),
                                    VolumeFactor(least.volume), least.how.c_str(), least.volume),
                             "", false});
    else
        breaches->push_back({Format("%s is below the volume factor k_vol = (V0/V)^0.2 of the largest apex zone of "
                                    "%s and %s, %g with V0 = 0.01 m³ and V at most %s = %g m³: checked as written",
                                    given.c_str(), apex->width.c_str(), apex->hap.c_str(),
                                    VolumeFactor(largest.volume), largest.how.c_str(), largest.volume),
                             "", true, true});
    return true;
}

// Each row's kRounding reaches its check as row.margin, which the check turns into the factor 1 +
// margin. The checks take a MemberInput, so each is wrapped in MemberOwnCheck rather than
// OwnCheck.
constexpr RelationRow kApexRows[] = {
    {"hap of a curved beam = h, of any other beam ≥ h", kTheMember, kOfAny, kRounding,
     "a curved beam's depth is constant, a double-tapered or pitched cambered one's greatest at its apex; a hap "
     "below it lowers kp and the bound of k_vol",
     "a pitched cambered beam whose section is given at its apex: h = hap", MemberOwnCheck{CheckApexDepth},
     kComCodes},
    {"an apex zone's V at least the least zone its beam's geometry gives", kTheMember, kOfAny, kRounding,
     "EN 1995-1-1 Figure 6.9: a double-tapered apex stresses b·hap²·(1 − tan α/4), 0.75·b·hap² at least, a pitched "
     "cambered one b·((r_in + hap)²·sin α·cos α − r_in²·α); V at most 2/3 of the beam; a curved one at least a "
     "tenth of b·hap² (a curve of 5° on r_in = hap: 0.13·b·hap²); the room on k_vol = (V0/V)^0.2",
     "pitched cambered GL24h 140 × 900, 6° on r_in 10 m, 12 m: V/V0 26.31 of its zone 0.263 m³, at the bound",
     MemberOwnCheck{CheckApexVolume}, kComCodes},
    {"k_vol = (V0/V)^0.2 within the apex zones its beam's geometry gives, else refused above, warned below",
     kTheMember, kOfAny, kRounding,
     "V at least the least zone its beam's geometry gives (as an apex zone's V above); at most a double-tapered "
     "apex's b·hap², a pitched cambered one's curved zone b·2α·hap·(r_in + hap/2) and 2/3 of the beam b·h·L",
     "pitched cambered GL28h 140 × 800, 10° on r_in 10 m, 10 m: k_vol 0.4914 of its zone 0.3491 m³, at the upper "
     "bound; GL24h 160 × 1200, 8° on r_in 9 m: k_vol 0.4547 of its curved zone 0.515 m³, at the lower",
     MemberOwnCheck{CheckVolumeFactor}, kComCodes},
};

}  // namespace

// The array has static storage, so the span stays valid after the return, and its length follows
// the rows as they are added or removed.
std::span<const RelationRow> ApexRows() { return kApexRows; }

}  // namespace codecheck::relation_rows
