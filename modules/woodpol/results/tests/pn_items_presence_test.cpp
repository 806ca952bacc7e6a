// Which woodpol result items apply, at the boundaries of their rules: the record set as a check
// would leave it, the forces, section and material as the host reports them.
#include <gtest/gtest.h>

#include <functional>

#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_items_presence_test {
namespace {

using woodpol_test::PnResultsHost;

struct PresenceCase {
    const char* name;
    std::function<void(PnResultsHost&)> set;
    SHORT item;
    int present;
};

void Nothing(PnResultsHost&) {}
void Calc(PnResultsHost& h) { h.Calculated(); }
void Fire(PnResultsHost& h) { h.Record().FireCase = 1; }
void CalcFire(PnResultsHost& h)
{
    h.Calculated();
    Fire(h);
}
void Refused(PnResultsHost& h)
{
    h.Calculated();
    h.Record().Status = woodpol::kStatusNotCheckable;
}
// A curved (tapered) glulam member with My.
void Curved(PnResultsHost& h, SHORT type, double my)
{
    h.Calculated();
    h.Def().DoVerify = 1;
    h.Def().CurveType = type;
    h.Material(7, 1.0);
    h.Forces().momentY = my;
}
void Buckling(PnResultsHost& h, double sigmaC, SHORT y, SHORT z)
{
    h.Calculated();
    h.Record().SigmaC = sigmaC;
    h.Record().BucklingY = y;
    h.Record().BucklingZ = z;
}
void Lateral(PnResultsHost& h, SHORT laterBuck, LONG flags)
{
    h.Calculated();
    h.Def().LaterBuck = laterBuck;
    h.Record().Flags = flags;
}

const PresenceCase kPresenceCases[] = {
    // Material, service class and coefficients that are always present; 10 never.
    {"material of a fresh record", Nothing, 1, 1},
    {"shear modulus of a fresh record", Nothing, 9, 1},
    {"load duration never", Calc, 10, 0},
    {"service class of a fresh record", Nothing, 11, 1},
    {"coefficients heading of a fresh record", Nothing, 60, 1},
    {"km of a fresh record", Nothing, 65, 1},
    {"beta c of a fresh record", Nothing, 71, 1},
    // A point not checkable shows no reset value as computed; its result row says why. The
    // host's material and forces and the definition's service class stay.
    {"km not of a refused point", Refused, 65, 0},
    {"beta c not of a refused point", Refused, 71, 0},
    {"coefficients heading not of a refused point", Refused, 60, 0},
    {"stresses heading not of a refused point", Refused, 40, 0},
    {"forces heading of a refused point", Refused, 33, 1},
    {"N of a refused point", [](PnResultsHost& h) { Refused(h), h.Forces().axial = 5.0; }, 35, 1},
    {"result of a refused point", Refused, 94, 1},
    {"material of a refused point", Refused, 1, 1},
    {"service class of a refused point", Refused, 11, 1},
    // R: calculated results.
    {"no forces heading before a calculation", Nothing, 33, 0},
    {"forces heading once calculated", Calc, 33, 1},
    {"no result before a calculation", Nothing, 94, 0},
    {"result once calculated", Calc, 94, 1},
    // Forces above 1e-12.
    {"N of 1e-12 is none", [](PnResultsHost& h) { Calc(h), h.Forces().axial = 1e-12; }, 35, 0},
    {"N of -1.1e-12", [](PnResultsHost& h) { Calc(h), h.Forces().axial = -1.1e-12; }, 35, 1},
    {"N needs results", [](PnResultsHost& h) { h.Forces().axial = 5.0; }, 35, 0},
    {"My of -2e-12", [](PnResultsHost& h) { Calc(h), h.Forces().momentY = -2e-12; }, 36, 1},
    {"Mz of 1e-12 is none", [](PnResultsHost& h) { Calc(h), h.Forces().momentZ = 1e-12; }, 37, 0},
    {"Vy of 2e-12", [](PnResultsHost& h) { Calc(h), h.Forces().shearY = 2e-12; }, 38, 1},
    {"Vz of 0", Calc, 39, 0},
    {"internal forces row never", [](PnResultsHost& h) { Calc(h), h.Forces().axial = 5.0; }, 34, 0},
    {"sigma N never", [](PnResultsHost& h) { Calc(h), h.Forces().axial = 5.0; }, 41, 0},
    // Shear stresses need the shear area too; the shear strength either shear force.
    {"tau y without a shear area", [](PnResultsHost& h) { Calc(h), h.Forces().shearY = 5.0; }, 49, 0},
    {"tau y with its shear area", [](PnResultsHost& h) {
         Calc(h), h.Forces().shearY = 5.0;
         h.Section(24, 1e-3);
     }, 49, 1},
    {"tau z with the area of y only", [](PnResultsHost& h) {
         Calc(h), h.Forces().shearZ = 5.0;
         h.Section(24, 1e-3);
     }, 50, 0},
    {"fv,d with Vz", [](PnResultsHost& h) { Calc(h), h.Forces().shearZ = -5.0; }, 55, 1},
    {"no fv,d without shear", [](PnResultsHost& h) { Calc(h), h.Forces().momentY = 5.0; }, 55, 0},
    // Fire: F needs no results, notF does.
    {"fire heading without results", Fire, 12, 1},
    {"method in fire", Fire, 13, 1},
    {"fire heading off", Calc, 12, 0},
    {"fire kfi", Fire, 66, 1},
    {"kmod in fire is hidden", CalcFire, 64, 0},
    {"kmod out of fire", Calc, 64, 1},
    {"kh of tension, N = -1.1e-12", [](PnResultsHost& h) { Calc(h), h.Forces().axial = -1.1e-12; }, 61, 1},
    {"kh of tension, N = -1e-12", [](PnResultsHost& h) { Calc(h), h.Forces().axial = -1e-12; }, 61, 0},
    {"kh of tension in compression", [](PnResultsHost& h) { Calc(h), h.Forces().axial = 5.0; }, 61, 0},
    {"kh,y in fire is hidden", [](PnResultsHost& h) { CalcFire(h), h.Forces().momentY = 5.0; }, 62, 0},
    {"kh,z with Mz", [](PnResultsHost& h) { Calc(h), h.Forces().momentZ = 5.0; }, 63, 1},
    {"gap on two pieces", [](PnResultsHost& h) { Fire(h), h.Shape(44); }, 20, 1},
    {"gap on a rectangle", [](PnResultsHost& h) { Fire(h), h.Shape(31); }, 20, 0},
    {"second piece on two pieces", [](PnResultsHost& h) { Fire(h), h.Shape(44); }, 25, 1},
    {"corner radius with rounding by reduced properties", [](PnResultsHost& h) {
         Fire(h);
         h.Record().FireMethod = 1;
         h.Record().FireRounding = 1;
     }, 21, 1},
    {"no corner radius by the reduced section", [](PnResultsHost& h) {
         Fire(h);
         h.Record().FireRounding = 1;
     }, 21, 0},
    {"def by the reduced section", Fire, 23, 1},
    {"no def by reduced properties", [](PnResultsHost& h) { Fire(h), h.Record().FireMethod = 1; }, 23, 0},
    {"perimeter by reduced properties", [](PnResultsHost& h) { Fire(h), h.Record().FireMethod = 1; }, 32, 1},
    {"fire value 2 is no fire", [](PnResultsHost& h) { h.Record().FireCase = 2; }, 12, 0},
    // Curved members: DoVerify 1, My, no fire, material item 7 not 0.
    {"curved, type 0, My > 0", [](PnResultsHost& h) { Curved(h, 0, 5.0); }, 46, 1},
    {"curved, type 0: both edges", [](PnResultsHost& h) { Curved(h, 0, -5.0); }, 56, 1},
    {"curved, type 0: the second edge", [](PnResultsHost& h) { Curved(h, 0, 5.0); }, 57, 1},
    {"curved, type 1, My < 0: no first edge", [](PnResultsHost& h) { Curved(h, 1, -5.0); }, 56, 0},
    {"curved, type 1, My < 0: the second edge", [](PnResultsHost& h) { Curved(h, 1, -5.0); }, 57, 1},
    {"curved, type 1, My > 0: the first edge", [](PnResultsHost& h) { Curved(h, 1, 5.0); }, 56, 1},
    {"curved, type 2: neither edge", [](PnResultsHost& h) { Curved(h, 2, 5.0); }, 56, 0},
    {"curved, type 2 still shows fc,90", [](PnResultsHost& h) { Curved(h, 2, 5.0); }, 58, 1},
    {"sigma m,0 only of type 1", [](PnResultsHost& h) { Curved(h, 0, 5.0); }, 45, 0},
    {"sigma m,0 of type 1", [](PnResultsHost& h) { Curved(h, 1, 5.0); }, 45, 1},
    {"no curved rows of solid timber", [](PnResultsHost& h) {
         Curved(h, 0, 5.0);
         h.Material(7, 0.0);
     }, 46, 0},
    {"no curved rows in fire", [](PnResultsHost& h) {
         Curved(h, 0, 5.0);
         Fire(h);
     }, 59, 0},
    {"no curved rows without My", [](PnResultsHost& h) { Curved(h, 0, 1e-12); }, 46, 0},
    // Flexural buckling: sigma c above 0 and the direction checked.
    {"buckling heading about y", [](PnResultsHost& h) { Buckling(h, 1.0, 1, 0); }, 70, 1},
    {"no buckling at sigma c 0", [](PnResultsHost& h) { Buckling(h, 0.0, 1, 1); }, 70, 0},
    {"rows about y", [](PnResultsHost& h) { Buckling(h, 1.0, 1, 0); }, 79, 1},
    {"no rows about z", [](PnResultsHost& h) { Buckling(h, 1.0, 1, 0); }, 80, 0},
    {"rows about z", [](PnResultsHost& h) { Buckling(h, 1.0, 0, 1); }, 87, 1},
    {"no rows of direction value 2", [](PnResultsHost& h) { Buckling(h, 1.0, 2, 2); }, 70, 0},
    // Lateral buckling: LaterBuck and bit 0x4 clear; sigma m,crit not of shape 44.
    {"lateral heading", [](PnResultsHost& h) { Lateral(h, 1, 0x2); }, 88, 1},
    {"no lateral buckling with bit 0x4", [](PnResultsHost& h) { Lateral(h, 1, 0x4); }, 89, 0},
    {"no lateral buckling without LaterBuck", [](PnResultsHost& h) { Lateral(h, 0, 0); }, 92, 0},
    {"sigma m,crit computed",
     [](PnResultsHost& h) { Lateral(h, 1, 0), h.Shape(31), h.Record().SigmaMcrit = 1.0; }, 90, 1},
    // The rule of a rectangle computes none: its zero is shown as no critical stress.
    {"no sigma m,crit of a rectangle's rule", [](PnResultsHost& h) { Lateral(h, 1, 0), h.Shape(31); }, 90, 0},
    {"no sigma m,crit of shape 44",
     [](PnResultsHost& h) { Lateral(h, 1, 0), h.Shape(43), h.Record().SigmaMcrit = 1.0; }, 90, 0},
};

TEST(PnItemsPresence, RulesAtTheirBoundaries)
{
    for (const PresenceCase& c : kPresenceCases) {
        PnResultsHost h;
        c.set(h);
        EXPECT_EQ(h.Present(c.item), c.present) << c.name;
    }
}

// A record never calculated shows items 1 to 9, 11, 60, 65 and 71 only, and in fire those fire
// items whose further conditions hold.
TEST(PnItemsPresence, ARecordNotCalculatedShowsTheFixedItemsOnly)
{
    PnResultsHost h;
    h.Forces().axial = 5.0;
    h.Forces().momentY = 5.0;
    h.Forces().shearZ = 5.0;
    std::vector<SHORT> present;
    for (SHORT item = 1; item <= 214; ++item)
        if (h.Present(item) == 1) present.push_back(item);
    EXPECT_EQ(present, (std::vector<SHORT>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 60, 65, 71}));

    h.Record().FireCase = 1;
    present.clear();
    for (SHORT item = 1; item <= 214; ++item)
        if (h.Present(item) == 1) present.push_back(item);
    EXPECT_EQ(present, (std::vector<SHORT>{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 22, 23, 24, 27, 29, 30, 31, 60, 65, 66, 67, 68, 69, 71}));
}

}  // namespace
}  // namespace pn_items_presence_test
