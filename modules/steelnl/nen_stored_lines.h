// The stored lines of steelnl's results table: a message, or a check line with its clauses, its
// formula and its ratio, all in one text whatever column is asked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "modules/steelnl/nen_data.h"
#include "platform/text/cstring.h"

// A plain number as the table shows it; the text stays valid while the table is read.
using NEN_NumberText = std::function<const std::string&(double)>;

// The text of stored line index: empty for a line that is neither shown nor a message.
CString NEN_StoredLineText(const NEN_Data& results, std::size_t index, const NEN_NumberText& number);
