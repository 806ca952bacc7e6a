#include "host/codecheck/cli/module_commands.h"

#include <optional>
#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/load_probe.h"
#include "host/codecheck/cli/load_timeout.h"
#include "host/codemodules/file_identity.h"
#include "host/codemodules/hresult_text.h"
#include "host/codemodules/installed_codes.h"
#include "host/codemodules/module_record.h"
#include "platform/dynlib/library_file.h"
#include "platform/registry/registry.h"
#include "platform/registry/transaction.h"

namespace codecheck {
namespace {

using OneModule = int (*)(const CommandContext&, const std::string& path, std::chrono::seconds wait);

// The keys codecheck recorded when it registered the file, removed without loading it.
HRESULT RemoveFromRecord(const std::string& path, const ModuleRecord& record)
{
    platform::registry::Transaction change;
    if (const long r = RemoveRecordedRegistration(path, record); r != ERROR_SUCCESS) return HRESULT_FROM_WIN32(r);
    return HRESULT_FROM_WIN32(change.Commit());
}

// What a load or export in the test process that went wrong leaves the registry as: as it was.
int FailedInTestProcess(const CommandContext& context, const char* verb, const std::string& path,
                        const ProbeOutcome& outcome)
{
    switch (outcome.end) {
    case ProbeOutcome::kNotLoaded:
    case ProbeOutcome::kLoadEnded: return Fail(context, "cannot load '" + path + "': " + outcome.text);
    case ProbeOutcome::kExportFailed: return Fail(context, outcome.text);
    case ProbeOutcome::kExportEnded:
    case ProbeOutcome::kNotRun:
    case ProbeOutcome::kDone: break;
    }
    return Fail(context, std::string(verb) + " '" + path + "' failed: " + outcome.text + "; the registry is as it was");
}

// A module named on the command line is a file the user names, relative to the current folder
// when it has no folder of its own: opened once, it is what the test process loads.
platform::dynlib::LibraryFile OpenOperand(const std::string& path, std::string& error)
{
    return platform::dynlib::LibraryFile::Open(path.find('/') == std::string::npos ? "./" + path : path, error);
}

// Loaded and registered in a test process; the registry is left as it was for a module that
// cannot be registered.
int RegisterOne(const CommandContext& context, const std::string& path, std::chrono::seconds wait)
{
    std::string error;
    const platform::dynlib::LibraryFile file = OpenOperand(path, error);
    if (!file) return Fail(context, "cannot load '" + path + "': " + error);
    const ProbeOutcome outcome = RunInTestProcess(probe::Task::kRegister, file, wait);
    if (outcome.end != ProbeOutcome::kDone) return FailedInTestProcess(context, "register", path, outcome);
    context.out << "registered " << path << '\n';
    return 0;
}

// how: "without loading it (it changed since ...)", "as it no longer loads (loading it ...)".
int UnregisterFromRecord(const CommandContext& context, const std::string& path, const ModuleRecord& record,
                         const std::string& how)
{
    if (const HRESULT hr = RemoveFromRecord(path, record); FAILED(hr))
        return Fail(context, "unregister '" + path + "' failed: " + RegistrationFailureText(hr));
    context.out << "unregistered " << path << " from codecheck's record of it, " << how << '\n';
    return 0;
}

// Only the file registered is loaded, in a test process, to run its own unregistration; one that
// changed since, or no longer loads, is unregistered from codecheck's record of it; one without a
// record is left alone, and so is one whose load was only slow.
int UnregisterOne(const CommandContext& context, const std::string& path, std::chrono::seconds wait)
{
    std::optional<ModuleRecord> record;
    if (const long r = FindModuleRecord(path, record); r != ERROR_SUCCESS)
        return Fail(context, "unregister '" + path + "' failed: " + RegistrationFailureText(HRESULT_FROM_WIN32(r)));
    if (!record)
        return Fail(context, "'" + path + "' is not unregistered: codecheck keeps no record of registering it, and "
                             "loads no file it cannot tell is the one registered (one registered before codecheck "
                             "kept records: register it again, then unregister it)");
    std::string error;
    const platform::dynlib::LibraryFile file = OpenOperand(path, error);
    if (!file) return UnregisterFromRecord(context, path, *record, "without loading it (" + error + ")");
    if (const std::string change = ChangeFromRecord(ReadFileIdentity(file.Descriptor()), *record); !change.empty())
        return UnregisterFromRecord(context, path, *record, "without loading it (it " + change + ")");
    const ProbeOutcome outcome = RunInTestProcess(probe::Task::kUnregister, file, wait);
    if (outcome.timedOut && outcome.end == ProbeOutcome::kLoadEnded)
        return Fail(context, "'" + path + "' is not unregistered: " + outcome.text + "; the registry is as it was");
    if (outcome.end == ProbeOutcome::kNotLoaded || outcome.end == ProbeOutcome::kLoadEnded)
        return UnregisterFromRecord(context, path, *record, "as it no longer loads (" + outcome.text + ")");
    if (outcome.end != ProbeOutcome::kDone) return FailedInTestProcess(context, "unregister", path, outcome);
    context.out << "unregistered " << path << '\n';
    return 0;
}

// A registry that cannot be read takes no change: said before any module is loaded.
int ForEachModule(const CommandContext& context, OneModule one)
{
    const std::chrono::seconds wait = LoadTimeout(context);
    if (const std::optional<std::string> unreadable = UnreadableRegistry()) return Fail(context, *unreadable);
    int status = 0;
    for (const std::string& path : context.args)
        if (const int result = one(context, path, wait); result != 0) status = result;
    return status;
}

}  // namespace

int RegisterCommand(const CommandContext& context)
{
    return ForEachModule(context, RegisterOne);
}

int UnregisterCommand(const CommandContext& context)
{
    return ForEachModule(context, UnregisterOne);
}

}  // namespace codecheck
