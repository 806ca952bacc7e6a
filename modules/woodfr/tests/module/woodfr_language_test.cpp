// woodfr's English library as installed beside the module: woodeu's texts with the annex's own
// parts in their place, read whole (an id given twice refuses the library).
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_result_rows.h"
#include "modules/woodfr/fr_catalogues.h"
#include "platform/resources/resource_script.h"
#include "platform/testing/test_paths.h"

namespace {

platform::resources::ResourceScript ReadInstalledLibrary(const std::string& name)
{
    std::ifstream file(test_paths::BinDir() + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    platform::resources::ResourceScript script;
    std::string error;
    EXPECT_TRUE(platform::resources::ParseResourceScript(text.str(), name, script, error)) << error;
    return script;
}

std::string TextOf(const platform::resources::ResourceScript& script, int id)
{
    const auto found = script.strings.find(id);
    return found == script.strings.end() ? std::string() : found->second;
}

// The detailed checks' messages and report texts are the annex's; woodeu's detailed-report texts
// stay; woodeu's own texts under the same ids are gone from woodfr's library only.
TEST(WoodfrLanguage, DetailedChecksReadTheirOwnTexts)
{
    const auto fr = ReadInstalledLibrary("woodfr_001.dll");
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {24579, "Compression perpendicular to the grain: the length l of the loaded area must be greater than 0."},
        {24589, "Compression perpendicular to the grain: the design load F must not be 0."},
        {24597, "Openings: the clear distance between two openings must be at least the member depth h and at "
                "least 300 mm; give the openings in ascending order of position."},
        {24610, "Openings: the end distance e must be shorter than the member."},
        {24613, "Height of the opening"},
        {21390, "Factor of the material in the reduction factor kv, kn"},
        {21486, "ls ="},
        {21489, "as ="},
        {21291, "Detailed checks of a timber member"},
        {24615, "Partial factor for the material"},
        {24616, "Initial deflection"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOf(fr, c.id), c.text) << c.id;

    const auto eu = ReadInstalledLibrary("woodeu_001.dll");
    EXPECT_EQ(TextOf(eu, 24579), "Partial factor for the material");
    EXPECT_EQ(TextOf(eu, 24580), "Initial deflection");
    EXPECT_EQ(TextOf(eu, 21390), "Factor of the 20 % fractile");
}

// Every message and description the detailed checks name has a text.
TEST(WoodfrLanguage, EveryDetailedCheckIdHasAText)
{
    const auto fr = ReadInstalledLibrary("woodfr_001.dll");
    for (int id = 24579; id <= 24613; ++id) EXPECT_FALSE(TextOf(fr, id).empty()) << id;
    for (int id : {21390, 21486, 21487, 21488, 21489}) EXPECT_FALSE(TextOf(fr, id).empty()) << id;
}

}  // namespace

// The ids the annex's library gives to its detailed-check messages (24579 to 24613) are read by
// no row of woodfr's results table: its material factor's description is its own 24615.
TEST(WoodfrLanguage, ResultsRowsReadNoDetailedCheckMessage)
{
    const auto fr = ReadInstalledLibrary("woodfr_001.dll");
    bool materialFactorSeen = false;
    for (auto rowsOf : woodfr::FrCatalogues().resultRows) {
        for (const timberfw::ResultRow& row : rowsOf()) {
            for (const timberfw::TextCell* cell : {&row.symbol, &row.description, &row.reference})
                for (const timberfw::TextSource& source : cell->options) {
                    if (source.kind != timberfw::TextKind::kResource) continue;
                    EXPECT_FALSE(source.id >= 24579 && source.id <= 24613) << "row " << row.code << " id " << source.id;
                    EXPECT_FALSE(TextOf(fr, static_cast<int>(source.id)).empty()) << "row " << row.code << " id " << source.id;
                }
            if (row.code == 1) {
                materialFactorSeen = true;
                EXPECT_EQ(TextOf(fr, static_cast<int>(row.description.options[0].id)), "Partial factor for the material");
            }
        }
    }
    EXPECT_TRUE(materialFactorSeen);
}

// The annex's own rows read its own texts; woodeu's texts under the same ids stay woodeu's.
TEST(WoodfrLanguage, OwnRowsReadTheirOwnTexts)
{
    const auto fr = ReadInstalledLibrary("woodfr_001.dll");
    EXPECT_EQ(TextOf(fr, 24578), "Length factor of LVL in tension");
    EXPECT_EQ(TextOf(fr, 21484), "Design torsional shear stress in y");
    EXPECT_EQ(TextOf(fr, 21485), "Design torsional shear stress in z");
    EXPECT_EQ(TextOf(fr, 24614), "Time of surface protection");
    EXPECT_EQ(TextOf(fr, 21270), "f_v,tor,d");
    EXPECT_EQ(TextOf(fr, 21269), "Design shear strength for torsion");
    const auto eu = ReadInstalledLibrary("woodeu_001.dll");
    EXPECT_EQ(TextOf(eu, 24578), "Time of surface protection");
    EXPECT_EQ(TextOf(eu, 21270), "f_m,alpha,d");
    EXPECT_EQ(TextOf(eu, 21484), "");
}
