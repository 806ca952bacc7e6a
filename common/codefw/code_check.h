// A code's checks of one calculation point, as the calculation driver runs them. Each module
// supplies its own (its checks and its results record) through its module definition.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/deflection_ratio.h"
#include "common/modulecore/message_lists.h"
#include "hostapi/host_data_stream.h"

struct HostLoadCases;

namespace codefw {

class CodeCheck {
public:
    virtual ~CodeCheck() = default;

    // Checks the current point and fills the results record: -2 section or data that cannot
    // be checked, -1 limit slenderness reached, 0 governing ratio above the admissible ratio,
    // 1 not above.
    virtual int CheckMember() = 0;
    virtual double GoverningRatio() const = 0;
    // The message flag word of the results record.
    virtual LONG MessageFlags() const = 0;
    // Why the last point was not checkable: the language string that says it (not_checkable.h),
    // 0 when it was checked.
    virtual LONG NotCheckableText() const = 0;
    // Makes the last point not checkable for that reason: the record is reset and keeps the
    // reason and status -2, which is returned.
    virtual int MarkNotCheckable(LONG reason) = 0;
    // Keeps the host's point selection in the results record (carried to the results object).
    virtual void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) = 0;
    // The results record into a host data stream: 1 done, 0 failed.
    virtual int WriteResults(HostDataStream* stream) const = 0;
    // The deflection values 1 to 4 that the results record keeps for the deflection slots; none
    // before a calculation has given them (and after ClearDeflectionResults), and none in a
    // module without deflection slots.
    virtual std::optional<DeflectionValues> DeflectionResults() const { return std::nullopt; }
    // Clears the deflection part of the results record when the host's cases change.
    virtual void ClearDeflectionResults() {}

    // The deflection search of a module whose checks search the host's cases
    // (DeflectionCourse::checkSearch). The governing values of the host's current case, read
    // through cases (borrowed for the call), into the results record: 1 when every check switched
    // on could be evaluated and passes, else 0.
    virtual int SearchDeflections(HostLoadCases& /*cases*/) { return 0; }
    // The values kept scaled by factorZ and factorY and checked again; 1 as SearchDeflections.
    virtual int CheckScaledDeflections(double /*factorZ*/, double /*factorY*/) { return 0; }
    // The ratio of largest magnitude of the checks switched on, with its sign; none when a check
    // could not be evaluated.
    virtual std::optional<double> SearchedDeflectionRatio() { return std::nullopt; }

    // The messages of checks that keep their own (MessageCourse::checkOwn); null for none.
    virtual const modulecore::CollectedMessages* OwnMessages() const { return nullptr; }
    // The point calculated last into the own messages, under its host item.
    virtual void RecordOwnMessages(LONG /*item*/) {}
};

using CreateCodeCheckFn = std::unique_ptr<CodeCheck> (*)(CheckAccessors& accessors);

}  // namespace codefw
