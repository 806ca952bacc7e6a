// steeluk's one-line texts of a checked point for the report and the results dialog: the value
// lines of the report's keys ("symbol = value unit" of a result item), the four verification
// lines that write the governing checks out as comparisons with the admissible ratio, and the
// buckling and lateral-buckling state that the report's conditions read.
//
// Every operation reads the record, the definition and the host anew, sets its output on every
// path and changes nothing but the host-data error marks.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steeluk/results/uk_results.h"

namespace steeluk {

class RES_Results : public codefw::RTF_Results {
public:
    // The most derived class passes the module's description to every base of the lattice.
    explicit RES_Results(const codefw::ResultsModule& module = kUkResults)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module), RTF_Results(module)
    {
    }

    CODE_Result& GetResultRecord() { return UkRecord(*this); }
    const CODE_Result& GetResultRecord() const { return UkRecord(*this); }
    MembDefRecord& GetMembDef() { return UkMembDef(*this); }
    const MembDefRecord& GetMembDef() const { return UkMembDef(*this); }

    // The value line of a report key ("ForN", "BuckPcy", "LatBuckLd", ...); 0 and an empty line
    // for a key that is no value line.
    int GetValueLine(std::string_view key, std::string& line);

    // The note that a slender section is checked with its effective section properties, where
    // the point's section is class 4; empty for every other class and a point not checkable.
    void GetClass4Warning(std::string& line);

    // 1 section strength, 2 shear, 3 flexural buckling, 4 lateral-torsional buckling. A point
    // not checkable says why in line 1; the others are empty.
    void GetVerifLine1(std::string& line);
    void GetVerifLine2(std::string& line);
    void GetVerifLine3(std::string& line);
    void GetVerifLine4(std::string& line);

    // The definition's support condition of an axis when the point is compressed and buckling
    // about the axis was checked, else 9 (no buckling).
    void GetBuckTypeY(SHORT& type);
    void GetBuckTypeZ(SHORT& type);
    // The definition's lateral-buckling type; 2 when lateral-torsional buckling was not checked.
    void GetLatBuckType(SHORT& type) const;

    // The host's axial force at the point, positive in compression; 0 without forces.
    double AxialForce();
    // A point the checks could not evaluate: its record holds no results to show.
    bool NotCheckable() const { return GetResultRecord().Status == kStatusNotCheckable; }

private:
    SHORT BuckType(SHORT buckling, SHORT supportCondition);
    // For a point not checkable: true, with the reason as line 1 and the other lines empty.
    bool NotCheckableLine(int number, std::string& line);
};

// Buckling type 9 is the picture of an axis without a flexural-buckling check.
inline constexpr SHORT kNoBucklingPicture = kNoBucklingType;

}  // namespace steeluk
