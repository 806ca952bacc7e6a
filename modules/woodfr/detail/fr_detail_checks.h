// woodfr's detailed checks of one member result: compression perpendicular to the grain with
// kc,90 by the French annex, openings (round or rectangular) checked in shear as two half-depth
// notches with kv, and the framework's notch check with kn of solid timber, glulam or LVL. They
// read the holder's input record (bound by the holder, never the dialog's working copy), the
// section, shear forces and material kind from the host data and fc,90,d and fv,d from the
// results record, through the holder's context.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/module_catalogues.h"
#include "modules/woodfr/detail/fr_detail_results.h"

namespace woodfr {

// kn of a notch or an opening by the host's material kind: 5.0 solid timber, 6.5 glulam, else
// (LVL) 4.5.
double FrKn(LONG materialKind);

class FR_DetailChecks : public timberfw::EC5_DetailChecks {
public:
    explicit FR_DetailChecks(const timberfw::EC5_Context& context);

    // The message of the first condition input fails, with the fields that condition reads.
    timbercommon::InputRefusal DetailRefusal(const timberfw::EC5_DetailInput& input) const override;
    // Compression first: a refusal (24590 to 24593) is answered and stops the rest, whose
    // results stay cleared and not made. 0 otherwise.
    int DetailChecks_Run() override;
    void ClearFrResults();
    // The framework's input fields and woodfr's own; the reasons of its own results.
    std::vector<timberfw::EC5_DetailField> InputFields() const override;
    timberfw::EC5_DetailReason NotCheckableReason(std::string_view part, LONG row) const override;

    // The single checks on the bound input; each clears and writes its own results.
    int ComputeKc90();
    void CheckOpeningsByKv();
    void CheckNotches();

    const FR_TransCompResult& TransComp() const { return transComp_; }
    // One entry per checked opening, in the order of the positions.
    const std::vector<FR_OpeningCheck>& Openings() const { return openings_; }
    // Null for an index outside the results.
    const FR_OpeningCheck* OpeningAt(LONG index) const;
    const timberfw::EC5_NotchResult& Notch() const { return NotchResult(); }
    // Why the notch reads as not satisfied: not made by the last run, or its own reason.
    timberfw::EC5_DetailReason NotchReason() const;

    // The smaller depth of the member ends and the member width; 0 when the host cannot give them.
    double MinEndDepth() const;
    double MemberWidth() const;
    // kn of the member's material; 0 when the host cannot give the material kind.
    double MaterialKn() const;

protected:
    double NotchKn(LONG materialKind) const override { return FrKn(materialKind); }
    double CompressionRatio() const override { return transComp_.Ratio; }
    std::optional<double> OpeningRatio(LONG row) const override;

private:
    FR_OpeningCheck CheckOpening(std::size_t index) const;

    FR_TransCompResult transComp_;
    std::vector<FR_OpeningCheck> openings_;
    bool notchMade_ = false;
};

// The factory of woodfr's catalogues (ModuleCatalogues::detailChecks).
std::unique_ptr<timberfw::EC5_DetailChecks> MakeFrDetailChecks(const timberfw::EC5_Context& context);

}  // namespace woodfr
