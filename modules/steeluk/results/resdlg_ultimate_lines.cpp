// The texts of the ultimate results page: the value line of one report key, or one verification
// line, per static control, in the order they are filled.
#include <iterator>

#include "modules/steeluk/results/resdlg_ultimate_dlg.h"

namespace steeluk {
namespace {

using codefw::LineControl;

// The key is a template argument, so each distinct key gives a function of its own whose address
// can sit in a constexpr table. The spelling counts down to the case: "Buckpcy" fills control 1917
// and "BuckPcy" fills control 1369, two different lines.
template <codefw::LineKey Key>
constexpr codefw::ResultLineFn UkDialogLine = &codefw::ValueLineOf<RES_Results, Key>;

// Pairs a control id with the function that writes its text. The ids follow no order, so an entry
// is found by its key and not by its position. The four verification lines come last and use
// LineOf, because they are member functions of RES_Results and not values of a report key.
constexpr LineControl kUkUltimateLineControls[] = {
    {1314, UkDialogLine<"ForN">},       {1316, UkDialogLine<"MomMy">},      {1317, UkDialogLine<"MomMymax">},
    {1916, UkDialogLine<"Coefmy">},     {1924, UkDialogLine<"Coefmyz">},    {1318, UkDialogLine<"MomMz">},
    {1319, UkDialogLine<"MomMzmax">},   {1921, UkDialogLine<"Coefmz">},     {1320, UkDialogLine<"MomMLT">},
    {1366, UkDialogLine<"Coefmlt">},    {1322, UkDialogLine<"ForFvy">},     {1324, UkDialogLine<"ForFvz">},
    {2030, UkDialogLine<"ForPc">},      {2028, UkDialogLine<"MomMcy">},     {2031, UkDialogLine<"MomMpy">},
    {2029, UkDialogLine<"MomMcz">},     {2032, UkDialogLine<"MomMpz">},     {1998, UkDialogLine<"ForPvy">},
    {1999, UkDialogLine<"ForPvz">},     {1927, UkDialogLine<"SectClass">},  {1323, UkDialogLine<"LatBuckLd">},
    {1321, UkDialogLine<"LatBuckU">},   {1326, UkDialogLine<"LatBuckX">},   {1325, UkDialogLine<"LatBuckV">},
    {1363, UkDialogLine<"LatBuckLam">}, {1372, UkDialogLine<"LatBuckNi">},  {1368, UkDialogLine<"LatBuckPb">},
    {1364, UkDialogLine<"LatBuckMb">},  {1036, UkDialogLine<"BuckLy">},     {1043, UkDialogLine<"BuckLey">},
    {1038, UkDialogLine<"BuckLamy">},   {1039, UkDialogLine<"BuckNiy">},    {2026, UkDialogLine<"BuckPey">},
    {1365, UkDialogLine<"BuckFiy">},    {1917, UkDialogLine<"Buckpcy">},    {1369, UkDialogLine<"BuckPcy">},
    {1037, UkDialogLine<"BuckLz">},     {1045, UkDialogLine<"BuckLez">},    {1040, UkDialogLine<"BuckLamz">},
    {1041, UkDialogLine<"BuckNiz">},    {2027, UkDialogLine<"BuckPez">},    {1367, UkDialogLine<"BuckFiz">},
    {1923, UkDialogLine<"Buckpcz">},    {1371, UkDialogLine<"BuckPcz">},
    {1918, &codefw::LineOf<&RES_Results::GetVerifLine1>}, {1922, &codefw::LineOf<&RES_Results::GetVerifLine2>},
    {1929, &codefw::LineOf<&RES_Results::GetVerifLine3>}, {1370, &codefw::LineOf<&RES_Results::GetVerifLine4>},
};
// 44 value lines and 4 verification lines. A row added or dropped stops the build until this
// number is changed too; a repeated id or a wrong key does not.
static_assert(std::size(kUkUltimateLineControls) == 48);

}  // namespace

// The span views a constexpr array of static storage, so it stays valid for the whole run and
// nobody has to free it. The results page takes this function's address as a template argument, so
// its signature must stay as declared.
std::span<const LineControl> UltimateDialogLines() { return kUkUltimateLineControls; }

}  // namespace steeluk
