// The results table of a checked timber member: rows 0 to the module's last code, each with its
// row group, whether it applies to the member and its results, and up to five cell texts (symbol,
// value, unit, description, reference). Every answer is computed when asked, from the context's results
// record, member definition, host data and language texts; nothing is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

// Row groups: how the host draws a row.
enum EC5_RowGroup : SHORT {
    kRowNone = 0,        // not a row
    kRowHeading = 1,     // one text in every column
    kRowFullWidth = 2,   // one text in every column
    kRowTitles = 5,      // the column headings (row 0)
    kRowFourColumns = 6,
    kRowFiveColumns = 7,
};

// The highest row code of a module that names none (woodeu's); the host iterates to it
// inclusive, so the line count it is told is 128 for the 129 rows 0 to 128.
inline constexpr SHORT kLastRowCode = 128;

// The highest row code of the module's table.
SHORT LastRowCode();
// The code in the module's table of a row that woodeu's catalogue names by woodeu's code.
SHORT RowOfBaseCode(SHORT baseCode);

// The host's 32-bit row or column argument as the table reads it: its low 16 bits, signed.
inline SHORT TableIndex(LONG hostArgument) { return static_cast<SHORT>(hostArgument & 0xFFFF); }

// 1 when the row applies to the member and its results; 0 otherwise and for codes outside the table.
int IsResultRowVisible(const EC5_Context& context, SHORT row);
// The row's group; kRowNone for codes outside the table.
SHORT GetRowGroup(SHORT row);
// One cell's text; empty for a code or column outside the row.
std::string ResultCellText(const EC5_Context& context, SHORT row, SHORT column);
// The same, viewed where it stands (a language string, a literal) or made in buffer, whose
// storage is kept; the view holds until the context's next text.
std::string_view ResultCellText(const EC5_Context& context, SHORT row, SHORT column, std::string& buffer);
// One cell of the separate grid table: its text, with empty set to whether it has none.
std::string GridCellText(const EC5_Context& context, SHORT row, SHORT column, bool& empty);

// Report lines of one row: "symbol = value unit" and "symbol = value"; empty when the row is not
// shown.
std::string RowLine3(const EC5_Context& context, SHORT row);
std::string RowLine2(const EC5_Context& context, SHORT row);
// The same into line, its storage kept.
void RowLine3(const EC5_Context& context, SHORT row, std::string& line);
void RowLine2(const EC5_Context& context, SHORT row, std::string& line);

// Every language text number the table can show, once each, ascending.
std::vector<UINT> ResultTableTextIds();

}  // namespace timberfw
