// A steeluk definition record whose every streamed field differs from its default.
#pragma once

#include "common/codefw/tests/memb_def_test_support.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk_test {

inline steeluk::MembDefRecord SampleRecord()
{
    steeluk::MembDefRecord r;
    steeluk::BS59_MembParams& p = r.params;
    p.SuppCondY = 11, p.SuppCondZ = 4, p.CoefY = 0.85, p.CoefZ = 2.1;
    p.TypCoefmLT = 3, p.TypCoefmY = 1000, p.TypCoefmZ = 4;
    p.LoadLevel = 4, p.LoadLevelValue = -1.0;
    // LaterBuck 1 selects the cantilever table of 34 cases, so flange case 32 is a known code
    // here; in the beam table of 16 cases it would not be.
    p.LaterBuck = 1, p.UppFlange = 32, p.UppFlangeCoef = 0.6, p.LowFlange = 7, p.LowFlangeCoef = 1.4;
    p.Thermique = 0, p.BsShort1 = -7, p.BsShort2 = 300;
    p.CoefmLT = 0.744, p.CoefmY = 0.9, p.CoefmZ = 0.95, p.Anetto = 0.8, p.Avnetto = 0.75;
    p.BsFactor1 = 1.05, p.BsFactor2 = 1.15, p.BsFactor3 = 1.3;
    p.CurveY = 2, p.CurveZ = 4;
    r.DeflOption = 1, r.CamberOn = 1, r.CamberMode = 1, r.CamberY = 0.012, r.CamberZ = -0.004;
    r.PointsFlags = 0x1235, r.PointsSel = {1, 2, 3, -4};
    // Only lists 0 and 3 are filled, with three and two points, so a stream that swaps lists or
    // their lengths gives a different record.
    r.Points[0] = {{0.25, 1.0}, {0.5, 0.85}, {-1.0, 0.7}};
    r.Points[3] = {{0.4, 0.6}, {-1.0, 0.65}};
    r.StiffenersMode = 1;
    r.StiffenerPositions = {0.2, 0.45, 0.8};
    // The dash is not an ASCII character, so the name also exercises text beyond ASCII.
    r.Name = "Beam B1 – level 2";
    r.SystemLengthY = -0.7, r.SystemLengthZ = 4.5, r.SystemLength3 = -2.0, r.SystemLength4 = 3.0;
    r.ServiceOn = {1, 0, 1, 1}, r.ServiceLimit = {300.0, 250.0, 360.0, 180.0};
    r.SpareFlag = 123456;
    // The two axes are filled with different arguments, 1 and 2, to tell the y block from the z
    // block.
    membdeftest::FillBlock(r.BuckAxisY, 1);
    membdeftest::FillBlock(r.BuckAxisZ, 2);
    return r;
}

}  // namespace steeluk_test
