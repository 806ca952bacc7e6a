// C1 and C2 of one moment diagram from the elastic lateral-torsional buckling of a
// fork-supported beam (the mechanics are set out in moment_factor_generator.h).
#pragma once

#include "modules/steelnl/checklib/ltb_tables/generator/moment_diagram.h"

namespace nenlib::ltbgen {

struct ElasticFactors {
    double C1 = 0.0;  // Mcr over pi/l sqrt(E Iz G It (1 + kappa^2)), Mcr of the peak moment
    double C2 = 0.0;  // -(dMcr/d eps) / (C1 pi/l sqrt(E Iz G It)) at the shear centre
};

// kappa = pi/l sqrt(E Iw / (G It)); terms: sine terms of the twist and the lateral deflection.
// Not capped.
ElasticFactors ElasticMomentFactors(const MomentDiagram& diagram, double kappa, int terms);

}  // namespace nenlib::ltbgen
