/*
 * Unpacks the stored point selection and turns user limits into whole numbers.
 */
#include "modules/steelru/calc/snip_accessors.h"

#include <cmath>
#include <limits>

namespace steelru {

codefw::PointSelection SnipAccessors::Selection() const
{
    const CODE_ResultText& text = result_.ResultText;
    return codefw::UnpackPointSelection({text.textValue1, text.textValue2});
}

int SnipAccessors::WholeLimit(double limit)
{
    const double whole = std::trunc(limit);
    // Tested before the cast, which is undefined outside int's range; 0.9 truncates to 0 and is
    // refused.
    if (std::isfinite(whole) && whole >= 1.0 && whole <= std::numeric_limits<int>::max())
        return static_cast<int>(whole);
    limitRefused_ = true;
    return 0;
}

}  // namespace steelru
