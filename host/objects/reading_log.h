// What a member file's readers took of it: every number by its path as the file writes it, and
// the fields each object of fixed fields takes. The door judges each number by its path
// (host/codecheck/read/door.h); a test holds the readers' fields to the door's table.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

// A number of the document as a reader took it: its path as the file writes it ("definition.
// parameters.Anetto", "loadCases.cases[1].deflections.y[2]"), its value, and whether it was read
// as a whole number (a code or a count).
struct ReadNumber {
    std::string path;
    double value = 0.0;
    bool whole = false;
};

// What the readers took of a document: every number, in reading order, and the fields each object
// of fixed fields takes (its path, then its field names), whether the document gives them or not.
struct ReadingLog {
    std::vector<ReadNumber> numbers;
    std::vector<std::pair<std::string, std::vector<std::string>>> objects;
};

}  // namespace host
