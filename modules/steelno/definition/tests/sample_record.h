// A steelno definition record whose every streamed field differs from its default.
#pragma once

#include "common/codefw/tests/memb_def_test_support.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno_test {

// Fields that come in pairs get different values, for example SuppCondY 13 beside SuppCondZ 12 and
// UppFlange 3 beside LowFlange 5, so that swapping y with z or upper with lower shows in a
// comparison.
inline steelno::MembDefRecord SampleRecord()
{
    steelno::MembDefRecord r;
    steelno::NS_MembParams& p = r.params;
    p.SuppCondY = 13, p.SuppCondZ = 12, p.CoefY = 0.7, p.CoefZ = 2.1;
    p.LoadY = 3, p.LoadZ = 2, p.LoadLevel = 4, p.LoadLevelValue = 0.35;
    p.LaterBuck = 1, p.UppFlange = 3, p.UppFlangeCoef = 0.5, p.LowFlange = 5, p.LowFlangeCoef = 0.85;
    p.Thermique = 1, p.ExtraFlag1 = 0, p.ExtraFlag2 = -3, p.Anetto = 0.9, p.ExtraFactor = 1.3;
    p.gammaM1 = 1.05, p.gammaM2 = 1.3;
    r.OptionFlag = 2, r.CheckModeOn = 1, r.CheckModeSecond = 4, r.ModeValue1 = 300.0, r.ModeValue2 = 500.0;
    r.PointFlags = 0x1235, r.PointEditMode = {1, 2, 3, -4};
    // Lists 0 and 3 are filled with different lengths, three pairs and two; lists 1 and 2 keep
    // their defaults.
    r.Points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    r.Points[3] = {{0.4, 0.6}, {-1.0, 0.65}};
    // The name has a letter outside ASCII, so text handling that copes only with ASCII would show.
    r.Name = "Søyle S1";
    r.Length = {-0.7, 4.5, -2.0, 3.0};
    r.DeflCheck = {1, 0, 1, 1}, r.DeflLimit = {200.0, 180.0, 300.0, 350.0};
    r.LastInt = 123456;
    membdeftest::FillBlock(r.BuckAxisY, 1);
    membdeftest::FillBlock(r.BuckAxisZ, 2);
    return r;
}

}  // namespace steelno_test
