// The stability factors both timber codes share: kc of a column about one axis and kcrit of a
// beam bent about y.
#pragma once

namespace timbercommon {

struct ColumnBuckling {
    double k;
    double kc;
};

// k = 0.5 (1 + betac (lambda_rel - start) + lambda_rel^2), kc = 1 / (k + sqrt(k^2 - lambda_rel^2)),
// at most 1.0; 1.0 about an axis that does not buckle.
ColumnBuckling ColumnBucklingFactor(double lambdaRel, double betaC, double start, bool active);

// 1.0 up to lambda_rel,m 0.75, 1.56 - 0.75 lambda_rel,m up to 1.4, 1 / lambda_rel,m^2 beyond.
double KcritOf(double lambdaRelM);

}  // namespace timbercommon
