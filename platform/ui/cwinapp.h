// CWinApp: the application object of the process, with its help file, help mode and main
// window. There is one (AfxGetApp); a host or a test sets its fields.
#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/help.h"

class CWinApp {
public:
    CString m_pszAppName;
    CString m_pszHelpFilePath;
    BOOL m_bHelpMode = FALSE;
    CWnd* m_pMainWnd = nullptr;

    // Help from the application's help file: HELP_CONTEXT, HELP_CONTEXTPOPUP, ...; recorded.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR data, UINT command = HH_HELP_CONTEXT);
    virtual ~CWinApp() = default;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// A message box owned by the main window, captioned with the application name.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text of a framework string (AFX_IDP_...), recorded with its id.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = UINT(-1));

inline constexpr UINT AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;
inline constexpr UINT AFX_IDP_PARSE_INT = 61712;
inline constexpr UINT AFX_IDP_PARSE_REAL = 61713;
inline constexpr UINT AFX_IDP_PARSE_INT_RANGE = 61714;
inline constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 61715;
inline constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 61716;
inline constexpr UINT AFX_IDP_PARSE_UINT = 61719;
