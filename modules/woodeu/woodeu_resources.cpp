#include "modules/woodeu/woodeu_resources.h"

namespace woodeu {

std::string_view OwnResources()
{
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with; kept word for word.
STRINGTABLE
  1 "EU5 code Data Dimensioning Object"
END
)";
}

}  // namespace woodeu
