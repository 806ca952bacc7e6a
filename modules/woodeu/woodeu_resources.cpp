/*
 * Builds the module's resource script on the first call and returns a view of that one text.
 */
#include "modules/woodeu/woodeu_resources.h"

#include <string>

#include "common/timberfw/timber_own_resources.h"

namespace woodeu {

std::string_view OwnResources()
{
    // Static because the returned view owns no text.
    static const std::string script = timberfw::WithFrameworkResources(R"(RESOURCE-SCRIPT 1
// The description every class registers with; kept word for word.
STRINGTABLE
  1 "EU5 code Data Dimensioning Object"
END
)");
    return script;
}

}  // namespace woodeu
