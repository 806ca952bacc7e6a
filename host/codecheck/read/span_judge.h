// One number of a member file judged by its row of the door's table (field_table.h): within the
// span real members take it passes without a word; beyond the span but within the row's refusal
// bounds it is warned of and checked as written; beyond those it is refused, naming the field,
// the value, the span and the unit it seems written in.
#pragma once

#include <string>
#include <string_view>

#include "host/codecheck/read/field_table.h"

namespace codecheck {

struct Finding {
    enum class Kind { None, Warning, Refusal };
    Kind kind = Kind::None;
    std::string text;
    bool trusted = true;  // a refusal --trust-units checks as written (and says as a warning)
};

// materials: the member's, whose word the row's text takes. A relative length (Minus::Relative)
// is judged as its factor here, the length it gives among the relations.
Finding Judge(const FieldRow& row, unsigned materials, std::string_view path, double value);

// "the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; ...", "written in mm? 400 mm is 0.4 m":
// what the row's unit suggests of a value beyond low..high; empty where it suggests nothing.
std::string UnitHint(const FieldRow& row, double value, double low, double high);

}  // namespace codecheck
