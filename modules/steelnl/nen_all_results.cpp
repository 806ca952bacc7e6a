// The results table: the fixed lines from their table, then the stored lines.
#include "modules/steelnl/nen_all_results.h"

#include <cmath>
#include <limits>
#include <string>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_codes.h"
#include "modules/steelnl/nen_line_table.h"
#include "modules/steelnl/nen_stored_lines.h"
#include "platform/text/text.h"

namespace {

// Line numbers fall into two ranges: fixed lines from 0, and stored lines from kFirstStoredLine,
// where the offset is the index into the results. A number in neither range is inactive, has type
// 0 and gives empty text.
bool IsFixedLine(SHORT line) { return line >= 0 && line < kNenFixedLines; }

}  // namespace

// The highest stored line that shows something, not a count. If only the entries at index 0 and 4
// are shown, the result is kFirstStoredLine + 4, and IsLineActive tells the caller to skip the
// three between. With no stored line to show it is the number just before the first one.
SHORT A_NEN_AllResults::GetMaxLineNo()
{
    SHORT last = kFirstStoredLine - 1;
    for (std::size_t i = 0; i < Results.StoredLineCount(); ++i) {
        if (::ShownCheckLine(Results, i) || IsStoredMessage(Results, i)) {
            last = static_cast<SHORT>(kFirstStoredLine + i);
        }
    }
    return last;
}

int A_NEN_AllResults::IsLineActive(SHORT line)
{
    if (IsFixedLine(line)) return FixedLineShown(NEN_FixedLine(line)) ? 1 : 0;
    if (line < kFirstStoredLine) return 0;
    const std::size_t i = static_cast<std::size_t>(line - kFirstStoredLine);
    // The same test as in GetMaxLineNo and GetLineType. The three must change together, or the
    // table would count lines it then reports as inactive or without a type.
    return ::ShownCheckLine(Results, i) || IsStoredMessage(Results, i) ? 1 : 0;
}

SHORT A_NEN_AllResults::GetLineType(SHORT line)
{
    if (IsFixedLine(line)) return NEN_FixedLine(line).Type;
    if (line < kFirstStoredLine) return 0;
    const std::size_t i = static_cast<std::size_t>(line - kFirstStoredLine);
    // Check lines are tested first, so an entry that met both conditions would count as a check
    // line.
    if (::ShownCheckLine(Results, i)) return 2;
    if (IsStoredMessage(Results, i)) return 3;
    return 0;
}

CString A_NEN_AllResults::GetLineComponent(SHORT line, SHORT column)
{
    if (line >= kFirstStoredLine) {
        const auto index = static_cast<std::size_t>(line - kFirstStoredLine);
        // A stored line is one text for the whole row, so the column is ignored. KeptLineText gets
        // only the line number, so only text that is the same in every column may go through it.
        return KeptLineText(line, [&] {
            // Numbers inside the line are written by P, the same formatter as in the fixed lines.
            return NEN_StoredLineText(Results, index, [this](double value) -> const std::string& { return P(value); });
        });
    }
    if (!IsFixedLine(line)) return CString();
    const NEN_LineRow& row = NEN_FixedLine(line);
    // Comes before the column check, so such a row gives its text for any column number, even one
    // outside the row.
    if (row.EveryColumn) return KeptLineText(line, [&] { return ColumnText(row.Columns[0]); });
    // Columns are counted from 1, the array from 0.
    if (column < 1 || column > static_cast<SHORT>(row.Columns.size())) return CString();
    return ColumnText(row.Columns[static_cast<std::size_t>(column - 1)]);
}

// Formats a value once for each precision and returns the kept string on later calls. The caller
// gets a reference into formatted_, not a string of its own. The exponent is part of the key but
// has no role here, so it is fixed at 1; lookup and storing must use the same one.
const std::string& A_NEN_AllResults::Formatted(SHORT precision, double value) const
{
    constexpr double kNoExponent = 1.0;
    if (const std::string* kept = formatted_.FindValue(precision, value, kNoExponent)) return *kept;
    return formatted_.KeepValue(precision, value, kNoExponent, Format(precision, value).Str());
}

// Three sources must agree: the definition asks for the check, the calculation state does not rule
// it out, and the results say it was done.
bool A_NEN_AllResults::IsLateralBucklingActive() const
{
    return Definition.CodeCalc.LatBuckType != kNoLateralBuckling &&
           (State.Flags & CALC_ResultsState::kFlagNoLateralBuckling) == 0 && Results.LateralBucklingChecked();
}

bool A_NEN_AllResults::IsLateralBucklingCaseSpecial() const { return Results.LatBuckCase == kLtbCaseChord; }

NEN_LineSources A_NEN_AllResults::Sources() const
{
    return {Results, Definition.CodeCalc, Param.Forces};
}

bool A_NEN_AllResults::FixedLineShown(const NEN_LineRow& row) const
{
    // Host forces are positive in compression, the reverse of the library's sign. With tension or
    // no axial force the buckling rows stay hidden, even if the results mark the axis as checked.
    const bool compressed = Param.Forces.PointFx > 0.0;
    const bool aboutY = compressed && Results.BucklingYChecked == 1;
    const bool aboutZ = compressed && Results.BucklingZChecked == 1;
    switch (row.Shown) {
    case NEN_Shown::Always: return true;
    case NEN_Shown::Never: return false;
    case NEN_Shown::LateralBuckling: return IsLateralBucklingActive();
    case NEN_Shown::LateralBucklingRegular: return IsLateralBucklingActive() && !IsLateralBucklingCaseSpecial();
    case NEN_Shown::BucklingY: return aboutY;
    case NEN_Shown::BucklingZ: return aboutZ;
    // The moment and no-moment variants exclude each other, so an axis in use shows one of them.
    // An equivalent moment of exactly 0 goes to the no-moment row.
    case NEN_Shown::BucklingYMoment: return aboutY && Results.BuckMyequsd > 0.0;
    case NEN_Shown::BucklingYNoMoment: return aboutY && Results.BuckMyequsd <= 0.0;
    case NEN_Shown::BucklingZMoment: return aboutZ && Results.BuckMzequsd > 0.0;
    case NEN_Shown::BucklingZNoMoment: return aboutZ && Results.BuckMzequsd <= 0.0;
    case NEN_Shown::BucklingYOrZ: return aboutY || aboutZ;
    // The row is judged by its own second column, so that column must have a value rule. Here 0
    // still shows the row; under ValuePositive it hides it.
    case NEN_Shown::ValueNotNegative: return row.Columns[1].Value(Sources()) >= 0.0;
    case NEN_Shown::ValuePositive: return row.Columns[1].Value(Sources()) > 0.0;
    case NEN_Shown::GoverningTerms: {
        const std::optional<std::size_t> g = GoverningCheckLine();
        // The status of the governing line is compared with the number of terms the row needs.
        // Status 2 shows rows for one or two terms and hides a row for the third.
        return g && !GoverningLineUnevaluable() && Results.LineStatus[*g] >= row.Terms;
    }
    }
    return false;
}

CString A_NEN_AllResults::ColumnText(const NEN_ColumnRule& column) const
{
    using K = NEN_ColumnKind;
    // Evaluated only by the kinds that call it, so text, unit and governing-line columns never run
    // a value rule.
    const auto value = [&] { return column.Value(Sources()); };
    switch (column.Kind) {
    case K::Empty: return CString();
    case K::Text: return HostText(column.Text);
    // Only a negative force, tension, selects the first text; zero takes the other.
    case K::TextBySign: return HostText(Param.Forces.PointFx < 0.0 ? column.Text : column.OtherText);
    case K::Length: return L(value());
    case K::Force: return F(value());
    case K::Moment: return M(value());
    case K::Number: return P(value());
    case K::Character: return CurveText(static_cast<SHORT>(value()));
    case K::LtbCase: {
        const auto ltbCase = static_cast<SHORT>(value());
        // The chord case has no curve letter and shows the column's text instead.
        return ltbCase == kLtbCaseChord ? HostText(column.Text) : CurveText(ltbCase);
    }
    // The cast cuts off decimals towards zero and does not round.
    case K::Whole: return CString(std::to_string(static_cast<int>(value())));
    case K::LengthUnit: return UserLengthName();
    case K::ForceUnit: return UserForceName();
    case K::MomentUnit: return UserMomentName();
    case K::GoverningClause: {
        const std::optional<std::size_t> g = GoverningCheckLine();
        if (!g) return CString();
        const SHORT codes[3] = {Results.LineClause1[*g], Results.LineClause2[*g], Results.LineClause3[*g]};
        // For this kind Text is not a text number but the clause position 1 to 3. It is used as an
        // index without a range test, so the table must keep to those values.
        return ClauseText(codes[column.Text - 1], false);
    }
    case K::GoverningTerm: return GoverningTermText(column.Text);
    case K::LargestRatio: return LargestRatioText();
    }
    return CString();
}

// A buckling curve as its letter: the library keeps curves a to d as 1 to 4, which as "%c" would
// be control characters. A printable character stands for itself, 0 for nothing, and any other
// value (a lateral-buckling status below 0) is written as its number.
CString A_NEN_AllResults::CurveText(SHORT value)
{
    // Curve 2 becomes 'a' + 2 - 1, the letter b, and the character code 98 gives the same letter.
    // A value of 7 lies in neither range and is written as "7", just as -1 is written as "-1".
    constexpr SHORT kFirstCurve = 1, kLastCurve = 4, kFirstPrintable = 32, kLastPrintable = 126;
    if (value == 0) return CString();
    if (value >= kFirstCurve && value <= kLastCurve) {
        const char text[2] = {static_cast<char>('a' + value - kFirstCurve), '\0'};
        return CString(text);
    }
    if (value >= kFirstPrintable && value <= kLastPrintable) {
        const char text[2] = {static_cast<char>(value), '\0'};
        return CString(text);
    }
    return CString(platform::text::Format("%d", static_cast<int>(value)));
}

// False when there is no governing line at all; that alone does not mark the member as not
// checked.
bool A_NEN_AllResults::GoverningLineUnevaluable() const
{
    const std::optional<std::size_t> g = GoverningCheckLine();
    return g && UnevaluableCheckLine(Results, *g);
}

// Either the calculation ended with one of two result codes, or it ran through but its governing
// line could not be evaluated.
bool A_NEN_AllResults::MemberNotChecked() const
{
    return State.ResultCode == NEN_Calc::kNotCheckable || State.ResultCode == NEN_Calc::kSectionNotChecked ||
           GoverningLineUnevaluable();
}

CString A_NEN_AllResults::LargestRatioText() const
{
    // The text replaces the ratio because a number here would read as the outcome of a completed
    // check.
    return MemberNotChecked() ? HostText(kNenNotCheckableText) : CString(P(LargestRatio(Results)));
}

CString A_NEN_AllResults::GoverningTermText(SHORT term) const
{
    const std::optional<std::size_t> g = GoverningCheckLine();
    // Term positions run from 1 to 3; anything else gives empty text before the array is indexed.
    if (!g || term < 1 || term > 3) return CString();
    const double terms[3] = {Results.LineC1[*g], Results.LineC2[*g], Results.LineC3[*g]};
    const double c = terms[term - 1];
    // The kind of formula is read from the line's stored value and decides how its terms are
    // written: as they are, with a stress name, divided, or not at all.
    const NEN_FormulaForm form = FormulaFormOf(Results.LineValue[*g]);
    switch (form) {
    case NEN_FormulaForm::Sum: return P(c);
    case NEN_FormulaForm::Stresses: {
        static constexpr const char* kStressNames[3] = {"sx", "sy", "txy"};
        // The inner brackets are needed: they make a std::string first, as two plain character
        // pointers cannot be added.
        return CString(kStressNames[term - 1] + ("=" + P(c)));
    }
    case NEN_FormulaForm::PerThousand:
    // The terms are stored undivided, so the divisor belonging to the form is applied only for
    // display.
    case NEN_FormulaForm::PerMillion: return P(c / FormulaDivisor(form));
    case NEN_FormulaForm::None: return CString();
    }
    return CString();
}
