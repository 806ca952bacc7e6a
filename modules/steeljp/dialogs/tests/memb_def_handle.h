// The framework's member-definition struct behind a record handle, for the dialogs' tests: the
// module that describes it is not linked here, so the handle keeps no keys and no parts.
#pragma once

#include <memory>

#include "common/codefw/memb_def_record.h"
#include "common/codefw/memb_def_stream.h"
#include "common/codefw/module_record.h"

namespace codeuitest {

using MembDefHandle = codefw::ModuleRecord<codefw::MembDefRecord>;

inline std::unique_ptr<MembDefHandle> HandleOf(const codefw::MembDefRecord& value)
{
    static constexpr modulecore::ParamKeyAccess<codefw::MembDefRecord> kNoKeys{{}};
    static const codefw::RecordDescription<codefw::MembDefRecord> kDescription{
        .initialise = &codefw::InitMembDefRecord,
        .write = &codefw::WriteMembDefRecord,
        .read = &codefw::ReadMembDefRecord,
        .resolveRelativeLengths = &codefw::ResolveRelativeLengths,
        .hasKnownCodes = [](const codefw::MembDefRecord&) { return true; },
        .keys = kNoKeys,
        .parts = [](codefw::MembDefRecord&) { return codefw::RecordParts{}; },
    };
    auto handle = std::make_unique<MembDefHandle>(kDescription);
    handle->value = value;
    return handle;
}

}  // namespace codeuitest
