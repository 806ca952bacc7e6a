// woodpol's picture kinds: each kind's bitmap list with its column count, as the dialogs lay out
// their picture menus, and the user's picture for a stored choice of 1000.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/codefw/picture_coefficients.h"
#include "modules/woodpol/tables/pn_picture_catalog.h"

namespace {

// The ids of a kind up to its end marker, and the column count the marker gives.
std::pair<std::vector<SHORT>, int> PnIdsOf(int kind)
{
    const SHORT* list = woodpol::kPnPictureCatalog.IdList(kind);
    std::vector<SHORT> ids;
    if (!list) return {ids, 0};
    for (; *list >= 0; ++list) ids.push_back(*list);
    return {ids, -*list};
}

TEST(PnPictureCatalog, EachKindsPicturesAndColumns)
{
    const struct {
        int kind;
        std::vector<SHORT> ids;
        int columns;
    } kinds[] = {
        {0, {11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011, 11026, 11025, 11028, 11027, 11032, 11031,
             11178, 11179},
         5},
        {1, {11032, 11031, 11134, 11133, 11136, 11135, 11138, 11137, 11140, 11139, 11032, 11031, 11178, 11179}, 1},
        {2, {11134, 11133, 11136, 11135, 11138, 11137, 11140, 11139, 11032, 11031, 11178, 11179}, 1},
        {3, {11128, 11127, 11130, 11129, 11132, 11131}, 3},
        {4, {11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011}, 5},
        {5, {11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011}, 5},
        {6, {11193, 11194}, 1},
    };
    for (const auto& k : kinds) EXPECT_EQ(PnIdsOf(k.kind), std::make_pair(k.ids, k.columns)) << "kind " << k.kind;
    EXPECT_EQ(woodpol::kPnPictureCatalog.IdList(7), nullptr);
    EXPECT_EQ(woodpol::kPnPictureCatalog.IdList(-1), nullptr);
}

// A host condition without a picture (1000) shows the user's picture, kind 6.
TEST(PnPictureCatalog, AStoredChoiceOf1000ShowsTheUsersPicture)
{
    EXPECT_EQ(woodpol::kPnPictureCatalog.noChoiceKind, 6);
    EXPECT_EQ(woodpol::kPnPictureCatalog.noChoiceIndex, 1000);
    double (*const moduleCoefficients)(int, SHORT, bool) = &codefw::PictureCoefficient;
    EXPECT_EQ(woodpol::kPnPictureCatalog.coefficient, moduleCoefficients);
}

}  // namespace
