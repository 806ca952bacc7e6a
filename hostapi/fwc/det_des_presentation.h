// The detailed-design variant of the presentation base (framework C) and the record it is
// given. Slots as in results_presentation.h; the host's bodies are dsnc.dll's. A code module
// creates no object of this class.
#pragma once

#include <array>
#include <vector>

#include "hostapi/fwc/calc_records.h"
#include "hostapi/fwc/results_presentation.h"
#include "hostapi/memb_definition.h"

// The host's data of a detailed design; copies copy every part.
class CALC_DetDesData {
public:
    std::array<LONG, 6> IntsA{};
    std::array<std::vector<LONG>, 5> Lists;
    std::array<LONG, 3> IntsB{};
    std::array<LONG, 6> IntsC{};

    bool operator==(const CALC_DetDesData&) const = default;
};

class DSNC_API CALC_DetDesPresentationInterface : public CALC_ResultsPresentationInterface {
public:
    CALC_DetDesPresentationInterface(const MEMB_Definition& definition, const CALC_Param& param)
        : CALC_ResultsPresentationInterface(-1), Definition(definition), Param(param)
    {
    }
    CALC_DetDesPresentationInterface(const CALC_DetDesPresentationInterface&) = default;
    CALC_DetDesPresentationInterface& operator=(const CALC_DetDesPresentationInterface&) = default;
    ~CALC_DetDesPresentationInterface() override = default;  // 1

    int IsDetailedDesign() override { return 1; }                                       // 48
    void SetCurrentDetDes(SHORT current) override { CurrentDetDes = current; }           // 49
    void SetDetDesData(const CALC_DetDesData& data) override { DetDesData = data; }      // 50
    // The profile's shape code and name.
    SHORT ProfileCODE() override;                                                        // 52 host
    CString ProfileName() override;                                                      // 53 host
    // The profile data set on the object, else the profile of its parameters (borrowed).
    PROF_ProfData* GetProfData() override;                                               // 106 host

    SHORT CurrentDetDes = 0;
    CALC_DetDesData DetDesData;
    MEMB_Definition Definition;
    CALC_Param Param;
};
