// A woodpol definition with every field away from the defaults, and the channels a stream of the
// defaults holds, written out by hand from the stream layout.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol_test {

inline constexpr LONG kHeader = static_cast<LONG>(0x80000000);
inline constexpr LONG kMarker = 1919191;

inline woodpol::MembDefRecord SampleRecord()
{
    woodpol::MembDefRecord r;
    r.SuppCondY = 3, r.SuppCondZ = 1000, r.CoefY = 1.5, r.CoefZ = 2.25, r.LoadLevel = 2, r.AuxFactor = 0.75;
    r.LaterBuck = 1, r.UppFlange = 5, r.UppFlangeCoef = 0.9, r.LowFlange = 3, r.LowFlangeCoef = 1.2;
    r.AuxMode = 6, r.Anetto = 0.85, r.gammaM0 = 1.25, r.AuxValue = -4.5, r.Fire_speedval = 0.7, r.Fire_resist = 0.5;
    r.TimbClass = 3, r.AuxShort = -2, r.FourrType = 2, r.LEffect = 9, r.FireFlags = 31, r.FireSides = 10;
    r.MoisFull = 1, r.DoVerify = 1, r.CurveType = 1, r.CurveAngle = 5.5, r.IntBracesFlags = 2;
    r.IntBracesY = {0.25, 0.5}, r.IntBracesZ = {1.75};
    r.DeflOption = 1, r.IsPipe = 1, r.CamberOn = 1, r.CamberMode = 1, r.CamberY = 0.012, r.CamberZ = 0.004;
    r.PointsFlags = 0x1234, r.PointsSel = {1, 2, 3, 4};
    r.PointLists[0] = {{0.3, 1.0}, {-1.0, 0.7}};
    r.PointLists[2] = {{0.5, 0.85}};
    r.Name = "Purlin P1";
    r.SystemLengthY = -0.7, r.SystemLengthZ = 4.0;
    r.DispXOn = 1, r.DispYOn = 0, r.DeflYOn = 1, r.DeflZOn = 0, r.DeflYZOn = 1, r.DeflInstYOn = 0, r.DeflInstZOn = 1;
    r.DispXLimit = 100.0, r.DispYLimit = 110.0, r.DeflYLimit = 120.0, r.DeflZLimit = 130.0;
    r.DeflYZLimit = 140.0, r.DeflInstYLimit = 160.0, r.DeflInstZLimit = 170.0;
    r.AuxFlag = 8;
    return r;
}

// What differs between the defaults of the member types.
struct TypeDefaults {
    std::vector<LONG> switches;  // DispXOn .. DeflInstZOn
    LONG suppCond;               // SuppCondY and SuppCondZ
    LONG loadLevel;
    LONG laterBuck;
    std::string name;
};

// The stream of a record with a type's defaults, channel by channel, in the writer's order.
inline hostexchange::Channels DefaultChannels(const TypeDefaults& t)
{
    hostexchange::Channels c;
    c.longs = {kHeader, 2};
    c.longs.insert(c.longs.end(), t.switches.begin(), t.switches.end());
    const std::vector<LONG> rest = {
        0,                                                  // AuxFlag
        t.suppCond, t.suppCond, t.loadLevel, t.laterBuck,   // SuppCondY, SuppCondZ, LoadLevel, LaterBuck
        0, 0,                                               // UppFlange, LowFlange
        1, 0, 0, 0, 0, 0, 0, 0, 0,                          // TimbClass, AuxShort .. CurveType
        0, 0, 0, 0, 0,                                      // AuxMode, DeflOption, IsPipe, CamberOn, CamberMode
        255, 0, 0, 0, 0,                                    // PointsFlags, PointsSel1..4
        kMarker, 0, 0, 0, 0,                                // the four point lists
        3, 0, 0,                                            // IntBracesFlags, IntBracesY, IntBracesZ
    };
    c.longs.insert(c.longs.end(), rest.begin(), rest.end());
    c.doubles = {
        -1.0, -1.0,                                          // SystemLengthY, SystemLengthZ
        150.0, 150.0, 200.0, 200.0, 200.0, 300.0, 300.0,     // the seven limits
        1.0, 1.0, 1.0, 1.0, 1.0,                             // CoefY, CoefZ, AuxFactor, Upp/LowFlangeCoef
        1.0, 1.3, 0.0, 0.0, 0.0,                             // Anetto, gammaM0, AuxValue, Fire_speedval, Fire_resist
        0.0, 0.0, 0.0,                                       // CurveAngle, CamberY, CamberZ
    };
    c.strings = {t.name};
    return c;
}

// The names of the language library in these tests: "text <id>".
inline std::string TextOfId(UINT id) { return "text " + std::to_string(id); }

}  // namespace woodpol_test
