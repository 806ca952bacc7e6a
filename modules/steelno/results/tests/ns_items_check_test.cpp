// The items over records filled by the NS checks, with the host's forces and section as the
// check read them: the items say what the check found.
#include <gtest/gtest.h>

#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/testing/ns_members.h"
#include "modules/steelno/results/tests/ns_items_host.h"

namespace {

using steelno::testing::NsFakeAccessors;
using steelno_test::NsItemsHost;

struct CheckShown {
    SHORT item;
    SHORT column;
    const char* text;
};

void ExpectCheckShown(NsItemsHost& host, std::initializer_list<CheckShown> shown)
{
    for (const CheckShown& s : shown) {
        EXPECT_EQ(host.Present(s.item), 1) << s.item;
        EXPECT_EQ(host.Text(s.item, s.column), s.text) << s.item << "," << s.column;
    }
}

void ExpectCheckAbsent(NsItemsHost& host, std::initializer_list<SHORT> items)
{
    for (const SHORT item : items) EXPECT_EQ(host.Present(item), 0) << item;
}

// IPE 200, S235, no buckling checks: My = 30 kN·m, Vz = 100 kN. Class 1; Av,z = 13.996e-4 m2,
// VdZ = 235e6/sqrt(3)·13.996e-4/1.1 = 172.631 kN; MdY = 220.6e-6·235e6/1.1 = 47.1282 kN·m;
// UFS[My] = 30/47.1282 = 0.636562, UFS[Vz] = 100/172.631 = 0.579271; with e = 0.579271,
// rho = (2e - 1)² = 0.0251353 and MVdY = 46.6586 kN·m: UFS[My_Vz] = 0.642968 governs.
TEST(NsItemsOfACheck, BeamInBendingAndShear)
{
    NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    in.Values({{1, 30e3}, {4, 100e3}, {33, 1.0}, {34, 1.0}});
    in.memberLength = 3.0;
    steelno::NsCheck check(in, in.def);
    ASSERT_EQ(check.CheckMember(), 1);

    NsItemsHost host;
    ASSERT_TRUE(host.Loaded());
    host.Record() = check.Result();
    host.Def() = in.def;
    host.SetForces(0.0, 30e3, 0.0, 0.0, 100e3);
    ExpectCheckShown(host, {{3, 2, "235"},
                       {13, 2, "1"},
                       {59, 2, "30"},
                       {62, 2, "100"},
                       {69, 2, "47.1282"},
                       {81, 2, "172.631"},
                       {85, 2, "0.636562"},
                       {91, 2, "0.579271"},
                       {92, 2, "0.642968"},
                       {92, 4, "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))"},
                       {102, 2, "0.642968"},
                       {102, 5, "Satisfied"}});
    // No axial force, no buckling, no lateral buckling asked, no Mz or Vy.
    ExpectCheckAbsent(host, {14, 15, 41, 56, 64, 84, 86, 90, 95, 96, 97});
    LONG empty = -1;
    EXPECT_EQ(host.Cell(8, 2, empty), "220600");  // Wpl,y = 220.6 cm3 in class 1
    EXPECT_EQ(empty, 0);
}

// HEB 200, S355, 4 m, braced about z at mid-height (factor 0.5): N = 800 kN in class 1.
// lambda_y = 4/0.0854113 = 46.8322, lambda_z = 2/0.0506490 = 39.4875; chi_y = 0.830526 gives
// NkdY = 78.08e-4·0.830526·355e6/1.1 = 2092.805 kN: n_y = 800/2092.805 = 0.382262 = UFB[N];
// UFS[N] = 800/(78.08e-4·355e6/1.1) = 0.317479.
TEST(NsItemsOfACheck, ColumnAboutBothAxes)
{
    NsFakeAccessors in;
    steelno::testing::SetHeb200Column(in);
    in.def.params.SuppCondY = in.def.params.SuppCondZ = 0;
    in.Values({{0, 800e3}, {29, 4.0}, {30, 4.0}, {33, 1.0}, {34, 0.5}});
    in.caseReal1 = 200.0;
    in.caseInt1 = 1;
    steelno::NsCheck check(in, in.def);
    ASSERT_EQ(check.CheckMember(), 1);

    NsItemsHost host;
    host.Record() = check.Result();
    host.Def() = in.def;
    host.Def().Length = {4.0, 4.0, 4.0, 4.0};  // as the definition reader makes them absolute
    host.Forces().axial = 800e3;
    ExpectCheckShown(host, {{16, 2, "4"},
                       {18, 2, "4"},
                       {19, 2, "46.8322"},
                       {22, 2, "0.830526"},
                       {24, 2, "0.382262"},
                       {30, 2, "0.5"},
                       {31, 2, "2"},
                       {32, 2, "39.4875"},
                       {64, 1, "Nc,d"},
                       {84, 2, "0.317479"},
                       {84, 4, "Nf/Ncd"},
                       {96, 2, "0.382262"},
                       {102, 2, "0.382262"},
                       {102, 5, "Satisfied"}});
    ExpectCheckAbsent(host, {25, 38, 41, 57, 59, 97});
}

}  // namespace
