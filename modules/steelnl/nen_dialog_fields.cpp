// The module's own fields of the host's results dialog: control numbers and the text each shows.
#include "modules/steelnl/nen_detailed_results.h"

#include <array>
#include <iterator>

namespace {

// A control shows a value text, or (line above 0) a component of a shown check line.
struct DialogField {
    int control;
    NEN_ValueText text;
    SHORT line;
    SHORT component;
};

constexpr DialogField ValueField(int control, NEN_ValueText text) { return {control, text, 0, 0}; }
constexpr DialogField VerifField(int control, SHORT line, SHORT component)
{
    return {control, NEN_ValueText::AxialResistance, line, component};
}

constexpr DialogField kDialogFields[] = {
    ValueField(1996, NEN_ValueText::AxialResistance),
    ValueField(2001, NEN_ValueText::MomMyud),
    ValueField(2002, NEN_ValueText::MomMzud),
    ValueField(2003, NEN_ValueText::MomMvyud),
    ValueField(2004, NEN_ValueText::MomMvzud),
    ValueField(2007, NEN_ValueText::MomMnvyud),
    ValueField(2009, NEN_ValueText::MomMnvzud),
    ValueField(1997, NEN_ValueText::ForceExtraZ),
    ValueField(2000, NEN_ValueText::ForceExtraY),
    ValueField(2019, NEN_ValueText::BuckFvtoty),
    ValueField(2021, NEN_ValueText::BuckFvtotz),
    ValueField(2017, NEN_ValueText::BuckMyequsd),
    ValueField(2020, NEN_ValueText::BuckMzequsd),
    ValueField(2012, NEN_ValueText::BuckChiy),
    ValueField(2015, NEN_ValueText::BuckChiz),
    ValueField(2011, NEN_ValueText::BuckNy),
    ValueField(2014, NEN_ValueText::BuckNz),
    ValueField(2013, NEN_ValueText::BuckWybuc),
    ValueField(2016, NEN_ValueText::BuckWzbuc),
    ValueField(2005, NEN_ValueText::LatBuckLengthL1),
    ValueField(1372, NEN_ValueText::LatBuckC),
    ValueField(1371, NEN_ValueText::LatBuckC1),
    ValueField(2006, NEN_ValueText::LatBuckC2),
    ValueField(1373, NEN_ValueText::LatBuckKred),
    ValueField(2031, NEN_ValueText::LatBuckMke),
    ValueField(2008, NEN_ValueText::LatBuckLa_rel),
    ValueField(1374, NEN_ValueText::LatBuckOmegaBuc),
    VerifField(2336, 1, 1), VerifField(1919, 1, 2), VerifField(1920, 1, 3),
    VerifField(1921, 2, 1), VerifField(1922, 2, 2), VerifField(1923, 2, 3),
    VerifField(1924, 3, 1), VerifField(1925, 3, 2), VerifField(1926, 3, 3),
    VerifField(1928, 4, 1), VerifField(1929, 4, 2), VerifField(1930, 4, 3),
    VerifField(1931, 5, 1), VerifField(1932, 5, 2), VerifField(1933, 5, 3),
};

}  // namespace

// The texts first, then one walk over the dialog's controls for all of them.
void NEN_DetailedResults::Objects_Code()
{
    if (ResultsDialog == nullptr) return;
    constexpr std::size_t kFields = std::size(kDialogFields);
    std::array<CString, kFields> texts;
    std::array<ControlText, kFields> shown{};
    for (std::size_t i = 0; i < kFields; ++i) {
        const DialogField& field = kDialogFields[i];
        if (field.line > 0) GetVerifLine(field.line, field.component, texts[i]);
        else ValueText(field.text, texts[i]);
        shown[i] = {field.control, &texts[i]};
    }
    ShowObjects(shown.data(), shown.size());
}
