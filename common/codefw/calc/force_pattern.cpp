#include "common/codefw/calc/force_pattern.h"

namespace codefw {

SHORT MatchSign(double x, char code, double tolerance)
{
    switch (code) {
    case kSignZero: return -tolerance < x && x < tolerance;
    case '-': return x < -tolerance;
    case '+': return x > tolerance;
    case 'x': return x < -tolerance || x > tolerance;
    default: return 0;
    }
}

SHORT MatchForcePattern(const ForcePatternTable& table, double My, double Mz, double N)
{
    SHORT row = 0;
    for (const ForcePatternRow& r : table.rows) {
        if (MatchSign(My, r.my, table.tolerance) && MatchSign(Mz, r.mz, table.tolerance) &&
            MatchSign(N, r.n, table.tolerance))
            return row;
        ++row;
    }
    return row;
}

}  // namespace codefw
