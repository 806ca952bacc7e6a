// steelno's checks of one calculation point for the calculation driver: the NS checks over the
// accessors and the member definition, into the results record.
#pragma once

#include <optional>

#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"
#include "common/codefw/deflection_ratio.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class NsCheck final : public codefw::CodeCheck {
public:
    // Both outlive this object; the definition is the member's own copy, which the frame keeps
    // up to date before each point.
    NsCheck(codefw::CheckAccessors& accessors, const MembDefRecord& definition) : in_(accessors), def_(definition) {}

    int CheckMember() override;
    double GoverningRatio() const override { return result_.Ratio; }
    LONG MessageFlags() const override { return result_.CheckFlags; }
    LONG NotCheckableText() const override { return result_.NotCheckableReason(); }
    int MarkNotCheckable(LONG reason) override;
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override;
    int WriteResults(HostDataStream* stream) const override;
    // The deflection values 1 to 4 are Reserved11..14, as the record holds them (0.0 once cleared).
    std::optional<codefw::DeflectionValues> DeflectionResults() const override;
    // Clears Reserved11..14 and the texts; the point selection in Reserved9/10 stays.
    void ClearDeflectionResults() override;

    const CODE_Result& Result() const { return result_; }

private:
    codefw::CheckAccessors& in_;
    const MembDefRecord& def_;
    CODE_Result result_;
};

}  // namespace steelno
