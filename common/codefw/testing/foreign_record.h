// Records for tests that need only a struct behind the handle: a description whose stream fails,
// with no keys and the parts the test gives; and a record of some other module, which a framework
// function handed it must refuse loudly rather than read as its own struct.
#pragma once

#include "common/codefw/module_record.h"

namespace codefwtest {

template <class Struct>
codefw::RecordParts NoParts(Struct&)
{
    return {};
}

// Defaults are the struct's own; Write and Read fail.
template <class Struct, codefw::RecordParts (*Parts)(Struct&) = &NoParts<Struct>>
const codefw::RecordDescription<Struct>& PartsOnlyDescription()
{
    static constexpr modulecore::ParamKeyAccess<Struct> kNoKeys{{}};
    static const codefw::RecordDescription<Struct> kDescription{
        .initialise = [](LONG, Struct& r, const codefw::TextSource&) { r = {}; },
        .write = [](const Struct&, HostDataStream*) { return 0; },
        .read = [](HostDataStream*, Struct&, double, const codefw::TextSource&) { return 0; },
        .resolveRelativeLengths = [](Struct&, double) {},
        .hasKnownCodes = [](const Struct&) { return true; },
        .keys = kNoKeys,
        .parts = Parts,
    };
    return kDescription;
}

struct ForeignStruct {
    double value = 0.0;
    bool operator==(const ForeignStruct&) const = default;
};

inline const codefw::RecordDescription<ForeignStruct>& ForeignDescription()
{
    return PartsOnlyDescription<ForeignStruct>();
}

using ForeignRecord = codefw::ModuleRecord<ForeignStruct>;

}  // namespace codefwtest
