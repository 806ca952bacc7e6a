// CDialog: a dialog from a DialogTemplate, modeless (CreateIndirect) or modal
// (InitModalIndirect, then DoModal). A modal run asks the scripted user installed by the caller
// (platform/ui/scripted_user.h); without one it fails (-1, recorded) and shows nothing.
#pragma once

#include "platform/resources/resources.h"
#include "platform/ui/cwnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr);

    // Modeless: creates the window (OnInitDialog runs during the call); FALSE when the
    // template is null or the window could not be made.
    BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr);
    // Modal: keeps the template and parent for DoModal; FALSE for a null template.
    BOOL InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr);
    // The same from a dialog resource handle (LoadResource of an RT_DIALOG).
    BOOL CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent = nullptr);
    BOOL InitModalIndirect(HGLOBAL dialogTemplate, CWnd* parent = nullptr);
    // Creates the dialog with its owner disabled, hands it to the scripted user and answers
    // the EndDialog result once the user has ended it. -1 when there is no template, no
    // scripted user, the window cannot be created or the user left the dialog open.
    virtual INT_PTR DoModal();
    // Modal: the run ends with result. Modeless: the window is hidden.
    void EndDialog(int result);

    // UpdateData(FALSE); a failed exchange ends the dialog with -1. TRUE puts the focus on
    // the first tab stop.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), and EndDialog(IDOK) when it succeeded.
    virtual void OnOK();
    virtual void OnCancel();

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // IDOK runs OnOK, IDCANCEL runs OnCancel (from a button or a menu, notify code 0).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The help context of the dialog; 0 when it has none.
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;

protected:
    // The result of the last modal run.
    INT_PTR m_nModalResult = -1;
};
