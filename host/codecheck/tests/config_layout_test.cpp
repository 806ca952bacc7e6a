// A configuration's settings by name, placed by the code's layout over the lists the file gives.
#include "host/memberrun/config_layout.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using codecheck::PlacedConfiguration;

host::DefinitionParameter ConfigNamed(const char* name, double value, bool whole)
{
    host::DefinitionParameter named{name, value};
    if (whole) named.whole = static_cast<LONG>(value);
    return named;
}

// A setting beyond the lists given fills the places before it with a new configuration's values
// (steelru: kinds 0, dynamic loads 1, user limits 200 and 250); a name wins over its place.
TEST(ConfigLayoutTest, NamesArePlacedOverTheListsWithNewValuesBefore)
{
    host::StreamValues lists;
    lists.longs = {3};
    const host::StreamValues data =
        PlacedConfiguration("SNiP II-23-81", lists,
                            {ConfigNamed("PlasticAllowed", 1, true), ConfigNamed("GammaN", 1.1, false),
                             ConfigNamed("CompressionLimitKind", 9, true)});
    EXPECT_EQ(data.longs, (std::vector<LONG>{9, 0, 1, 1}));
    EXPECT_EQ(data.doubles, (std::vector<double>{200.0, 250.0, 1.1}));
}

// A code without a layout takes its lists as given and refuses names; an empty configuration
// stays empty for any code.
TEST(ConfigLayoutTest, ACodeWithoutALayoutTakesListsOnly)
{
    host::StreamValues lists;
    lists.longs = {42, -7};
    lists.doubles = {1e9};
    EXPECT_EQ(PlacedConfiguration("AIJ-ASD 05", lists, {}), lists);
    EXPECT_EQ(PlacedConfiguration("SNiP II-23-81", {}, {}), host::StreamValues{});
    try {
        PlacedConfiguration("AIJ-ASD 05", lists, {ConfigNamed("GammaN", 1.0, false)});
        ADD_FAILURE() << "a name was placed without a layout";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "configuration.GammaN: AIJ-ASD 05 takes its configuration as \"longs\" and "
                                   "\"doubles\" only");
    }
}

}  // namespace
