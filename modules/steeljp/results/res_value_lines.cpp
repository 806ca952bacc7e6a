// Value lines: one result item as "symbol = value unit", or "symbol = value" for a quantity
// without a unit.
#include "common/codefw/results/check_line.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

namespace {

constexpr bool kUnit = true;
constexpr bool kNoUnit = false;

constexpr SHORT kItemSigC = 49;
constexpr SHORT kItemSigT = 50;
constexpr SHORT kItemLtbFby = 24;

}  // namespace

void RES_Results::ItemLine(SHORT item, bool withUnit, std::string& line)
{
    codefw::ItemLine(static_cast<TAB_Results&>(*this), item, withUnit, line);
}

void RES_Results::GetLineItem43(std::string& line) { ItemLine(43, kUnit, line); }
void RES_Results::GetLineItem44(std::string& line) { ItemLine(44, kUnit, line); }
void RES_Results::GetLineItem45(std::string& line) { ItemLine(45, kUnit, line); }
void RES_Results::GetLineItem46(std::string& line) { ItemLine(46, kUnit, line); }
void RES_Results::GetLineForQz(std::string& line) { ItemLine(47, kUnit, line); }

void RES_Results::GetLineSigc(std::string& line)
{
    codefw::FirstItemLine(*this, kItemSigC, kItemSigT, kUnit, line);
}

void RES_Results::GetLineItem60(std::string& line) { ItemLine(60, kUnit, line); }
void RES_Results::GetLineItem61(std::string& line) { ItemLine(61, kUnit, line); }
void RES_Results::GetLinecSigby(std::string& line) { ItemLine(51, kUnit, line); }
void RES_Results::GetLineItem52(std::string& line) { ItemLine(52, kUnit, line); }

void RES_Results::GetLinefby(std::string& line)
{
    // While lateral buckling is shown, f,by stands in its group already.
    if (IsItemPresent(kItemLtbFby)) {
        line.clear();
        return;
    }
    ItemLine(64, kUnit, line);
}

void RES_Results::GetLineItem53(std::string& line) { ItemLine(53, kUnit, line); }
void RES_Results::GetLineItem54(std::string& line) { ItemLine(54, kUnit, line); }
void RES_Results::GetLineItem65(std::string& line) { ItemLine(65, kUnit, line); }
void RES_Results::GetLineItem55(std::string& line) { ItemLine(55, kUnit, line); }
void RES_Results::GetLineItem56(std::string& line) { ItemLine(56, kUnit, line); }
void RES_Results::GetLinefs(std::string& line) { ItemLine(66, kUnit, line); }
void RES_Results::GetLineItem57(std::string& line) { ItemLine(57, kUnit, line); }
void RES_Results::GetLineSigfl(std::string& line) { ItemLine(58, kUnit, line); }
void RES_Results::GetLineLbuckLb(std::string& line) { ItemLine(17, kUnit, line); }
void RES_Results::GetLineItem20(std::string& line) { ItemLine(20, kNoUnit, line); }
void RES_Results::GetLineLbuckC(std::string& line) { ItemLine(18, kNoUnit, line); }
void RES_Results::GetLineLbuckMe(std::string& line) { ItemLine(19, kUnit, line); }
void RES_Results::GetLineItem21(std::string& line) { ItemLine(21, kNoUnit, line); }
void RES_Results::GetLineItem22(std::string& line) { ItemLine(22, kNoUnit, line); }
void RES_Results::GetLineLbuckVb(std::string& line) { ItemLine(23, kNoUnit, line); }
void RES_Results::GetLineLbuckFby(std::string& line) { ItemLine(kItemLtbFby, kUnit, line); }
void RES_Results::GetLineItem27(std::string& line) { ItemLine(27, kUnit, line); }
void RES_Results::GetLineItem35(std::string& line) { ItemLine(35, kUnit, line); }
void RES_Results::GetLineItem28(std::string& line) { ItemLine(28, kUnit, line); }
void RES_Results::GetLineItem36(std::string& line) { ItemLine(36, kUnit, line); }
void RES_Results::GetLineBuckLamy(std::string& line) { ItemLine(29, kNoUnit, line); }
void RES_Results::GetLineItem37(std::string& line) { ItemLine(37, kNoUnit, line); }
void RES_Results::GetLineItem31(std::string& line) { ItemLine(31, kNoUnit, line); }
void RES_Results::GetLineItem32(std::string& line) { ItemLine(32, kNoUnit, line); }
void RES_Results::GetLineBuckFcy(std::string& line) { ItemLine(33, kUnit, line); }
void RES_Results::GetLineBuckAz(std::string& line) { ItemLine(39, kNoUnit, line); }
void RES_Results::GetLineItem40(std::string& line) { ItemLine(40, kNoUnit, line); }
void RES_Results::GetLineBuckFcz(std::string& line) { ItemLine(41, kUnit, line); }

}  // namespace steeljp
