// What a steel module's class of result lines tells per axis (the buckling type and the load
// type shown in the report and the results dialog) and its six verification lines, with the
// readings that the report's condition keys make of them. The module's RES_Results derives from
// AxisStateLines beside the results lattice.
#pragma once

#include <string>

#include "platform/com/types.h"

namespace codefw {

class AxisStateLines {
public:
    // The definition's buckling type of an axis, or the module's "no buckling" type.
    virtual void GetBuckTypeY(SHORT& type) const = 0;
    virtual void GetBuckTypeZ(SHORT& type) const = 0;
    // The load type of an axis; -1 when it plays no part.
    virtual void GetLoadTypeY(SHORT& type) const = 0;
    virtual void GetLoadTypeZ(SHORT& type) const = 0;

    virtual void GetVerifLine1(std::string& line) = 0;
    virtual void GetVerifLine2(std::string& line) = 0;
    virtual void GetVerifLine3(std::string& line) = 0;
    virtual void GetVerifLine4(std::string& line) = 0;
    virtual void GetVerifLine5(std::string& line) = 0;
    virtual void GetVerifLine6(std::string& line) = 0;

protected:
    AxisStateLines() = default;
    AxisStateLines(const AxisStateLines&) = default;
    AxisStateLines& operator=(const AxisStateLines&) = default;
    ~AxisStateLines() = default;
};

// "ON" or "OFF", as condition keys answer.
std::string OnOff(bool on);
// A word with a number, as condition keys answer a type ("BuckTypeY3").
std::string Numbered(const char* word, int number);

// The short a state getter of a module's class of result lines writes.
template <class Lines>
SHORT ShortState(Lines& lines, void (Lines::*get)(SHORT&))
{
    SHORT value = 0;
    (lines.*get)(value);
    return value;
}
template <class Lines>
SHORT ShortState(const Lines& lines, void (Lines::*get)(SHORT&) const)
{
    SHORT value = 0;
    (lines.*get)(value);
    return value;
}

SHORT BuckTypeY(const AxisStateLines& lines);
SHORT BuckTypeZ(const AxisStateLines& lines);
// Load types print from 0: -1 (no part) is 0.
int LoadTypeY(const AxisStateLines& lines);
int LoadTypeZ(const AxisStateLines& lines);

// "ON" when verification line number (1 to 6) is not empty, else "OFF".
std::string VerifLineShown(AxisStateLines& lines, int number);

// The same as an answer of a condition key's table.
template <int Number>
std::string VerifLineShownOf(AxisStateLines& lines)
{
    return VerifLineShown(lines, Number);
}

}  // namespace codefw
