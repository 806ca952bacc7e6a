// What the SNiP checks read of the member being checked, each datum through one operation over
// the framework's accessors, and the results record they fill. The checks never call the host.
#pragma once

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/check_accessors.h"
#include "common/codefw/definition_record.h"
#include "modules/steelru/calc/code_result.h"

namespace steelru {

class SnipAccessors {
public:
    // Both outlive this object.
    SnipAccessors(codefw::CheckAccessors& in, CODE_Result& result) : in_(in), result_(result) {}

    CODE_Result& ResultRecord() { return result_; }
    // The host's four selection integers kept in the record's text block.
    codefw::PointSelection Selection() const;
    // The held member definition; null when there is none.
    const codefw::DefinitionRecord* MemberDefinition() { return in_.GetDefinition(); }
    double Value(int id) { return in_.GetValue(id); }
    SHORT SectionShape() { return in_.GetSectionShape(); }
    int SectionKind() { return in_.GetSectionKind(); }
    double SectionAxisValue(int id, int axis) { return in_.GetSectionAxisValue(id, axis); }
    double SectionValue(int id, int flag) { return in_.GetSectionValue(id, flag); }
    double MaterialValue(int item) { return in_.GetMaterialValue(item); }
    double RatioLimit() { return in_.GetCaseReal2(); }
    int SlendernessCheckOn() { return in_.GetCaseInt1(); }
    int PointListCount(int list) { return in_.GetPointListCount(list); }
    int IsPointListValid(int list) { return in_.IsPointListValid(list); }

    // The configuration items: limit kinds and values of the limit slenderness in compression and
    // in tension, dynamic loads, gamma n and whether plastic strength checks are allowed.
    int CompressionLimitKind() { return in_.GetConfigInt(kItemCompressionKind); }
    int CompressionLimitValue() { return WholeLimit(in_.GetConfigReal(kItemCompressionValue)); }
    int TensionLimitKind() { return in_.GetConfigInt(kItemTensionKind); }
    int TensionLimitValue() { return WholeLimit(in_.GetConfigReal(kItemTensionValue)); }
    int DynamicLoads() { return in_.GetConfigInt(kItemDynamicLoads); }
    double GammaN() { return in_.GetConfigReal(kItemGammaN); }
    int PlasticAllowed() { return in_.GetConfigInt(kItemPlasticAllowed); }

    double SegmentLength() { return in_.GetSegmentLength(); }
    // The member length kept beside the definition: the base of the lateral-buckling length.
    double MemberLength() { return in_.GetMemberLength(); }
    int IsCaseKind1() { return in_.IsCaseKind1(); }

    // Whether a user limit read since the last ClearRefused was no slenderness an int holds (not
    // finite, below 1 once truncated, or beyond an int): it then read as 0, and the point that
    // used it is not checkable.
    bool LimitRefused() const { return limitRefused_; }
    void ClearRefused() { limitRefused_ = false; }

private:
    static constexpr int kItemCompressionKind = 0;
    static constexpr int kItemTensionKind = 1;
    static constexpr int kItemDynamicLoads = 2;
    static constexpr int kItemPlasticAllowed = 3;
    static constexpr int kItemCompressionValue = 0;
    static constexpr int kItemTensionValue = 1;
    static constexpr int kItemGammaN = 2;

    // The user's limit truncated toward zero.
    int WholeLimit(double limit);

    codefw::CheckAccessors& in_;
    CODE_Result& result_;
    bool limitRefused_ = false;
};

}  // namespace steelru
