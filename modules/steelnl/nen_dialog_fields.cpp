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

constexpr DialogField Value(int control, NEN_ValueText text) { return {control, text, 0, 0}; }
constexpr DialogField Verif(int control, SHORT line, SHORT component)
{
    return {control, NEN_ValueText::AxialResistance, line, component};
}

constexpr DialogField kDialogFields[] = {
    Value(1996, NEN_ValueText::AxialResistance),
    Value(2001, NEN_ValueText::MomMyud),
    Value(2002, NEN_ValueText::MomMzud),
    Value(2003, NEN_ValueText::MomMvyud),
    Value(2004, NEN_ValueText::MomMvzud),
    Value(2007, NEN_ValueText::MomMnvyud),
    Value(2009, NEN_ValueText::MomMnvzud),
    Value(1997, NEN_ValueText::ForceExtraZ),
    Value(2000, NEN_ValueText::ForceExtraY),
    Value(2019, NEN_ValueText::BuckFvtoty),
    Value(2021, NEN_ValueText::BuckFvtotz),
    Value(2017, NEN_ValueText::BuckMyequsd),
    Value(2020, NEN_ValueText::BuckMzequsd),
    Value(2012, NEN_ValueText::BuckChiy),
    Value(2015, NEN_ValueText::BuckChiz),
    Value(2011, NEN_ValueText::BuckNy),
    Value(2014, NEN_ValueText::BuckNz),
    Value(2013, NEN_ValueText::BuckWybuc),
    Value(2016, NEN_ValueText::BuckWzbuc),
    Value(2005, NEN_ValueText::LatBuckLengthL1),
    Value(1372, NEN_ValueText::LatBuckC),
    Value(1371, NEN_ValueText::LatBuckC1),
    Value(2006, NEN_ValueText::LatBuckC2),
    Value(1373, NEN_ValueText::LatBuckKred),
    Value(2031, NEN_ValueText::LatBuckMke),
    Value(2008, NEN_ValueText::LatBuckLa_rel),
    Value(1374, NEN_ValueText::LatBuckOmegaBuc),
    Verif(2336, 1, 1), Verif(1919, 1, 2), Verif(1920, 1, 3),
    Verif(1921, 2, 1), Verif(1922, 2, 2), Verif(1923, 2, 3),
    Verif(1924, 3, 1), Verif(1925, 3, 2), Verif(1926, 3, 3),
    Verif(1928, 4, 1), Verif(1929, 4, 2), Verif(1930, 4, 3),
    Verif(1931, 5, 1), Verif(1932, 5, 2), Verif(1933, 5, 3),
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
