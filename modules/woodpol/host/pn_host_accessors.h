// woodpol's accessors over its host data access: the driver and the checks read the host through
// these. A failed host call behind any of them is kept by the host data's error flag, and
// FailedReadReason says why, so the driver makes the point not checkable.
#pragma once

#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/host/pn_for_calculate.h"

namespace woodpol {

class PnHostAccessors final : public PnAccessors {
public:
    // The host data outlive the accessors.
    explicit PnHostAccessors(PnForCalculate& data) : data_(data) {}

    CODE_Result& GetResult() override { return data_.GetResult(); }
    CODE_ResultText* GetResultText() override { return &data_.GetResult().Text; }
    // Null when the held record is none of woodpol's.
    const MembDefRecord* GetDefinition() override;
    double GetValue(int id) override;
    SHORT GetSectionShape() override { return Host().GetSectionShape(); }
    int GetSectionKind() override { return Host().GetSectionKind(); }
    // A constant section's values are asked of the host once while it stays bound.
    double GetSectionValue(int id, int end) override { return Host().GetSectionValueCached(id, end, 0); }
    double GetMaterialValue(int item) override { return Host().GetMaterialValue(item); }
    double GetLimitSlenderness() override { return data_.GetLimitSlenderness(); }
    double GetLimitRatio() override { return Host().GetCaseReal2(); }
    int GetSlendernessCheck() override { return Host().GetCaseInt1(); }
    int GetFireSituation() override { return data_.GetCaseInt3(); }
    int GetCaseDurationClass(int loadCase) override { return Cases().GetCaseDurationClass(loadCase); }
    double GetCaseDeflectionY(int loadCase, int point) override { return Cases().GetCaseDeflection(loadCase, point); }
    double GetDeflectionY() override { return Cases().GetDeflectionY(); }
    double GetCaseDeflectionZ(int loadCase, int point) override { return Cases().GetCaseDeflection2(loadCase, point); }
    double GetDeflectionZ() override { return Cases().GetDeflectionZ(); }
    double GetDisplacementX() override { return Cases().GetDisplacementX(); }
    double GetDisplacementY() override { return Cases().GetDisplacementY(); }
    void SetDivisionCount(int count) override { Cases().SetDivisionCount(count); }
    void SelectCase(int loadCase) override { Cases().SelectCase(loadCase); }
    void SelectItem(int item) override { Cases().SelectItem(item); }
    int GetCurrentCase() override { return Cases().GetCurrentCase(); }
    int IsCurrentCaseSimple() override { return Cases().IsCurrentCaseSimple(); }
    int GetCombinationStepCount() override { return Cases().GetCombinationStepCount(); }
    int GetItemCount(int loadCase) override { return Cases().GetItemCount(loadCase); }
    int GetComponentCaseCount(int step) override { return Cases().GetComponentCaseCount(step); }
    int GetComponentCase(int step, int index, int* loadCase, double* factor) override
    {
        return Cases().GetComponentCase(step, index, loadCase, factor);
    }
    std::string& GetCaseText(std::string& out, int loadCase, int item, int flag) override
    {
        return out = Cases().GetCaseText(loadCase, item, flag);
    }
    int GetCaseNature(int loadCase) override { return Cases().GetCaseNature(loadCase); }
    int GetCaseNumber(int loadCase) override { return Cases().GetCaseNumber(loadCase); }
    double GetMemberLength() override { return Host().GetMemberLength(); }
    LONG FailedReadReason() override { return Host().FailedReadReason(); }
    void ForgetFailedReads() override { Host().Clear(); }

private:
    PnLoadCaseData& Cases() { return data_.Cases(); }
    codefw::INT_ForCalculate& Host() { return data_.Host(); }

    PnForCalculate& data_;
};

}  // namespace woodpol
