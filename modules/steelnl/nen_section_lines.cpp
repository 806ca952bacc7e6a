// The module's profile lines (section moduli by section class and symmetry) and its material
// line (the design yield strength).
#include <algorithm>
#include <cmath>

#include "modules/steelnl/nen_all_results.h"

namespace {

// An absolute limit, in the unit of the fibre distances: two distances closer than this count as
// equal, so rounding noise does not make a symmetric section asymmetric.
constexpr double kSymmetryTolerance = 1e-12;
// A fibre distance at or below this gives no elastic modulus.
constexpr double kSmallestFibre = 1e-12;
constexpr SHORT kDesignStrengthLine = 3;

bool IsPlasticClass(SHORT sectionClass) { return sectionClass == 1 || sectionClass == 2; }

struct AxisTexts {
    SHORT PlasticLabel, PlasticDescription;
    SHORT SymmetricLabel, SymmetricDescription;
    SHORT FirstFibreLabel, FirstFibreDescription;
};

// The second moment of area, the two extreme-fibre distances and the plastic modulus of an axis.
struct AxisSection {
    double I, Fibre1, Fibre2, PlasticModulus;
};

// Filled by position, in the order of the members: plastic, symmetric, then first fibre, each as
// label and description. A swapped pair would compile and show the wrong text.
constexpr AxisTexts kAxisY{21011, 21028, 21009, 21026, 25179, 21104};
constexpr AxisTexts kAxisZ{21012, 21029, 21010, 21027, 25181, 25177};

// Column 1 of the base's profile lines that the module names.
struct ProfileLabel {
    SHORT Line;
    SHORT Text;
};
constexpr ProfileLabel kProfileLabels[] = {{9, 25180}, {11, 25182}, {12, 22857}, {13, 22861}, {15, 22858}, {17, 22859}};
// Column 4 of the second-fibre lines.
constexpr ProfileLabel kSecondFibreDescriptions[] = {{9, 25176}, {11, 25178}};

const ProfileLabel* Find(const auto& table, SHORT line)
{
    const auto* found = std::ranges::find(table, line, &ProfileLabel::Line);
    return found != std::end(table) ? found : nullptr;
}

}  // namespace

bool A_NEN_AllResults::SymmetricAboutY() const
{
    return std::fabs(Param.Profile.FibreY1 - Param.Profile.FibreY2) < kSymmetryTolerance;
}

bool A_NEN_AllResults::SymmetricAboutZ() const
{
    return std::fabs(Param.Profile.FibreZ1 - Param.Profile.FibreZ2) < kSymmetryTolerance;
}

CString A_NEN_AllResults::ModulusText(double modulus) const
{
    return CString(Formatted(kPrecisionModulus, modulus * ProfVolNormToUser()));
}

int A_NEN_AllResults::IsProfLineActive(SHORT line)
{
    const bool elastic = Results.SectionClass >= 3;
    if (line == 9 && (!elastic || SymmetricAboutY())) return 0;
    if (line == 11 && (!elastic || SymmetricAboutZ())) return 0;
    return CALC_CodePresentationInterface::IsProfLineActive(line);
}

CString A_NEN_AllResults::GetProfLineComponent(SHORT line, SHORT column)
{
    if (line == 8 || line == 10) {
        const bool aboutY = line == 8;
        const PROF_ProfData& p = Param.Profile;
        const AxisTexts& texts = aboutY ? kAxisY : kAxisZ;
        const AxisSection axis = aboutY ? AxisSection{p.Iy, p.FibreY1, p.FibreY2, Results.PlasticModulusY}
                                        : AxisSection{p.Iz, p.FibreZ1, p.FibreZ2, Results.PlasticModulusZ};
        const bool symmetric = aboutY ? SymmetricAboutY() : SymmetricAboutZ();
        if (IsPlasticClass(Results.SectionClass)) {
            if (column == 1) return HostText(texts.PlasticLabel);
            if (column == 2) return ModulusText(axis.PlasticModulus);
            if (column == 4) return HostText(texts.PlasticDescription);
        } else {
            if (column == 1) return HostText(symmetric ? texts.SymmetricLabel : texts.FirstFibreLabel);
            if (column == 4) return HostText(symmetric ? texts.SymmetricDescription : texts.FirstFibreDescription);
            // I / d1 also for an asymmetric section: the second fibre has a line of its own.
            const double fibre = symmetric ? std::min(axis.Fibre1, axis.Fibre2) : axis.Fibre1;
            // With I = 2e-5 and a fibre at 0.1 the modulus is 2e-4 before conversion. A fibre at
            // or below the limit skips the division, and the base then supplies column 2.
            if (column == 2 && fibre > kSmallestFibre) return ModulusText(axis.I / fibre);
        }
    }
    if (column == 1) {
        if (const ProfileLabel* label = Find(kProfileLabels, line)) return HostText(label->Text);
    }
    if (column == 4) {
        if (const ProfileLabel* description = Find(kSecondFibreDescriptions, line)) return HostText(description->Text);
    }
    return CALC_CodePresentationInterface::GetProfLineComponent(line, column);
}

SHORT A_NEN_AllResults::GetMaterLineType(SHORT line)
{
    if (line == kDesignStrengthLine) return 6;
    return CALC_CodePresentationInterface::GetMaterLineType(line);
}

// Columns 1 to 4 of the strength line are made here: label, value, unit and description. An Fy of
// 235000 becomes 235 before the user factor is applied; other columns and lines go to the base.
CString A_NEN_AllResults::GetMaterLineComponent(SHORT line, SHORT column)
{
    if (line == kDesignStrengthLine) {
        switch (column) {
        case 1: return HostText(22002);
        case 2: return CString(Formatted(kPrecisionStress, Param.Material.Fy / 1000.0 * StressNormToUser()));
        case 3: return StressUnitName(UserStressName());
        case 4: return HostText(22003);
        default: break;
        }
    }
    return CALC_CodePresentationInterface::GetMaterLineComponent(line, column);
}

// Only an exact match is renamed; other names come back unchanged. Each pair names the same unit
// (1 MPa is 1 N/mm2), so the number beside it needs no conversion.
CString A_NEN_AllResults::StressUnitName(const CString& name)
{
    struct Rename {
        const char* From;
        const char* To;
    };
    static constexpr Rename kNames[] = {{"Pa", "N/m2"}, {"kPa", "kN/m2"}, {"MPa", "N/mm2"}};
    for (const Rename& r : kNames) {
        if (name.Compare(r.From) == 0) return CString(r.To);
    }
    return name;
}
