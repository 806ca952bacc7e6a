// Check accessors over plain tables of values, for the check tests and the benchmark. A value
// never set reads as 0.0, as a failed host read does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/codefw/check_accessors.h"
#include "common/codefw/module_record.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/steeljp_record.h"

namespace steeljp::testing {

class FakeCheckAccessors : public codefw::CheckAccessors {
public:
    static constexpr int kValueCount = 64;
    static constexpr int kSectionCount = 40;
    static constexpr int kMaterialCount = 15;

    FakeCheckAccessors() = default;
    // def refers into this object's own record.
    FakeCheckAccessors(const FakeCheckAccessors&) = delete;
    FakeCheckAccessors& operator=(const FakeCheckAccessors&) = delete;

private:
    std::unique_ptr<codefw::DefinitionRecord> held_ = CreateDefinitionRecord();

public:
    // The definition the checks read, steeljp's struct inside the held record.
    MembDefRecord& def = codefw::RecordAs<MembDefRecord>(*held_);
    bool hasDefinition = true;
    bool hasCaseData = true;
    SHORT shape = 0;
    double caseReal1 = 0.0;
    double caseReal2 = 1.0;
    int caseInt1 = 0;
    int configInt0 = 0;
    double memberLength = 0.0;

    void Value(int id, double v) { values_[Index(id, kValueCount)] = v; }
    void Values(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) Value(id, v);
    }
    // The section value for both flags.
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

    const codefw::DefinitionRecord* GetDefinition() override { return hasDefinition ? held_.get() : nullptr; }
    double GetValue(int id) override { return Read(values_, id); }
    SHORT GetSectionShape() override { return shape; }
    int GetSectionKind() override { return 1; }
    double GetSectionValue(int id, int flag) override { return Read(section_[flag != 0], id); }
    double GetSectionAxisValue(int, int) override { return 0.0; }  // steeljp's checks do not ask it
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
    int GetConfigInt0() override { return configInt0; }
    int GetConfigInt1() override { return 0; }
    int GetConfigInt(int index) override { return index == 0 ? configInt0 : 0; }
    double GetConfigReal(int) override { return 0.0; }
    double GetSegmentLength() override { return memberLength; }
    double GetValue2() override { return GetValue(2); }
    int IsCaseKind1() override { return 0; }
    double GetMemberLength() override { return memberLength; }

private:
    static std::size_t Index(int id, int count) { return id >= 0 && id < count ? static_cast<std::size_t>(id) : 0; }
    template <std::size_t N>
    static double Read(const std::array<double, N>& table, int id)
    {
        return id >= 0 && id < static_cast<int>(N) ? table[static_cast<std::size_t>(id)] : 0.0;
    }

    std::array<double, kValueCount> values_{};
    std::array<std::array<double, kSectionCount>, 2> section_{};
    std::array<double, kMaterialCount> material_{};
    std::uint64_t sectionVersion_ = 1;
};

}  // namespace steeljp::testing
