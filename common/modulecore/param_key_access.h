// Access to a definition's values by key name: the list of the supported names, and get or put
// of one value through the host data stream. A module hands in its bindings; the names come
// from ParamKeyTable.
//
// A name not in the table (letter case counts) fails. A known key that the module does not
// support is accepted and neither reads nor writes a value. A put changes the record only when
// its whole value was read, lies within the key's codes and has a place in the record.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/modulecore/param_key_binding.h"
#include "common/modulecore/param_key_table.h"

namespace modulecore {

template <class Record>
class ParamKeyAccess {
public:
    constexpr explicit ParamKeyAccess(std::span<const ParamKeyBinding<Record>> bindings) : bindings_(bindings) {}

    // 1 for a supported id, else 0; a key bound but unlisted is not supported to the host.
    int IsKeySupported(LONG id) const
    {
        const ParamKeyBinding<Record>* key = Find(id);
        return key != nullptr && key->listed ? 1 : 0;
    }

    // Writes the name of every supported row in table order as a string; the caller resets the
    // stream first. 1, or 0 at the first failed write.
    int ListKeys(HostDataStream* stream) const
    {
        if (stream == nullptr) return 0;
        for (const ParamKey& row : ParamKeyTable) {
            if (IsParamKeyEnd(row)) break;
            if (IsKeySupported(row.id) && !WriteParamName(stream, row.name)) return 0;
        }
        return 1;
    }

    // Reads the key's value from the stream into the record. A host value outside the domain of
    // the key's put map, or one the key does not admit, is refused and leaves the record as it
    // was.
    ParamPutResult SetByKey(std::string_view name, HostDataStream* stream, Record& record) const
    {
        const ParamKeyBinding<Record>* key = nullptr;
        if (!Prepare(name, stream, key)) return kParamPutFailed;
        if (key == nullptr) return kParamPutDone;
        ParamValue value;
        if (!ReadParamValue(stream, key->kind, value)) return kParamPutFailed;
        if (!Convert(key->onPut, value) || (key->admits && !key->admits(value))) return kParamPutRefused;
        return key->set(record, value) ? kParamPutDone : kParamPutFailed;
    }

    // Writes the key's value from the record into the stream; 0 when the record has no value
    // for the key or the key's get map has no host value for the record's code.
    int GetByKey(std::string_view name, HostDataStream* stream, const Record& record) const
    {
        const ParamKeyBinding<Record>* key = nullptr;
        if (!Prepare(name, stream, key)) return 0;
        if (key == nullptr) return 1;
        ParamValue value;
        if (!key->get(record, value) || !Convert(key->onGet, value)) return 0;
        return WriteParamValue(stream, key->kind, value) ? 1 : 0;
    }

private:
    // Passes the long through map, if any; false when map has no code for it.
    static bool Convert(const ParamCodeMap* map, ParamValue& value)
    {
        if (map == nullptr) return true;
        const std::optional<LONG> code = map->Apply(value.asLong);
        if (!code) return false;
        value.asLong = *code;
        return true;
    }

    const ParamKeyBinding<Record>* Find(LONG id) const
    {
        for (const ParamKeyBinding<Record>& binding : bindings_)
            if (binding.id == id) return &binding;
        return nullptr;
    }

    // Looks the name up and rewinds the stream; `key` stays null for a known unsupported key.
    bool Prepare(std::string_view name, HostDataStream* stream, const ParamKeyBinding<Record>*& key) const
    {
        std::optional<LONG> id = FindParamKey(name);
        if (!id || !SeekParamChannels(stream)) return false;
        key = Find(*id);
        return true;
    }

    std::span<const ParamKeyBinding<Record>> bindings_;
};

}  // namespace modulecore
