// steelno's checks as the calculation driver creates them: each point takes the member's
// definition from the accessors, copies it and runs the NS checks over the copy.
#pragma once

#include <memory>
#include <optional>

#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class NsMemberCheck final : public codefw::CodeCheck {
public:
    explicit NsMemberCheck(codefw::CheckAccessors& accessors) : in_(accessors), check_(accessors, def_) {}

    // No definition, or one of another module: not checkable, never a check on defaults.
    int CheckMember() override;
    double GoverningRatio() const override { return check_.GoverningRatio(); }
    LONG MessageFlags() const override { return check_.MessageFlags(); }
    LONG NotCheckableText() const override { return check_.NotCheckableText(); }
    int MarkNotCheckable(LONG reason) override { return check_.MarkNotCheckable(reason); }
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override
    {
        check_.SelectPoint(first, second, third, fourth);
    }
    int WriteResults(HostDataStream* stream) const override { return check_.WriteResults(stream); }
    std::optional<codefw::DeflectionValues> DeflectionResults() const override { return check_.DeflectionResults(); }
    void ClearDeflectionResults() override { check_.ClearDeflectionResults(); }

    const CODE_Result& Result() const { return check_.Result(); }

private:
    codefw::CheckAccessors& in_;
    MembDefRecord def_;
    NsCheck check_;
};

std::unique_ptr<codefw::CodeCheck> CreateNsCheck(codefw::CheckAccessors& accessors);

}  // namespace steelno
