// woodpol's accessors over plain tables of values, for the tests of its checks and driver, with
// the results record and the definition they hand out. A value never set reads as 0.0, as a
// failed host read does; the case and deflection operations answer from the cases set.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/calc/pn_deflection_host.h"

namespace woodpol::testing {

// Answers the accessor calls of the code under test from state the test sets directly. Scalars
// come straight from public fields, while values, section values and material values sit in
// private tables filled by id. Case and deflection calls go on to the host behind cases, which is
// not owned and must outlive its use here. Getters read at the moment of the call, so a change
// between two checks counts from the next read. GetResult hands out record itself, so what a check
// writes stays there until the test resets it.
class PnFakeAccessors : public PnAccessors {
public:
    static constexpr int kValueCount = 64;
    static constexpr int kSectionCount = 40;
    // Items run from 0 to 14, so item 14, the highest that pn_members.h sets, is the last that
    // fits.
    static constexpr int kMaterialCount = 15;

    CODE_Result record;
    MembDefRecord def;
    // When false, GetDefinition returns null although def keeps its contents.
    bool hasDefinition = true;
    SHORT shape = 0;
    int sectionKind = 0;
    double limitSlenderness = 150.0;
    double limitRatio = 1.0;
    int slendernessCheck = 0;
    int fireSituation = 0;
    // Returned as set: reading an id outside a table gives 0.0 and leaves this unchanged.
    LONG failedReadReason = 0;
    double memberLength = 0.0;
    // The load cases, combinations and deflections (slots 12 to 30), when set; without them the
    // member has no case: every answer 0.
    PN_DeflectionHost* cases = nullptr;

    void Value(int id, double v) { values_[Index(id, kValueCount)] = v; }
    void Values(std::initializer_list<std::pair<int, double>> list)
    {
        // Pairs apply in list order, so the last one wins for a repeated id.
        for (const auto& [id, v] : list) Value(id, v);
    }
    // The section value for both end flags.
    void Section(int id, double v)
    {
        // Overwrites both ends; for a section that differs between them, call SectionAt
        // afterwards.
        SectionAt(id, 0, v);
        SectionAt(id, 1, v);
    }
    void Sections(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Section(id, v);
    }
    // Any nonzero end picks the second table, the same rule GetSectionValue reads by.
    void SectionAt(int id, int end, double v) { section_[end != 0][Index(id, kSectionCount)] = v; }
    void Material(int item, double v) { material_[Index(item, kMaterialCount)] = v; }

    CODE_Result& GetResult() override { return record; }
    // Points into record, so text written through it also shows in GetResult.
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
    int GetCaseDurationClass(int c) override { return cases ? cases->GetCaseDurationClass(c) : 0; }
    double GetCaseDeflectionY(int c, int p) override { return cases ? cases->GetCaseDeflectionY(c, p) : 0.0; }
    double GetDeflectionY() override { return cases ? cases->GetDeflectionY() : 0.0; }
    double GetCaseDeflectionZ(int c, int p) override { return cases ? cases->GetCaseDeflectionZ(c, p) : 0.0; }
    double GetDeflectionZ() override { return cases ? cases->GetDeflectionZ() : 0.0; }
    double GetDisplacementX() override { return cases ? cases->GetDisplacementX() : 0.0; }
    double GetDisplacementY() override { return cases ? cases->GetDisplacementY() : 0.0; }
    void SetDivisionCount(int n) override
    {
        if (cases) cases->SetDivisionCount(n);
    }
    void SelectCase(int c) override
    {
        if (cases) cases->SelectCase(c);
    }
    void SelectItem(int item) override
    {
        if (cases) cases->SelectItem(item);
    }
    // The fake stores no selection itself: without a host this stays 0 even after SelectCase(3).
    int GetCurrentCase() override { return cases ? cases->GetCurrentCase() : 0; }
    int IsCurrentCaseSimple() override { return cases && cases->IsCurrentCaseSimple() ? 1 : 0; }
    int GetCombinationStepCount() override { return cases ? cases->GetCombinationStepCount() : 0; }
    int GetItemCount(int c) override { return cases ? cases->GetItemCount(c) : 0; }
    int GetComponentCaseCount(int step) override { return cases ? cases->GetComponentCaseCount(step) : 0; }
    // Both outputs are cleared before the host is asked, so a caller without a host reads case 0
    // with factor 0.0. The return value is 0 either way, and c and factor must not be null.
    int GetComponentCase(int step, int index, int* c, double* factor) override
    {
        *c = 0;
        *factor = 0.0;
        if (cases) cases->GetComponentCase(step, index, c, factor);
        return 0;
    }
    std::string& GetCaseText(std::string& out, int c, int item, int flag) override
    {
        // Assigns in both branches, so text left in out by an earlier call does not survive.
        return out = cases ? cases->GetCaseText(c, item, flag) : std::string();
    }
    int GetCaseNature(int c) override { return cases ? cases->GetCaseNature(c) : 0; }
    int GetCaseNumber(int c) override { return cases ? cases->GetCaseNumber(c) : 0; }
    double GetMemberLength() override { return memberLength; }
    LONG FailedReadReason() override { return failedReadReason; }
    // The failed reads are the test's: they stay as it set them.
    void ForgetFailedReads() override {}

private:
    // N is taken from the table passed in, so one bounds check fits each size: id 40 reads 0.0
    // from a section table but entry 40 from values_.
    template <std::size_t N>
    static double Read(const std::array<double, N>& table, int id)
    {
        return id >= 0 && static_cast<std::size_t>(id) < N ? table[static_cast<std::size_t>(id)] : 0.0;
    }
    // Keeps a setter's write inside its table: an id outside 0 to count - 1 maps to entry 0, so
    // Section(40, v) writes the entry of id 0.
    static std::size_t Index(int id, int count) { return id >= 0 && id < count ? static_cast<std::size_t>(id) : 0; }

    // The empty braces zero the table; without them unset entries would be indeterminate.
    std::array<double, kValueCount> values_{};
    std::array<std::array<double, kSectionCount>, 2> section_{};
    std::array<double, kMaterialCount> material_{};
};

}  // namespace woodpol::testing
