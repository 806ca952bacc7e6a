#include "platform/dynlib/load_error.h"

namespace {

// Per thread, as on Windows.
thread_local DWORD lastError = 0;
thread_local std::string lastLoadError;

}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) { lastError = error; }

namespace platform {

std::string LastLoadError() { return lastLoadError; }

namespace dynlib {

void SetLastLoadError(std::string message) { lastLoadError = std::move(message); }

HMODULE FailLoad(DWORD error, std::string message)
{
    SetLastError(error);
    SetLastLoadError(std::move(message));
    return nullptr;
}

}  // namespace dynlib
}  // namespace platform
