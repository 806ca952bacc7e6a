// One-line texts of a checked member for the report and the results dialog: value lines
// ("symbol = value unit" of one result item), the buckling and load state shown per axis, and
// the six verification lines that write the governing checks out as comparisons.
//
// Every operation sets its output on every path and changes nothing.
#pragma once

#include <string>

#include "common/codefw/results/axis_state_lines.h"
#include "common/codefw/results/report_keys.h"
#include "modules/steeljp/results/tab_results.h"

namespace steeljp {

class RES_Results : public codefw::RTF_Results, public codefw::AxisStateLines {
public:
    // The most derived class passes steeljp's description to every base of the lattice.
    RES_Results()
        : TAB_Record(kAijResults), TAB_Ultimate(kAijResults), TAB_Service(kAijResults), RTF_Results(kAijResults)
    {
    }

    CODE_Result& GetResultRecord() { return AijRecord(*this); }
    const CODE_Result& GetResultRecord() const { return AijRecord(*this); }
    steeljp::MembDefRecord& GetMembDef() { return AijMembDef(*this); }
    const steeljp::MembDefRecord& GetMembDef() const { return AijMembDef(*this); }

    // Value lines: empty when the item is absent.
    void GetLineItem43(std::string& line);
    void GetLineItem44(std::string& line);
    void GetLineItem45(std::string& line);
    void GetLineItem46(std::string& line);
    void GetLineForQz(std::string& line);
    void GetLineSigc(std::string& line);  // item 49, else item 50
    void GetLineItem60(std::string& line);
    void GetLineItem61(std::string& line);
    void GetLinecSigby(std::string& line);
    void GetLineItem52(std::string& line);
    void GetLinefby(std::string& line);  // empty while item 24 shows f,by
    void GetLineItem53(std::string& line);
    void GetLineItem54(std::string& line);
    void GetLineItem65(std::string& line);
    void GetLineItem55(std::string& line);
    void GetLineItem56(std::string& line);
    void GetLinefs(std::string& line);
    void GetLineItem57(std::string& line);
    void GetLineSigfl(std::string& line);
    void GetLineLbuckLb(std::string& line);
    void GetLineItem20(std::string& line);
    void GetLineLbuckC(std::string& line);
    void GetLineLbuckMe(std::string& line);
    void GetLineItem21(std::string& line);
    void GetLineItem22(std::string& line);
    void GetLineLbuckVb(std::string& line);
    void GetLineLbuckFby(std::string& line);
    void GetLineItem27(std::string& line);
    void GetLineItem35(std::string& line);
    void GetLineItem28(std::string& line);
    void GetLineItem36(std::string& line);
    void GetLineBuckLamy(std::string& line);
    void GetLineItem37(std::string& line);
    void GetLineItem31(std::string& line);
    void GetLineItem32(std::string& line);
    void GetLineBuckFcy(std::string& line);
    void GetLineBuckAz(std::string& line);
    void GetLineItem40(std::string& line);
    void GetLineBuckFcz(std::string& line);

    // 1 when lateral-torsional buckling was not checked.
    void IsLatBuckOff(SHORT& off) const;
    // The member definition's buckling type of an axis; 12 when buckling about it plays no part.
    void GetBuckTypeY(SHORT& type) const override;
    void GetBuckTypeZ(SHORT& type) const override;
    // The load type of an axis (lbmType1, lbmType2); -1 when it plays no part.
    void GetLoadTypeY(SHORT& type) const override;
    void GetLoadTypeZ(SHORT& type) const override;

    // 1 width-thickness ratios, 2 strength, 3 shear, 4 slenderness, 5 and 6 buckling; for a
    // point not checked, line 1 says why.
    void GetVerifLine1(std::string& line) override;
    void GetVerifLine2(std::string& line) override;
    void GetVerifLine3(std::string& line) override;
    void GetVerifLine4(std::string& line) override;
    void GetVerifLine5(std::string& line) override;
    void GetVerifLine6(std::string& line) override;

private:
    // A point that was not checked for a known reason: true, with the reason as line 1 and the
    // other lines empty.
    bool NotCheckableLine(int number, std::string& line);
    // "symbol = value unit" (withUnit) or "symbol = value" of a present item, else empty.
    void ItemLine(SHORT item, bool withUnit, std::string& line);
    // The slenderness comparison of one axis for verification line 4.
    std::string SlendernessPart(SHORT lamItem, SHORT maxItem, double lam, double lamMax);
    // The verdict text appended to verification line 1.
    std::string WidthThicknessClass();
};

using codefw::LineOf;

}  // namespace steeljp
