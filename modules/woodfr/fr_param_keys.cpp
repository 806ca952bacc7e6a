/*
 * Builds woodfr's key table from a copy of the framework's bindings, with the load level in the
 * slot of the distance key. The level lives in the record's AuxShortB, and two code maps translate
 * it on the way in and out.
 */
#include "modules/woodfr/fr_param_keys.h"

#include <algorithm>
#include <vector>

#include "modules/woodeu/catalogue/eu5_param_keys.h"

namespace woodfr {
namespace {

using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using Binding = modulecore::ParamKeyBinding<MEMB_Definition>;

constexpr LONG kDistXYKey = 20;

// The host's load levels 0 to 4 onto the record's 0 upper edge, 1 axis, 2 lower edge; a host
// value outside 0 to 4 is refused. Read back as the host's 0, 2 and 4.
constexpr ParamCodeRow kLoadLevelPut[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
// Not the inverse of the put map: host 1 is stored as 0 and reads back as 0, host 3 is stored as 2
// and reads back as 4.
constexpr ParamCodeRow kLoadLevelGet[] = {{0, 0}, {1, 2}, {2, 4}};
constexpr ParamCodeMap kLoadLevelOnPut{{0, 4}, kLoadLevelPut, 1};
constexpr ParamCodeMap kLoadLevelOnGet{modulecore::kAnyParamCode, kLoadLevelGet, 2};

std::vector<Binding> FrBindings()
{
    const auto eu5 = timberfw::Eu5KeyBindings();
    std::vector<Binding> bindings(eu5.begin(), eu5.end());
    const auto distance = std::find_if(bindings.begin(), bindings.end(),
                                       [](const Binding& key) { return key.id == kDistXYKey; });
    const Binding loadLevel =
        modulecore::LongParam<MEMB_Definition, &MEMB_Definition::AuxShortB>(kFrLoadLevelKey, &kLoadLevelOnPut,
                                                                            &kLoadLevelOnGet);
    // Overwriting in place keeps the other keys' order and the total; without key 20 the level is
    // appended.
    if (distance != bindings.end()) {
        *distance = loadLevel;
    } else {
        bindings.push_back(loadLevel);
    }
    return bindings;
}

}  // namespace

const modulecore::ParamKeyAccess<MEMB_Definition>& FrParamKeys()
{
    static const std::vector<Binding> bindings = FrBindings();
    // Must follow bindings, from which it is built.
    static const modulecore::ParamKeyAccess<MEMB_Definition> keys{bindings};
    return keys;
}

}  // namespace woodfr
