// The variant record's defaults by member type: a table of the name and the fields that differ.
#include <algorithm>
#include <iterator>
#include <utility>

#include "common/codefw/testing/variant_module/variant_record.h"

namespace variantmodule {
namespace {

struct TypeDefaults {
    LONG memberType;
    UINT nameId;
    // Changes only the fields that differ from a freshly constructed record, so the rest keep
    // their initial values.
    void (*apply)(VariantRecord&);
};

constexpr UINT kNameOfOtherTypes = 202;

constexpr TypeDefaults kTypeDefaults[] = {
    {4, 203,
     [](VariantRecord& r) {
         r.suppCondY = r.suppCondZ = 0;
         r.deflCheck[0] = r.deflCheck[1] = 1;
     }},
    {3, 204,
     [](VariantRecord& r) {
         r.loadY = r.loadZ = 1;
         r.laterBuck = 1;
         r.loadLevel = 2;
         r.deflCheck[2] = r.deflCheck[3] = 1;
     }},
};

}  // namespace

void InitVariantRecord(LONG memberType, VariantRecord& record, const codefw::TextSource& texts)
{
    // Built aside and moved over the caller's record at the end, so nothing the record held before
    // survives.
    VariantRecord built;
    // Type 4 finds the first row and gets text 203 with its field changes; type 5 finds none and
    // gets text 202 with the initial values alone.
    const auto* row = std::find_if(std::begin(kTypeDefaults), std::end(kTypeDefaults),
                                   [&](const TypeDefaults& d) { return d.memberType == memberType; });
    if (row == std::end(kTypeDefaults)) {
        built.name = modulecore::TextOf(texts, kNameOfOtherTypes);
    } else {
        built.name = modulecore::TextOf(texts, row->nameId);
        row->apply(built);
    }
    record = std::move(built);
}

}  // namespace variantmodule
