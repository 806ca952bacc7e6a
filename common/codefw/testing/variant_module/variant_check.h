// The variant module's check of a point, made up for the framework's tests: its ratio is half the
// buckling factor about y as the definition holds it when the point is checked (after the host's
// factors were taken), against the case's admissible ratio; slenderness y and z keep the two
// factors. It reads the definition and the case values only.
//
// For the calculation object's other courses (a module's checks that search the host's cases and
// keep their own messages) it has a made-up search too: the largest deflection in y of the case
// sets searched since the deflections were cleared, against 0.02 m; and own messages: every point
// recorded goes into its list 2, and a search that could not read raises its one flag message.
#pragma once

#include <memory>
#include <optional>

#include "common/codefw/code_check.h"
#include "common/codefw/record_check.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace variantmodule {

class VariantCheck final : public codefw::RecordCheck<VariantResult> {
public:
    explicit VariantCheck(codefw::CheckAccessors& accessors);

    void ClearDeflectionResults() override;
    int SearchDeflections(HostLoadCases& cases) override;
    int CheckScaledDeflections(double factorZ, double factorY) override;
    std::optional<double> SearchedDeflectionRatio() override;
    const modulecore::CollectedMessages* OwnMessages() const override { return &own_; }
    void RecordOwnMessages(LONG item) override;

protected:
    int Check() override;

private:
    std::optional<double> searched_;  // m; none before a search and after a failed one
    modulecore::CollectedMessages own_;
};

// The host's kinds of the variant's own messages: its three lists, then its flag message.
extern const LONG kVariantOwnMessageKinds[4];

std::unique_ptr<codefw::CodeCheck> CreateVariantCheck(codefw::CheckAccessors& accessors);

}  // namespace variantmodule
