// The material reals a member file gives, by host code: what each value is, the material that has
// it, the span its real values take and the grades at its ends, and whether it is a strength or
// modulus. The one table of material values: the door's table takes its spans from here
// (host/codecheck/read/field_table.h), the reader its strengths and moduli that must be above 0,
// and the choice of steel or timber bounds its materials.
#pragma once

#include <span>

#include "host/objects/member_model.h"
#include "platform/com/types.h"

namespace host {

// The material a value belongs to, or a member file's material as its values tell it.
enum class MaterialKind { Steel, Timber, Either };

// What real members take of a value, lowest to highest, in the file's unit; none where low is 0.
struct ValueSpan {
    double low = 0.0;
    double high = 0.0;
};

struct MaterialReal {
    LONG code;
    const char* what;  // "yield strength"
    MaterialKind material;
    const char* unit;  // "N/m²"
    ValueSpan steel;
    ValueSpan timber;
    bool strength;  // a strength or modulus: no member has one at or below 0
    const char* grades;  // the grades at the ends of the spans
};

std::span<const MaterialReal> MaterialReals();

// The row of a code, null for a code the host gives no meaning.
const MaterialReal* MaterialRealOf(LONG code);

// What real values of the row span in material: of both where it is either.
ValueSpan SpanIn(const MaterialReal& real, MaterialKind material);

// "steel", "timber", "steel or timber".
const char* MaterialWord(MaterialKind material);

// Steel where the file gives a value only steel has and none only timber has, timber the other
// way round, either otherwise.
MaterialKind MaterialKindOf(const MaterialValues& material);

}  // namespace host
