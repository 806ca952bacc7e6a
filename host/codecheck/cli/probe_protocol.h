// What codecheck and its test process (codecheck_load_probe) say to each other. The test
// process is started as
//   codecheck_load_probe TASK PARENT_PID FILE REGISTRY_FILE
// with the write end of a pipe as descriptor kReportFd, and the file codecheck opened as
// descriptor kLibraryFd: it loads that very file, FILE naming it. It writes one tag as it begins
// to load it (kStarted), one after the load returned (kLoaded, or kNotLoaded and the loader's words),
// and for register and unregister one more when the export and its change of the registry file
// are done (kDone, or kFailed and the message). A test process that ends before its tags, or does
// not write the next one in time, is how codecheck knows a load or an export that went wrong.
#pragma once

#include <string_view>

namespace codecheck::probe {

inline constexpr std::string_view kProgram = "codecheck_load_probe";
inline constexpr int kReportFd = 3;
inline constexpr int kLibraryFd = 4;

inline constexpr char kStarted = 'S';
inline constexpr char kLoaded = 'L';
inline constexpr char kNotLoaded = 'N';
inline constexpr char kDone = 'D';
inline constexpr char kFailed = 'F';

enum class Task { kLoad, kRegister, kUnregister };

// Its name on the test process's command line.
constexpr std::string_view TaskName(Task task)
{
    switch (task) {
    case Task::kRegister: return "register";
    case Task::kUnregister: return "unregister";
    case Task::kLoad: break;
    }
    return "load";
}

// The module's export that the register and unregister tasks run.
constexpr const char* ExportName(Task task)
{
    return task == Task::kRegister ? "DllRegisterServer" : "DllUnregisterServer";
}

}  // namespace codecheck::probe
