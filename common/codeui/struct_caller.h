// A framework dialog over a caller's definition held as a module's struct: the dialog edits a
// record copy of the struct, and what it hands to its caller goes into the struct at once (also
// before a host tool the dialog starts).
#pragma once

#include <memory>
#include <utility>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_record.h"
#include "common/codeui/working_copy.h"

namespace codeui {

template <class Struct, class Dialog>
class OnStruct : public Dialog {
protected:
    // record is the caller's struct (null: none) and outlives the dialog; args go to the dialog.
    template <class... Args>
    explicit OnStruct(Struct* record, Args&&... args) : Dialog(std::forward<Args>(args)...), callerStruct_(record)
    {
    }

    void Deliver(const codefw::DefinitionRecord& working) override
    {
        if (callerStruct_ != nullptr) *callerStruct_ = codefw::RecordAs<Struct>(working);
    }

    Struct* callerStruct_;
};

// A copy of record in a record of the module, or the struct's defaults without one. A module
// that makes no record, or a record of another struct, throws std::logic_error.
template <class Struct>
std::unique_ptr<codefw::DefinitionRecord> StructWorkingCopy(const Struct* record)
{
    std::unique_ptr<codefw::DefinitionRecord> copy = WorkingCopyOf(nullptr);
    Struct& value = codefw::RecordAs<Struct>(*copy);
    if (record) value = *record;
    return copy;
}

}  // namespace codeui
