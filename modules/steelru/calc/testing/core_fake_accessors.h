// Check accessors over plain tables of values, for the whole-point tests of the SNiP checks. A
// value never set reads as 0.0, as a failed host read does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/codefw/check_accessors.h"
#include "common/codefw/module_record.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/definition/steelru_record.h"

namespace steelru::testing {

class CoreFakeAccessors : public codefw::CheckAccessors {
public:
    static constexpr int kValueCount = 40;
    static constexpr int kSectionCount = 40;
    static constexpr int kMaterialCount = 8;

    CoreFakeAccessors() = default;
    // def refers into this object's own record.
    CoreFakeAccessors(const CoreFakeAccessors&) = delete;
    CoreFakeAccessors& operator=(const CoreFakeAccessors&) = delete;

private:
    std::unique_ptr<codefw::DefinitionRecord> held_ = CreateDefinitionRecord();

public:
    MembDefRecord& def = codefw::RecordAs<MembDefRecord>(*held_);
    SHORT shape = 0;
    double ratioLimit = 1.0;
    int slendernessCheckOn = 0;
    // Configuration: limit kinds, dynamic loads, plastic allowed; user limits and gamma n.
    std::array<int, 4> configInts{0, 0, 1, 0};
    std::array<double, 3> configReals{200.0, 250.0, 1.0};
    double memberLength = 0.0;
    double segmentLength = 0.0;

    void Values(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) values_[Index(id, kValueCount)] = v;
    }
    // The section value at both ends.
    void Sections(std::initializer_list<std::pair<int, double>> list)
    {
        for (const auto& [id, v] : list) {
            section_[0][Index(id, kSectionCount)] = v;
            section_[1][Index(id, kSectionCount)] = v;
        }
        ++sectionVersion_;
    }
    void Material(int item, double v) { material_[Index(item, kMaterialCount)] = v; }

    const codefw::DefinitionRecord* GetDefinition() override { return held_.get(); }
    double GetValue(int id) override { return Read(values_, id); }
    SHORT GetSectionShape() override { return shape; }
    int GetSectionKind() override { return 1; }
    double GetSectionValue(int id, int flag) override { return Read(section_[flag != 0], id); }
    double GetSectionAxisValue(int, int) override { return 0.0; }
    std::uint64_t SectionVersion() override { return sectionVersion_; }
    double GetMaterialValue(int item) override { return Read(material_, item); }
    bool HasCaseData() override { return true; }
    double GetCaseReal2() override { return ratioLimit; }
    double GetCaseReal1() override { return 0.0; }
    int GetCaseInt1() override { return slendernessCheckOn; }
    int GetCaseInt2() override { return 0; }
    SHORT GetPointListCount(int) override { return 0; }
    SHORT IsPointListValid(int) override { return 0; }
    int GetConfigInt0() override { return configInts[0]; }
    int GetConfigInt1() override { return configInts[1]; }
    int GetConfigInt(int index) override { return index >= 0 && index < 4 ? configInts[static_cast<std::size_t>(index)] : 0; }
    double GetConfigReal(int index) override
    {
        return index >= 0 && index < 3 ? configReals[static_cast<std::size_t>(index)] : 0.0;
    }
    double GetSegmentLength() override { return segmentLength; }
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

}  // namespace steelru::testing
