// The host application object and the chain of its objects that leads to the host's force
// calculator: the shear force of a member at any position, for the current load case, which
// the detailed timber checks ask. Created by class (CLSID_HostApplication); every object of the
// chain comes with one reference that the caller releases. Every slot returns an HRESULT;
// negative is failure.
//
// The walk: application 11 -> document 15 -> model 11 -> results 9 -> member forces 7 ->
// calculator; calculator 9 -> a value object, whose slot 9 gives the force. A module brackets
// its use of the application with slot 10 (0 before, 1 after).
#pragma once

#include "platform/com/unknown.h"

inline constexpr CLSID CLSID_HostApplication = platform::MakeGuid("{F7870790-CDE5-11D1-8FF1-00A02447BAAE}");

struct HostForceValue : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{1B0E6EE2-D30F-11D2-9871-0080C86BE4DF}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    // 9: the force the calculator computed, N.
    virtual HRESULT GetValue(double* value) = 0;

protected:
    ~HostForceValue() = default;
};

struct HostForceCalculator : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{1B0E6EE1-D30F-11D2-9871-0080C86BE4DF}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    // 9: the shear force of member (its bar number) at relative position x (0 to 1). first and
    // second are the forces data's point items 10 and 5, passed on as the host gave them. A new
    // value object.
    virtual HRESULT ComputeAt(LONG member, LONG first, LONG second, double x, HostForceValue** value) = 0;

protected:
    ~HostForceCalculator() = default;
};

struct HostAppMemberForces : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{1B0E6EE0-D30F-11D2-9871-0080C86BE4DF}");
    using base_interface = IDispatch;

    // 7: the force calculator.
    virtual HRESULT GetCalculator(HostForceCalculator** calculator) = 0;

protected:
    ~HostAppMemberForces() = default;
};

struct HostAppResults : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{DDF180C1-D17B-11D2-986F-0080C86BE4DF}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    // 9: the member forces of the results.
    virtual HRESULT GetMemberForces(HostAppMemberForces** forces) = 0;

protected:
    ~HostAppResults() = default;
};

struct HostAppModel : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F5E4E9F0-B604-11D2-984C-0080C86BE4DF}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    // 11: the results of the model.
    virtual HRESULT GetResults(HostAppResults** results) = 0;

protected:
    ~HostAppModel() = default;
};

struct HostAppDocument : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{6D348833-EFBF-11D1-9783-0080C86BE4DF}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT Reserved11() = 0;
    virtual HRESULT Reserved12() = 0;
    virtual HRESULT Reserved13() = 0;
    virtual HRESULT Reserved14() = 0;
    // 15: the structural model of the document.
    virtual HRESULT GetModel(HostAppModel** model) = 0;

protected:
    ~HostAppDocument() = default;
};

struct HostApplication : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F787078F-CDE5-11D1-8FF1-00A02447BAAE}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    virtual HRESULT Reserved9() = 0;
    // 10: 0 before a module's query, 1 after it.
    virtual HRESULT MarkQuery(LONG stage) = 0;
    // 11: the active document.
    virtual HRESULT GetDocument(HostAppDocument** document) = 0;

protected:
    ~HostApplication() = default;
};
