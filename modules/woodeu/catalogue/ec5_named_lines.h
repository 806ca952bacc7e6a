// The report's named line formatters over the Eurocode 5 module's results rows.
#pragma once

#include <string>
#include <string_view>

namespace timberfw {

class EC5_Context;

// GetLineItem27, GetLineMomMy, GetLineBuckLamz, ...: the RowLine3 or RowLine2 line of the row
// each names into out; false, out empty, for an unknown name.
bool RowLineByName(const EC5_Context& context, std::string_view name, std::string& out);

}  // namespace timberfw
