// Picture coefficients from the module's own table.
#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"

namespace codefw {

double PictureCoefficient(int kind, SHORT index, bool raw)
{
    return PictureCoefficient(ThisModuleDefinition().pictureCoefficients, kind, index, raw);
}

}  // namespace codefw
