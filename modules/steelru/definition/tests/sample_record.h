// A steelru definition record whose every streamed field differs from its default.
#pragma once

#include "common/codefw/tests/memb_def_test_support.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru_test {

// Every field away from its default, the lists not empty; the axis options stay at 1, as a
// read from a stream leaves them.
inline steelru::MembDefRecord SampleRecord()
{
    steelru::MembDefRecord r;
    r.BuckTypeY = 15, r.BuckTypeZ = 8, r.CoefY = 0.7, r.CoefZ = 2.1;
    r.LoadY = 5, r.LoadLevel = 1, r.AuxFactor = 1.25, r.LaterBuck = 0;
    r.CoeffNoY = 3, r.CoeffNoZ = 4;
    r.UppFlange = 3, r.UppFlangeCoef = 0.5, r.LowFlange = 2, r.LowFlangeCoef = 0.85;
    r.AuxInt = -7, r.Anetto = 0.9, r.gammaM0 = 0.95, r.gammaM1 = 0.8, r.ShearAlfa = 1.2;
    r.BaseCode = 11;
    r.SupportsY = {1.5, -2.5}, r.SupportsZ = {3.25};
    r.DeflOption = 2, r.IsPipe = 1, r.DeflCheckOn = 4, r.DeflCheckExtra = 6;
    r.DeflValue1 = 300.0, r.DeflValue2 = 500.0;
    r.PointFlags = 0x1235, r.PointEditMode = {1, 2, 3, -4};
    r.Points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    r.Points[2] = {{0.4, 0.6}, {-1.0, 0.65}};
    r.StiffenerCode = 1, r.StiffenerList = {0.1, 0.9};
    r.Name = "Колонна К1";
    r.BuckLengthY = -0.7, r.BuckLengthZ = 4.5;
    r.LimitSwitches = {1, 0, 1, 1}, r.DeflectionLimits = {200.0, 180.0, 300.0, 350.0};
    r.LastLong = 123456;
    membdeftest::FillBlock(r.BuckAxisY, 1);
    membdeftest::FillBlock(r.BuckAxisZ, 2);
    return r;
}

}  // namespace steelru_test
