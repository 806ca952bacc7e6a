// What the reference host's application object and the objects of its chain share: the members
// whose shear forces the force calculator answers, one call log of every object of the chain (a
// call's slot is its object's base plus the slot number, so that the log shows a whole walk in
// order and a test can fail any step), and the number of objects of each kind made.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "host/objects/call_log.h"
#include "host/objects/member_model.h"

namespace host {

class ApplicationState {
public:
    // Bases of the objects' slots in the log.
    enum Object : int {
        kApplication = 0,
        kDocument = 100,
        kModel = 200,
        kResults = 300,
        kMemberForces = 400,
        kCalculator = 500,
        kValue = 600,
    };

    CallLog& Log() { return log_; }

    // The member the calculator answers for its number as the module asks it, point item 9
    // (ItemNineOf); replaces one of that number.
    void AddMember(std::shared_ptr<const MemberModel> model);
    // Null for a number the host does not hold.
    std::shared_ptr<const MemberModel> Member(LONG number) const;

    void CountMade(Object object) { made_[Index(object)].fetch_add(1); }
    int Made(Object object) const { return made_[Index(object)].load(); }

private:
    static std::size_t Index(Object object) { return static_cast<std::size_t>(object / 100); }

    mutable std::mutex mutex_;
    std::map<LONG, std::shared_ptr<const MemberModel>> members_;
    CallLog log_;
    std::array<std::atomic<int>, 7> made_{};
};

}  // namespace host
