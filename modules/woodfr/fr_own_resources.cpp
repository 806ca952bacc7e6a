/*
 * Appends the four case pictures to woodeu's resource script and hands out the joined text.
 */
#include "modules/woodfr/fr_own_resources.h"

#include <string>

#include "modules/woodeu/woodeu_resources.h"

namespace woodfr {

std::string_view FrOwnResources()
{
    // Static because the returned view points into this string, which must outlive the call.
    static const std::string script = std::string(woodeu::OwnResources()) + R"(
// The cases of compression perpendicular to the grain with a spread load, and a rectangular
// opening.
BITMAP 11178 "loaded area on one face, load spread" 300 320
BITMAP 11179 "loaded areas on both faces, load spread" 300 320
BITMAP 11180 "loaded areas on both faces of a tall section" 300 320
BITMAP 11181 "rectangular openings" 280 152
)";
    return script;
}

}  // namespace woodfr
