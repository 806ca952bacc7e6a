// steelru's one-line texts of a checked point for the report and the results dialog: the value
// lines of the report's keys ("symbol = value unit" of a result item), the six verification lines
// that write the governing checks out as comparisons, and the buckling, load and lateral-buckling
// state shown per axis.
//
// Every operation reads the record, the definition and the host anew, sets its output on every
// path and changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/module_record.h"
#include "common/codefw/results/axis_state_lines.h"
#include "common/codefw/results/report_keys.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru {

// The verification line of a group of checks none of which applies.
inline constexpr int kTextNoCheckOfKind = 21035;

class RES_Results : public codefw::RTF_Results, public codefw::AxisStateLines {
public:
    // The most derived class passes the module's description to every base of the lattice.
    explicit RES_Results(const codefw::ResultsModule& module = kSnipResults)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module), RTF_Results(module)
    {
    }

    CODE_Result& GetResultRecord() { return static_cast<SnipResultRecord&>(Record()).value; }
    const CODE_Result& GetResultRecord() const { return static_cast<const SnipResultRecord&>(Record()).value; }
    MembDefRecord& GetMembDef() { return codefw::RecordAs<MembDefRecord>(*Definition()); }
    const MembDefRecord& GetMembDef() const { return codefw::RecordAs<MembDefRecord>(*Definition()); }

    // The value line of a report key ("ForN", "SigMy", "BuckFiey", ...); 0 and an empty line for
    // a key that is no value line.
    int GetValueLine(std::string_view key, std::string& line);

    // 1 local stability, 2 strength, 3 shear, 4 limit slenderness, 5 governing stability, 6 the
    // second stability check. For a point not checked, line 1 says why and the others are empty.
    void GetVerifLine1(std::string& line) override;
    void GetVerifLine2(std::string& line) override;
    void GetVerifLine3(std::string& line) override;
    void GetVerifLine4(std::string& line) override;
    void GetVerifLine5(std::string& line) override;
    void GetVerifLine6(std::string& line) override;

    // The definition's buckling type of an axis; 13 (no buckling) when buckling about it plays
    // no part.
    void GetBuckTypeY(SHORT& type) const override;
    void GetBuckTypeZ(SHORT& type) const override;
    // The moment-diagram code of an axis; -1 when it plays no part.
    void GetLoadTypeY(SHORT& type) const override;
    void GetLoadTypeZ(SHORT& type) const override;
    // The definition's lateral-buckling switch; 0 when lateral buckling was not checked (flag 2,
    // or a point not checkable).
    void GetLatBuckState(SHORT& state) const;

private:
    // A point that was not checked for a known reason: true, with the reason as line 1 and the
    // other lines empty.
    bool NotCheckableLine(int number, std::string& line);
    // The conclusion appended to verification line 1.
    std::string LocalStabilityConclusion();
    // "Lamy = value c Lamy,max = limit" of one axis for verification line 4.
    std::string SlendernessPart(std::string_view pattern, SHORT lamItem, SHORT maxItem, double lam, double lamMax);
};

using codefw::LineOf;

}  // namespace steelru
