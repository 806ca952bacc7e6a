#include "common/modulecore/testing/hostile/slips.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "common/modulecore/testing/hostile/levers.h"

namespace {

using hostile::Json;
using hostile::PassRule;

const Json kSlippedMember = Json::parse(R"({
  "definition": {"memberLength": 4.0, "parameters": {"TimbClass": 1, "gammaM0": 1.3}},
  "section": {"properties": {"A": 0.0504, "r": 0.0}},
  "points": [{"position": 0.5, "forces": {"N": 2.0e5, "My": -3}}]
})");

hostile::HostileTable SlipTable()
{
    hostile::HostileTable table;
    table.freelyScaled.push_back({{"points[*].forces.*"}, "loads"});
    table.slipsAllowed.push_back({{"points[*].position"}, "a point anywhere"});
    return table;
}

// The slips of member by name, each checked to change its fields alone and to be named a slip.
std::map<std::string, Json> SlipsByName(const Json& member, const hostile::HostileTable& table, const std::string& way = {})
{
    std::map<std::string, Json> slips;
    for (const hostile::Mutation& slip : hostile::SlipsOf(member, table, way)) {
        EXPECT_EQ(slip.pass, PassRule::NeverPasses) << slip.Name();
        EXPECT_EQ(hostile::Mutated(member, slip)[slip.field.pointer], slip.value) << slip.Name();
        EXPECT_TRUE(hostile::NamesSlip(slip.Name())) << slip.Name();
        slips.emplace(slip.Name(), slip.value);
    }
    return slips;
}

// A welded girder of unequal flanges, its second flange's width given and its thickness left out.
const Json kUnequalGirder = Json::parse(R"({
  "section": {"properties": {"h": 1.25, "b": 0.35, "b2": 0.5, "tw": 0.01, "tf": 0.02, "A": 0.034}},
  "material": {"reals": {"fy": 3.55e8}}
})");

}  // namespace

// The forces alone are raised to make the member fail; a whole number stays one.
TEST(Slips, AMemberIsMadeToFailByItsFreelyScaledFieldsAlone)
{
    const Json scaled = hostile::Raised(kSlippedMember, hostile::FreelyScaledFields(kSlippedMember, SlipTable()), 4.0);
    EXPECT_EQ(scaled["points"][0]["forces"]["N"], 8.0e5);
    EXPECT_EQ(scaled["points"][0]["forces"]["My"], -12);
    EXPECT_TRUE(scaled["points"][0]["forces"]["My"].is_number_integer());
    EXPECT_EQ(scaled["definition"], kSlippedMember["definition"]);
    EXPECT_EQ(scaled["points"][0]["position"], 0.5);
}

// Every other number × 1000, × 0.001, × 100, × 0.01 and × -1, a whole number kept whole where it
// stays one; none of a value of 0 (no change) or of a listed field. None may pass.
TEST(Slips, EachNumberButTheListedOnesSlipsEveryWay)
{
    EXPECT_EQ(SlipsByName(kSlippedMember, SlipTable()),
              (std::map<std::string, Json>{{"definition.memberLength × 1000", 4000.0},
                                           {"definition.memberLength × 0.001", 0.004},
                                           {"definition.memberLength × 100", 400.0},
                                           {"definition.memberLength × 0.01", 0.04},
                                           {"definition.memberLength × -1", -4.0},
                                           {"definition.parameters.TimbClass × 1000", 1000},
                                           {"definition.parameters.TimbClass × 0.001", 0.001},
                                           {"definition.parameters.TimbClass × 100", 100},
                                           {"definition.parameters.TimbClass × 0.01", 0.01},
                                           {"definition.parameters.TimbClass × -1", -1},
                                           {"definition.parameters.gammaM0 × 1000", 1300.0},
                                           {"definition.parameters.gammaM0 × 0.001", 0.0013},
                                           {"definition.parameters.gammaM0 × 100", 130.0},
                                           {"definition.parameters.gammaM0 × 0.01", 1.3 / 100.0},
                                           {"definition.parameters.gammaM0 × -1", -1.3},
                                           {"section.properties.A × 1000", 0.0504 * 1000.0},
                                           {"section.properties.A × 0.001", 0.0504 / 1000.0},
                                           {"section.properties.A × 100", 0.0504 * 100.0},
                                           {"section.properties.A × 0.01", 0.0504 / 100.0},
                                           {"section.properties.A × -1", -0.0504}}));
    EXPECT_TRUE(SlipsByName(kSlippedMember, SlipTable(), "by points[*].forces.N")
                    .contains("by points[*].forces.N: section.properties.A × 0.01"));
}

// A slip the table allows of its kinds alone is left out of those; any other kind is made.
TEST(Slips, AFieldMayBeAllowedSomeKindsOfSlip)
{
    hostile::HostileTable table = SlipTable();
    table.slipsAllowed.push_back({{"definition.memberLength"}, "a length either way", {"× -1", "× 1000"}});
    const auto slips = SlipsByName(kSlippedMember, table);
    EXPECT_FALSE(slips.contains("definition.memberLength × -1"));
    EXPECT_FALSE(slips.contains("definition.memberLength × 1000"));
    EXPECT_TRUE(slips.contains("definition.memberLength × 0.001"));
    EXPECT_TRUE(slips.contains("section.properties.A × -1"));
}

// Each pair of a section's axes is swapped where both sides are given and differ: the values of y
// as z's and z's as y's, in any object that gives them (a view of a variable section, steelnl's
// profile). A side given in part, or equal sides, make no swap.
TEST(Slips, TheAxesOfASectionAreSwappedPairByPair)
{
    const Json member = Json::parse(R"({
      "section": {"properties": {"Iy": 8.0e-5, "Iz": 6.0e-6, "ey1": 0.075, "ey2": 0.075, "ez1": 0.15, "ez2": 0.15,
                                 "b": 0.15, "h": 0.15, "Avy": 2.7e-3},
                  "variableProperties": {"3": {"Iy": 9.0e-5, "Iz": 6.0e-6}}},
      "profile": {"depth": 0.3, "width": 0.15, "fibreY1": 0.15, "fibreY2": 0.15, "fibreZ1": 0.075}
    })");
    std::map<std::string, Json> swapped;
    for (const hostile::Mutation& slip : hostile::SlipsOf(member, hostile::HostileTable{}))
        if (slip.Name().find("↔") != std::string::npos) swapped.emplace(slip.Name(), hostile::Mutated(member, slip));
    ASSERT_EQ(swapped.size(), 4u);
    const Json& inertia = swapped.at("section.properties.Iy ↔ Iz");
    EXPECT_EQ(inertia["section"]["properties"]["Iy"], 6.0e-6);
    EXPECT_EQ(inertia["section"]["properties"]["Iz"], 8.0e-5);
    EXPECT_EQ(inertia["section"]["variableProperties"], member["section"]["variableProperties"]);
    const Json& fibres = swapped.at("section.properties.ey1/ey2 ↔ ez1/ez2");
    EXPECT_EQ(fibres["section"]["properties"]["ey1"], 0.15);
    EXPECT_EQ(fibres["section"]["properties"]["ey2"], 0.15);
    EXPECT_EQ(fibres["section"]["properties"]["ez1"], 0.075);
    EXPECT_EQ(fibres["section"]["properties"]["ez2"], 0.075);
    EXPECT_EQ(swapped.at("section.variableProperties.3.Iy ↔ Iz")["section"]["variableProperties"]["3"]["Iy"], 6.0e-6);
    const Json& profile = swapped.at("profile.depth ↔ width")["profile"];
    EXPECT_EQ(profile["depth"], 0.15);
    EXPECT_EQ(profile["width"], 0.3);

    hostile::HostileTable table;
    table.slipsAllowed.push_back({{"section.properties.Iz"}, "a symmetric section", {"↔"}});
    for (const hostile::Mutation& slip : hostile::SlipsOf(member, table))
        EXPECT_NE(slip.Name(), "section.properties.Iy ↔ Iz");
}

// Given the quantity of each section value, every two values of one quantity in one object are
// swapped once (the axis pairs above not again): thicknesses, fibre distances, a width and a depth;
// neither equal values, values of 0, values of two quantities nor a listed field.
TEST(Slips, EveryTwoValuesOfASectionOfOneQuantityAreSwapped)
{
    const Json member = Json::parse(R"({
      "definition": {"memberLength": 6.0, "gammaM0": 1.1},
      "section": {"properties": {"h": 0.3, "b": 0.15, "tw": 0.0071, "tf": 0.0107, "r": 0.0, "ez1": 0.15,
                                 "ez2": 0.15, "A": 5.38e-3, "Avz": 2.57e-3, "Iy": 8.36e-5, "Iz": 6.04e-6}}
    })");
    const std::map<std::string, std::string> quantities{
        {"section.properties.h", "length"},   {"section.properties.b", "length"},  {"section.properties.tw", "length"},
        {"section.properties.tf", "length"},  {"section.properties.r", "length"},  {"section.properties.ez1", "length"},
        {"section.properties.ez2", "length"}, {"section.properties.A", "area"},    {"section.properties.Avz", "area"},
        {"section.properties.Iy", "second moment"}, {"section.properties.Iz", "second moment"}};
    const hostile::QuantityOf quantityOf = [&quantities](const std::string& field) {
        const auto found = quantities.find(field);
        return found == quantities.end() ? std::string() : found->second;
    };
    hostile::HostileTable table;
    table.slipsAllowed.push_back({{"section.properties.h"}, "a square section", {"↔"}});
    std::map<std::string, Json> swapped;
    for (const hostile::Mutation& slip : hostile::SlipsOf(member, table, "", quantityOf))
        if (hostile::SlipKindOf(slip.Name()) == "↔") swapped.emplace(slip.Name(), hostile::Mutated(member, slip));
    std::set<std::string> names;
    for (const auto& [name, mutated] : swapped) names.insert(name);
    // Of b, tw, tf and ez1 = ez2 (= b), named in the file's order: b-tw, b-tf, tw-tf, tw-ez1, tw-ez2,
    // tf-ez1, tf-ez2.
    EXPECT_EQ(names, (std::set<std::string>{"section.properties.Iy ↔ Iz", "section.properties.A ↔ Avz",
                                            "section.properties.b ↔ tw", "section.properties.b ↔ tf",
                                            "section.properties.tw ↔ tf", "section.properties.tw ↔ ez1",
                                            "section.properties.tw ↔ ez2", "section.properties.tf ↔ ez1",
                                            "section.properties.tf ↔ ez2"}));
    const Json& thicknesses = swapped.at("section.properties.tw ↔ tf")["section"]["properties"];
    EXPECT_EQ(thicknesses["tw"], 0.0107);
    EXPECT_EQ(thicknesses["tf"], 0.0071);
    EXPECT_EQ(thicknesses["h"], 0.3);
}

// A steel section's plates written to describe no section its module reads: each second flange's
// plate at 0.8 of its twin, where the twin is given, and the web and the flange each half the
// section across them, together; and each second flange's plate left out where it is given; in
// each format. None of a timber section, nor of a listed field.
TEST(Slips, ASteelSectionsPlatesAreWrittenToDescribeNothing)
{
    const Json& girder = kUnequalGirder;
    std::map<std::string, Json> plates;
    for (const hostile::Mutation& slip : hostile::SlipsOf(girder, hostile::HostileTable{}, "by My"))
        if (hostile::IsPlateSlipKind(hostile::SlipKindOf(slip.Name())))
            plates.emplace(slip.Name(), hostile::Mutated(girder, slip)["section"]["properties"]);
    // Its tf2 is not given: only its b2 is left out.
    ASSERT_EQ(plates.size(), 4u);
    const Json& left = plates.at("by My: section.properties.b2 left out (a plate left out)");
    EXPECT_EQ(left["b2"], 0.0);
    EXPECT_EQ(left["b"], 0.35);
    EXPECT_DOUBLE_EQ(plates.at("by My: section.properties.b2 = 0.8·b (unlike its twin)")["b2"].get<double>(), 0.28);
    EXPECT_DOUBLE_EQ(plates.at("by My: section.properties.tf2 = 0.8·tf (unlike its twin)")["tf2"].get<double>(), 0.016);
    const Json& solid = plates.at("by My: section.properties.tw = b/2, tf = h/2 (plates of nothing)");
    EXPECT_DOUBLE_EQ(solid["tw"].get<double>(), 0.175);
    EXPECT_DOUBLE_EQ(solid["tf"].get<double>(), 0.625);
    EXPECT_EQ(solid["b2"], 0.5);

    const Json profile = Json::parse(R"({
      "profile": {"depth": 0.3, "width": 0.15, "webThickness": 0.0071, "flangeThickness": 0.0107}
    })");
    std::set<std::string> named;
    for (const hostile::Mutation& slip : hostile::SlipsOf(profile, hostile::HostileTable{}))
        if (hostile::IsPlateSlipKind(hostile::SlipKindOf(slip.Name()))) named.insert(slip.Name());
    EXPECT_EQ(named, (std::set<std::string>{"profile.width2 = 0.8·width (unlike its twin)",
                                            "profile.flangeThickness2 = 0.8·flangeThickness (unlike its twin)",
                                            "profile.webThickness = width/2, flangeThickness = depth/2 (plates of "
                                            "nothing)"}));

    Json timber = girder;
    timber["material"]["reals"] = {{"fmk", 2.4e7}};
    hostile::HostileTable listed;
    listed.slipsAllowed.push_back({{"section.properties.b2"}, "a second flange of its own", {"unlike its twin"}});
    for (const auto& [member, table] : {std::pair{timber, hostile::HostileTable{}}, std::pair{girder, listed}})
        for (const hostile::Mutation& slip : hostile::SlipsOf(member, table))
            EXPECT_NE(slip.Name(), "section.properties.b2 = 0.8·b (unlike its twin)");
}

// A run counts the plates' slips it made by kind, and those that passed: the girder made to fail two
// ways has, each way, b2 and tf2 unlike their twins, b2 left out and one set of plates of nothing;
// its other slips are no plates'.
TEST(Slips, ARunCountsThePlatesSlipsByKind)
{
    hostile::PlateSlipTally tally;
    EXPECT_EQ(tally.Line("woodeu"), "plate slips of woodeu: none; 0 passed");
    for (const char* way : {"by My", "by points[*].forces.Vz"})
        for (const hostile::Mutation& slip : hostile::SlipsOf(kUnequalGirder, hostile::HostileTable{}, way))
            tally.Count(slip.Name(), false);
    EXPECT_EQ(tally.Line("steeluk"),
              "plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 4 unlike its twin; 0 passed");
    tally.Count("by My: section.properties.tf2 = 0.8·tf (unlike its twin)", true);
    tally.Count("by My: section.properties.A × 1000", true);
    EXPECT_EQ(tally.Line("steeluk"),
              "plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 5 unlike its twin; 1 passed");
}

// A glued laminated beam's k_vol of its apex zone written as its whole beam's, V = b·h·L: the beam 140
// × 800, 10 m long, V = 1.12 m³, k_vol (0.01/1.12)^0.2 = 0.389185 (its apex zone's 0.491381), woodpol's
// V/V0 112; none where the member gives no k_vol, or its table leaves the field alone.
TEST(Slips, AnApexsVolumeFactorIsWrittenAsTheWholeBeams)
{
    const Json beam = Json::parse(R"({
      "definition": {"memberLength": 10.0, "parameters": {"CurveType": 3, "CurveKvol": 0.4914}},
      "section": {"properties": {"h": 0.8, "b": 0.14}},
      "detailedChecks": {"apex": {"type": 3, "volumeRatio": 34.91}}
    })");
    std::map<std::string, double> whole;
    for (const hostile::Mutation& slip : hostile::SlipsOf(beam, hostile::HostileTable{}, "by My"))
        if (hostile::SlipKindOf(slip.Name()) == "k_vol of the whole beam")
            whole.emplace(slip.Name(), slip.value.get<double>());
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_NEAR(whole.at("by My: definition.parameters.CurveKvol = (V0/(b·h·L))^0.2 (k_vol of the whole beam)"),
                0.389185, 1e-6);
    EXPECT_NEAR(whole.at("by My: detailedChecks.apex.volumeRatio = b·h·L/V0 (k_vol of the whole beam)"), 112.0, 1e-9);
    EXPECT_TRUE(hostile::MadeWhole("k_vol of the whole beam"));
    EXPECT_FALSE(hostile::IsPlateSlipKind("k_vol of the whole beam"));

    // A single tapered beam gives no k_vol; a table may leave a field out of the kind.
    Json tapered = beam;
    tapered["definition"]["parameters"]["CurveKvol"] = 0.0;
    tapered.erase("detailedChecks");
    hostile::HostileTable listed;
    listed.slipsAllowed.push_back({{"detailedChecks.apex.volumeRatio"}, "its own", {"k_vol of the whole beam"}});
    for (const auto& [member, table, count] :
         {std::tuple{tapered, hostile::HostileTable{}, 0u}, std::tuple{beam, listed, 1u}}) {
        std::size_t made = 0;
        for (const hostile::Mutation& slip : hostile::SlipsOf(member, table))
            made += hostile::SlipKindOf(slip.Name()) == "k_vol of the whole beam" ? 1 : 0;
        EXPECT_EQ(made, count);
    }
}

TEST(Slips, ASlipIsToldByItsName)
{
    for (const char* name : {"section.properties.A × 1000", "by points[*].forces.N: section.properties.A × 0.01",
                             "as written: definition.memberLength × -1", "by its loads: profile.depth ↔ width"})
        EXPECT_TRUE(hostile::NamesSlip(name)) << name;
    for (const char* name : {"definition.parameters.gammaM0 = 1300.0", "section.properties.A = -1", "×1000"})
        EXPECT_FALSE(hostile::NamesSlip(name)) << name;
    for (const char* kind :
         {"× 1000", "× 0.001", "× 100", "× 0.01", "× -1", "↔", "unlike its twin", "plates of nothing",
          "a plate left out", "k_vol of the whole beam"})
        EXPECT_TRUE(hostile::NamesSlipKind(kind)) << kind;
    EXPECT_FALSE(hostile::NamesSlipKind("× 10"));
    const struct {
        const char* name;
        const char* kind;
    } kinds[] = {{"section.properties.A × 1000", "× 1000"}, {"by N: section.properties.A × 100", "× 100"},
                 {"as written: section.properties.tf × 0.001", "× 0.001"}, {"section.properties.tf × 0.01", "× 0.01"},
                 {"by its loads: profile.depth ↔ width", "↔"}, {"definition.memberLength × -1", "× -1"},
                 {"by My: section.properties.b2 = 0.8·b (unlike its twin)", "unlike its twin"},
                 {"section.properties.tw = b/2, tf = h/2 (plates of nothing)", "plates of nothing"},
                 {"by My: section.properties.tf2 left out (a plate left out)", "a plate left out"},
                 {"by My: definition.parameters.CurveKvol = (V0/(b·h·L))^0.2 (k_vol of the whole beam)",
                  "k_vol of the whole beam"},
                 {"section.properties.A = -1", ""}};
    for (const auto& each : kinds) EXPECT_EQ(hostile::SlipKindOf(each.name), each.kind) << each.name;
    // A plate left out is read as its twin: it tells nothing of what reads the plate.
    EXPECT_TRUE(hostile::TellsReach("unlike its twin"));
    EXPECT_FALSE(hostile::TellsReach("a plate left out"));
}
