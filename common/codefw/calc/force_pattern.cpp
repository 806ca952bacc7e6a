#include "common/codefw/calc/force_pattern.h"

namespace codefw {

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
