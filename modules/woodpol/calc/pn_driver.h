// woodpol's calculation driver: runs the check of the selected point over the accessors, maps its
// result to the driver's answer, keeps the host's point selection in the record, runs the
// deflection checks of the host's cases, and collects over every point and case the message lists
// of member numbers and its two sticky flags.
#pragma once

#include "common/modulecore/message_lists.h"
#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/calc/pn_deflection.h"
#include "modules/woodpol/calc/pn_message_lists.h"

namespace woodpol {

// The driver's answers.
inline constexpr SHORT kAnswerNotChecked = 0;
inline constexpr SHORT kAnswerLimitSlenderness = 1;
inline constexpr SHORT kAnswerFails = 2;
inline constexpr SHORT kAnswerPasses = 3;

// The answer of a check's status: -1 limit slenderness, 0 fails, 1 passes, any other not checked.
SHORT AnswerOf(int status);

// A check whose fire rules could not be made (flags 0x80, 0x100, 0x800) is not checked, whatever
// it answered: -2, stored in the record's Status too; any other status as it is.
int NotCheckedOnFireFlags(int status, CODE_Result& r);

class MCAL_Norm {
public:
    // The accessors outlive the driver.
    explicit MCAL_Norm(PnAccessors& accessors);
    MCAL_Norm(const MCAL_Norm&) = delete;
    MCAL_Norm& operator=(const MCAL_Norm&) = delete;

    // Checks the selected point: 1 the limit slenderness was reached, 2 the point fails, 3 it
    // passes, 0 not checked (an unsupported section, fire checks that could not be made, data
    // that could not be read or checked). The record's Status says the same (-2 not checked).
    SHORT Calculate();
    // The governing ratio of the last check.
    double GetRatio();
    // Keeps the four ints of the host's selection in the record's text block.
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth);
    // After a check: marks the record as recorded and puts the member into the lists its flags
    // raise (or drops it from a "set" list they do not), and a point not checked into the list
    // of its reason.
    void RecordMessages(LONG memberNumber);

    // The deflection checks over the host's current case (its load cases and combinations come
    // through the accessors), with the governing values in the record's text block.
    // A new case starts from nothing: the text block and the working values are cleared. Until a
    // search follows, a point's check leaves the block's checks not searched.
    void ClearDeflections();
    // The governing values of the current case's items; 1 when every switched-on check can be
    // evaluated and the largest ratio is at most 1.0.
    int SearchDeflections();
    // The kept values scaled (factorZ for z, factorY for y) against L / limit; 1 when every
    // switched-on check can be evaluated and passes.
    int CheckDeflections(double factorZ, double factorY);
    // The ratio of largest magnitude of the switched-on checks that can be evaluated, with its
    // sign.
    double MaxDeflectionRatio();
    // The last search or scaled check could not evaluate a switched-on check (a failed read, no
    // limit, no value or a value that is no number): neither passed nor failed.
    bool DeflectionsNotCheckable() const { return deflections_.NotCheckable; }
    // The last search or scaled check has no ratio to answer: a failed read, or a resultant that
    // cannot be evaluated beside final deflections that can (PN_DeflectionWork::NoRatio). A check
    // the host's four checks show that cannot be evaluated leaves the ratio of the others.
    bool DeflectionsWithoutRatio() const { return deflections_.NoRatio; }
    // The case behind each cause that left a check without its value since the case was new.
    const timbercommon::CauseCases& DeflectionCauses() const { return deflections_.Causes; }

    // Set once a point had no load-duration class; never cleared.
    bool WarningFlag() const { return messages_.FlagRaised(kFlagMessageNoDurationClass); }
    // Set once a point had a section that is not supported; never cleared.
    bool UnsupportedFlag() const { return messages_.FlagRaised(kFlagMessageUnsupported); }
    // The eleven lists, the two flags as messages 12 and 13, then the reasons of points not
    // checked.
    const modulecore::CollectedMessages& Messages() const { return messages_; }

private:
    PnAccessors& in_;
    modulecore::CollectedMessages messages_;
    PN_DeflectionWork deflections_;
    bool searched_ = false;  // a search since the text block was last cleared
};

}  // namespace woodpol
