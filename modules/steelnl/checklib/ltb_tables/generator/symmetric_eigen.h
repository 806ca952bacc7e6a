// The largest eigenvalue of a small dense symmetric matrix and its eigenvector.
#pragma once

#include <vector>

namespace nenlib::ltbgen {

struct Eigenpair {
    double value = 0.0;
    std::vector<double> vector;  // unit length
};

// matrix: n x n, row-major, symmetric. Cyclic Jacobi rotations until the off-diagonal part is
// negligible; exact to rounding for the sizes used here (a few dozen).
Eigenpair LargestEigenpair(std::vector<double> matrix, int n);

}  // namespace nenlib::ltbgen
