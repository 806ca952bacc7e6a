// A module or a language library loaded, and a module's registration export run, in a test
// process of its own (codecheck_load_probe beside the running executable), never in codecheck's;
// the file loaded there is the one codecheck opened, handed over open:
// a load that crashes, exits or never ends (a file damaged within its length, a static
// constructor that calls exit or loops) ends that process alone, and codecheck says so. Each step
// that runs the file's code (the load, the export) has the wait to end in, the test process's own
// start at least the default wait; the test process is killed and reaped when one does not end,
// and dies with codecheck.
#pragma once

#include <chrono>
#include <string>

#include "host/codecheck/cli/probe_protocol.h"
#include "platform/dynlib/library_file.h"

namespace codecheck {

// Long enough for any sound load and registration, with sanitizers and a busy machine (they take
// milliseconds), and short enough for a person waiting on a load that will never end.
inline constexpr std::chrono::seconds kDefaultLoadTimeout{10};

struct ProbeOutcome {
    enum End {
        kDone,          // loaded; for register and unregister, the export ran and its change is written
        kNotLoaded,     // the loader refused the file, before any of its code ran: text gives its words
        kLoadEnded,     // the load did not return: text says how its test process ended or that time was up
        kExportFailed,  // the export or its change of the registry failed: text is the whole message
        kExportEnded,   // the export did not return: text says how, as for a load
        kNotRun,        // the test process could not be started or watched, or never began to load: text says why
    };
    End end = kNotRun;
    std::string text;
    bool timedOut = false;  // kLoadEnded or kExportEnded: the step was still running when the time was up
};

// Loads the file in a test process (for register and unregister, runs the export there too, on
// the registry file codecheck uses) and answers how that went, each step within wait.
ProbeOutcome RunInTestProcess(probe::Task task, const platform::dynlib::LibraryFile& file, std::chrono::seconds wait);

}  // namespace codecheck
