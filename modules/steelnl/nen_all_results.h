// The results presentation of one calculation of steelnl: its results table (the fixed lines of
// the member's values, forces, resistances and stability, then the check library's stored lines
// and messages), with the module's profile and material lines. It keeps its own copy of the
// results beside the base's copies of the member's records; every text is made on demand, and
// each value is formatted once: the copies are not changed once the host reads texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "common/modulecore/unit_text_memo.h"
#include "hostapi/fwc/code_presentation.h"
#include "modules/steelnl/nen_check_lines.h"
#include "modules/steelnl/nen_clause_messages.h"
#include "modules/steelnl/nen_host_texts.h"
#include "modules/steelnl/nen_results_data.h"

struct NEN_ColumnRule;
struct NEN_LineRow;
struct NEN_LineSources;

class A_NEN_AllResults : public CALC_CodePresentationInterface {
public:
    // Lines 0 to 77 are the fixed lines; stored line i is line 78 + i.
    static constexpr SHORT kFirstStoredLine = 78;

    A_NEN_AllResults(const MEMB_Definition& definition, const CALC_Param& param, const CALC_ResultsState& state,
                     const NEN_ResultsData& results)
        : CALC_CodePresentationInterface(definition, param, state)
    {
        Results = results;
    }
    ~A_NEN_AllResults() override = default;

    void* GetRes() override { return &Results; }                                 // 19
    int IsProfLineActive(SHORT line) override;                                   // 26
    CString GetProfLineComponent(SHORT line, SHORT column) override;             // 28
    SHORT GetMaterLineType(SHORT line) override;                                 // 31
    CString GetMaterLineComponent(SHORT line, SHORT column) override;            // 32
    // 77, or 78 + the index of the last stored line that is shown or a message, so that a
    // trailing message stays reachable; the lines between that are neither answer inactive.
    SHORT GetMaxLineNo() override;                                               // 37
    int IsLineActive(SHORT line) override;                                       // 38
    SHORT GetLineType(SHORT line) override;                                      // 39
    CString GetLineComponent(SHORT line, SHORT column) override;                 // 40

    // "Pa" gives "N/m2", "kPa" "kN/m2", "MPa" "N/mm2"; any other name is kept.
    static CString StressUnitName(const CString& name);
    static SHORT MapClauseToMessageId(SHORT code) { return ::MapClauseToMessageId(code); }

    // A stored check line of the member or of the reported point, and the first of them with
    // the largest ratio above 0.
    bool ShownCheckLine(std::size_t index) const { return ::ShownCheckLine(Results, index); }
    std::optional<std::size_t> GoverningCheckLine() const { return ::GoverningCheckLine(Results); }
    // The governing line is at the ratio cap: its check could not be evaluated.
    bool GoverningLineUnevaluable() const;
    // The calculation answered not checkable or section not checked, or its governing line
    // could not be evaluated: no ratio of it may read as a verdict.
    bool MemberNotChecked() const;
    // Lateral buckling asked, not switched off by the calculation, and checked by the library:
    // only then do its values stand for a check that was made, however small its critical moment.
    bool IsLateralBucklingActive() const;
    // Checked by the compression chord: the critical moment and its factors were not found.
    bool IsLateralBucklingCaseSpecial() const;

    NEN_ResultsData Results;

protected:
    // A value in the user's length, force or moment unit, formatted by the host; a plain number
    // or ratio, formatted without factor. The text stays valid for the life of the object.
    const std::string& L(double value) const { return Formatted(kPrecisionLength, value * LengthNormToUser()); }
    const std::string& F(double value) const { return Formatted(kPrecisionForce, value * ForceNormToUser()); }
    const std::string& M(double value) const { return Formatted(kPrecisionMoment, value * MomentNormToUser()); }
    const std::string& P(double value) const { return Formatted(kPrecisionNumber, value); }
    // The host's Format of a value already in user units, made once per precision and value.
    const std::string& Formatted(SHORT precision, double value) const;
    // The host's text of a number (its placeholder for a number without text).
    static CString HostText(SHORT number) { return NEN_HostText(number); }
    static CString ClauseText(SHORT code, bool askHostWhenUnknown) { return NEN_ClauseText(code, askHostWhenUnknown); }

private:
    NEN_LineSources Sources() const;
    bool FixedLineShown(const NEN_LineRow& row) const;
    CString ColumnText(const NEN_ColumnRule& column) const;
    CString GoverningTermText(SHORT term) const;
    // The largest ratio, or "not checkable" when the governing line could not be evaluated.
    CString LargestRatioText() const;
    static CString CurveText(SHORT value);
    // The one text of every column of a line (a title or a stored line), made by make and kept
    // while the host reads the line's columns.
    template <class Make>
    const CString& KeptLineText(SHORT line, Make make) const
    {
        if (!lineText_ || lineText_->first != line) lineText_.emplace(line, make());
        return lineText_->second;
    }
    bool SymmetricAboutY() const;
    bool SymmetricAboutZ() const;
    CString ModulusText(double modulus) const;

    mutable modulecore::UnitTextMemo formatted_;  // by precision and value
    mutable std::optional<std::pair<SHORT, CString>> lineText_;  // of the last line whose columns were read
};
