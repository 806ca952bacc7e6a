// The forces of the framework's manual verification as a test types them: distinct values at
// every position of the host's forces object, what the edits 1193 to 1203 show of them (system
// 1: kN and kNm), what the user types, and the forces the host then holds.
#pragma once

#include "host/objects/manual_forces.h"

namespace codefwtest {

// In N and N·m.
inline host::ManualForces::Values DistinctManualForces()
{
    host::ManualForces::Values f;
    f.section = {1000, 2000, 3000, 4000, 5000, 6000};  // N, Vy, Vz, Mx, My, Mz
    f.triples = {{{7000, 8000, 9000}, {10000, 11000, 12000}}};
    f.quintuples = {{{13000, 14000, 15000, 16000, 17000}, {18000, 19000, 20000, 21000, 22000}}};
    return f;
}

struct ManualForceEdit {
    int id;
    const char* shown;  // of DistinctManualForces
    const char* typed;
};

inline constexpr ManualForceEdit kManualForceEdits[] = {
    {1193, "5", "12.5"},  {1194, "6", "-3"},   {1195, "2", "0.25"}, {1196, "3", "40"},
    {1197, "1", "150"},   {1198, "7", "1.5"},  {1199, "10", "2.5"}, {1200, "8", "3.5"},
    {1201, "11", "4.5"},  {1202, "15", "5.5"}, {1203, "20", "6.5"},
};

// DistinctManualForces after kManualForceEdits were typed: kN and kNm in N and N·m; Mx and the
// values without an edit pass unchanged.
inline host::ManualForces::Values TypedManualForces()
{
    host::ManualForces::Values f = DistinctManualForces();
    f.section = {150000, 250, 40000, 4000, 12500, -3000};
    f.triples[0][0] = 1500;
    f.triples[1][0] = 2500;
    f.triples[0][1] = 3500;
    f.triples[1][1] = 4500;
    f.quintuples[0][2] = 5500;
    f.quintuples[1][2] = 6500;
    return f;
}

}  // namespace codefwtest
