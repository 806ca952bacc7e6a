// A module's own record behind the framework's handle: the module describes its struct once
// (defaults, stream, codes, keys, parts) and ModuleRecord<Struct> answers the handle from that
// description. Instantiated only in the module's own directory; the framework sees the handle.
#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "common/codefw/definition_record.h"
#include "common/modulecore/param_key_access.h"

namespace codefw {

template <class Struct>
struct RecordDescription {
    void (*initialise)(LONG memberType, Struct& record, const TextSource& texts);
    // As DefinitionRecord::Write and Read; read may leave a partial record (the handle reads
    // into a temporary).
    int (*write)(const Struct& record, HostDataStream* stream);
    int (*read)(HostDataStream* stream, Struct& record, double memberLength, const TextSource& texts);
    void (*resolveRelativeLengths)(Struct& record, double memberLength);
    bool (*hasKnownCodes)(const Struct& record);
    const modulecore::ParamKeyAccess<Struct>& keys;
    RecordParts (*parts)(Struct& record);
};

template <class Struct>
class ModuleRecord final : public DefinitionRecord {
public:
    explicit ModuleRecord(const RecordDescription<Struct>& description) : description_(&description)
    {
        SetParts(description_->parts(value));
    }
    // The parts point into this copy's own struct.
    ModuleRecord(const ModuleRecord& other) : DefinitionRecord(other), value(other.value), description_(other.description_)
    {
        SetParts(description_->parts(value));
    }
    ModuleRecord& operator=(const ModuleRecord&) = delete;

    Struct value;

    std::unique_ptr<DefinitionRecord> Clone() const override { return std::make_unique<ModuleRecord>(*this); }
    void Assign(const DefinitionRecord& other) override { value = Of(other).value; }
    bool Equals(const DefinitionRecord& other) const override
    {
        const auto* same = dynamic_cast<const ModuleRecord*>(&other);
        return same && same->value == value;
    }

    void Initialise(LONG memberType, const TextSource& texts) override
    {
        description_->initialise(memberType, value, texts);
    }
    int Write(HostDataStream* stream) const override { return description_->write(value, stream); }
    int Read(HostDataStream* stream, double memberLength, const TextSource& texts) override
    {
        Struct read;
        if (description_->read(stream, read, memberLength, texts) != 1) return 0;
        value = std::move(read);
        return 1;
    }
    void ResolveRelativeLengths(double memberLength) override
    {
        description_->resolveRelativeLengths(value, memberLength);
    }
    bool HasKnownCodes() const override { return description_->hasKnownCodes(value); }

    int IsKeySupported(LONG id) const override { return description_->keys.IsKeySupported(id); }
    int ListKeys(HostDataStream* stream) const override { return description_->keys.ListKeys(stream); }
    modulecore::ParamPutResult SetByKey(std::string_view name, HostDataStream* stream) override
    {
        return description_->keys.SetByKey(name, stream, value);
    }
    int GetByKey(std::string_view name, HostDataStream* stream) const override
    {
        return description_->keys.GetByKey(name, stream, value);
    }

    // The module record behind a handle; a record of another module throws std::logic_error. The
    // class is final: the exact type is the whole test.
    static const ModuleRecord& Of(const DefinitionRecord& record)
    {
        if (typeid(record) != typeid(ModuleRecord)) throw std::logic_error("definition record of another module");
        return static_cast<const ModuleRecord&>(record);
    }

private:
    const RecordDescription<Struct>* description_;
};

// The module's struct behind a handle: the checked accessor of the module's checks and dialogs.
// A record of another module throws std::logic_error; it is never reinterpreted.
template <class Struct>
const Struct& RecordAs(const DefinitionRecord& record)
{
    return ModuleRecord<Struct>::Of(record).value;
}

template <class Struct>
Struct& RecordAs(DefinitionRecord& record)
{
    return const_cast<ModuleRecord<Struct>&>(ModuleRecord<Struct>::Of(record)).value;
}

// The module's struct behind a handle; null for none and for a record of another module.
template <class Struct>
const Struct* RecordIfOwn(const DefinitionRecord* record)
{
    if (record == nullptr || typeid(*record) != typeid(ModuleRecord<Struct>)) return nullptr;
    return &static_cast<const ModuleRecord<Struct>&>(*record).value;
}

}  // namespace codefw
