// The buckling and flange-length dialogs over a caller's definition held as a module's struct:
// a module gives its profile and its struct; the struct gets the working copy on OK and around
// the host's tools.
#pragma once

#include "common/codeui/buckling_dlg.h"
#include "common/codeui/flange_length_dlg.h"
#include "common/codeui/struct_caller.h"

namespace codeui {

template <class Struct>
class StructBucklingDlg : public OnStruct<Struct, BucklingDlg> {
public:
    // As BucklingDlg; record is the caller's struct (null: none, no tool runs).
    StructBucklingDlg(const codefw::BucklingProfile& profile, int ownerId, CWnd* parent, SHORT axis, Struct* record,
                      codefw::ModuleContext* context)
        : OnStruct<Struct, BucklingDlg>(record, profile, ownerId, parent, axis, StructWorkingCopy(record), context)
    {
    }

    const Struct& WorkingRecord() const { return codefw::RecordAs<Struct>(this->Working()); }

protected:
    bool HasCaller() const override { return this->callerStruct_ != nullptr; }
};

template <class Struct>
class StructFlangeLengthDlg : public OnStruct<Struct, FlangeLengthDlg> {
public:
    // As FlangeLengthDlg; record is the caller's struct.
    StructFlangeLengthDlg(const codefw::FlangeLengthProfile& profile, int ownerId, CWnd* parent, int flange,
                          Struct* record, codefw::ModuleContext* context)
        : OnStruct<Struct, FlangeLengthDlg>(record, profile, ownerId, parent, flange, StructWorkingCopy(record), context)
    {
    }
};

}  // namespace codeui
