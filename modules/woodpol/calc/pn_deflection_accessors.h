// The deflection search's view of the host (PN_DeflectionHost) over the driver's accessors, and
// the settings and text block it works on, taken from and given back to the definition and the
// results record.
#pragma once

#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/calc/pn_deflection.h"

namespace woodpol {

class PnDeflectionAccessors final : public PN_DeflectionHost {
public:
    // The accessors outlive this view.
    explicit PnDeflectionAccessors(PnAccessors& accessors) : in_(accessors) {}

    int GetCaseDurationClass(int loadCase) override { return in_.GetCaseDurationClass(loadCase); }
    double GetCaseDeflectionY(int loadCase, int point) override { return in_.GetCaseDeflectionY(loadCase, point); }
    double GetCaseDeflectionZ(int loadCase, int point) override { return in_.GetCaseDeflectionZ(loadCase, point); }
    double GetDeflectionY() override { return in_.GetDeflectionY(); }
    double GetDeflectionZ() override { return in_.GetDeflectionZ(); }
    double GetDisplacementX() override { return in_.GetDisplacementX(); }
    double GetDisplacementY() override { return in_.GetDisplacementY(); }
    void SetDivisionCount(int count) override { in_.SetDivisionCount(count); }
    void SelectCase(int loadCase) override { in_.SelectCase(loadCase); }
    void SelectItem(int item) override { in_.SelectItem(item); }
    int GetCurrentCase() override { return in_.GetCurrentCase(); }
    bool IsCurrentCaseSimple() override { return in_.IsCurrentCaseSimple() != 0; }
    int GetCombinationStepCount() override { return in_.GetCombinationStepCount(); }
    int GetItemCount(int loadCase) override { return in_.GetItemCount(loadCase); }
    int GetComponentCaseCount(int step) override { return in_.GetComponentCaseCount(step); }
    void GetComponentCase(int step, int index, int* loadCase, double* factor) override;
    std::string GetCaseText(int loadCase, int item, int flag) override;
    int GetCaseNature(int loadCase) override { return in_.GetCaseNature(loadCase); }
    int GetCaseNumber(int loadCase) override { return in_.GetCaseNumber(loadCase); }
    bool ReadFailed() override { return in_.FailedReadReason() != 0; }

private:
    PnAccessors& in_;
};

// The switches, limits, service class and camber of the definition with the member length.
PN_DeflectionSettings DeflectionSettingsOf(const MembDefRecord& def, double memberLength);

// The record's text block as the search works on it, and back (the selection stays).
PN_DeflectionTextBlock DeflectionBlockOf(const CODE_ResultText& text);
void StoreDeflectionBlock(const PN_DeflectionTextBlock& block, CODE_ResultText& text);

}  // namespace woodpol
