// The text block that follows the plain fields of a framework-A results record. The storage of
// textValue1 and textValue2 carries the host's point selection (calc/point_selection.h); the
// checks leave the block alone.
#pragma once

#include <string>

namespace codefw {

struct CODE_ResultText {
    double textValue1 = 0.0;
    double textValue2 = 0.0;
    double textValue3 = 0.0;
    double textValue4 = 0.0;
    double textValue5 = 0.0;
    double textValue6 = 0.0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;

    void Clear() { *this = CODE_ResultText{}; }

    bool operator==(const CODE_ResultText&) const = default;
};

}  // namespace codefw
