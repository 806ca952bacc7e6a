/*
 * Hands out the resource script as a view of a string literal, which needs no freeing.
 */
#include "modules/steeljp/steeljp_resources.h"

namespace steeljp {

std::string_view OwnResources()
{
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with; kept word for word.
STRINGTABLE
  1 "GB50017-2003 code Data Dimensioning Object"
END
)";
}

}  // namespace steeljp
