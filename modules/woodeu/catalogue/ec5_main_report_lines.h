// The lines of the main report that are built here rather than taken whole from a results row:
// service class, fire method and protection, section moduli in fire, the stress formulas with
// their values, and the initial deflections. Each answers an empty line when its row is not
// shown (or, for the fire lines, outside fire design); the short-results dialog shows the same
// lines. A line of values of a run that stopped names what it shows, "not checkable" and why.
#pragma once

#include <string>

namespace timberfw {

class EC5_Context;

std::string ReportLineServClass(const EC5_Context& context);
std::string ReportLineMethode(const EC5_Context& context);
std::string ReportLineMoisFull(const EC5_Context& context);
std::string ReportLineProtSides(const EC5_Context& context);
// Section moduli of the residual fire section about y and z: I over the larger fibre distance,
// the modulus the fire stresses are computed with.
std::string ReportLineWy(const EC5_Context& context);
std::string ReportLineWz(const EC5_Context& context);
std::string ReportLineStresSigN(const EC5_Context& context);
std::string ReportLineStresSigFy(const EC5_Context& context);
std::string ReportLineStresSigFyval(const EC5_Context& context);
std::string ReportLineStresSigFz(const EC5_Context& context);
std::string ReportLineStresSigFzval(const EC5_Context& context);
std::string ReportLineStresTauY(const EC5_Context& context);
std::string ReportLineStresTauZ(const EC5_Context& context);
// Never empty: the symbol and the magnitude of the definition's initial deflection, after the
// title text woodeu's library gives it (ReportLineDeflInit: after the text title of the
// module's own library, about y or about z).
std::string ReportLineDeflInit(const EC5_Context& context, unsigned title, bool aboutY);
std::string ReportLineDeflInitY(const EC5_Context& context);
std::string ReportLineDeflInitZ(const EC5_Context& context);

// The section modulus the bending stress about y (z) was worked with: the residual section's in
// fire (the larger fibre distance), the record's otherwise; m3.
double BendingModulusY(const EC5_Context& context);
double BendingModulusZ(const EC5_Context& context);

}  // namespace timberfw
