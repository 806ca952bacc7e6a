// The results of one NEN member check, in the host's units (kN, kN·m, m, m³ unless a value is a
// pure number), with at most kMaxLines verification lines. The host archives the record in a
// fixed layout of kArchiveSize bytes, without header or version.
#pragma once

#include <array>
#include <cstddef>

#include "platform/com/types.h"

class CArchive;

// The record's fields in their order, as plain values.
struct NEN_DataFields {
    static constexpr std::size_t kMaxLines = 75;
    template <class T>
    using Lines = std::array<T, kMaxLines>;

    SHORT Initialized = 1;
    SHORT BucklingYChecked = 0;
    SHORT BucklingZChecked = 0;
    SHORT SectionClass = 0;
    double ForNtud = 0.0;
    double ForNcud = 0.0;
    double ForVyud = 0.0;
    double ForVzud = 0.0;
    double MomMyud = 0.0;
    double MomMzud = 0.0;
    double MomMvyud = 0.0;
    double MomMvzud = 0.0;
    double MomMnvyud = 0.0;
    double MomMnvzud = 0.0;
    double ForceExtraZ = 0.0;
    double ForceExtraY = 0.0;
    double LatBuckLengthLg = 0.0;
    double LatBuckLengthL1 = 0.0;
    double LatBuckOmegaBuc = 0.0;
    double LatBuckC1 = 0.0;
    double LatBuckC2 = 0.0;
    double CriticalForceT = 0.0;
    double CriticalForceTF = 0.0;
    std::array<SHORT, 12> ActivityFlags{};
    std::array<SHORT, 14> PointLoadedFlags{};  // not archived
    SHORT Reserved = 0;
    double GoverningAxialForce = 0.0;
    double BuckWybucValue = 0.0;
    double BuckWzbucValue = 0.0;
    SHORT BuckCurveY = 0;
    SHORT BuckCurveZ = 0;
    SHORT LatBuckCase = 0;
    double BuckForceY = 0.0;
    double BuckForceZ = 0.0;
    double BuckNy = 0.0;
    double BuckNz = 0.0;
    double ImperfectionY = 0.0;
    double ImperfectionZ = 0.0;
    double BuckMyequsd = 0.0;
    double BuckMzequsd = 0.0;
    double BuckChiy = 0.0;
    double BuckChiz = 0.0;
    double LatBuckMke = 0.0;
    double LatBuckC = 0.0;
    double LatBuckKred = 0.0;
    std::array<double, 18> ArchivedValues1{};
    double BuckFactorY = 0.0;
    double BuckFactorZ = 0.0;
    double LatBuckLaRel = 0.0;
    std::array<double, 5> ArchivedValues2{};
    double LambdaRelY = 0.0;
    double LambdaRelZ = 0.0;
    SHORT LtbInterval = 0;
    SHORT LineCount = 0;  // the check's full count, which may exceed kMaxLines
    Lines<SHORT> LinePoint{};  // 0 the member, 3 the calculation point, else the point number
    Lines<SHORT> LineClause1{};
    Lines<SHORT> LineClause2{};
    Lines<SHORT> LineClause3{};
    Lines<double> LineValue{};  // of a message: its number
    Lines<SHORT> LineStatus{};  // -2 a message, 0 or more a check line
    Lines<double> LineC1{};
    Lines<double> LineC2{};
    Lines<double> LineC3{};
    Lines<double> LineRatio{};
    double PlasticModulusY = 0.0;
    double PlasticModulusZ = 0.0;

    bool operator==(const NEN_DataFields&) const = default;
};

class NEN_Data : public NEN_DataFields {
public:
    static constexpr std::size_t kArchiveSize = 4314;

    NEN_Data() = default;
    NEN_Data(const NEN_Data&) = default;
    // Copies every field except Reserved.
    NEN_Data& operator=(const NEN_Data& other);
    virtual ~NEN_Data() = default;

    // Stores the archived fields, or loads them and keeps them only when the whole read
    // succeeded; PointLoadedFlags keep their values.
    virtual void Serialize(CArchive& archive);

    // Before each calculation: both buckling flags 1, every other field 0 except Initialized
    // and Reserved.
    void Reset();

    // The stored lines: the smaller of LineCount and kMaxLines.
    std::size_t StoredLineCount() const;
    // Whether the library checked lateral buckling: it kept an interval it checked, by the
    // critical moment (its case is the curve, above 0) or by the compression chord.
    bool LateralBucklingChecked() const;
};
