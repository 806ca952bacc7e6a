// The framework's own definition objects hand their record over directly, so that the module's
// calculation and results objects take a whole definition without a stream round trip. Private
// to the framework: the host never asks for it, and any other definition object is read
// through its stream.
#pragma once

#include "common/codefw/definition_record.h"
#include "platform/com/unknown.h"

namespace codefw {

struct IDefinitionRecordSource : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{CAF572B9-969F-4DE6-9B23-C193F8810C62}");
    using base_interface = IUnknown;

    // The record exactly as Save would write it (lengths as stored), into a record of the same
    // module; another module's record fails (E_FAIL) and stays as it was.
    virtual HRESULT CopyRecord(DefinitionRecord* into) = 0;
};

}  // namespace codefw
