// The module's partner window of a member-definition dialog: what it received, and its answers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostapi/host_libs.h"
#include "platform/ui/cwnd.h"

namespace hostlibs_test {

class Partner : public CWnd {
public:
    struct Received {
        UINT message;
        std::string name;

        bool operator==(const Received&) const = default;
    };

    bool Create() { return CreateEx(0, nullptr, "partner", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0) != FALSE; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < kMemberDefConfirmName || message > kMemberDefReleaseService)
            return CWnd::WindowProc(message, wParam, lParam);
        received.push_back({message, reinterpret_cast<const CString*>(lParam)->Str()});
        if (onMessage) onMessage(message);
        return answers[message];
    }

    std::vector<Received> received;
    std::map<UINT, LRESULT> answers;
    std::function<void(UINT)> onMessage;
};

}  // namespace hostlibs_test
