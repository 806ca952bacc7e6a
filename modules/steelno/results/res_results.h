// steelno's one-line texts of a checked point for the report and the results dialogs: the value
// lines of the report's keys ("symbol = value unit" of a result item), the four verification
// lines that write the governing checks out as comparisons with the admissible ratio, and the
// buckling, load and lateral-buckling state shown per axis.
//
// Every operation reads the record, the definition and the host anew, sets its output on every
// path and changes nothing but the host-data error marks.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno {

class RES_Results : public codefw::RTF_Results {
public:
    // The most derived class passes the module's description to every base of the lattice.
    explicit RES_Results(const codefw::ResultsModule& module = kNsResults)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module), RTF_Results(module)
    {
    }

    CODE_Result& GetResultRecord() { return NsRecord(*this); }
    const CODE_Result& GetResultRecord() const { return NsRecord(*this); }
    MembDefRecord& GetMembDef() { return NsMembDef(*this); }
    const MembDefRecord& GetMembDef() const { return NsMembDef(*this); }

    // The value line of a report key ("ForNf", "MomMdy", "LatBuckLd", ...); 0 and an empty line
    // for a key that is no value line.
    int GetValueLine(std::string_view key, std::string& line);

    // 1 axial and bending, 2 shear, 3 member stability, 4 lateral-torsional stability. A point
    // not checkable says why in line 1; the others are empty.
    void GetVerifLine1(std::string& line);
    void GetVerifLine2(std::string& line);
    void GetVerifLine3(std::string& line);
    void GetVerifLine4(std::string& line);

    // The definition's buckling type of an axis when buckling about it was considered with any
    // compression, else 11 (the no-buckling picture).
    void GetBuckTypeY(SHORT& type);
    void GetBuckTypeZ(SHORT& type);
    // The definition's load type of an axis when it was considered with N above 1e-6, else -1.
    void GetLoadTypeY(SHORT& type);
    void GetLoadTypeZ(SHORT& type);
    // 1 when lateral-torsional buckling was asked for and checked, else 0.
    void IsLatBuckOn(SHORT& on) const;

    // The host's axial force at the point, positive in compression; 0 without forces.
    double AxialForce();
    // Flexural buckling about an axis was considered: the point was checked, the check took the
    // axis (its BuckActive is 1) and N is above threshold.
    bool AxisConsidered(SHORT axisActive, double threshold);
    // A point the checks could not evaluate: its record holds no results to show.
    bool NotCheckable() const { return GetResultRecord().Status == kStatusNotCheckable; }

private:
    // For a point not checkable: true, with the reason as line 1 and the other lines empty.
    bool NotCheckableLine(int number, std::string& line);
    // Language text 317: none of the checks of a group applies.
    std::string NoCheckLine();
};

using codefw::LineOf;

// Buckling type 11 is the picture of an axis without a flexural-buckling check.
inline constexpr SHORT kNoBucklingPicture = kNoBucklingType;
inline constexpr SHORT kLoadTypeNotShown = -1;
// N above which a load type is shown.
inline constexpr double kLoadTypeCompression = 1e-6;

}  // namespace steelno
