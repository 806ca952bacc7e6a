// The member's values against each other beyond its lengths: a short member against its section's
// depth, the material's values that no grade has in that order, an apex zone's stressed volume
// against its beam, and forces that all read as kN written as N.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/codecheck/read/digits_apart.h"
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
        const int digits = DigitsApart(length, kShortestPerDepth * view.values[largest]);
        if (breaches)
            breaches->push_back({Format("%s = %s m is shorter than half of %s: a piece shorter than half its "
                                        "section's depth or width is a part of a joint, not a member",
                                        field, WithDigits(length, digits).c_str(), ValueText(view, largest).c_str()),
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

// The stressed volume of an apex zone, V = volumeRatio·V0 (V0 = 0.01 m³), against the beam's b
// and h_ap: a double-tapered apex stresses b·hap²·(1 − tan α/4), at least 0.75·b·hap²; a curved
// or pitched cambered one its curved part, b·β·hap·(r_in + hap/2), at least a tenth of b·hap² for
// a curve of 5° or more (β 0.087) whose inner radius is the apex depth or more. V/V0 × 0.01 (V
// written in m³) or × 0.001 lies below.
constexpr double kReferenceVolume = 0.01;
constexpr double kLeastApexShare = 0.1;

const host::DetailedFieldValues* OneValueField(const host::DetailedPartValues& part, const char* name)
{
    for (const host::DetailedFieldValues& field : part.fields)
        if (field.name == name && field.values.size() == 1 && !field.list) return &field;
    return nullptr;
}

// The section's width, "section.properties.b = 0.14 m", where a view gives it (the constant
// section's, else a variable section's first); none: 0.
std::pair<double, std::string> SectionWidth(const host::MemberModel& model)
{
    for (const SectionView& view : SectionViews(model))
        if (Usable(view.values[kB])) return {view.values[kB], ValueText(view, kB)};
    return {0.0, {}};
}

// "written as V in m³? V = 0.02 m³ is V/V0 = 2; " where V/V0 read as V in m³ is large enough.
std::string VolumeHint(double ratio, double least)
{
    const double asVolume = ratio / kReferenceVolume;
    if (asVolume * kReferenceVolume >= least)
        return Format("written as V in m³? V = %g m³ is V/V0 = %g; ", ratio, asVolume);
    return "the field is V/V0, V0 = 0.01 m³; ";
}

bool BreaksApexVolume(const host::DetailedPartValues& part, double b, const std::string& width,
                      std::vector<Breach>* breaches)
{
    const host::DetailedFieldValues* ratio = OneValueField(part, "volumeRatio");
    const host::DetailedFieldValues* depth = OneValueField(part, "hap");
    if (!ratio || !depth || !Usable(ratio->values[0]) || !Usable(depth->values[0])) return false;
    const double hap = depth->values[0];
    const double least = kLeastApexShare * b * hap * hap;
    const double volume = ratio->values[0] * kReferenceVolume;
    if (!std::isfinite(least) || volume >= least) return false;
    const int digits = DigitsApart(volume, least);
    if (breaches)
        breaches->push_back({Format("detailedChecks.%s.volumeRatio = %s (V/V0: a stressed volume V of %s m³) cannot "
                                    "belong with %s and detailedChecks.%s.hap = %g m: no apex zone is smaller than a "
                                    "tenth of b·hap² = %s m³",
                                    part.name.c_str(), WithDigits(ratio->values[0], digits).c_str(),
                                    WithDigits(volume, digits).c_str(), width.c_str(), part.name.c_str(), hap,
                                    WithDigits(least, digits).c_str()),
                             VolumeHint(ratio->values[0], least)});
    return true;
}

bool CheckApexVolume(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const std::pair<double, std::string> width = SectionWidth(in.model);
    if (!(width.first > 0.0)) return false;
    return AnyBreaks(in.model.detailedChecks, breaches, [&](const host::DetailedPartValues& part) {
        return BreaksApexVolume(part, width.first, width.second, breaches);
    });
}

// The number the file hands a key of the definition: its value, or of values given by type the
// first of the channel the key reads (a code's longs, a number's doubles); none where it gives none.
std::optional<double> KeyValue(const host::DefinitionValues& definition, std::string_view key, bool code = false)
{
    for (const host::DefinitionParameter& parameter : definition.parameters) {
        if (parameter.key != key) continue;
        if (!parameter.typed) return parameter.value;
        if (code && !parameter.typed->longs.empty()) return static_cast<double>(parameter.typed->longs.front());
        if (!code && !parameter.typed->doubles.empty()) return parameter.typed->doubles.front();
    }
    return std::nullopt;
}

// The key's number where the file gives it above 0; 0 where it does not.
double KeyAboveZero(const host::DefinitionValues& definition, std::string_view key)
{
    const std::optional<double> value = KeyValue(definition, key);
    return value && *value > 0.0 ? *value : 0.0;
}

// The largest depth the views of the section give; 0 where none does.
double LargestDepth(const host::MemberModel& model)
{
    double largest = 0.0;
    for (const SectionView& view : SectionViews(model))
        if (Usable(view.values[kH])) largest = std::max(largest, view.values[kH]);
    return largest;
}

// k_vol = (V0/V)^0.2 (V0 = 0.01 m³) of a double-tapered (CurveType 1), pitched cambered (3) or
// curved beam's apex, held to the stressed volumes V its geometry gives: V at least a tenth of
// b·hap², as an apex zone's volume above (the largest k_vol); at most the apex zone of its type, a
// double-tapered beam's b·hap²·(1 − tan α/4) ≤ b·hap², a pitched cambered one's curved zone over 2α,
// b·2α·hap·(r_in + hap/2), and two thirds of the beam, b·h·L (the smallest k_vol).
struct ApexVolumes {
    double least = 0.0;
    double most = 0.0;     // 0: none the file gives
    std::string mostText;  // how the most was taken
};

ApexVolumes ApexVolumesOf(const host::MemberModel& model, double b, double hap, double type)
{
    const host::DefinitionValues& d = model.definition;
    ApexVolumes volumes;
    volumes.least = kLeastApexShare * b * hap * hap;
    const auto take = [&](double volume, std::string text) {
        if (!(volume > 0.0) || !std::isfinite(volume) || (volumes.most > 0.0 && volume >= volumes.most)) return;
        volumes.most = volume;
        volumes.mostText = std::move(text);
    };
    if (type == 1.0) take(b * hap * hap, Format("the double-tapered apex b·hap² = %g m³", b * hap * hap));
    const double alpha = KeyAboveZero(d, "CurveAngle");
    const double rin = KeyAboveZero(d, "CurveRayon");
    if (type == 3.0 && alpha > 0.0 && rin > 0.0) {
        const double curved = b * 2.0 * alpha * hap * (rin + hap / 2.0);
        take(curved, Format("the curved zone b·2α·hap·(r_in + hap/2) = %g m³", curved));
    }
    const double depth = std::max(hap, LargestDepth(model));
    if (d.memberLength > 0.0) {
        const double beam = 2.0 / 3.0 * b * depth * d.memberLength;
        take(beam, Format("two thirds of the beam, 2/3·b·h·L = %g m³", beam));
    }
    return volumes;
}

double VolumeFactor(double volume) { return std::pow(kReferenceVolume / volume, 0.2); }

bool CheckVolumeFactor(const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const host::DefinitionValues& d = in.model.definition;
    if (!RowOf("definition.parameters.CurveKvol", in.codeBit, kEitherMaterial)) return false;
    const std::optional<double> type = KeyValue(d, "CurveType", true);
    const double kvol = KeyAboveZero(d, "CurveKvol");
    const double hap = KeyAboveZero(d, "CurveHap");
    const std::pair<double, std::string> width = SectionWidth(in.model);
    if (!type || *type == 0.0 || !(kvol > 0.0) || !(hap > 0.0) || !(width.first > 0.0)) return false;
    const ApexVolumes volumes = ApexVolumesOf(in.model, width.first, hap, *type);
    const double room = 1.0 + row.margin;
    const double largest = VolumeFactor(volumes.least);
    const bool above = kvol > largest * room;
    const bool below = volumes.most > 0.0 && kvol * room < VolumeFactor(volumes.most);
    if (!above && !below) return false;
    if (!breaches) return true;
    const std::string given = Format("definition.parameters.CurveKvol = %g", kvol);
    if (above)
        breaches->push_back({Format("%s is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of %s and "
                                    "definition.parameters.CurveHap = %g m: %g at most, V0 = 0.01 m³ and V at least a "
                                    "tenth of b·hap² = %g m³; a k_vol of 1, or (V/V0)^0.2 in its place, raises the "
                                    "strength across the grain",
                                    given.c_str(), width.second.c_str(), hap, largest, volumes.least),
                             "", false});
    else
        breaches->push_back({Format("%s is below the volume factor k_vol = (V0/V)^0.2 of the largest apex zone of "
                                    "%s and definition.parameters.CurveHap = %g m, %g with V0 = 0.01 m³ and V at most "
                                    "%s: checked as written",
                                    given.c_str(), width.second.c_str(), hap, VolumeFactor(volumes.most),
                                    volumes.mostText.c_str()),
                             "", true, true});
    return true;
}

// γM of every timber strength outside fire design (whose design values take 1.0 of their own): no
// ultimate limit state divides by less than 1.1 (EN 1995-1-1 Table 2.3: 1.2 to 1.3; PN-B-03150
// 1.3); 1.0 is that of fire and accidental design, or another factor swapped in (k_ls 1.3 beside γM
// 1.0), which is warned of.
constexpr double kLeastUltimatePartialFactor = 1.1;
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
                                    "ultimate limit state (%s at least) outside fire design (case.integers.fireDesign "
                                    "0): 1.0 is that of fire and accidental design; another factor swapped in? "
                                    "checked as written",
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
    MemberRow("an apex zone's V ≥ b·hap²/10",
              "a double-tapered apex stresses 0.75·b·hap² at least, a curved one b·β·hap·(r_in + hap/2)",
              "a curve of 5° on r_in = hap: 0.13·b·hap²", MemberOwnCheck{CheckApexVolume}, kComCodes),
    {"k_vol = (V0/V)^0.2 within the apex zones its beam's geometry gives, else refused above, warned below",
     kTheMember, kOfAny, kRounding,
     "V at least b·hap²/10 (as an apex zone's V above); at most a double-tapered apex's b·hap², a pitched cambered "
     "one's curved zone b·2α·hap·(r_in + hap/2) and 2/3 of the beam b·h·L",
     "pitched cambered GL24h 160 × 1200, 8° on r_in 9 m: k_vol 0.4547 of its curved zone 0.515 m³, at the lower "
     "bound", MemberOwnCheck{CheckVolumeFactor}, kComCodes},
    MemberRow("γM ≥ 1.1 of a timber member outside fire design, else warned",
              "no ultimate limit state divides a timber strength by less (EN 1995-1-1 Table 2.3: 1.2 to 1.3; "
              "PN-B-03150: 1.3); 1.0 is fire and accidental design's, or a factor swapped in",
              "LVL, plywood and OSB: γM 1.2", MemberOwnCheck{CheckPartialFactor}, kComCodes),
    MemberRow("a force ≥ 1000 N or a moment ≥ 1000 N·m, else warned",
              "forces in kN written as N; a light member may carry them, so it is warned of, not refused",
              "a 38 × 63 batten of 1.2 m under 0.5 kN/m: V 300 N, M 90 N·m, warned",
              MemberOwnCheck{CheckSmallForces}, kComCodes),
};

}  // namespace

std::span<const RelationRow> MemberRows() { return kMemberRelations; }

}  // namespace codecheck::relation_rows
