// An extension of the reference host, not of the host application's contract: a module object
// without it answers E_NOINTERFACE, and a host without it never asks.
//
// An optional interface of a member results object, beside IQDsnMembRes and outside the host's
// own contract: the input of the module's detailed checks handed over by the name of its fields,
// validated and run as the detailed-check dialog's Calculate does, and the detailed report
// answered by the report slots (17, 36 to 40) while the detailed mode is on, as while that dialog
// runs. The reference host uses it to run the detailed checks a member file asks for. A results
// object without detailed checks answers E_NOINTERFACE, or E_NOTIMPL from every slot.
//
// Field names are "part" (the switch of a check) and "part.field"; a refusal names the fields it
// is about, separated by ", ", among them the member's own values it compared the input with:
// "memberLength" (the definition's), "sectionDepth" and "sectionWidth" (the host's section).
#pragma once

#include "hostapi/host_data_stream.h"
#include "platform/com/unknown.h"

// What the values of a field are (GetInputFields).
enum DetailedFieldKind : LONG {
    kDetailedSwitch = 0,  // no value: the name switches its check on
    kDetailedNumber = 1,  // one number
    kDetailedCode = 2,    // one whole number within low..high
    kDetailedList = 3,    // any count of numbers
};

inline constexpr const char* kDetailedMemberLength = "memberLength";
inline constexpr const char* kDetailedSectionDepth = "sectionDepth";
inline constexpr const char* kDetailedSectionWidth = "sectionWidth";

struct IDetailedChecks : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{3C1E6F42-8B0D-4E5A-9F27-D61A0B47C2E9}");
    using base_interface = IUnknown;

    // Writes every field the input takes into fields, in order: its name (a string), then its
    // kind, low and high (three longs; low and high 0 unless a code), then the code field that
    // chooses the kind of check reading it (a string, empty when every kind reads it) and the code
    // at which that kind is chosen (a long).
    virtual HRESULT GetInputFields(HostDataStream* fields) = 0;
    // Every check off, every number 0 and every list empty; the member length that of the
    // definition bound to the results (slot 20).
    virtual HRESULT ClearInput() = 0;
    // The field name takes the doubles of values (a switch none, a number or a code one): S_OK;
    // E_INVALIDARG and nothing stored for a name the input has not, or values the field does not
    // take (a code outside its range or not whole, a number that is not finite or beyond 1e12 in
    // magnitude).
    virtual HRESULT PutInput(BSTR name, HostDataStream* values) = 0;
    // The input as the dialog's Calculate validates it: refusal 0 when it may run; else the
    // module's code of the first condition it fails, the fields that condition is about and the
    // module's message in the results' language.
    virtual HRESULT ValidateInput(LONG* refusal, BSTR* fields, BSTR* text) = 0;
    // The input made the checks' input and the switched-on checks run on it, as after a valid
    // Calculate: refusal 0, or the module's code of a refusal that stopped the run, with its
    // message.
    virtual HRESULT RunChecks(LONG* refusal, BSTR* text) = 0;
    // 1: the report slots answer the detailed report; 0: the main report again.
    virtual HRESULT SetDetailedMode(LONG on) = 0;
    // Why the switched-on check of part (row: the opening, 0-based) could not be evaluated by the
    // last run, in the results' language; empty when it was, or is off.
    virtual HRESULT GetNotCheckable(BSTR part, LONG row, BSTR* reason) = 0;

protected:
    ~IDetailedChecks() = default;
};

// An optional interface beside IDetailedChecks: the full ratio of each detailed check of the last
// RunChecks, which its verification line shows to six figures only. A results object without it
// answers E_NOINTERFACE, and the host reads the ratio from the line.
struct IDetailedCheckRatios : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{C930C99C-6F57-4EEC-BF04-B8A86DA3747B}");
    using base_interface = IUnknown;

    // The ratio the last run gave the switched-on check of part (row: the opening, 0-based), the
    // largest of its lines where it has two: S_OK. S_FALSE and 0 when the check is off, was not
    // made or could not be evaluated; E_POINTER for a null ratio.
    virtual HRESULT GetRatio(BSTR part, LONG row, double* ratio) = 0;

protected:
    ~IDetailedCheckRatios() = default;
};

// An optional interface beside IDetailedChecks: what the host knows of a check that the module
// cannot see, such as the part of a member's data that the host could not give it (no point at a
// member end, so no shear force there). The module joins it to its own reason, after "; ",
// wherever it says why the check was not made: GetNotCheckable, the check's verification line and
// the detailed report's reason of them all. A results object without it answers E_NOINTERFACE,
// and the host adds its cause to its own printout alone.
struct IDetailedCheckCauses : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{912DD3A1-4736-4589-9665-E6697696DCFB}");
    using base_interface = IUnknown;

    // The host's cause of the switched-on check of part (row: the opening, 0-based), kept until the
    // next RunChecks or ClearInput; an empty cause takes it back. Put after RunChecks, and said only
    // of a check that run did not make. S_OK; E_INVALIDARG for a null part or a negative row.
    virtual HRESULT PutHostCause(BSTR part, LONG row, BSTR cause) = 0;

protected:
    ~IDetailedCheckCauses() = default;
};
