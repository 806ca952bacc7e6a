// The records that framework C's host hands a code module by pointer (CALC_Param,
// CALC_ResultsState) and the serviceability records of its presentation objects. Fields keep
// the host's order and widths; fields without a name here are the host's and are copied, never
// interpreted. Copies are complete and independent. Serialize is the host's (dsnc.dll): it
// writes or reads the record through a CArchive and never throws.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/fwc/fwc_export.h"
#include "hostapi/fwc/host_records.h"
#include "platform/com/types.h"

class CArchive;

// The profile, forces and material of the member at the calculation point.
class DSNC_API CALC_Param {
public:
    CALC_Param() = default;
    CALC_Param(const CALC_Param&) = default;
    CALC_Param& operator=(const CALC_Param&) = default;
    virtual ~CALC_Param() = default;
    virtual void Serialize(CArchive& archive);

    LONG HostValue = 0;
    PROF_ProfData Profile;
    EFF_EffData Forces;
    MAT_MatData Material;
};

// A range of relative positions along the member.
class DSNC_API DSNC_BipRange {
public:
    DSNC_BipRange() = default;
    DSNC_BipRange(const DSNC_BipRange&) = default;
    DSNC_BipRange& operator=(const DSNC_BipRange&) = default;
    virtual ~DSNC_BipRange() = default;
    virtual void Serialize(CArchive& archive);

    double From = 0.0;
    double To = 1.0;
};

// The host client's own lists kept with a calculation state.
class DSNC_API DSNC_StateClientData {
public:
    DSNC_StateClientData() = default;
    DSNC_StateClientData(const DSNC_StateClientData&) = default;
    DSNC_StateClientData& operator=(const DSNC_StateClientData&) = default;
    virtual ~DSNC_StateClientData() = default;
    virtual void Serialize(CArchive& archive);

    std::vector<LONG> Ints;
    std::vector<std::pair<LONG, LONG>> Pairs;
    std::vector<std::string> Texts;
};

// What the host asks of a calculation and what the module reports back besides its results.
class DSNC_API CALC_ResultsState {
public:
    CALC_ResultsState() = default;
    CALC_ResultsState(const CALC_ResultsState&) = default;
    CALC_ResultsState& operator=(const CALC_ResultsState&) = default;
    virtual ~CALC_ResultsState() = default;
    virtual void Serialize(CArchive& archive);

    // Bits of VerifKind.
    static constexpr LONG kManualVerification = 1;
    static constexpr LONG kMembersVerification = 2;
    static constexpr LONG kGroupsVerification = 4;
    static constexpr LONG kDimensioning = 8;
    static constexpr LONG kOptimization = 16;
    // Bits of Flags that a module may set.
    static constexpr LONG kFlagSlendernessLimit = 0x1;
    static constexpr LONG kFlagNoLateralBuckling = 0x2;
    static constexpr LONG kFlagNoCompressionOrBuckling = 0x4;
    static constexpr LONG kFlagShapes135 = 0x10;
    static constexpr LONG kFlagUnsupportedShape = 0x8000;

    LONG VerifKind = 0;
    LONG HostIntA = 0;
    SHORT StopOnLimitWord = 0;  // its low byte is StopOnLimit
    SHORT ResultKind = -1;
    SHORT CalcStatus = -1;  // 0 once a calculation has started on the state
    SHORT HostShortA = -1;
    LONG Flags = 0;
    LONG Unsupported = 0;
    std::array<LONG, 21> HostIntsB{};
    std::array<LONG, 2> HostIntsC{};
    std::array<LONG, 6> HostIntsD{};
    double HostDoubleA = 20.0;
    LONG HostIntE = 0;
    SHORT ResultCode = 0;  // what CalculMember answered: 1 passes, 0 fails, -1 slenderness limit, -2/-3 not checked
    SHORT HostShortB = 1;
    SHORT HostShortC = 1;
    SHORT HostShortD = 0;
    LONG HostIntF = 0;
    double LimitValue = 0.0;
    double HostDoubleB = 1000.0;
    double HostDoubleC = 1.0;
    double PointPosition = 0.0;  // of the calculation point, as a fraction of the member length
    LONG HostIntG = 0;
    std::array<DSNC_BipRange, 4> Ranges{};
    std::array<LONG, 8> HostIntsH{};
    std::vector<std::pair<LONG, LONG>> HostPairs;
    DSNC_StateClientData ClientData;

    bool StopOnLimit() const { return (StopOnLimitWord & 0xFF) != 0; }
    void SetStopOnLimit(bool stop) { StopOnLimitWord = static_cast<SHORT>((StopOnLimitWord & ~0xFF) | (stop ? 1 : 0)); }
};

// The host's serviceability data of a member.
class DSNC_API CALC_ServData {
public:
    CALC_ServData() = default;
    CALC_ServData(const CALC_ServData&) = default;
    CALC_ServData& operator=(const CALC_ServData&) = default;
    virtual ~CALC_ServData() = default;
    virtual void Serialize(CArchive& archive);

    std::array<LONG, 26> HostWords{};
    SERV_Data Service;
};

// Serviceability results held by a presentation object.
class DSNC_API CALC_Servicibility : public CALC_ServData {
public:
    CALC_Servicibility() { Init(); }
    explicit CALC_Servicibility(const CALC_ServData& data)
    {
        Init();
        CALC_ServData::operator=(data);
    }
    CALC_Servicibility(const CALC_Servicibility&) = default;
    CALC_Servicibility& operator=(const CALC_Servicibility&) = default;
    void Serialize(CArchive& archive) override;

    void Init()
    {
        IntsA = {};
        Text.clear();
        IntsB = {};
        IntsC = {};
    }

    std::array<LONG, 4> IntsA{};
    std::string Text;
    std::array<LONG, 2> IntsB{};
    std::array<LONG, 8> IntsC{};
};
