// Check accessors over plain tables of values, for a module's check tests and benchmarks. A value
// never set reads as 0.0, as a failed host read does. The module's fake derives from it and names
// its own record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "common/codefw/check_accessors.h"

namespace codefw::testing {

class TableCheckAccessors : public CheckAccessors {
public:
    static constexpr int kValueCount = 64;
    static constexpr int kSectionCount = 40;
    static constexpr int kMaterialCount = 15;
    static constexpr int kConfigCount = 8;

    explicit TableCheckAccessors(std::unique_ptr<DefinitionRecord> held) : held_(std::move(held)) {}
    // A module's fake refers into the held record.
    TableCheckAccessors(const TableCheckAccessors&) = delete;
    TableCheckAccessors& operator=(const TableCheckAccessors&) = delete;

    bool hasDefinition = true;
    bool hasCaseData = true;
    SHORT shape = 0;
    double caseReal1 = 0.0;
    double caseReal2 = 1.0;  // the admissible ratio
    int caseInt1 = 0;        // nonzero: the limit slenderness is checked
    std::array<int, kConfigCount> configInts{};
    std::array<double, kConfigCount> configReals{};
    double memberLength = 0.0;
    std::optional<double> segmentLength;  // none: the member length

    void Value(int id, double v) { values_[Index(id, kValueCount)] = v; }
    void Values(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Value(id, v);
    }
    // The section value for both flags (both ends).
    void Section(int id, double v)
    {
        SectionWithFlag(id, 0, v);
        SectionWithFlag(id, 1, v);
    }
    void Sections(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Section(id, v);
    }
    void SectionWithFlag(int id, int flag, double v)
    {
        section_[flag != 0][Index(id, kSectionCount)] = v;
        ++sectionVersion_;
    }
    void Material(int item, double v) { material_[Index(item, kMaterialCount)] = v; }

    const DefinitionRecord* GetDefinition() override { return hasDefinition ? held_.get() : nullptr; }
    double GetValue(int id) override { return Read(values_, id); }
    SHORT GetSectionShape() override { return shape; }
    int GetSectionKind() override { return 1; }
    double GetSectionValue(int id, int flag) override { return Read(section_[flag != 0], id); }
    double GetSectionAxisValue(int, int) override { return 0.0; }
    // A new version after every change of a section value, as a host binds another section.
    std::uint64_t SectionVersion() override { return sectionVersion_; }
    double GetMaterialValue(int item) override { return Read(material_, item); }
    bool HasCaseData() override { return hasCaseData; }
    double GetCaseReal2() override { return caseReal2; }
    double GetCaseReal1() override { return caseReal1; }
    int GetCaseInt1() override { return caseInt1; }
    int GetCaseInt2() override { return 0; }
    SHORT GetPointListCount(int) override { return 0; }
    SHORT IsPointListValid(int) override { return 0; }
    int GetConfigInt0() override { return configInts[0]; }
    int GetConfigInt1() override { return configInts[1]; }
    int GetConfigInt(int index) override { return index >= 0 && index < kConfigCount ? configInts[At(index)] : 0; }
    double GetConfigReal(int index) override
    {
        return index >= 0 && index < kConfigCount ? configReals[At(index)] : 0.0;
    }
    double GetSegmentLength() override { return segmentLength.value_or(memberLength); }
    double GetValue2() override { return GetValue(2); }
    int IsCaseKind1() override { return 0; }
    double GetMemberLength() override { return memberLength; }

protected:
    DefinitionRecord& Held() { return *held_; }

private:
    static std::size_t At(int index) { return static_cast<std::size_t>(index); }
    static std::size_t Index(int id, int count) { return id >= 0 && id < count ? At(id) : 0; }
    template <std::size_t N>
    static double Read(const std::array<double, N>& table, int id)
    {
        return id >= 0 && id < static_cast<int>(N) ? table[At(id)] : 0.0;
    }

    std::unique_ptr<DefinitionRecord> held_;
    std::array<double, kValueCount> values_{};
    std::array<std::array<double, kSectionCount>, 2> section_{};
    std::array<double, kMaterialCount> material_{};
    std::uint64_t sectionVersion_ = 1;
};

}  // namespace codefw::testing
