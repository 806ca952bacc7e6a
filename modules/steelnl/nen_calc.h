// The calculation object of steelnl, through which the host drives the module: made by
// CodeCalcCreateFun, handed a member with SetEnvironment, run by CalculMember, read by
// MaxPointRatio and CreateDetailedResults. The host deletes it.
#pragma once

#include <cstdint>

#include "hostapi/fwc/calc_interface.h"
#include "modules/steelnl/nen_results_data.h"

class NEN_Calc : public CALC_CodeCalcInterface {
public:
    // Results of CalculMember.
    static constexpr SHORT kPasses = 1;
    static constexpr SHORT kFails = 0;
    static constexpr SHORT kSlendernessLimit = -1;
    static constexpr SHORT kNotCheckable = -2;
    static constexpr SHORT kSectionNotChecked = -3;

    NEN_Calc() = default;
    NEN_Calc(const NEN_Calc&) = default;
    NEN_Calc& operator=(const NEN_Calc&) = default;
    ~NEN_Calc() override = default;

    // Checks the member of the last SetEnvironment and keeps its results; before SetEnvironment
    // it answers kNotCheckable and touches nothing. A member refused by the host's profile test
    // or for its shape keeps only the message of its refusal, and ResultCode is kNotCheckable.
    SHORT CalculMember() override;
    // The largest ratio of the stored check lines of the member and the calculation point, and of
    // any line at the member's ends or span that fails it: what its result rests on.
    double MaxPointRatio() override;
    CALC_ResultsPresentationInterface* CreateDetailedResults() override;
    int Slot12() override { return 1; }
    int Slot13() override { return 1; }

    // The results of the last calculation; reset when one starts.
    NEN_ResultsData Results;

private:
    SHORT Calculate();
    int16_t Refusal();
    void StoreRefusal(int16_t message);
    void ClearUncheckedBuckling();
    void SetMemberFlags();
};
