// Plastic section moduli of a host profile, in m³: the host's values, or the elastic ones where
// it has none, replaced by the plate formulas for the welded and plated shapes.
#pragma once

#include "hostapi/fwc/host_records.h"

// Either output may be null and is then skipped; a modulus without a finite value is 0.
void ComputePlasticModuli(const PROF_ProfData& profile, SHORT shapeCode, double* wplY, double* wplZ);
