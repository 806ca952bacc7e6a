// Value keys: the module's own keys in lookup order, then the value lines of RES_Results; and
// the text keys.
#include <array>

#include "common/codefw/results/buckling_left_out_line.h"
#include "common/codefw/results/not_checkable_result.h"
#include "common/modulecore/find_by_name.h"
#include "modules/steelru/results/report_keys.h"
#include "modules/steelru/results/value_lines.h"

namespace steelru {
namespace key_values {
namespace {

using ValueKey = codefw::ValueKey;
using Source = ValueKey::Source;
using R = RES_Results;

// Constant function pointers serve as short names, so the constexpr table below can call the
// helpers under them.
constexpr auto Text = &codefw::TextValueKey;
// The Source argument picks which part of the numbered item is shown: its value, its value with
// the unit, or its symbol.
constexpr auto Item = &codefw::ItemValueKey;
using codefw::LineValueKey;

// The downcast has no runtime check, so the results passed in must really be a RES_Results; with
// another type the behaviour is undefined. VerifLine7 and VerifLine8 share this function and
// differ only in their axis letter.
LONG SnipFlags(codefw::RTF_Results& results) { return static_cast<R&>(results).GetResultRecord().Flags; }

// The material keys read their items without a presence test, as the template expects.
constexpr std::array kValueKeys{
    Text("CodeName", 21299),
    Text("MSG_5_27_NOCHECK", 21216),
    Text("MSG_5_30_NOCHECK", 21218),
    Text("Material", 21041),
    ValueKey{"MaterialName", Source::MaterialName},
    Item("MatRy", Source::ItemWithUnit, 1),
    Item("MatRs", Source::ItemWithUnit, 2),
    Item("MatRu", Source::ItemWithUnit, 3),
    Item("MatE", Source::ItemWithUnit, 4),
    Item("MatGu", Source::ItemValue, 6),
    Item("MatGc1", Source::ItemValue, 7),
    Item("MatGc2", Source::ItemValue, 8),
    Item("MatGn", Source::ItemValue, 9),
    Item("WebName", Source::ItemSymbol, 11),
    Item("WebSlend", Source::ItemValue, 14),
    Item("WebLimSlend", Source::ItemValue, 15),
    Item("FlangeName", Source::ItemSymbol, 19),
    Item("FlangeSlend", Source::ItemValue, 22),
    Item("FlangeLimSlend", Source::ItemValue, 23),
    Text("InternalForces", 21058),
    Text("Stresses", 21078),
    Text("AboutY", 21031),
    Text("AboutZ", 21032),
    Text("SectCheck", 21037),
    Text("BuckCheck", 21038),
    codefw::MemberPassOrFailKey("MemPassOrFail"),
    LineValueKey<&R::GetVerifLine1>("VerifLine1"),
    LineValueKey<&R::GetVerifLine2>("VerifLine2"),
    LineValueKey<&R::GetVerifLine3>("VerifLine3"),
    LineValueKey<&R::GetVerifLine4>("VerifLine4"),
    LineValueKey<&R::GetVerifLine5>("VerifLine5"),
    LineValueKey<&R::GetVerifLine6>("VerifLine6"),
    codefw::LeftOutValueKey<&SnipFlags, 'y'>("VerifLine7"),
    codefw::LeftOutValueKey<&SnipFlags, 'z'>("VerifLine8"),
};

}  // namespace
}  // namespace key_values

const codefw::ValueKey* FindValueKey(std::string_view key)
{
    // The module's own table is asked first, so a key found there hides a value line of the same
    // name. The result is tested for null, which is how a miss is told.
    if (const codefw::ValueKey* found = modulecore::FindByName<key_values::kValueKeys>(key)) return found;
    // Reached only after a miss in the table. Whatever this lookup gives for an unknown key goes
    // to the caller unchanged.
    return FindValueLineKey(key);
}

// Designated initialisers must follow the order in which ReportKeys declares its members.
// FindValueKey is entered here rather than FindValueLineKey, so that both value sources are
// reached through one pointer.
const codefw::ReportKeys kSnipReportKeys{
    .findCondition = &FindConditionKey,
    .findValue = &FindValueKey,
    .textKeys = codefw::kMaterialTextKeys,
    .tableRows = 0,
};

}  // namespace steelru
