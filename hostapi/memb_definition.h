// The member-definition records that the timber modules, the host's member library
// (dsn.dll), its definition dialog (dsnd.dll) and its manual-verification dialog (dsnq2.dll)
// hand each other by pointer. One declaration for every framework that exchanges them; the
// bodies are in common/membdef.
//
// Fields keep the names, order and widths the host gives them; fields the module gives no
// meaning are host data, copied with the record and never interpreted. Every field starts
// initialised: numbers and host blocks at zero, strings, vectors and lists empty, no packed
// data. Strings are UTF-8 std::string (the host's CString); point lists are those of
// point_lists.h (first = position, second = value). Records are plain values:
// copies are deep (assignment is the host's Assign), and a record owns its packed data.
#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "hostapi/calc_points_settings.h"
#include "hostapi/point_lists.h"
#include "platform/com/types.h"

// The three channels of a host data stream held in memory.
struct DataStreamImage {
    std::vector<LONG> Longs;
    std::vector<double> Doubles;
    std::list<std::string> Strings;

    bool operator==(const DataStreamImage&) const = default;
};

struct NamedDataBlock {
    std::string Name;
    DataStreamImage Image;

    bool operator==(const NamedDataBlock&) const = default;
};

// The code-parameter part of a member definition.
struct MEMB_CodeData {
    LONG HostLongC = 0;
    LONG CheckSwitch = 0;  // initial deflections: 0 off, 1 on
    LONG Option1 = 0;
    SHORT CheckOption2 = 0;
    double InitDeflY = 0.0;  // precamber added to the y and z deflections while CheckSwitch is on
    double InitDeflZ = 0.0;
    LONG IsPipe = 0;
    // 0x1..0x8 lists 1..4 enabled; 0x10.., 0x100.., 0x1000.. option 1, 2, 3 of lists 1..4
    // (modulecore::PointEnabledBit, PointOptionBit).
    SHORT PointFlags = 0;
    std::array<SHORT, 4> AuxShortsF{};
    std::array<LONG, 16> HostLongsD{};
    hostapi::PointLists PointLists{};  // PointList1 to PointList4 of the host: [0] to [3]
    std::array<LONG, 3> HostLongsE{};
    std::array<BYTE, 72> HostBlockF{};
    std::array<LONG, 4> HostLongsG{};
    SHORT HostShortH = 0;
    SHORT IntBracesBits = 0;  // 0x1: IntBracesY relative to the member length, 0x2: IntBracesZ
    std::vector<double> IntBracesY;
    std::vector<double> IntBracesZ;
    std::array<std::vector<LONG>, 6> HostIntVectorsA{};
    std::array<std::vector<LONG>, 6> HostIntVectorsB{};
    std::vector<LONG> CurveInts;      // [0] DoVerify, [1] CurveType
    std::vector<double> CurveValues;  // [0] angle (rad), [1] radius, [2] apex height,
                                      // [3] lamination thickness, [4] kvol, [5] system coefficient
    std::list<std::string> HostTextList;
    LONG HostLongI = 0;
    std::vector<double> HostDoubleVector;
    SHORT HostShortJ = 0;
    SHORT IsDrectSolid = 0;
    std::array<BYTE, 446> HostBlockK{};
    std::vector<NamedDataBlock> HostDataBlocks;

    bool operator==(const MEMB_CodeData&) const = default;
};

// The values a framework-C code module reads of a member (the calculation framework's view of
// the record). Lengths in m; a negative length -f stands for f times ReferenceLength.
struct MEMB_CodeCalcData {
    double LengthY = 0.0;  // member lengths for buckling about y and z
    double LengthZ = 0.0;
    SHORT BucklingTypeY = 0;  // the code's buckling types; 11 = no buckling about that axis
    SHORT BucklingTypeZ = 0;
    double BucklingCoefY = 0.0;
    double BucklingCoefZ = 0.0;
    SHORT LatBuckType = 0;  // 12 = no lateral buckling
    SHORT LoadLevelType = 0;
    double LoadLevelValue = 0.0;
    double LtbCoefA = 0.0;
    double LtbCoefB = 0.0;
    double CheckCoefficient = 0.0;
    double AxialForceY = 0.0;
    double AxialForceZ = 0.0;
    double BracingCoef1 = 0.0;
    double BracingCoef2 = 0.0;
    SHORT Options = 0;  // bits: kOptionPlasticDesign, kOptionGeometry
    SHORT Option1 = 0;
    SHORT Option2 = 0;
    SHORT CodeNumber = 0;
    double ReferenceLength = 0.0;

    bool operator==(const MEMB_CodeCalcData&) const = default;
};

// The bits of MEMB_CodeCalcData::Options: bit 0 allows plastic design, bit 1 is the geometry option
// (full warping restraint at both ends). No other bit has a meaning.
inline constexpr SHORT kOptionPlasticDesign = 0x1;
inline constexpr SHORT kOptionGeometry = 0x2;

// Options with a bit outside the two known ones (-1 sets them all) is outside its code map.
inline constexpr bool KnownOptions(SHORT options)
{
    return (options & ~(kOptionPlasticDesign | kOptionGeometry)) == 0;
}

// A system length as framework C gives it: a length at or above 0 as it stands, a negative one -f
// as f times the reference length.
inline double SystemLength(double length, double referenceLength)
{
    return length >= 0.0 ? length : -length * referenceLength;
}

// One member's definition.
struct MEMB_Definition {
    std::string Name;
    std::array<double, 4> LengthFactor{};  // [0], [1]: buckling lengths about y, z; -f: f * length
    SHORT SuppCondY = 0;                   // buckling support types; 6 = no buckling
    SHORT SuppCondZ = 0;
    SHORT SuppCond3 = 0;
    SHORT SuppCond4 = 0;
    SHORT DeflFlagsY = 0;  // 0x1 final deflection, 0x2 displacement, 0x4 instantaneous deflection
    SHORT DeflFlagsZ = 0;
    double DispLimitX = 0.0;  // limit divisors n: limit = MemberLength / n
    double DispLimitY = 0.0;
    double FinLimitY = 0.0;
    double FinLimitZ = 0.0;
    std::array<SHORT, 4> AuxShortsA{};
    double CoefY = 0.0;  // buckling coefficients
    double CoefZ = 0.0;
    std::array<double, 2> AuxDoublesA{};
    std::array<BYTE, 288> HostBlockA{};
    SHORT LaterBuck = 0;  // lateral-buckling type; 3 = not checked
    SHORT AuxShortB = 0;
    double AuxDoubleB = 0.0;
    SHORT LowFlange = 0;
    SHORT UppFlange = 0;
    double LowFlangeCoef = 0.0;
    double UppFlangeCoef = 0.0;
    SHORT AuxShortC = 0;
    SHORT LoadY = 0;
    SHORT LoadYAux = 0;
    std::array<SHORT, 3> AuxShortsD{};
    double NetSectionFactor = 0.0;  // net / gross cross-section
    double gammaM0 = 0.0;
    double DistXY = 0.0;
    double InstLimitY = 0.0;
    double InstLimitZ = 0.0;
    double Fire_speedval = 0.0;  // mm/min
    double Fire_resist = 0.0;    // hours
    SHORT TimbClass = 0;         // service class 1 to 3
    SHORT AuxShortE = 0;
    SHORT FourrTypeBits = 0;  // 0x1 y, 0x2 z: 0 packs, 1 gussets
    SHORT LEffectBits = 0;    // 0x1 and 0x4 y, 0x2 and 0x8 z
    SHORT FireBits = 0;       // 0x1 speed, 0x2 carbon, 0x4 method, 0x8 ComposeY, 0x10 ComposeZ
    SHORT FireSideBits = 0;   // 0x1..0x8 sides 1..4 protected: the face does not char
    SHORT MoisFull = 0;
    double Fire_surfprot = 0.0;  // minutes
    std::array<BYTE, 24> HostBlockB{};
    SHORT MemberKind = 0;  // 1 to 4
    SHORT CodeId = 0;
    double MemberLength = 0.0;
    std::string HostText;
    SHORT HostShortA = 0;
    SHORT HostShortB = 0;
    std::array<LONG, 2> HostLongsA{};
    MEMB_CodeData CodeData;
    MEMB_CodeCalcData CodeCalc;  // framework C

    // Packed data: a 32-bit length L, L bytes of text, then the image of a host data stream
    // (packed_definition.h reads it). SetBuffer replaces it with a copy of the block and keeps
    // its text; a block shorter than 4 bytes, or whose length is negative or runs past the
    // block, is refused and leaves the record without packed data (false).
    bool HasBuffer() const { return !PackedData.empty(); }
    bool SetBuffer(const BYTE* data, LONG size);
    void ClearBuffer();
    const BYTE* GetBuffer() const { return PackedData.empty() ? nullptr : PackedData.data(); }
    LONG GetBufferSize() const { return static_cast<LONG>(PackedData.size()); }
    const std::string& GetPackedText() const { return PackedText; }

    // Field by field, the packed data included; doubles compare as numbers.
    bool operator==(const MEMB_Definition&) const = default;

private:
    std::string PackedText;
    std::vector<BYTE> PackedData;  // PackedSize is its size
};

struct DSNQ_OptimParam {
    std::array<LONG, 7> OptimLongs{};
    std::array<double, 5> OptimDoubles{};

    bool operator==(const DSNQ_OptimParam&) const = default;
};

struct DSNQ_ForcesParam {
    std::array<LONG, 12> ForceSwitches{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 15> ForceValues{};

    bool operator==(const DSNQ_ForcesParam&) const = default;
};

// The calculation configuration of a manual verification. Configuration longs and doubles
// are numbered as the host's configuration object numbers them.
struct DSNQ_CalcConfigData : DSNQ_OptimParam, DSNQ_ForcesParam {
    SHORT ConfigCount = 3;
    SHORT ConfigShortA = 1;
    std::array<SHORT, 3> ConfigShortsB{};
    SHORT ConfigShortC = 1;
    double ConfigDouble2 = 1.0;
    LONG ConfigLong1 = 1;
    LONG ConfigLong3 = 1;
    LONG ConfigLongA = 1;
    LONG ConfigLong2 = 0;
    LONG ConfigLongB = 0;
    double ConfigDouble1 = 210.0;
    double ConfigDoubleA = 1000.0;
    std::array<LONG, 3> ConfigLongsC{};
    std::array<LONG, 2> ConfigLongsD{1, 1};
    LONG ConfigLong13 = 1;
    LONG ConfigLong4 = 0;
    hostapi::CalcPointsSettings PointsSettings;  // longs 5 to 12, then the indexed doubles
    std::array<LONG, 3> ConfigLongsE{};
    DataStreamImage ConfigImage;
    LONG HostObjectLong = 0;
    std::array<BYTE, 12> ReservedA{};
    std::array<double, 6> SectionForces{};  // F1 to F6
    std::array<BYTE, 32> ReservedB{};

    bool operator==(const DSNQ_CalcConfigData&) const = default;
};

// The force and deflection extension of a manual verification.
struct EFF_ExtDefl {
    virtual ~EFF_ExtDefl() = default;
    EFF_ExtDefl() = default;
    EFF_ExtDefl(const EFF_ExtDefl&) = default;
    EFF_ExtDefl& operator=(const EFF_ExtDefl&) = default;

    // Exchanges the two deflection values.
    virtual void SwapValues();

    std::array<double, 2> DeflValues{};

    bool operator==(const EFF_ExtDefl&) const = default;
};

struct EFF_ExtY {
    std::array<double, 9> Values{};  // values 1 to 9 of direction y

    bool operator==(const EFF_ExtY&) const = default;
};

struct EFF_ExtZ {
    std::array<double, 9> Values{};  // values 1 to 9 of direction z

    bool operator==(const EFF_ExtZ&) const = default;
};

struct EFF_Ext : EFF_ExtY, EFF_ExtZ, EFF_ExtDefl {
    LONG Switch = 1;
    std::array<double, 5> ExtValues{};

    bool operator==(const EFF_Ext&) const = default;
};

struct EFF_ExtMs : EFF_Ext {
    std::vector<BYTE> OwnedBlock;  // the host's block, none at first

    bool operator==(const EFF_ExtMs&) const = default;
};

// The data of one manual verification, handed by pointer to the host's manual-verification
// dialog, which calls LoadPackedDefinition while it runs.
struct DSNQ_ManualDataType : DSNQ_CalcConfigData {
    virtual ~DSNQ_ManualDataType() = default;
    DSNQ_ManualDataType() = default;
    DSNQ_ManualDataType(const DSNQ_ManualDataType&) = default;
    DSNQ_ManualDataType& operator=(const DSNQ_ManualDataType&) = default;

    // Unpacks the packed data of a definition into it; nothing in the base.
    virtual void LoadPackedDefinition(MEMB_Definition* definition);

    EFF_ExtMs ExtMs;
    MEMB_Definition Definition;

    bool operator==(const DSNQ_ManualDataType&) const = default;
};
