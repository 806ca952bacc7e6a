// A module's table for the hostile-input run: the example members it runs on, and which of their
// fields are quantities that must be above 0 (or at least 0), codes with their domains, and
// demands. The format is described in docs/adding-a-module.md.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hostile {

enum class FieldKind { Positive, NonNegative, Code, Demand };

// A code is valid within any of its ranges, both ends included.
struct CodeRange {
    long long low = 0;
    long long high = 0;
};

struct FieldRule {
    std::string pattern;  // a field path with "*" for any key and "[*]" for any element
    FieldKind kind = FieldKind::Positive;
    std::vector<CodeRange> domain;  // codes only
};

struct HostileTable {
    std::vector<std::string> members;  // file names in the module's examples folder
    // In the order a field takes them: the first that matches it, fields named outright before
    // patterns with fewer "*", before those with more.
    std::vector<FieldRule> rules;
    // Known faults not yet fixed, as the run names a mutation: "MEMBER FIELD = VALUE". The run
    // prints them and fails when one no longer occurs, so that the list only shrinks.
    std::set<std::string> open;
};

// Throws std::runtime_error naming the file and what is wrong in it.
HostileTable ReadHostileTable(const std::filesystem::path& file);

}  // namespace hostile
