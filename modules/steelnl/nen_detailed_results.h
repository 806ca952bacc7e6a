// The presentation of one calculation of steelnl that the host asks for after CalculMember: the
// results table of A_NEN_AllResults, and the texts of the results dialog and the report. It
// answers from its own copies, the same for as long as the host keeps it, whatever the
// calculation object does next. Owned by the host.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "modules/steelnl/nen_all_results.h"

// The value texts that have no dialog operation of their own: the results dialog's module
// fields (Objects_Code) and the report keys of the same names show them.
enum class NEN_ValueText {
    AxialResistance,
    MomMyud,
    MomMzud,
    MomMvyud,
    MomMvzud,
    MomMnvyud,
    MomMnvzud,
    ForceExtraZ,
    ForceExtraY,
    BuckFvtoty,
    BuckFvtotz,
    BuckMyequsd,
    BuckMzequsd,
    BuckNy,
    BuckNz,
    BuckChiy,
    BuckChiz,
    ImperfectionY,
    ImperfectionZ,
    BuckWybuc,
    BuckWzbuc,
    LatBuckLengthL1,
    LatBuckC1,
    LatBuckC2,
    LatBuckC,
    LatBuckKred,
    LatBuckMke,
    LatBuckLa_rel,
    LatBuckOmegaBuc,
};
inline constexpr std::size_t kNenValueTexts = static_cast<std::size_t>(NEN_ValueText::LatBuckOmegaBuc) + 1;
// The short verification texts the dialog and the report show: lines 1 to 5, components 1 to 3.
inline constexpr std::size_t kNenVerifTexts = 15;

class NEN_DetailedResults : public A_NEN_AllResults {
public:
    NEN_DetailedResults(const MEMB_Definition& definition, const CALC_Param& param, const CALC_ResultsState& state,
                        const NEN_ResultsData& results)
        : A_NEN_AllResults(definition, param, state, results)
    {
    }

    // Kind 1 and 2: the relative slenderness about y and z; kind 3: the largest ratio of the
    // shown check lines (0.0 without one); any other kind is the base's.
    double GetValue(SHORT kind) override;                                  // 13
    // Report block conditions "Name=Value" and value keys (nen_report_keys.cpp); every other
    // statement or key is the base's.
    int IsStatement(CString statement) override;                           // 22
    int RecognizedPQ(CString key, CString& text, CString& other) override;  // 24
    CString SlendY() override;                                             // 62
    CString SlendZ() override;                                             // 63
    CString Ratio() override;                                              // 64

    // The standard fields of the results dialog: each writes its text or number and answers 1.
    int Object_N(CString& text) override;              // 65
    int Object_MX(CString& text) override;             // 66
    int Object_MY(CString& text) override;             // 67
    int Object_MZ(CString& text) override;             // 68
    int Object_QY(CString& text) override;             // 69
    int Object_QZ(CString& text) override;             // 70
    int Object_VP_Y(CString& text) override;           // 74
    int Object_VP_Z(CString& text) override;           // 75
    int Object_CLASS_OF_SECT(CString& text) override;  // 76
    int Object_BUCKCOEF_Y(SHORT& type) override;       // 77
    int Object_BUCKCOEF_Z(SHORT& type) override;       // 78
    int Object_LY(CString& text) override;             // 82
    int Object_LZ(CString& text) override;             // 83
    int Object_LF_Y(CString& text) override;           // 84
    int Object_LF_Z(CString& text) override;           // 85
    int Object_LA_Y(CString& text) override;           // 86
    int Object_LA_Z(CString& text) override;           // 87
    int Object_LATERBUCK(SHORT& type) override;        // 90
    int Object_LOADLEVEL(SHORT& type) override;        // 91
    int Object_LOADLEVEL_VAL(CString& text) override;  // 93
    int Object_LD(CString& text) override;             // 94
    // The module's own fields of the results dialog; nothing without a dialog.
    void Objects_Code() override;                      // 102

    // Axis 0 = y, 1 = z: compressed (N above 1e-12) and checked for buckling about the axis.
    bool IsBucklingActive(int axis) const;
    // A stored member line (point 0) of the buckling-with-bending check about the axis.
    bool HasBucklingCheckLine(int axis) const;

    // Writes the value text, or empties it when its condition fails; each made once, as the
    // results dialog and the report both show them.
    void ValueText(NEN_ValueText which, CString& text) const;
    // The shown check line 3 × (line − 1) + component (lines 1 to 5, components 1 to 3) as its
    // formula, ratio and clause text; empty when fewer lines are shown. Each made once.
    void GetVerifLine(SHORT line, SHORT component, CString& text) const;
    void FormatVerifLineText(std::size_t index, CString& text) const;
    bool IsVerifLineShown(SHORT line) const;

private:
    double AxialForce() const;
    // N above 1e-12 (N positive in compression).
    bool IsCompressed() const;
    double FvtotY() const;
    double FvtotZ() const;

    // value text formats: "label=value unit" and "label=value"
    CString LengthText(SHORT label, double value) const;
    CString ForceText(SHORT label, double value) const;
    CString MomentText(SHORT label, double value) const;
    CString NumberText(SHORT label, double value) const;

    // "label=value unit" and "label=value".
    static CString Labelled(SHORT label, const std::string& value, const CString& unit);
    static CString Labelled(SHORT label, const std::string& value);
    CString SectionModulusText(int axis) const;
    CString MaterialNameText();

    void MakeValueText(NEN_ValueText which, CString& text) const;
    // The shown check line wanted (counted from 1), found by walking the stored lines.
    void MakeVerifLine(int wanted, CString& text) const;

    mutable std::array<std::optional<CString>, kNenValueTexts> valueTexts_;
    mutable std::array<std::optional<CString>, kNenVerifTexts> verifTexts_;
};
