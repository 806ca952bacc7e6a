// The host's stand-alone calculation of a member (its records and lists), over the host's unit
// service. A module of this framework only copies and destroys it; its constructor and
// destructor are the host's (dsnc.dll).
#pragma once

#include <list>
#include <string>
#include <vector>

#include "hostapi/fwc/calc_battens.h"
#include "hostapi/fwc/calc_records.h"
#include "hostapi/fwc/unit_to_user.h"
#include "hostapi/memb_definition.h"

class DSNC_API CALC_CodeCalc : public virtual UNIT_Service {
public:
    CALC_CodeCalc();
    CALC_CodeCalc(const CALC_CodeCalc&) = default;
    CALC_CodeCalc& operator=(const CALC_CodeCalc&) = default;
    ~CALC_CodeCalc() override;

    virtual CALC_BattensObject* GetBattensObject() { return nullptr; }

    MEMB_Definition Definition;
    CALC_Param Param;
    CALC_ResultsState State;
    LONG HostIntA = 0;
    LONG HostIntB = 0;
    std::vector<LONG> HostListA;
    std::vector<double> HostListB;
    std::string HostText;
    LONG HostIntC = 0;
    LONG HostIntD = 0;
    LONG HostIntE = 0;
};
