// WOODEU_MembDefDlg: the module's hidden partner window of the host's member-definition dialog.
// The module opens that dialog on a member service of the host library, which sends this window
// three messages: check a definition name (1126), take the edited definition over (1127) and
// end the service (1128). The window is made from the module's own template 1001 and never
// shown. The shell of the last edit and the open service are module-wide (MemberDefShellState).
#pragma once

#include <memory>

#include "platform/ui/cdialog.h"

struct MEMB_Definition;

namespace timberfw {

class WOODEU_MembDefDlg : public CDialog {
public:
    static constexpr int kTemplateId = 1001;
    static constexpr UINT kReplaceQuestion = 21232;

    // Makes the hidden window from the module's own template, owned by parent (may be null);
    // without the template no window is made (IsCreated answers false).
    WOODEU_MembDefDlg(LONG language, HWND parent);

    bool IsCreated() const { return static_cast<bool>(m_hWnd); }
    LONG Language() const { return language_; }

    // Opens the host's dialog on a copy of record with shell as its partner: 0 always. While a
    // service is open nothing happens and the shell goes; otherwise the shell replaces the one
    // of the last edit. A nonzero mode releases the service as soon as the dialog returns. A
    // host library that cannot be loaded raises UDynamicLibrary::Ex_UnableToLoad after its
    // message, and leaves no service open.
    static int OpenHostDialog(std::unique_ptr<WOODEU_MembDefDlg> shell, LONG mode, LONG value,
                              const MEMB_Definition& record);

    // 1126, lParam a CString* with the name: 1 store, 0 do not, -1 the name may not be replaced.
    LRESULT OnConfirmName(WPARAM wParam, LPARAM lParam);
    // 1127: the open service's definition goes to the host as a new definition object: 0, or 1
    // when any step failed.
    LRESULT OnApplyDefinition(WPARAM wParam, LPARAM lParam);
    // 1128: ends the open service, if any: 0.
    LRESULT OnReleaseMemberService(WPARAM wParam, LPARAM lParam);

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A message of the host dialog, its handler and what it answers when the handler throws.
    struct MessageEntry {
        UINT message;
        LRESULT (WOODEU_MembDefDlg::*handler)(WPARAM, LPARAM);
        LRESULT failure;
    };
    static const MessageEntry kMessageMap[];

    // Yes or No to the replace question, in the shell's language: 1 or 0.
    LRESULT AskReplace() const;

    LONG language_;
};

}  // namespace timberfw
