/*
 * Finds the largest eigenvalue of a symmetric matrix by rotating it towards diagonal form.
 * LargestEigenpair sweeps over the pairs above the diagonal, and Annihilate clears one entry at a
 * time while applying the same rotation to an accumulated matrix. That matrix starts as the
 * identity, and its columns end as the eigenvectors.
 */
#include "modules/steelnl/checklib/ltb_tables/generator/symmetric_eigen.h"

#include <cmath>
#include <cstddef>

namespace nenlib::ltbgen {
namespace {

constexpr int kMaxSweeps = 100;

double OffDiagonalSquares(const std::vector<double>& a, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) sum += a[i * n + j] * a[i * n + j];
    return sum;
}

double DiagonalSquares(const std::vector<double>& a, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += a[i * n + i] * a[i * n + i];
    return sum;
}

// Columns (or rows) p and q of m turned by (c, s).
void Rotate(std::vector<double>& m, int n, int p, int q, double c, double s, bool rows) {
    for (int k = 0; k < n; ++k) {
        double& mp = rows ? m[p * n + k] : m[k * n + p];
        double& mq = rows ? m[q * n + k] : m[k * n + q];
        // The old value is kept because the line for mq still needs it after mp has changed.
        const double oldP = mp;
        mp = c * oldP - s * mq;
        mq = s * oldP + c * mq;
    }
}

// The rotation that zeroes a[p][q].
void Annihilate(std::vector<double>& a, std::vector<double>& v, int n, int p, int q) {
    const double apq = a[p * n + q];
    // An entry already zero needs no turn, and theta would divide by it.
    if (apq == 0.0) return;
    const double theta = (a[q * n + q] - a[p * n + p]) / (2.0 * apq);
    // The smaller root of t^2 + 2 theta t - 1 = 0 keeps the turn within 45 degrees. For equal
    // diagonals 2, 2 and apq = 1, theta = 0 gives t = 1, and the diagonal becomes 1 and 3.
    const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
    const double c = 1.0 / std::sqrt(t * t + 1.0);
    const double s = t * c;
    Rotate(a, n, p, q, c, s, false);
    // Turning columns and then rows preserves symmetry and eigenvalues; v takes the column turn
    // only.
    Rotate(a, n, p, q, c, s, true);
    Rotate(v, n, p, q, c, s, false);
}

}  // namespace

Eigenpair LargestEigenpair(std::vector<double> matrix, int n) {
    std::vector<double> vectors(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) vectors[i * n + i] = 1.0;
    const double scale = DiagonalSquares(matrix, n) + OffDiagonalSquares(matrix, n);
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        // The test is relative to the matrix's own size, and <= lets an all-zero matrix stop at
        // once. Sweeps repeat because later rotations can refill entries cleared earlier.
        if (OffDiagonalSquares(matrix, n) <= 1e-30 * scale) break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) Annihilate(matrix, vectors, n, p, q);
    }
    int largest = 0;
    for (int i = 1; i < n; ++i)
        if (matrix[i * n + i] > matrix[largest * n + largest]) largest = i;
    Eigenpair pair;
    pair.value = matrix[largest * n + largest];
    pair.vector.resize(n);
    for (int k = 0; k < n; ++k) pair.vector[k] = vectors[k * n + largest];
    return pair;
}

}  // namespace nenlib::ltbgen
