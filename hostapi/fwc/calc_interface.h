// Framework C's calculation interface: the host creates a module's calculation object through
// the module's factory export (CodeCalcCreateFun), hands it a member with SetEnvironment,
// calls CalculMember and reads the results through MaxPointRatio and CreateDetailedResults.
// The host owns the object and deletes it through its virtual destructor. Every call of one
// object comes on one thread; the host may run objects of one module on separate threads at
// once, each with its own member and presentations. Operations the host declares but no module of this framework answers
// keep their defaults and carry their slot number in their name.
#pragma once

#include "hostapi/fwc/calc_records.h"
#include "hostapi/fwc/fwc_export.h"
#include "platform/com/types.h"
#include "platform/text/cstring.h"

struct MEMB_Definition;
class CALC_ResultsPresentationInterface;

// Arguments of the host's profile test.
using COMM_BadProfPars = int;
using COMM_Prof = int;
inline constexpr COMM_BadProfPars kBadProfParsAny = -1;
inline constexpr COMM_Prof kProfSection = 2;

class COCAL_CalcInterface {
public:
    virtual ~COCAL_CalcInterface() = default;                                   // 0
    virtual int Slot1() { return 0; }                                           // 1
    // The three records stay the host's; they must outlive the next CalculMember.
    virtual void SetEnvironment(MEMB_Definition*, CALC_Param*, CALC_ResultsState*) {}  // 2
    virtual SHORT CalculMember() { return -3; }                                 // 3
    virtual SHORT Slot4(LONG) { return -3; }                                    // 4
    virtual SHORT Slot5(LONG) { return -3; }                                    // 5
    virtual SHORT Slot6(LONG) { return -3; }                                    // 6
    virtual double Slot7(LONG, LONG) { return 0.0; }                            // 7
    virtual SHORT Slot8() { return -3; }                                        // 8
    virtual SHORT Slot9(LONG, LONG, LONG, LONG, LONG, LONG) { return 0; }       // 9
    virtual double MaxPointRatio() = 0;                                         // 10
    // A new presentation object of the last calculation, owned by the caller; null on failure.
    virtual CALC_ResultsPresentationInterface* CreateDetailedResults() = 0;    // 11
    virtual int Slot12() { return 0; }                                          // 12
    virtual int Slot13() { return 0; }                                          // 13
    virtual int Slot14() { return 0; }                                          // 14
    virtual int Slot15() { return 0; }                                          // 15
    virtual int Slot16(int* out)                                                // 16
    {
        if (out) *out = 0;
        return 1;
    }
    virtual void Slot17() {}                                                    // 17
    virtual void Slot18() {}                                                    // 18
    virtual void Slot19() {}                                                    // 19
    virtual void Slot20() {}                                                    // 20
    virtual void Slot21() {}                                                    // 21
    virtual int Slot22() { return 0; }                                          // 22
    virtual int Slot23() { return 0; }                                          // 23
    virtual int Slot24(LONG) { return 0; }                                      // 24
    virtual int Slot25(LONG) { return 0; }                                      // 25
    virtual int Slot26(LONG, LONG, LONG, LONG) { return 0; }                    // 26
    virtual int Slot27(LONG) { return 0; }                                      // 27
    virtual int Slot28(LONG, LONG, LONG, LONG, LONG) { return 0; }              // 28
    virtual int Slot29(int out[2])                                              // 29
    {
        if (out) out[0] = out[1] = 0;
        return 0;
    }
    virtual void Slot30(LONG) {}                                                // 30
    virtual int Slot31() { return 0; }                                          // 31
    virtual CString Slot32(LONG) { return CString(); }                          // 32
    virtual int Slot33(LONG) { return 1; }                                      // 33

protected:
    COCAL_CalcInterface() = default;
    COCAL_CalcInterface(const COCAL_CalcInterface&) = default;
    COCAL_CalcInterface& operator=(const COCAL_CalcInterface&) = default;
};

// The member's records as the host handed them (borrowed); null until SetEnvironment.
class CALC_InputData {
public:
    MEMB_Definition* Definition = nullptr;
    CALC_Param* Param = nullptr;

protected:
    CALC_InputData() = default;
    CALC_InputData(const CALC_InputData&) = default;
    CALC_InputData& operator=(const CALC_InputData&) = default;
    ~CALC_InputData() = default;
};

class CCOM_Calc : public virtual CALC_InputData {
public:
    virtual int CheckProf(COMM_BadProfPars, COMM_Prof) { return 1; }
    LONG HostBlock[24] = {};

protected:
    CCOM_Calc() = default;
    CCOM_Calc(const CCOM_Calc&) = default;
    CCOM_Calc& operator=(const CCOM_Calc&) = default;
    virtual ~CCOM_Calc() = default;
};

class NCO2_Calc : public virtual CALC_InputData {
public:
    virtual SHORT FunCas(SHORT) { return 0; }
    virtual int CheckProf(COMM_BadProfPars, COMM_Prof) { return 1; }

protected:
    NCO2_Calc() = default;
    NCO2_Calc(const NCO2_Calc&) = default;
    NCO2_Calc& operator=(const NCO2_Calc&) = default;
    virtual ~NCO2_Calc() = default;
};

class NCOM_Calc : public NCO2_Calc {
public:
    int CheckProf(COMM_BadProfPars, COMM_Prof) override { return 1; }

protected:
    NCOM_Calc() = default;
    NCOM_Calc(const NCOM_Calc&) = default;
    NCOM_Calc& operator=(const NCOM_Calc&) = default;
    ~NCOM_Calc() override = default;
};

// The base of a framework-C code module's calculation object.
class DSNC_API CALC_CodeCalcInterface : public COCAL_CalcInterface, public CCOM_Calc, public NCOM_Calc {
public:
    CALC_CodeCalcInterface() = default;
    CALC_CodeCalcInterface(const CALC_CodeCalcInterface&) = default;
    CALC_CodeCalcInterface& operator=(const CALC_CodeCalcInterface&) = default;
    ~CALC_CodeCalcInterface() override = default;

    void SetEnvironment(MEMB_Definition* definition, CALC_Param* param, CALC_ResultsState* state) override
    {
        Definition = definition;
        Param = param;
        State = state;
    }
    // Sets state flag 0x10 for the host's shape codes 1, 3 and 5 and answers 0; without a
    // member it touches nothing.
    SHORT CalculMember() override
    {
        if (!Param || !State) return 0;
        const SHORT shape = Param->Profile.ShapeCode;
        if (shape == 1 || shape == 3 || shape == 5) State->Flags |= CALC_ResultsState::kFlagShapes135;
        return 0;
    }

    // The host's profile test (dsnc.dll): 0 when the member has no usable profile.
    int CheckProf(COMM_BadProfPars bad, COMM_Prof prof) override;

    CALC_ResultsState* State = nullptr;
};
