// Context help of the parameter dialogs: the dialog's topic in the module's help file on
// ID_HELP, pop-up help or the question-mark mode on F1. The policy names the help file; a
// policy without one leaves both to the default handling.
#include <utility>

#include "common/moduleui/ctrl_cdialog.h"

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

BOOL CTRL_CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    std::string file;
    // The dialog's own commands (OK, Cancel) stay with CDialog.
    if (LOWORD(wParam) != ID_HELP || policy_.helpFile == nullptr || !policy_.helpFile(file))
        return CDialog::OnCommand(wParam, lParam);
    OpenContextHelp(file);
    return TRUE;
}

void CTRL_CDialog::OpenContextHelp(const std::string& file)
{
    CWinApp& app = *AfxGetApp();
    const HelpFileOverride helpFile(app, file);
    const DWORD_PTR context = static_cast<DWORD_PTR>(templateId_) + kHelpContextBase;
    if (policy_.helpViewer == HelpViewer::kWinHelp) {
        app.WinHelp(context, HELP_CONTEXT);
        return;
    }
    LeaveModes(app);
    BeginWaitCursor();
    const HWND shown = ::HtmlHelp(CWnd::SafeHwnd(GetTopLevelParent()), app.m_pszHelpFilePath, HH_HELP_CONTEXT, context);
    if (!shown) AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP, MB_OK);
    EndWaitCursor();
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
