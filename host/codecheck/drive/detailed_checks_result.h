// What a member's detailed checks came to, as the module answered them through the keys of its
// detailed report: each check it made (an opening each) with its title, lines and outcome, and
// the report filled in the host's order. codecheck adds no check of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/memberrun/check_run.h"

namespace codecheck {

struct DetailedCheck {
    std::string part;             // the member file's name of the check: "compression", "openings", ...
    std::optional<LONG> row;      // an opening: its index from 0
    std::string title;            // the module's: "Compression perpendicular to the grain", "Opening 1 (x = 1 m)"
    Outcome outcome = Outcome::NotChecked;
    std::optional<double> ratio;  // the module's full one, else the largest its lines show; none when not checked
    std::vector<std::string> lines;
    std::string reason;           // not checked: why
};

struct DetailedChecksResult {
    // The point whose results the checks ran on (the governing one, 0-based) and its place.
    std::size_t point = 0;
    double position = 0.0;
    // Why they did not run (no point was checked); empty when they ran.
    std::string notRun;
    // The module's message of a refusal that stopped the run; empty when none did.
    std::string stopped;
    // Each check asked; where they did not run, each by its name in the file, not checked.
    std::vector<DetailedCheck> checks;
    // The detailed report's fields as the host filled them (conditions and tables asked, blocks
    // kept and repeated), and the texts the filled report shows; with --report or --report-file.
    std::vector<ReportAnswer> report;
    std::vector<std::string> reportTexts;
    // The first field of the report the module did not answer, or answered with a stand-in.
    std::string reportProblem;

    // Failed when a check failed; not checked when none did and one was not checked, or the
    // checks did not run; else passed.
    Outcome Verdict() const;
};

}  // namespace codecheck
