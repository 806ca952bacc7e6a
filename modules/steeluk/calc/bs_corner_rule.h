// The corner rule of the BS section checks: the axial term and the moment terms combined at the
// four corners of the section, with the candidates the shape or family leaves.
#pragma once

#include <optional>

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steeluk {

struct CornerDemand {
    double N = 0.0;  // positive in compression
    double My = 0.0;
    double Mz = 0.0;
};

// The axial resistance and the moment capacities: index 1 of y the top fibre, of z side 16;
// index 2 the bottom fibre and side 17.
struct CornerDivisors {
    double P = 0.0;
    double CapY1 = 0.0;
    double CapY2 = 0.0;
    double CapZ1 = 0.0;
    double CapZ2 = 0.0;
};

// Where the stem's tip of a tee, or of a pair of angles laid as one, lies: on the web's line, it
// has no corner on the other axis's sides.
enum class StemTip { None, Top, Bottom };

// The stem's tip of the families 3 (pairs laid as a tee), 6, 7 and 20 (tees): opposite the
// flange, which lies on the side of the nearer fibre; where the fibres do not tell, by the shape's
// own layout (tees 32 and 33 and the pairs 82 and 83 stand on their flange). None for the others.
StemTip StemTipOf(SHORT shape, SHORT family, const steelsect::SectionData& s);

// The governing corner: its term and which candidate it is (0 first .. 3 fourth).
struct Corner {
    double ratio = 0.0;
    int index = 0;
};

// The largest corner term; none when a term has a demand and its divisor is not above 0, or a
// demand or divisor is no finite number.
std::optional<Corner> GoverningCorner(SHORT shape, StemTip stem, CornerDemand d, const CornerDivisors& c);

// Capacities of index 1 as the governing corner leaves them in the record: the second or third
// candidate takes capZ2 for capZ1, the third or fourth capY2 for capY1.
void KeepCornerCapacities(int index, double& capY1, double capY2, double& capZ1, double capZ2);

// The capacities the rule reads and overwrites: fields of the results record.
struct CornerCapacities {
    double P;
    double& CapY1;
    double& CapY2;
    double& CapZ1;
    double& CapZ2;
};

// GoverningCorner over the capacities, which then keep those of the governing corner (left as
// they were when there is none).
std::optional<double> CornerRatio(SHORT shape, StemTip stem, CornerDemand d, CornerCapacities c);

}  // namespace steeluk
