// The apex of a glued laminated beam at the door (relation_rows_apex.cpp): its depth against its
// section's, and its stressed volume (woodpol's V/V0) or volume factor k_vol = (V0/V)^0.2 (the
// Eurocode 5 modules', V0 = 0.01 m³) against the least apex zone its geometry gives (apex_zone.h,
// EN 1995-1-1 6.4.3 and Figure 6.9), worked here by hand.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/apex_zone.h"
#include "host/codecheck/tests/section_door_members.h"

namespace relation_rows_apex_test {

using codecheck::ApexGeometry;
using codecheck::ApexKind;
using section_door_members::Json;
using section_door_members::Said;
using section_door_members::SaidOf;

constexpr double kDegree = 0.017453292519943295;

// The least V of each kind, by hand:
// - pitched cambered GL28h 140 × 800, 10 m, 10° on r_in 10 m (r = 10.8 m): its zone
//   b·(r²·sin α·cos α − r_in²·α) = 0.14·(116.64·0.17101007 − 100·0.17453293) = 0.14·2.49332 =
//   0.349065 m³; its beam over 10 m, the inner edge curved to x = 10·sin 10° = 1.736482 m:
//   2·b·(r·x − x²·tan α/2 − (x·√(r_in² − x²) + r_in²·α)/2 + (5 − x)·(r − r_in/cos α)) =
//   0.28·(18.754003 − 0.265845 − 17.277150 + 3.263518·0.645734) = 0.929144 m³, 2/3 of it 0.619429:
//   the zone is the less;
// - the same section 900 deep, 12 m, 10° on r_in 30 m, curved to x = 5.209445 m: its zone
//   0.14·(30.9²·0.17101007 − 900·0.17453293) = 0.14·6.202494 = 0.868349 m³; its beam
//   0.28·(160.971861 − 2.392609 − (5.209445·29.544233 + 157.079633)/2 + 0.790555·0.437202) =
//   0.28·3.430535 = 0.960550 m³, 2/3 of it 0.640367, the less;
// - a 28° beam 200 × 1600 on r_in 15 m: its upper edge at the curve's ends, 16.6·cos 28° = 14.6569 m
//   from the centre, lies within r_in: none the figure draws, a tenth of b·hap² = 0.0512 m³; so too
//   without a span (0.1·0.14·0.64 = 0.00896 m³);
// - double-tapered 160 × 1400, 20 m, 5°: b·hap²·(1 − tan α/4) = 0.3136·(1 − 0.0874887/4) = 0.306741 m³
//   below 2/3 of b·L·hap/2, 1.493333; of any slope, 0.75·0.3136 = 0.2352 m³; 2 m long, 2/3 of
//   0.16·2·1.4/2 = 0.1493333 m³;
// - curved 160 × 1400: a tenth of b·hap², 0.03136 m³.
TEST(ApexZone, TheLeastVolumeIsTheZoneOfItsKindOrTwoThirdsOfItsBeam)
{
    const struct {
        ApexGeometry apex;
        double volume;
        const char* how;  // its beginning
        bool readsSpan;
    } cases[] = {
        {{ApexKind::PitchedCambered, 0.14, 0.8, 10 * kDegree, 10.0, 10.0}, 0.349065, "the pitched cambered zone",
         false},
        {{ApexKind::PitchedCambered, 0.14, 0.9, 10 * kDegree, 30.0, 12.0}, 0.640367,
         "two thirds of the pitched cambered beam over its span", true},
        {{ApexKind::PitchedCambered, 0.2, 1.6, 28 * kDegree, 15.0, 24.0}, 0.0512, "a tenth of b·hap²", false},
        {{ApexKind::PitchedCambered, 0.14, 0.8, 10 * kDegree, 10.0, 0.0}, 0.00896, "a tenth of b·hap²", false},
        {{ApexKind::DoubleTapered, 0.16, 1.4, 5 * kDegree, 0.0, 20.0}, 0.306741,
         "the double-tapered zone b·hap²·(1 − tan α/4)", false},
        {{ApexKind::DoubleTapered, 0.16, 1.4, 0.0, 0.0, 20.0}, 0.2352, "the double-tapered zone of any slope", false},
        {{ApexKind::DoubleTapered, 0.16, 1.4, 5 * kDegree, 0.0, 2.0}, 0.1493333,
         "two thirds of the least double-tapered beam", true},
        {{ApexKind::Curved, 0.16, 1.4, 0.0, 12.0, 20.0}, 0.03136, "a tenth of b·hap²", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.volume));
        const codecheck::ApexVolume least = codecheck::LeastApexVolume(c.apex);
        EXPECT_NEAR(least.volume, c.volume, 2e-6 * c.volume);
        EXPECT_EQ(least.how.rfind(c.how, 0), 0u) << least.how;
        EXPECT_EQ(least.readsSpan, c.readsSpan);
    }
}

// A 6 m timber member of section b × h whose definition gives the apex keys of the Eurocode 5
// modules.
Json ApexMember(double b, double h, double length, const Json& keys)
{
    Json member = section_door_members::MemberFile({{23, b * h}, {1, h}, {4, b}}, {{15, 2.4e7}}, 43);
    member["definition"]["memberLength"] = length;
    member["definition"]["parameters"] = keys;
    return member;
}

// The pitched cambered GL28h beam 140 × 800, 10 m, 10° on r_in 10 m: k_vol at most (0.01/0.349065)^0.2
// = 0.491381 (above), refused beyond 1.05 times it, 0.515950.
Json PitchedCamberedBeam(double kvol)
{
    return ApexMember(0.14, 0.8, 10.0,
                      {{"DoVerify", 1}, {"CurveType", 3}, {"CurveAngle", 10 * kDegree}, {"CurveRayon", 10.0},
                       {"CurveHap", 0.8}, {"CurveLamThick", 0.04}, {"CurveKvol", kvol}});
}

// The pitched cambered GL24h beam of examples/woodeu/glulam_curved_beam.json: b 0.16 m, h_ap 1.2 m,
// α = 8° on r_in 9 m, 14 m long (r = 10.2 m). By hand, V0 = 0.01 m³:
//   its zone b·(r²·sin α·cos α − r_in²·α) = 0.16·(104.04·0.13781868 − 81·0.13962634) = 0.16·3.028923 =
//   0.484628 m³, below 2/3 of its beam (2.5017 m³ over 14 m): k_vol at most (0.01/0.484628)^0.2 =
//   0.460170, refused above 1.05 times it, 0.483179;
//   as a double-tapered beam b·hap²·(1 − tan α/4) = 0.2304·(1 − 0.1405408/4) = 0.222305 m³: at most
//   0.537787, refused above 0.564676;
//   its curved zone over 2α, b·2α·hap·(r_in + hap/2) = 0.16·0.27925268·1.2·9.6 = 0.514719 m³, below two
//   thirds of the beam, 2/3·0.16·1.2·14 = 1.792 m³: k_vol at least (0.01/0.514719)^0.2 = 0.454659,
//   warned below 0.433009 (the example's own 0.4547); as a double-tapered beam its apex b·hap² =
//   0.2304 m³ at most: k_vol at least 0.533954, warned below 0.508527.
// k_vol 1 (none taken), or (V/V0)^0.2 = 2.20 in its place, raises the strength across the grain.
Json CurvedBeam(int type, double kvol)
{
    return ApexMember(0.16, 1.2, 14.0,
                      {{"DoVerify", 1}, {"CurveType", type}, {"CurveAngle", 8 * kDegree}, {"CurveRayon", 9.0},
                       {"CurveHap", 1.2}, {"CurveLamThick", 0.04}, {"CurveKvol", kvol}});
}

TEST(ApexRelations, AVolumeFactorIsHeldToTheApexZonesItsBeamGives)
{
    const std::string pitched =
        " is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of a pitched cambered beam "
        "(definition.parameters.CurveType 3) of section.properties.b = 0.16 m, definition.parameters.CurveHap = 1.2 "
        "m, definition.parameters.CurveAngle = 0.139626 rad and definition.parameters.CurveRayon = 9 m: 0.46017 at "
        "most, V0 = 0.01 m³ and V at least the pitched cambered zone b·((r_in + hap)²·sin α·cos α − r_in²·α) = "
        "0.484627 m³; a k_vol of 1, or (V/V0)^0.2 in its place, raises the strength across the grain";
    const std::string brief =
        " is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of a pitched cambered beam "
        "(definition.parameters.CurveType 3) of section.properties.b = 0.14 m, definition.parameters.CurveHap = 0.8 "
        "m, definition.parameters.CurveAngle = 0.174533 rad and definition.parameters.CurveRayon = 10 m: 0.491381 "
        "at most, V0 = 0.01 m³ and V at least the pitched cambered zone b·((r_in + hap)²·sin α·cos α − r_in²·α) = "
        "0.349065 m³; a k_vol of 1, or (V/V0)^0.2 in its place, raises the strength across the grain";
    const struct {
        const char* code;
        Json member;
        std::string refused;  // empty: read
        std::string warned;   // empty: none
    } cases[] = {
        {"EC5", CurvedBeam(3, 0.4547), "", ""},
        {"EC5 - Finnish NAD", CurvedBeam(3, 0.44), "", ""},
        {"EC5_FR_12_05_2003", CurvedBeam(3, 0.4831), "", ""},
        {"EC5_FR_12_05_2003", CurvedBeam(3, 0.4832), "definition.parameters.CurveKvol = 0.4832" + pitched, ""},
        {"EC5", CurvedBeam(3, 1.0), "definition.parameters.CurveKvol = 1" + pitched, ""},
        {"EC5 - Finnish NAD", CurvedBeam(3, 2.2), "definition.parameters.CurveKvol = 2.2" + pitched, ""},
        {"EC5", CurvedBeam(3, 0.43), "",
         "definition.parameters.CurveKvol = 0.43 is below the volume factor k_vol = (V0/V)^0.2 of the largest apex "
         "zone of section.properties.b = 0.16 m and definition.parameters.CurveHap = 1.2 m, 0.454659 with V0 = 0.01 "
         "m³ and V at most the curved zone b·2α·hap·(r_in + hap/2) = 0.514719 m³: checked as written"},
        {"EC5", CurvedBeam(1, 0.54), "", ""},
        {"EC5", CurvedBeam(1, 0.5646), "", ""},
        {"EC5", CurvedBeam(1, 0.5648),
         "definition.parameters.CurveKvol = 0.5648 is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of "
         "a double-tapered beam (definition.parameters.CurveType 1) of section.properties.b = 0.16 m, "
         "definition.parameters.CurveHap = 1.2 m and definition.parameters.CurveAngle = 0.139626 rad: 0.537787 at "
         "most, V0 = 0.01 m³ and V at least the double-tapered zone b·hap²·(1 − tan α/4) = 0.222305 m³; a k_vol of "
         "1, or (V/V0)^0.2 in its place, raises the strength across the grain",
         ""},
        {"EC5", CurvedBeam(1, 0.4547), "",
         "definition.parameters.CurveKvol = 0.4547 is below the volume factor k_vol = (V0/V)^0.2 of the largest apex "
         "zone of section.properties.b = 0.16 m and definition.parameters.CurveHap = 1.2 m, 0.533954 with V0 = 0.01 "
         "m³ and V at most the double-tapered apex b·hap² = 0.2304 m³: checked as written"},
        // The pitched cambered beam 140 × 800 with its own k_vol, and just within and beyond its bound.
        {"EC5", PitchedCamberedBeam(0.4914), "", ""},
        {"EC5", PitchedCamberedBeam(0.5159), "", ""},
        {"EC5_FR_12_05_2003", PitchedCamberedBeam(0.516), "definition.parameters.CurveKvol = 0.516" + brief, ""},
        {"EC5 - Finnish NAD", PitchedCamberedBeam(1.0), "definition.parameters.CurveKvol = 1" + brief, ""},
        // A single tapered beam reads no k_vol; woodpol has none (its apex check's V/V0 is held below).
        {"EC5", CurvedBeam(0, 1.0), "", ""},
        {"PN-B-03150", ApexMember(0.16, 1.2, 14.0, {{"CurveType", 1}}), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.member["definition"]["parameters"].dump());
        // No unit makes a k_vol real: refused whatever the user trusts.
        for (bool trustUnits : {false, true}) {
            const Said said = SaidOf(c.member, c.code, trustUnits);
            EXPECT_EQ(said.refusals, c.refused) << trustUnits;
            EXPECT_EQ(said.warnings, c.warned) << trustUnits;
        }
    }
    // 1 and the type given by type, as the module reads them.
    Json typed = CurvedBeam(3, 0.4547);
    typed["definition"]["parameters"]["CurveType"] = {{"longs", {3}}};
    typed["definition"]["parameters"]["CurveKvol"] = {{"doubles", {1.0}}};
    EXPECT_EQ(SaidOf(typed, "EC5").refusals, "definition.parameters.CurveKvol = 1" + pitched);
}

// woodpol's apex of a member b × hap (h = hap), its V/V0 held as the Eurocode 5 modules' k_vol is:
// (V0/V)^0.2 at most 1.05 times that of the least zone, V at least that zone / 1.05^5 (1.276282).
// - a curved beam 0.1 × 0.2 m: a tenth of b·hap², 0.0004 m³ (k_vol 25^0.2 = 1.903654), so V/V0 at
//   least 0.04/1.276282 = 0.031341; V/V0 = 2 written as V in m³ is 0.02;
// - a deep curved beam 0.16 × 1 m (a curve of 30° on r_in 12 m: V = 0.16·0.5236·1·12.5 = 1.047 m³):
//   0.016 m³ (k_vol 0.910282), V/V0 at least 1.25364;
// V/V0 read as V in m³ is named where it lies between that least and the largest zone, 2/3·b·h·L of
// the 6 m beam (0.08 and 0.64 m³), the pitched cambered curved zone b·2α·hap·(r_in + hap/2) =
// 0.14·0.349066·0.8·10.4 = 0.406565 m³, a double-tapered apex's b·hap² = 0.0896 m³.
// - the pitched cambered beam 140 × 800, 10 m, 10° on r_in 10 m: its zone 0.349065 m³ (k_vol
//   0.491381), V/V0 at least 34.9065/1.276282 = 27.3502.
Json PolApex(double b, double hap, double length, const Json& apex)
{
    Json member = ApexMember(b, hap, length, Json::object());
    member["detailedChecks"] = {{"apex", apex}};
    return member;
}

Json CurvedApex(double b, double hap, double ratio)
{
    return PolApex(b, hap, 6.0, {{"type", 2}, {"Mapd", 6.0e3}, {"rin", 12.0}, {"hap", hap}, {"t", 0.04},
                                 {"volumeRatio", ratio}});
}

Json PitchedApex(double ratio)
{
    return PolApex(0.14, 0.8, 10.0, {{"type", 3}, {"Mapd", 1.15e5}, {"alpha", 10.0}, {"rin", 10.0}, {"hap", 0.8},
                                     {"t", 0.04}, {"volumeRatio", ratio}});
}

TEST(ApexRelations, AnApexVolumeIsHeldToTheLeastZoneItsBeamGives)
{
    // A curved beam's apex refused: its section, V/V0 and V, the least V and its k_vol, the hint.
    const auto curved = [](const std::string& section, const std::string& ratio, const std::string& least,
                           const std::string& hint) {
        return "detailedChecks.apex.volumeRatio = " + ratio + " m³) cannot belong with " + section +
               ": no apex zone of a curved beam (detailedChecks.apex.type 2) is smaller than a tenth of b·hap² = " +
               least + " at most); " + hint;
    };
    const std::string small = "section.properties.b = 0.1 m and detailedChecks.apex.hap = 0.2 m";
    const std::string deep = "section.properties.b = 0.16 m and detailedChecks.apex.hap = 1 m";
    const std::string deepLeast = "0.016 m³ (k_vol = (V0/V)^0.2 = 0.910282";
    const std::string field = "the field is V/V0, V0 = 0.01 m³";
    const std::string pitched =
        " cannot belong with section.properties.b = 0.14 m, detailedChecks.apex.hap = 0.8 m, "
        "detailedChecks.apex.alpha = 10° and detailedChecks.apex.rin = 10 m: no apex zone of a pitched cambered beam "
        "(detailedChecks.apex.type 3) is smaller than the pitched cambered zone b·((r_in + hap)²·sin α·cos α − "
        "r_in²·α) = 0.349065 m³ (k_vol = (V0/V)^0.2 = 0.491381 at most); ";
    const struct {
        Json member;
        std::string refused;  // empty: read
    } cases[] = {
        {CurvedApex(0.1, 0.2, 2.0), ""},
        {CurvedApex(0.1, 0.2, 0.032), ""},
        {CurvedApex(0.16, 1.0, 104.7), ""},
        {CurvedApex(0.16, 1.0, 1.26), ""},
        {CurvedApex(0.1, 0.2, 0.02),
         curved(small, "0.02 (V/V0: a stressed volume V of 0.0002", "0.0004 m³ (k_vol = (V0/V)^0.2 = 1.90365",
                "written as V in m³? V = 0.02 m³ is V/V0 = 2")},
        {CurvedApex(0.16, 1.0, 1.25), curved(deep, "1.25 (V/V0: a stressed volume V of 0.0125", deepLeast, field)},
        {CurvedApex(0.16, 1.0, 0.1047), curved(deep, "0.1047 (V/V0: a stressed volume V of 0.001047", deepLeast,
                                               "written as V in m³? V = 0.1047 m³ is V/V0 = 10.47")},
        // Neither as V/V0 nor as V in m³ an apex of the beam (0.01047 m³ is below 0.016/1.276 m³).
        {CurvedApex(0.16, 1.0, 0.01047), curved(deep, "0.01047 (V/V0: a stressed volume V of 0.0001047", deepLeast,
                                                field)},
        {PitchedApex(34.91), ""},
        {PitchedApex(27.36), ""},
        {PitchedApex(27.34), "detailedChecks.apex.volumeRatio = 27.34 (V/V0: a stressed volume V of 0.2734 m³)" +
                                 pitched + field},
        {PitchedApex(1.0),
         "detailedChecks.apex.volumeRatio = 1 (V/V0: a stressed volume V of 0.01 m³)" + pitched + field},
        // A type left out is a double-tapered apex: b·hap²·(1 − tan 10°/4) = 0.0896·0.955918 = 0.0856503
        // m³ at least (k_vol 0.650810), V/V0 8.56503/1.276282 = 6.71092.
        {PolApex(0.14, 0.8, 10.0, {{"Mapd", 1.15e5}, {"alpha", 10.0}, {"hap", 0.8}, {"volumeRatio", 6.72}}), ""},
        {PolApex(0.14, 0.8, 10.0, {{"Mapd", 1.15e5}, {"alpha", 10.0}, {"hap", 0.8}, {"volumeRatio", 6.7}}),
         "detailedChecks.apex.volumeRatio = 6.7 (V/V0: a stressed volume V of 0.067 m³) cannot belong with "
         "section.properties.b = 0.14 m, detailedChecks.apex.hap = 0.8 m and detailedChecks.apex.alpha = 10°: no "
         "apex zone of a double-tapered beam (detailedChecks.apex.type left out: 1) is smaller than the "
         "double-tapered zone b·hap²·(1 − tan α/4) = 0.0856503 m³ (k_vol = (V0/V)^0.2 = 0.65081 at most); the "
         "field is V/V0, V0 = 0.01 m³"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member["detailedChecks"].dump());
        // No unit makes a stressed volume real: refused whatever the user trusts.
        for (bool trustUnits : {false, true}) EXPECT_EQ(SaidOf(c.member, "PN-B-03150", trustUnits).refusals, c.refused);
    }
}

// A curved beam is as deep at its apex as its section, within 5 %: 1.4/1.05 = 1.333333 to 1.4·1.05 =
// 1.47 m of a section 1.4 m deep; no point of a double-tapered or pitched cambered beam is deeper
// than its apex: of a section 0.8 m deep, hap 0.8/1.05 = 0.761905 m at least. A section given at
// the supports, shallower than the apex, is real.
TEST(ApexRelations, ACurvedBeamIsAsDeepAsItsApexAndNoOtherBeamDeeper)
{
    const auto curved = [](double hap) {
        return ApexMember(0.18, 1.4, 20.0, {{"DoVerify", 1}, {"CurveType", 2}, {"CurveRayon", 15.0}, {"CurveHap", hap},
                                             {"CurveLamThick", 0.04}, {"CurveKvol", 0.3247}});
    };
    const auto pitched = [](double hap) {
        Json member = PitchedCamberedBeam(0.4914);
        member["definition"]["parameters"]["CurveHap"] = hap;
        return member;
    };
    const auto atApex = [](const char* hap, const char* h) {
        return "definition.parameters.CurveHap = " + std::string(hap) +
               " m cannot belong with section.properties.h = " + h + " m: ";
    };
    const std::string asDeep =
        "a curved beam (definition.parameters.CurveType 2) is as deep at its apex as its section";
    const std::string noDeeper =
        "no point of a pitched cambered beam (definition.parameters.CurveType 3) is deeper than its apex";
    const struct {
        const char* code;
        Json member;
        std::string refused;  // the first refusal; empty: none
    } cases[] = {
        {"EC5", curved(1.4), ""},
        {"EC5", curved(1.334), ""},
        {"EC5", curved(1.47), ""},
        {"EC5", curved(1.333), atApex("1.333", "1.4") + asDeep},
        {"EC5 - Finnish NAD", curved(1.471), atApex("1.471", "1.4") + asDeep},
        {"EC5_FR_12_05_2003", curved(0.3), atApex("0.3", "1.4") + asDeep},
        {"EC5", pitched(0.8), ""},
        {"EC5", pitched(0.762), ""},
        {"EC5", pitched(0.761), atApex("0.761", "0.8") + noDeeper},
        // Deeper at the apex than the section given at the supports; k_vol 0.4 within its bound.
        {"EC5", [&] {
             Json member = pitched(1.2);
             member["definition"]["parameters"]["CurveKvol"] = 0.4;
             return member;
         }(),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.member["definition"]["parameters"].dump());
        // No unit makes an apex shallower than its beam: refused whatever the user trusts.
        for (bool trustUnits : {false, true}) {
            const std::string refusals = SaidOf(c.member, c.code, trustUnits).refusals;
            EXPECT_EQ(refusals.substr(0, refusals.find(" | ")), c.refused) << trustUnits;
        }
    }
    // woodpol's apex alike.
    Json pol = PolApex(0.18, 1.4, 20.0, {{"type", 2}, {"Mapd", 6.0e5}, {"rin", 15.0}, {"hap", 0.3}, {"t", 0.04},
                                         {"volumeRatio", 276.2}});
    EXPECT_EQ(SaidOf(pol, "PN-B-03150").refusals.rfind(
                  "detailedChecks.apex.hap = 0.3 m cannot belong with section.properties.h = 1.4 m: a curved beam "
                  "(detailedChecks.apex.type 2) is as deep at its apex as its section",
                  0),
              0u);
    pol["detailedChecks"]["apex"]["hap"] = 1.4;
    EXPECT_EQ(SaidOf(pol, "PN-B-03150").refusals, "");
}

}  // namespace relation_rows_apex_test
