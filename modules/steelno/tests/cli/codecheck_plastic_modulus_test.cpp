// A class-1 section whose member file gives no plastic modulus is checked with the elastic one,
// and the result items and the printout say so.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using Json = nlohmann::ordered_json;

constexpr const char* kElasticTaken = "plastic modulus not given: elastic resistance used";
constexpr const char* kMessageY = "Plastic modulus about y not given: elastic resistance used for: ";
constexpr const char* kMessageZ = "Plastic modulus about z not given: elastic resistance used for: ";
constexpr int kItemMdY = 69;

class SteelnoPlasticModulus : public RegisteredModuleCli {
protected:

    // The IPE 200 floor beam of the examples, its section values changed.
    std::string Beam(void (*change)(Json& properties)) const
    {
        return ChangedMember<Json>(test_paths::FromBin(EXAMPLES_DIR) + "ipe200_beam_bending_shear.json",
                                   [change](Json& m) { change(m["section"]["properties"]); });
    }

    static std::string Description(const Json& point, int item)
    {
        for (const Json& row : point["items"])
            if (row["item"] == item) return row["columns"][3].get<std::string>();
        return "no item " + std::to_string(item);
    }
};

// IPE 200 under 43.2 kN·m and 108 kN (examples/steelno/README.md) without Wpl,y: Wel,y = Iy/(h/2)
// = 1.943e-5/0.1 = 1.943e-4 m³ stands in for 2.206e-4, 13% less. MdY = 1.943e-4·235e6/1.1 =
// 41 509.55 N·m; with the shear e = 0.625612, ρ = 0.0631138, MVdY = (1.943e-4 − 5.51930e-6)·
// 213.636e6 = 40 330.42 N·m and UFS[My_Vz] = 43 200/40 330.42 = 1.071152: failed.
TEST_F(SteelnoPlasticModulus, WithoutWplyTheElasticResistanceIsUsedAndSaid)
{
    const std::string member = Beam([](Json& p) { p.erase("Wply"); });
    const CliRun json = Codecheck("check --items --format json '" + member + "'");
    ASSERT_EQ(json.exitCode, 1) << json.err << json.out;
    const Json out = Json::parse(json.out);
    const Json& loaded = out["points"][1];
    EXPECT_NEAR(loaded["ratio"].get<double>(), 1.071152, 1e-6);
    EXPECT_NE(Description(loaded, kItemMdY).find(kElasticTaken), std::string::npos) << Description(loaded, kItemMdY);
    const std::string messages = out["messages"].dump();
    EXPECT_NE(messages.find(kMessageY), std::string::npos) << messages;
    EXPECT_EQ(messages.find(kMessageZ), std::string::npos) << messages;  // no Mz at any point

    const CliRun text = Codecheck("check '" + member + "'");
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(text.out.find(std::string("message: ") + kMessageY), std::string::npos) << text.out;
}

// Given by name or by its number, the host's Wpl,y stands: the ratio of the hand working, and
// nothing said.
TEST_F(SteelnoPlasticModulus, AGivenWplyIsUsedByNameOrNumber)
{
    for (const bool byNumber : {false, true}) {
        SCOPED_TRACE(byNumber ? "26" : "Wply");
        const std::string member = byNumber ? Beam([](Json& p) {
            p["26"] = p["Wply"];
            p.erase("Wply");
        })
                                            : Beam([](Json&) {});
        const CliRun json = Codecheck("check --items --format json '" + member + "'");
        ASSERT_EQ(json.exitCode, 0) << json.err << json.out;
        const Json out = Json::parse(json.out);
        EXPECT_NEAR(out["points"][1]["ratio"].get<double>(), 0.940172, 1e-6);
        EXPECT_EQ(Description(out["points"][1], kItemMdY).find(kElasticTaken), std::string::npos);
        EXPECT_EQ(out["messages"].dump().find("Plastic modulus"), std::string::npos) << out["messages"].dump();
    }
}

}  // namespace
