// The presentation base of a code module's results (framework C): it keeps its own copies of
// the member's definition, parameters and results state, taken when it is made, so that every
// answer stays the same for the life of the object. The module's results classes derive from
// it. Slots as in results_presentation.h; the host's bodies here are dsnc.dll's, and their
// placeholders read "[code <operation> ...]".
#pragma once

#include "hostapi/fwc/calc_records.h"
#include "hostapi/fwc/results_presentation.h"
#include "hostapi/memb_definition.h"

class DSNC_API CALC_CodePresentationInterface : public CALC_ResultsPresentationInterface {
public:
    CALC_CodePresentationInterface(const MEMB_Definition& definition, const CALC_Param& param,
                                   const CALC_ResultsState& state)
        : CALC_ResultsPresentationInterface(-1), Definition(definition), Param(param), State(state)
    {
        LimitStateUltimate = 1;
    }
    CALC_CodePresentationInterface(const CALC_CodePresentationInterface&) = default;
    CALC_CodePresentationInterface& operator=(const CALC_CodePresentationInterface&) = default;

    // The parameters and the state, through their own Serialize; loaded, both are kept only
    // when the whole read succeeded.
    void Serialize(CArchive& archive) override;             // 0 host
    ~CALC_CodePresentationInterface() override = default;  // 1
    int IsCOM() override { return 0; }                      // 3
    double GetValue(SHORT kind) override;                   // 13 host
    // Copies the object's definition and parameters into the arguments; answers 1.
    int GetData(MEMB_Definition& definition, CALC_Param& param) override;  // 17 host
    // The object's own state (borrowed).
    CALC_ResultsState* GetResultsState() override;          // 18 host
    SHORT GetMaxMaterLineNo() override;                     // 29 host
    int IsMaterLineActive(SHORT line) override;             // 30 host
    SHORT GetMaterLineType(SHORT line) override;            // 31 host
    // Line 2, column 4: the name of the material record; any other cell, the placeholder.
    CString GetMaterLineComponent(SHORT line, SHORT column) override;  // 32 host
    SHORT Code() override { return Definition.CodeCalc.CodeNumber; }   // 42
    int IsManualVerif() override { return VerifBit(CALC_ResultsState::kManualVerification); }  // 43
    int IsMembersVerif() override { return VerifBit(CALC_ResultsState::kMembersVerification); }  // 44
    int IsGroupsVerif() override { return VerifBit(CALC_ResultsState::kGroupsVerification); }  // 45
    int IsDimensioning() override { return VerifBit(CALC_ResultsState::kDimensioning); }  // 46
    int IsOptimization() override { return VerifBit(CALC_ResultsState::kOptimization); }  // 47
    LONG Warnings() override { return State.Flags; }       // 51
    // The profile's shape code and name, the material's name.
    SHORT ProfileCODE() override;                           // 52 host
    CString ProfileName() override;                         // 53 host
    CString MaterialName() override;                        // 54 host
    CString Group() override;                               // 55 host
    CString LoadCase() override;                            // 57 host
    CString Point() override;                               // 58 host
    CString Coordinate() override;                          // 59 host
    // The verdict of the state: "YES" when a calculation ran (CalcStatus 0) on a section the
    // module checks and CalculMember answered 1 (ResultCode), "NO" for 0 or -1, else "not
    // checkable"; as a number 1 for "YES" and 0 for the others.
    void ElemYESorNO(CString& text) override;               // 60 host
    SHORT ElemYESorNO() override;                           // 61 host
    // The profile data set on the object, else the profile of its parameters (borrowed).
    PROF_ProfData* GetProfData() override;                  // 106 host

    MEMB_Definition Definition;
    CALC_Param Param;
    CALC_ResultsState State;

private:
    int VerifBit(LONG bit) const { return (State.VerifKind & bit) != 0 ? 1 : 0; }
};
