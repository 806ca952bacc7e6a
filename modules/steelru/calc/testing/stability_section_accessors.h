// Check accessors that answer section values from a table and nothing else, for the tests of
// what the stability steps read of the section. The end flag 1 reads a value that no section
// has, so that a read at the wrong end shows.
#pragma once

#include <map>

#include "common/codefw/check_accessors.h"

namespace steelru::testing {

class StabilitySectionAccessors final : public codefw::CheckAccessors {
public:
    static constexpr double kWrongEnd = -999.0;

    std::map<int, double> section;
    SHORT shape = 0;

    const codefw::DefinitionRecord* GetDefinition() override { return nullptr; }
    double GetValue(int) override { return 0.0; }
    SHORT GetSectionShape() override { return shape; }
    int GetSectionKind() override { return 0; }
    double GetSectionValue(int id, int flag) override
    {
        if (flag != 0) return kWrongEnd;
        const auto found = section.find(id);
        return found == section.end() ? 0.0 : found->second;
    }
    double GetSectionAxisValue(int, int) override { return 0.0; }
    double GetMaterialValue(int) override { return 0.0; }
    bool HasCaseData() override { return false; }
    double GetCaseReal2() override { return 0.0; }
    double GetCaseReal1() override { return 0.0; }
    int GetCaseInt1() override { return 0; }
    int GetCaseInt2() override { return 0; }
    SHORT GetPointListCount(int) override { return 0; }
    SHORT IsPointListValid(int) override { return 0; }
    int GetConfigInt0() override { return 0; }
    int GetConfigInt1() override { return 0; }
    int GetConfigInt(int) override { return 0; }
    double GetConfigReal(int) override { return 0.0; }
    double GetSegmentLength() override { return 0.0; }
    double GetValue2() override { return 0.0; }
    int IsCaseKind1() override { return 0; }
    double GetMemberLength() override { return 0.0; }
};

}  // namespace steelru::testing
