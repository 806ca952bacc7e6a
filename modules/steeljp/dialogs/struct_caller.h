// A framework dialog over a caller's definition held as steeljp's struct: the dialog edits a
// record copy of the struct, and what it hands to its caller goes into the struct.
#pragma once

#include <utility>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_record.h"

namespace steeljp {

template <class Dialog>
class OnStruct : public Dialog {
protected:
    // record is the caller's struct (null: none) and outlives the dialog; args go to the dialog.
    template <class... Args>
    explicit OnStruct(steeljp::MembDefRecord* record, Args&&... args)
        : Dialog(std::forward<Args>(args)...), callerStruct_(record)
    {
    }

    void Deliver(const codefw::DefinitionRecord& working) override
    {
        if (callerStruct_ != nullptr) *callerStruct_ = codefw::RecordAs<steeljp::MembDefRecord>(working);
    }

    steeljp::MembDefRecord* callerStruct_;
};

}  // namespace steeljp
