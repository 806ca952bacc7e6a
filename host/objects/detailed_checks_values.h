// The input of a module's detailed checks as a member file gives it ("detailedChecks"): each
// check it asks for (its part), in file order, with the values of its fields in file order. The
// names and their meaning are the module's; the reference host hands them over as written.
#pragma once

#include <string>
#include <vector>

namespace host {

struct DetailedFieldValues {
    std::string name;
    std::vector<double> values;  // one number, or the numbers of a list
    std::string written;         // the value as the file writes it: "1.0", "[9000]"
    bool list = false;           // written as a list, of any length
    bool whole = true;           // every number written without a fraction or exponent
    bool operator==(const DetailedFieldValues&) const = default;
};

struct DetailedPartValues {
    std::string name;
    std::vector<DetailedFieldValues> fields;
    bool operator==(const DetailedPartValues&) const = default;
};

}  // namespace host
