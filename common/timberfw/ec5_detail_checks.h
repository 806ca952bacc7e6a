// The detailed checks of one timber member: compression perpendicular to the grain under a loaded
// area, openings across the width (shear with khol) and a notch at a support (shear with kv).
// They read the section, the shear forces and the material kind from the host data, and the
// design strengths fc,90,d and fv,d from the results record of the member check, both through the
// context, which the caller owns and keeps alive. The results live until the next run; nothing
// of them is stored with the results record. Each check clears the host data's error flag before
// its host reads and reads it after them: a value the host could not give makes it not checkable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/modulecore/detail_host_causes.h"
#include "common/timbercommon/input_rules.h"
#include "common/timberfw/ec5_detail_fields.h"
#include "common/timberfw/ec5_detail_input.h"
#include "common/timberfw/ec5_detail_results.h"
#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;
class EC5_HostData;

// A module's own detailed checks derive from these (its catalogues name their factory).
class EC5_DetailChecks {
public:
    explicit EC5_DetailChecks(const EC5_Context& context) : context_(context) { ClearResults(); }
    EC5_DetailChecks(const EC5_DetailChecks&) = delete;
    EC5_DetailChecks& operator=(const EC5_DetailChecks&) = delete;
    virtual ~EC5_DetailChecks() = default;

    // The input of the next runs; borrowed, it stays the caller's.
    void SetInput(const EC5_DetailInput* input) { input_ = input; }
    // Null until an input is set.
    const EC5_DetailInput* Input() const { return input_; }

    // The first condition input fails: the language text that tells why it may not be run and
    // the fields that condition reads; code 0 when it may be run. Checks the record given (the
    // dialog's working copy) without keeping it. A module's own rules override this.
    virtual timbercommon::InputRefusal DetailRefusal(const EC5_DetailInput& input) const;
    // The code of DetailRefusal: 0, or the language text.
    virtual int DetailChecks_Validate(const EC5_DetailInput& input) const { return DetailRefusal(input).code; }
    // Clears the results, then runs the switched-on checks in their order: transverse
    // compression, openings, notch. Without an input only the clearing is done. 0, or the
    // language text of a refusal that stopped the run.
    virtual int DetailChecks_Run();
    void ClearResults();
    // The input's fields by name, for a host that hands it over without the dialog; a module's
    // own checks add theirs.
    virtual std::vector<EC5_DetailField> InputFields() const { return Ec5DetailFields(); }
    // Why the switched-on check of part (kDetailPart...; row: the opening) could not be
    // evaluated by the last run; kNone when it was, or is off.
    virtual EC5_DetailReason NotCheckableReason(std::string_view part, LONG row) const;
    // The full ratio the last run gave the switched-on check of part (row: the opening); none
    // when it is off, was not made or could not be evaluated.
    std::optional<double> MadeRatio(std::string_view part, LONG row) const;
    // What the host knows of why it could not give a check of part (row: the opening) its data,
    // kept until the next run or ClearHostCauses.
    void PutHostCause(std::string_view part, LONG row, std::string cause);
    void ClearHostCauses() { hostCauses_.Clear(); }
    // Why a check of part was not made, as every text of it says so: the reason's words, then the
    // host's cause of it; empty for kNone.
    std::string NotCheckableWords(EC5_DetailReason reason, std::string_view part, LONG row) const;
    void CheckTransComp();
    void CheckOpenings();
    void CheckCuts();

    // A section property (kPropDepth, kPropWidth, ...) at x, 0 the start and 1 the end of the
    // member, as the host gives it; 0 without host data.
    double SectionPropertyAt(double x, LONG property) const;

    // The opening that the opening keys of the report describe; the host sets it.
    SHORT CurrentOpening() const { return currentOpening_; }
    void SetCurrentOpening(SHORT index) { currentOpening_ = index; }

    const EC5_TransCompResult& TransCompResult() const { return transComp_; }
    const EC5_NotchResult& NotchResult() const { return notch_; }
    // One entry per checked opening, in the order of the positions.
    const std::vector<EC5_OpeningCheck>& OpeningResults() const { return openings_; }
    // The result of an opening; null for an index outside the results.
    const EC5_OpeningCheck* OpeningAt(LONG index) const;
    const EC5_OpeningCheck* CurrentOpeningResult() const { return OpeningAt(currentOpening_); }

    // The keys of the detailed report: its template name, condition keys ("Name=Value", the key
    // text emptied when Name is known), count, title (the key text replaced) and value keys; 0
    // for a key they do not know. Before the first calculation (no input) they answer as an empty
    // list: no condition matches, the count is 0 and the values read from the results are empty;
    // an opening index outside the results shows no value, and its ratio condition is
    // "IsNotCheckable" while the openings are on, as the verdict weighs it. A check that could not
    // be evaluated is "IsNotCheckable", shows none of the values it did not find, and its
    // verification line says "Not checkable" and why, the host's cause included
    // (ec5_detail_verdict.h).
    void GetTemplateName(std::string& out) const;
    int ConditionKey(std::string& key) const;
    int CountKey(const std::string& key) const;
    int TitleKey(std::string& key) const;
    int ValueKey(const std::string& key, std::string& text, std::string& second) const;

protected:
    // kn of the notch by the host's material kind: 5.0 solid timber, else 6.5.
    virtual double NotchKn(LONG materialKind) const;
    // The ratios of a module's own results of compression and of the opening at row (none
    // without one); MadeRatio asks them only of a check switched on and evaluated.
    virtual double CompressionRatio() const { return transComp_.Ratio; }
    virtual std::optional<double> OpeningRatio(LONG row) const;
    // What a module's own checks read: the context, its host data (null without them) and the
    // design strengths of the results record (0 without one).
    const EC5_Context& Context() const { return context_; }
    EC5_HostData* Host() const;
    double Fc90d() const;
    double Fvd() const;

private:
    EC5_OpeningCheck CheckOpening(double position, double diameter) const;

    const EC5_Context& context_;
    const EC5_DetailInput* input_ = nullptr;
    modulecore::DetailHostCauses hostCauses_;
    SHORT currentOpening_ = 0;
    EC5_TransCompResult transComp_;
    std::vector<EC5_OpeningCheck> openings_;
    EC5_NotchResult notch_;
};

}  // namespace timberfw
