// The framework's member-definition struct behind a record handle, for the dialogs' tests: the
// module that describes it is not linked here, so the handle keeps no keys and no parts.
#pragma once

#include <memory>

#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/memb_def_stream.h"
#include "common/codefw/module_record.h"

namespace codeuitest {

using MembDefHandle = codefw::ModuleRecord<steeljp::MembDefRecord>;

inline std::unique_ptr<MembDefHandle> HandleOf(const steeljp::MembDefRecord& value)
{
    static constexpr modulecore::ParamKeyAccess<steeljp::MembDefRecord> kNoKeys{{}};
    static const codefw::RecordDescription<steeljp::MembDefRecord> kDescription{
        .initialise = &steeljp::InitMembDefRecord,
        .write = &steeljp::WriteMembDefRecord,
        .read = &steeljp::ReadMembDefRecord,
        .resolveRelativeLengths = &steeljp::ResolveRelativeLengths,
        .hasKnownCodes = [](const steeljp::MembDefRecord&) { return true; },
        .keys = kNoKeys,
        .parts = [](steeljp::MembDefRecord&) { return codefw::RecordParts{}; },
    };
    auto handle = std::make_unique<MembDefHandle>(kDescription);
    handle->value = value;
    return handle;
}

}  // namespace codeuitest
