// A host of load cases and combinations for the deflection search: cases with their nature,
// load-duration class, number and deflections at the eleven division points, the combination
// steps of the current case, and the displacements of each item.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modules/woodpol/calc/pn_deflection_host.h"

namespace woodpol_test {

struct FakeLoadCase {
    int nature = 1;
    int durationClass = 1;
    int number = 1;
    std::array<double, 11> y{};
    std::array<double, 11> z{};
};

class FakeDeflectionHost final : public woodpol::PN_DeflectionHost {
public:
    std::map<int, FakeLoadCase> cases;
    int current = 100;
    bool simple = false;
    int items = 1;
    std::vector<std::vector<std::pair<int, double>>> steps;  // components (case, factor)
    double caseY = 0.0, caseZ = 0.0;                         // deflections of a simple case
    std::map<int, std::pair<double, double>> displacements;  // item -> X, Y
    bool failed = false;
    int divisionCount = 0;

    int GetCaseDurationClass(int c) override { return cases.at(c).durationClass; }
    double GetCaseDeflectionY(int c, int p) override { return cases.at(c).y.at(static_cast<std::size_t>(p - 1)); }
    double GetCaseDeflectionZ(int c, int p) override { return cases.at(c).z.at(static_cast<std::size_t>(p - 1)); }
    double GetDeflectionY() override { return caseY; }
    double GetDeflectionZ() override { return caseZ; }
    double GetDisplacementX() override { return displacements[item_].first; }
    double GetDisplacementY() override { return displacements[item_].second; }
    void SetDivisionCount(int n) override { divisionCount = n; }
    void SelectCase(int) override {}
    void SelectItem(int item) override { item_ = item; }
    int GetCurrentCase() override { return current; }
    bool IsCurrentCaseSimple() override { return simple; }
    int GetCombinationStepCount() override { return static_cast<int>(steps.size()); }
    int GetItemCount(int) override { return items; }
    int GetComponentCaseCount(int step) override { return static_cast<int>(steps.at(Step(step)).size()); }
    void GetComponentCase(int step, int index, int* c, double* factor) override
    {
        const auto& component = steps.at(Step(step)).at(static_cast<std::size_t>(index - 1));
        *c = component.first;
        *factor = component.second;
    }
    std::string GetCaseText(int c, int item, int flag) override
    {
        return "C" + std::to_string(c) + "/" + std::to_string(item) + "/" + std::to_string(flag);
    }
    int GetCaseNature(int c) override { return cases.at(c).nature; }
    int GetCaseNumber(int c) override { return cases.at(c).number; }
    bool ReadFailed() override { return failed; }

private:
    static std::size_t Step(int step) { return static_cast<std::size_t>(step - 1); }
    int item_ = 0;
};

}  // namespace woodpol_test
