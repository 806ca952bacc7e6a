// woodpol's accessors over plain tables of values, for the tests of its checks and driver, with
// the results record and the definition they hand out. A value never set reads as 0.0, as a
// failed host read does; the case and deflection operations answer what their fields hold.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "modules/woodpol/calc/pn_accessors.h"

namespace woodpol::testing {

class PnFakeAccessors : public PnAccessors {
public:
    static constexpr int kValueCount = 64;
    static constexpr int kSectionCount = 40;
    static constexpr int kMaterialCount = 15;

    CODE_Result record;
    MembDefRecord def;
    bool hasDefinition = true;
    SHORT shape = 0;
    int sectionKind = 0;
    double limitSlenderness = 150.0;
    double limitRatio = 1.0;
    int slendernessCheck = 0;
    int fireSituation = 0;
    LONG failedReadReason = 0;
    double memberLength = 0.0;
    // The case and deflection answers.
    int durationClass = 0;
    double deflection = 0.0;
    int currentCase = 0;
    int caseSimple = 1;
    std::string caseText;

    void Value(int id, double v) { values_[Index(id, kValueCount)] = v; }
    void Values(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Value(id, v);
    }
    // The section value for both end flags.
    void Section(int id, double v)
    {
        SectionAt(id, 0, v);
        SectionAt(id, 1, v);
    }
    void Sections(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Section(id, v);
    }
    void SectionAt(int id, int end, double v) { section_[end != 0][Index(id, kSectionCount)] = v; }
    void Material(int item, double v) { material_[Index(item, kMaterialCount)] = v; }

    CODE_Result& GetResult() override { return record; }
    CODE_ResultText* GetResultText() override { return &record.Text; }
    const MembDefRecord* GetDefinition() override { return hasDefinition ? &def : nullptr; }
    double GetValue(int id) override { return Read(values_, id); }
    SHORT GetSectionShape() override { return shape; }
    int GetSectionKind() override { return sectionKind; }
    double GetSectionValue(int id, int end) override { return Read(section_[end != 0], id); }
    double GetMaterialValue(int item) override { return Read(material_, item); }
    double GetLimitSlenderness() override { return limitSlenderness; }
    double GetLimitRatio() override { return limitRatio; }
    int GetSlendernessCheck() override { return slendernessCheck; }
    int GetFireSituation() override { return fireSituation; }
    int GetCaseDurationClass(int) override { return durationClass; }
    double GetCaseDeflectionY(int, int) override { return deflection; }
    double GetDeflectionY() override { return deflection; }
    double GetCaseDeflectionZ(int, int) override { return deflection; }
    double GetDeflectionZ() override { return deflection; }
    double GetDisplacementX() override { return deflection; }
    double GetDisplacementY() override { return deflection; }
    void SetDivisionCount(int) override {}
    void SelectCase(int loadCase) override { currentCase = loadCase; }
    void SelectItem(int) override {}
    int GetCurrentCase() override { return currentCase; }
    int IsCurrentCaseSimple() override { return caseSimple; }
    int GetCombinationStepCount() override { return 1; }
    int GetItemCount(int) override { return 0; }
    int GetComponentCaseCount(int) override { return 0; }
    int GetComponentCase(int, int, int* loadCase, double* factor) override
    {
        *loadCase = 0;
        *factor = 0.0;
        return 0;
    }
    std::string& GetCaseText(std::string& out, int, int, int) override { return out = caseText; }
    int GetCaseNature(int) override { return 1; }
    int GetCaseNumber(int loadCase) override { return loadCase; }
    double GetMemberLength() override { return memberLength; }
    LONG FailedReadReason() override { return failedReadReason; }

private:
    template <std::size_t N>
    static double Read(const std::array<double, N>& table, int id)
    {
        return id >= 0 && static_cast<std::size_t>(id) < N ? table[static_cast<std::size_t>(id)] : 0.0;
    }
    static std::size_t Index(int id, int count) { return id >= 0 && id < count ? static_cast<std::size_t>(id) : 0; }

    std::array<double, kValueCount> values_{};
    std::array<std::array<double, kSectionCount>, 2> section_{};
    std::array<double, kMaterialCount> material_{};
};

}  // namespace woodpol::testing
