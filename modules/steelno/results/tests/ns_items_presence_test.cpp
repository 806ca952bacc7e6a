// Which NS result items apply, at the boundaries of their rules, and the kinds of the items:
// the record is set as a check would leave it, the forces as the host reports them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "modules/steelno/results/tests/ns_items_host.h"

namespace {

using steelno_test::NsItemsHost;

// One rule at one point: set fills a fresh host, then the presence of item is compared with
// present, 1 for shown and 0 for hidden. Cases often come in pairs that differ in a single
// condition, so that a failure points to that condition.
struct PresenceCase {
    const char* name;
    // std::function lets the table hold named helpers such as PresenceLateral beside lambdas
    // written in place.
    std::function<void(NsItemsHost&)> set;
    // The type is 16 bits wide, so the cases 32767 and -32768 are the ends of what can be asked.
    SHORT item;
    int present;
};

// For cases that rely on the starting state of the host: zero forces and the record as it is
// constructed.
void PresenceNothing(NsItemsHost&) {}
// Positive n is compression and negative n is tension; the other forces keep their values.
void PresenceN(NsItemsHost& h, double n) { h.Forces().axial = n; }
// This is enough for the lateral heading while flag 4 is clear, but the flange lengths, items 42
// and 43, also need CompressedFlange to be 1 or 2.
void PresenceLateral(NsItemsHost& h) { h.Def().params.LaterBuck = 1; }

// The small values straddle two thresholds. 5e-7 is above 0 but below 1e-6, so it shows the
// buckling rows (item 15) and hides the force row (item 56). 1e-6 itself counts as no force, since
// the comparison is strict, and 1.1e-6 or 2e-6 is just enough.
const PresenceCase kPresenceCases[] = {
    // Second flange ratio by the family.
    {"family 1 has a second flange", [](NsItemsHost& h) { h.Record().SectionFamily = 1; }, 11, 1},
    {"family 20 has a second flange", [](NsItemsHost& h) { h.Record().SectionFamily = 20; }, 11, 1},
    {"family 4 has none", [](NsItemsHost& h) { h.Record().SectionFamily = 4; }, 11, 0},
    {"family 19 has none", [](NsItemsHost& h) { h.Record().SectionFamily = 19; }, 11, 0},
    // Flexural buckling: the heading wants any N, the rows N > 0 (threshold 0, not 1e-6).
    {"heading with a tiny N", [](NsItemsHost& h) { PresenceN(h, 5e-7); }, 14, 1},
    {"heading with tension about z only", [](NsItemsHost& h) {
         // Tension still shows the heading, because it asks only for a nonzero N and one checked
         // axis; z remains checked here. The rows below it need compression, as item 15 with the
         // same N shows.
         PresenceN(h, -5.0);
         h.Record().BuckActiveY = 0;
     }, 14, 1},
    {"heading without N", PresenceNothing, 14, 0},
    {"heading without an axis", [](NsItemsHost& h) {
         PresenceN(h, 5.0);
         // Both axes must be cleared, since a fresh record has both active: the cases for the rows
         // about y and z set only N and still find them.
         h.Record().BuckActiveY = h.Record().BuckActiveZ = 0;
     }, 14, 0},
    {"rows about y with N = 5e-7", [](NsItemsHost& h) { PresenceN(h, 5e-7); }, 15, 1},
    {"last row about y with N = 5e-7", [](NsItemsHost& h) { PresenceN(h, 5e-7); }, 24, 1},
    {"rows about y without N", PresenceNothing, 24, 0},
    {"rows about y in tension", [](NsItemsHost& h) { PresenceN(h, -5.0); }, 15, 0},
    {"rows about y, y not checked", [](NsItemsHost& h) {
         PresenceN(h, 5.0);
         h.Record().BuckActiveY = 0;
     }, 20, 0},
    {"interaction about y with My", [](NsItemsHost& h) {
         PresenceN(h, 5.0);
         h.Forces().momentY = 1e-9;
     }, 25, 1},
    {"interaction about y without My", [](NsItemsHost& h) { PresenceN(h, 5.0); }, 27, 0},
    {"rows about z", [](NsItemsHost& h) { PresenceN(h, 5.0); }, 37, 1},
    {"rows about z, z not checked", [](NsItemsHost& h) {
         PresenceN(h, 5.0);
         h.Record().BuckActiveZ = 0;
     }, 28, 0},
    {"interaction about z with Mz", [](NsItemsHost& h) {
         PresenceN(h, 5.0);
         // The negative sign shows that the magnitude of Mz counts, and 1e-9 that the threshold
         // here is 0.
         h.Forces().momentZ = -1e-9;
     }, 40, 1},
    {"interaction about z without Mz", [](NsItemsHost& h) { PresenceN(h, 5.0); }, 38, 0},
    // PresenceLateral-torsional buckling: asked for and not switched off by flag 4.
    {"lateral heading", PresenceLateral, 41, 1},
    {"lateral heading, not asked", PresenceNothing, 41, 0},
    {"lateral heading with flag 4", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().CheckFlags = 4;
     }, 41, 0},
    {"lateral resistance with flag 16 only", [](NsItemsHost& h) {
         PresenceLateral(h);
         // 16 does not contain the bit 4, so the lateral rows stay; only that bit switches them
         // off.
         h.Record().CheckFlags = 16;
     }, 67, 1},
    {"upper flange length", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().CompressedFlange = 1;
     }, 42, 1},
    {"upper flange length for the lower flange", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().CompressedFlange = 2;
     }, 42, 0},
    {"lower flange length", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().CompressedFlange = 2;
     }, 43, 1},
    {"no flange length without a compressed flange", PresenceLateral, 43, 0},
    {"kLT row", PresenceLateral, 54, 1},
    // Forces above 1e-6.
    {"N of 5e-7", [](NsItemsHost& h) { PresenceN(h, 5e-7); }, 56, 0},
    {"tension of 2e-6", [](NsItemsHost& h) { PresenceN(h, -2e-6); }, 56, 1},
    {"resistance to a tension of 2e-6", [](NsItemsHost& h) { PresenceN(h, -2e-6); }, 64, 1},
    {"n of N = 1e-6", [](NsItemsHost& h) { PresenceN(h, 1e-6); }, 65, 0},
    {"shift in class 4 under compression", [](NsItemsHost& h) {
         PresenceN(h, 2e-6);
         h.Record().SectionClass = 4;
     }, 57, 1},
    {"shift in class 4 under tension", [](NsItemsHost& h) {
         // Same class and magnitude as the case before, with the sign turned: the shift rows need
         // compression as well as class 4.
         PresenceN(h, -2e-6);
         h.Record().SectionClass = 4;
     }, 58, 0},
    {"shift in class 3", [](NsItemsHost& h) { PresenceN(h, 2e-6); h.Record().SectionClass = 3; }, 57, 0},
    {"My of 1e-6", [](NsItemsHost& h) { h.Forces().momentY = 1e-6; }, 59, 0},
    {"My of 1.1e-6", [](NsItemsHost& h) { h.Forces().momentY = 1.1e-6; }, 69, 1},
    {"Mz of -1.1e-6", [](NsItemsHost& h) { h.Forces().momentZ = -1.1e-6; }, 60, 1},
    {"Md,z with Mz of 1e-6", [](NsItemsHost& h) { h.Forces().momentZ = 1e-6; }, 76, 0},
    {"Vy of 2e-6", [](NsItemsHost& h) { h.Forces().shearY = 2e-6; }, 61, 1},
    {"Vz of 1e-6", [](NsItemsHost& h) { h.Forces().shearZ = 1e-6; }, 62, 0},
    {"Nk,d under compression", [](NsItemsHost& h) { PresenceN(h, 2e-6); }, 66, 1},
    {"Nk,d under tension", [](NsItemsHost& h) { PresenceN(h, -1.0); }, 66, 0},
    // Sub-headings and resistances at the threshold 0.
    {"about y with a tiny Vy", [](NsItemsHost& h) { h.Forces().shearY = 1e-9; }, 68, 1},
    {"about y with a tiny My", [](NsItemsHost& h) { h.Forces().momentY = 1e-9; }, 68, 1},
    {"about y without forces", PresenceNothing, 68, 0},
    {"Vd,y with a tiny Vy", [](NsItemsHost& h) { h.Forces().shearY = 1e-9; }, 74, 1},
    {"about z with a tiny Mz", [](NsItemsHost& h) { h.Forces().momentZ = 1e-9; }, 75, 1},
    {"Vd,z with a tiny Vz", [](NsItemsHost& h) { h.Forces().shearZ = -1e-9; }, 81, 1},
    {"Vd,z without Vz", PresenceNothing, 81, 0},
    {"MN,d,y with N and My", [](NsItemsHost& h) { h.SetForces(-1e-9, 1e-9, 0, 0, 0); }, 72, 1},
    {"MN,d,y without N", [](NsItemsHost& h) { h.Forces().momentY = 1.0; }, 72, 0},
    {"MN,d,z with N and Mz", [](NsItemsHost& h) { h.SetForces(1.0, 0, 1.0, 0, 0); }, 79, 1},
    // Meff: tension with lateral buckling in force case 5 or 7.
    {"Meff in tension, case 5", [](NsItemsHost& h) {
         // Item 70 needs three things at once: lateral buckling asked for, force case 5 or 7, and
         // tension. The cases after these two each break one of them.
         PresenceLateral(h);
         h.Record().ForceCase = 5;
         PresenceN(h, -1.0);
     }, 70, 1},
    {"Meff in tension, case 7", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().ForceCase = 7;
         PresenceN(h, -1.0);
     }, 70, 1},
    {"Meff in compression", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().ForceCase = 5;
         PresenceN(h, 1.0);
     }, 70, 0},
    {"Meff without N", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().ForceCase = 5;
     }, 70, 0},
    {"Meff in case 6", [](NsItemsHost& h) {
         PresenceLateral(h);
         h.Record().ForceCase = 6;
         PresenceN(h, -1.0);
     }, 70, 0},
    {"Meff, lateral buckling off", [](NsItemsHost& h) {
         h.Record().ForceCase = 5;
         PresenceN(h, -1.0);
     }, 70, 0},
    // Bending ratios by the force case.
    {"my in case 3", [](NsItemsHost& h) { h.Record().ForceCase = 3; }, 71, 1},
    {"my in case 7", [](NsItemsHost& h) { h.Record().ForceCase = 7; }, 71, 1},
    {"my in case 6", [](NsItemsHost& h) { h.Record().ForceCase = 6; }, 71, 0},
    {"mz in case 6", [](NsItemsHost& h) { h.Record().ForceCase = 6; }, 78, 1},
    {"mz in case 5", [](NsItemsHost& h) { h.Record().ForceCase = 5; }, 78, 0},
    // Rows never shown, whatever the forces.
    {"item 73", [](NsItemsHost& h) { h.SetForces(1, 1, 1, 1, 1); }, 73, 0},
    {"item 77", [](NsItemsHost& h) { h.SetForces(1, 1, 1, 1, 1); }, 77, 0},
    {"item 80", [](NsItemsHost& h) { h.SetForces(1, 1, 1, 1, 1); }, 80, 0},
    // Check rows: ratio above 1e-6.
    {"UFS[N] of 1e-6", [](NsItemsHost& h) { h.Record().UfsN = 1e-6; }, 84, 0},
    {"UFS[N] of 1.1e-6", [](NsItemsHost& h) { h.Record().UfsN = 1.1e-6; }, 84, 1},
    {"UFS[N] no number", [](NsItemsHost& h) { h.Record().UfsN = NAN; }, 84, 0},
    {"UFB[N_My] with lateral buckling", [](NsItemsHost& h) { h.Record().UfbNMLt = 0.2; }, 100, 1},
    {"stability heading by the governing index", [](NsItemsHost& h) { h.Record().UfbGoverning = 1; }, 95, 1},
    {"stability heading by the lateral ratio", [](NsItemsHost& h) { h.Record().UfbLtActive = 1; }, 95, 1},
    {"stability heading without", [](NsItemsHost& h) { h.Record().UfbMy = 0.5; }, 95, 0},
    // The result rows need a force above 1e-6.
    {"result with Vz only", [](NsItemsHost& h) { h.Forces().shearZ = 2e-6; }, 102, 1},
    {"result heading with Mz only", [](NsItemsHost& h) { h.Forces().momentZ = -2e-6; }, 101, 1},
    {"result with forces of 1e-6", [](NsItemsHost& h) { h.SetForces(1e-6, 1e-6, 1e-6, 1e-6, 1e-6); }, 102, 0},
    // Outside the items.
    {"item 103", [](NsItemsHost& h) { h.SetForces(1, 1, 1, 1, 1); }, 103, 0},
    {"item -1", PresenceNothing, -1, 0},
    {"item 32767", PresenceNothing, 32767, 0},
    {"item -32768", PresenceNothing, -32768, 0},
};

TEST(NsItemsPresence, Rules)
{
    for (const PresenceCase& c : kPresenceCases) {
        // A new host for each case keeps the forces and record fields of one case from leaking
        // into the next.
        NsItemsHost host;
        c.set(host);
        EXPECT_EQ(host.Present(c.item), c.present) << c.name;
    }
}

// Without forces or checks only the items shown always are present.
TEST(NsItemsPresence, AlwaysShown)
{
    NsItemsHost host;
    // Item 11 is missing because the second flange depends on the section family, and the heading
    // 101 because the results need a force.
    const std::set<int> always{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 55, 63, 82, 83};
    // The loop runs one past the last item, 102, so 103 is checked as absent too.
    for (SHORT item = 0; item <= 103; ++item)
        EXPECT_EQ(host.Present(item), always.count(item) ? 1 : 0) << item;
}

// Each check row follows its own ratio.
TEST(NsItemsPresence, CheckRowsFollowTheirRatio)
{
    // The position in the array is the item number less 84, so the order must follow the check
    // rows: UfsVz at 7 is item 91, UfbNMLt at 16 is item 100. The null entry at 11 holds the place
    // of item 95, which is a sub-heading without a ratio of its own.
    double steelno::CODE_Result::*const kRatios[] = {
        &steelno::CODE_Result::UfsN,    &steelno::CODE_Result::UfsMy,   &steelno::CODE_Result::UfsMz,
        &steelno::CODE_Result::UfsNMy,  &steelno::CODE_Result::UfsNMz,  &steelno::CODE_Result::UfsBiax,
        &steelno::CODE_Result::UfsVy,   &steelno::CODE_Result::UfsVz,   &steelno::CODE_Result::UfsMyVz,
        &steelno::CODE_Result::UfsMzVy, &steelno::CODE_Result::UfsNMyVz, nullptr,
        &steelno::CODE_Result::UfbN,    &steelno::CODE_Result::UfbMy,   &steelno::CODE_Result::UfbMyMz,
        &steelno::CODE_Result::UfbNM,   &steelno::CODE_Result::UfbNMLt,
    };
    for (SHORT k = 0; k < static_cast<SHORT>(std::size(kRatios)); ++k) {
        // Reading through a null member pointer is undefined, so the placeholder has to be skipped
        // before the access below.
        if (!kRatios[k]) continue;
        // With a new host per ratio exactly one check row is expected; a shared one would pile up
        // the ratios already set.
        NsItemsHost host;
        const SHORT item = static_cast<SHORT>(84 + k);
        host.Record().*kRatios[k] = 0.5;
        // The whole range is scanned, so a row tied to the wrong ratio fails twice: its own row is
        // missing and another appears.
        for (SHORT other = 84; other <= 100; ++other) {
            // The stability sub-heading follows UfbGoverning or UfbLtActive, not the ratios.
            if (other == 95) continue;
            EXPECT_EQ(host.Present(other), other == item ? 1 : 0) << item << " " << other;
        }
    }
}

TEST(NsItemsPresence, Kinds)
{
    // No forces are set: an item has its kind even while it is not present, as heading 14 is here.
    NsItemsHost host;
    const std::set<int> headings{1, 9, 14, 41, 55, 63, 82, 101};
    const std::set<int> subHeadings{15, 28, 68, 75, 83, 95};
    // The count equals the highest item number, so the title row, item 0, is not included in it.
    EXPECT_EQ(host.tables.GetItemCount(), 102);
    EXPECT_EQ(host.Kind(0), 5);
    for (SHORT item = 1; item <= 102; ++item) {
        // The order of the tests matters only for reading, as the sets and the range 56 to 62 do
        // not overlap: 55 gives 1, 56 gives 6, 63 gives 1 and 64 gives 7.
        const SHORT expected = headings.count(item) ? 1 : subHeadings.count(item) ? 2 : item >= 56 && item <= 62 ? 6 : 7;
        EXPECT_EQ(host.Kind(item), expected) << item;
    }
    for (const SHORT outside : {SHORT{103}, SHORT{-1}, SHORT{32767}, SHORT{-32768}}) {
        EXPECT_EQ(host.Kind(outside), 0) << outside;
        // Columns 0 and 6 are included because headings answer in any column; a number outside the
        // items must not be taken for a heading.
        for (SHORT column = 0; column <= 6; ++column) EXPECT_EQ(host.Text(outside, column), "") << outside;
    }
}

// Through the member-results object the host's 32-bit numbers outside the items answer nothing.
TEST(NsItemsPresence, HostNumbersOutsideTheItems)
{
    const std::unique_ptr<codefw::MemberResults> results = steelno::CreateMemberResults();
    // Cut to 16 bits, 65536 + 1 would become item 1, a heading, and -65536 would become item 0,
    // the title row, both of which are always present. The range must therefore be tested on the
    // full 32-bit number before narrowing.
    for (const int item : {103, -1, 65536 + 1, -65536}) {
        EXPECT_EQ(results->IsItemPresent(item), 0) << item;
        EXPECT_EQ(results->GetItemKind(item), 0) << item;
        EXPECT_EQ(results->GetItemText(item, 1), "") << item;
    }
    // Item 1 is valid here and only the column is out of range; cut to 16 bits it would be column
    // 1 and return the heading.
    EXPECT_EQ(results->GetItemText(1, 65536 + 1), "");
}

}  // namespace
