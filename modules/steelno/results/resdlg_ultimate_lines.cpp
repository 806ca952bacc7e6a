// The texts of the ultimate results page: the value line of one report key, or one verification
// line, per static control.
#include <iterator>

#include "modules/steelno/results/resdlg_ultimate_dlg.h"

namespace steelno {
namespace {

using codefw::LineControl;

template <codefw::LineKey Key>
constexpr codefw::ResultLineFn DialogKeyLine = &codefw::ValueLineOf<RES_Results, Key>;

constexpr LineControl kUltimateLineControls[] = {
    {1314, DialogKeyLine<"ForNf">},      {1316, DialogKeyLine<"MomMfy">},     {1318, DialogKeyLine<"MomMfz">},
    {1322, DialogKeyLine<"ForVfy">},     {1324, DialogKeyLine<"ForVfz">},     {2030, DialogKeyLine<"ForNd">},
    {1919, DialogKeyLine<"Forn">},       {2028, DialogKeyLine<"MomMdy">},     {2031, DialogKeyLine<"MomMndy">},
    {1916, DialogKeyLine<"Mommy">},      {2029, DialogKeyLine<"MomMdz">},     {2032, DialogKeyLine<"MomMndz">},
    {1921, DialogKeyLine<"Mommz">},      {1998, DialogKeyLine<"ForVdy">},     {1999, DialogKeyLine<"ForVdz">},
    {1927, DialogKeyLine<"SectClass">},  {1326, DialogKeyLine<"LoadLevel">},  {1323, DialogKeyLine<"LatBuckLd">},
    {1321, DialogKeyLine<"LatBuckC1">},  {1325, DialogKeyLine<"LatBuckC2">},  {1363, DialogKeyLine<"LatBuckMcr">},
    {1366, DialogKeyLine<"LatBuckXlt">}, {1368, DialogKeyLine<"LatBuckKlt">}, {1364, DialogKeyLine<"LatBuckMbd">},
    {1036, DialogKeyLine<"BuckLky">},    {1043, DialogKeyLine<"BuckLamby">},  {1038, DialogKeyLine<"BuckLamb_y">},
    {1039, DialogKeyLine<"BuckFiy">},    {2026, DialogKeyLine<"BuckXy">},     {1365, DialogKeyLine<"BuckNkdy">},
    {1917, DialogKeyLine<"Buckny">},     {1369, DialogKeyLine<"BuckKy">},     {1037, DialogKeyLine<"BuckLkz">},
    {1045, DialogKeyLine<"BuckLambz">},  {1040, DialogKeyLine<"BuckLamb_z">}, {1041, DialogKeyLine<"BuckFiz">},
    {2027, DialogKeyLine<"BuckXz">},     {1367, DialogKeyLine<"BuckNkdz">},   {1923, DialogKeyLine<"Bucknz">},
    {1371, DialogKeyLine<"BuckKz">},
    {1918, &codefw::LineOf<&RES_Results::GetVerifLine1>}, {1922, &codefw::LineOf<&RES_Results::GetVerifLine2>},
    {1929, &codefw::LineOf<&RES_Results::GetVerifLine3>}, {1370, &codefw::LineOf<&RES_Results::GetVerifLine4>},
};
static_assert(std::size(kUltimateLineControls) == 44);

}  // namespace

std::span<const LineControl> UltimateDialogLines() { return kUltimateLineControls; }

}  // namespace steelno
