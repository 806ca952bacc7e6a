// A module's registration or unregistration export run as one change of the registry file, with
// codecheck's record of the file (module_record.h) written or removed in the same change.
#pragma once

#include <string>

#include "host/codemodules/file_identity.h"
#include "platform/com/cocreate.h"

namespace codecheck {

// What the export answered, once what it wrote and the record are in the file; the write error
// when they cannot be written. A failed export writes nothing. identity is the file's as it was
// read before the file was loaded: the identity of what was loaded.
HRESULT RunRecordedRegistration(const std::string& path, const FileIdentity& identity, DllRegisterServerFn run);
// The same for the unregistration export, with the record of the file removed.
HRESULT RunRecordedUnregistration(const std::string& path, DllRegisterServerFn run);

}  // namespace codecheck
