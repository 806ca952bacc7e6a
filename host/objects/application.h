// The host application object (CLSID_HostApplication) and the chain of objects it leads to, down
// to the force calculator, over an ApplicationState. The calculator answers the shear force Vz of
// a member the state holds (by its point item 9), at a relative position, interpolated between the member's points
// (ShearForceAt); it passes the two host items on without using them.
//
// Every object answers E_FAIL without a state; the calculator answers E_INVALIDARG for a member
// the state does not hold or a position outside 0 to 1, and E_FAIL for a position before the
// member's first point or beyond its last, where no shear force is known; null out pointers E_POINTER; reserved
// slots E_NOTIMPL. Each object made is counted in the state, and its calls go to the state's log.
#pragma once

#include <memory>

#include "host/objects/application_state.h"
#include "hostapi/host_application.h"
#include "platform/com/comobject.h"

namespace host {

// The part every object of the chain has: its state, and its calls served through the state's log.
class ApplicationPart {
public:
    void SetState(std::shared_ptr<ApplicationState> state) { state_ = std::move(state); }

protected:
    template <class Body, class... Args>
    HRESULT Serve(int slot, Body body, const Args&... args);
    // A reserved slot.
    HRESULT Reserved(int slot);
    // Serves slot with a new object of the chain, counted, into out.
    template <class T>
    HRESULT HandOut(int slot, typename T::Interface** out);

    std::shared_ptr<ApplicationState> state_;
};

class ForceValue : public platform::ComClass<HostForceValue>, public ApplicationPart {
public:
    using Interface = HostForceValue;
    static constexpr ApplicationState::Object kObject = ApplicationState::kValue;
    enum Slot : int { SlotGetValue = kObject + 9 };

    void SetValue(double value) { value_ = value; }

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT GetValue(double* value) override;

private:
    double value_ = 0.0;
};

class ForceCalculator : public platform::ComClass<HostForceCalculator>, public ApplicationPart {
public:
    using Interface = HostForceCalculator;
    static constexpr ApplicationState::Object kObject = ApplicationState::kCalculator;
    enum Slot : int { SlotComputeAt = kObject + 9 };

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT ComputeAt(LONG member, LONG first, LONG second, double x, HostForceValue** value) override;
};

class AppMemberForces : public platform::ComClass<HostAppMemberForces>, public ApplicationPart {
public:
    using Interface = HostAppMemberForces;
    static constexpr ApplicationState::Object kObject = ApplicationState::kMemberForces;
    enum Slot : int { SlotGetCalculator = kObject + 7 };

    HRESULT GetCalculator(HostForceCalculator** calculator) override;
};

class AppResults : public platform::ComClass<HostAppResults>, public ApplicationPart {
public:
    using Interface = HostAppResults;
    static constexpr ApplicationState::Object kObject = ApplicationState::kResults;
    enum Slot : int { SlotGetMemberForces = kObject + 9 };

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT GetMemberForces(HostAppMemberForces** forces) override;
};

class AppModel : public platform::ComClass<HostAppModel>, public ApplicationPart {
public:
    using Interface = HostAppModel;
    static constexpr ApplicationState::Object kObject = ApplicationState::kModel;
    enum Slot : int { SlotGetResults = kObject + 11 };

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT Reserved9() override { return Reserved(kObject + 9); }
    HRESULT Reserved10() override { return Reserved(kObject + 10); }
    HRESULT GetResults(HostAppResults** results) override;
};

class AppDocument : public platform::ComClass<HostAppDocument>, public ApplicationPart {
public:
    using Interface = HostAppDocument;
    static constexpr ApplicationState::Object kObject = ApplicationState::kDocument;
    enum Slot : int { SlotGetModel = kObject + 15 };

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT Reserved9() override { return Reserved(kObject + 9); }
    HRESULT Reserved10() override { return Reserved(kObject + 10); }
    HRESULT Reserved11() override { return Reserved(kObject + 11); }
    HRESULT Reserved12() override { return Reserved(kObject + 12); }
    HRESULT Reserved13() override { return Reserved(kObject + 13); }
    HRESULT Reserved14() override { return Reserved(kObject + 14); }
    HRESULT GetModel(HostAppModel** model) override;
};

class Application : public platform::ComClass<HostApplication>, public ApplicationPart {
public:
    using Interface = HostApplication;
    static constexpr ApplicationState::Object kObject = ApplicationState::kApplication;
    enum Slot : int { SlotMarkQuery = kObject + 10, SlotGetDocument = kObject + 11 };

    HRESULT Reserved7() override { return Reserved(kObject + 7); }
    HRESULT Reserved8() override { return Reserved(kObject + 8); }
    HRESULT Reserved9() override { return Reserved(kObject + 9); }
    HRESULT MarkQuery(LONG stage) override;
    HRESULT GetDocument(HostAppDocument** document) override;
};

}  // namespace host
