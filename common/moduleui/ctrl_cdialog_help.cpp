// Context help of the parameter dialogs: the dialog's topic in the module's help file on
// ID_HELP, pop-up help or the question-mark mode on F1. The policy names the help file; a
// policy without one leaves both to the default handling.
#include <utility>

#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/template_help.h"

namespace moduleui {
namespace {

// The application's help file is the module's for the length of one help request.
class HelpFileOverride {
public:
    HelpFileOverride(CWinApp& app, const std::string& file) : app_(app), saved_(app.m_pszHelpFilePath)
    {
        app_.m_pszHelpFilePath = file;
    }
    ~HelpFileOverride() { app_.m_pszHelpFilePath = saved_; }
    HelpFileOverride(const HelpFileOverride&) = delete;
    HelpFileOverride& operator=(const HelpFileOverride&) = delete;

private:
    CWinApp& app_;
    CString saved_;
};

void CancelModes(CWnd* window)
{
    if (window == nullptr || !window->m_hWnd) return;
    window->SendMessage(WM_CANCELMODE);
    window->SendMessageToDescendants(WM_CANCELMODE, 0, 0, TRUE);
}

// Whatever mode the host's windows are in (help mode, a menu, a drag) ends before help opens.
void LeaveModes(CWinApp& app)
{
    app.m_bHelpMode = FALSE;
    if (CWnd* main = app.m_pMainWnd; main != nullptr && main->m_hWnd) {
        main->PostMessage(WM_KICKIDLE);
        if (auto* frame = dynamic_cast<CFrameWnd*>(main)) frame->ExitHelpMode();
        CancelModes(main);
        if (CWnd* top = main->GetTopLevelParent(); top != main) CancelModes(top);
    }
    if (CWnd* capture = CWnd::GetCapture()) capture->SendMessage(WM_CANCELMODE);
}

}  // namespace

bool OpenTemplateHelp(CWnd& dialog, const DialogPolicy& policy, int templateId)
{
    std::string file;
    if (policy.helpFile == nullptr || !policy.helpFile(file)) return false;
    CWinApp& app = *AfxGetApp();
    const HelpFileOverride helpFile(app, file);
    const DWORD_PTR context = static_cast<DWORD_PTR>(templateId) + CTRL_CDialog::kHelpContextBase;
    if (policy.helpViewer == HelpViewer::kWinHelp) {
        app.WinHelp(context, HELP_CONTEXT);
        return true;
    }
    LeaveModes(app);
    dialog.BeginWaitCursor();
    const HWND shown =
        ::HtmlHelp(CWnd::SafeHwnd(dialog.GetTopLevelParent()), app.m_pszHelpFilePath, HH_HELP_CONTEXT, context);
    if (!shown) AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP, MB_OK);
    dialog.EndWaitCursor();
    return true;
}

// The dialog's own commands (OK, Cancel) stay with CDialog.
BOOL CTRL_CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != ID_HELP || !OpenTemplateHelp(*this, policy_, templateId_))
        return CDialog::OnCommand(wParam, lParam);
    return TRUE;
}

LRESULT CTRL_CDialog::OnHelp(WPARAM, LPARAM lParam)
{
    if (GetKeyState(VK_SHIFT) < 0) {
        SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
        return 1;
    }
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    const DWORD_PTR contextId = info != nullptr ? info->dwContextId : 0;
    if (contextId == 0 && m_nIDHelp == 0) return 0;
    AfxGetApp()->WinHelp(contextId, HELP_CONTEXTPOPUP);
    return 1;
}

}  // namespace moduleui
