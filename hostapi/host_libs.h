// The host's plain libraries that a timber module loads at run time and calls by export name:
// "dsn.dll" (member services and their definitions), "dsnd.dll" (the member-definition dialog)
// and "dsnq2.dll" (the manual-verification dialog). The module does not link against them.
//
// The exports that open a service or a dialog of their own receive the calling module's
// code-group number (2 for the timber modules). Records travel by pointer: a record the module
// hands in stays the module's and is used only during the call that receives it; a record a
// library hands out stays the library's. Window objects are the caller's and are borrowed (a
// member service keeps its partner's handle until it is destroyed). Every long is 32 bits;
// pointers are pointers, not longs. Nothing is thrown out of an export.
//
// Threads: dsn.dll's services may be created, read and destroyed on several threads at once, each
// service by the one thread that made it. The dialogs of dsnd.dll and dsnq2.dll are modal and run
// on the host's one user-interface thread, as do the windows they send to.
#pragma once

#include "platform/com/types.h"

class CWnd;
struct MEMB_Definition;
struct DSNQ_ManualDataType;

// A member service of dsn.dll: opaque to the module, valid until DSN_DestroyMemberService.
struct DSN_MemberService;

inline constexpr char kDsnLibraryName[] = "dsn.dll";
inline constexpr char kDsndLibraryName[] = "dsnd.dll";
inline constexpr char kDsnq2LibraryName[] = "dsnq2.dll";

inline constexpr char kDsnCreateMemberServiceExport[] = "DSN_CreateMemberService";
inline constexpr char kDsnGetMemberDefinitionExport[] = "DSN_GetMemberDefinition";
inline constexpr char kDsnDestroyMemberServiceExport[] = "DSN_DestroyMemberService";
inline constexpr char kDsndMemberDefDialogExport[] = "DSND_MemberDefDialog";
inline constexpr char kDsnq2ManualVerifDialogExport[] = "DSNQ2_ManualVerifDialog";

// Kinds of member service (the mode of DSN_CreateMemberService).
inline constexpr SHORT kMemberServiceEdit = 2;      // a dialog edit, released by message 1128
inline constexpr SHORT kMemberServiceEditOnce = 8;  // a dialog edit, released when it returns
// The host's default definition of a member type: 3, 4, any other.
inline constexpr SHORT kMemberServiceDefaultType3 = 11;
inline constexpr SHORT kMemberServiceDefaultType4 = 10;
inline constexpr SHORT kMemberServiceDefaultOther = 9;

// Messages of the member-definition dialog to the partner window given to the service. LPARAM
// points to a CString with the definition name, borrowed for the call.
inline constexpr UINT kMemberDefConfirmName = 1126;     // 1 go on, 0 stop, -1 name not replaceable
inline constexpr UINT kMemberDefApplyDefinition = 1127; // 0 taken over by the host, 1 failed
inline constexpr UINT kMemberDefReleaseService = 1128;  // ends the open service; answers 0

extern "C" {

// dsn.dll. A new member service of a kind (mode) for a definition name (a CString by value in
// the host's own declaration; here its text, copied by the service). definition, when not
// null, is the module's record that the service starts from (copied); else the service starts
// from the host's default definition of the kind. partner receives the dialog's messages. last
// is passed through. Null when the service cannot be made.
DSN_MemberService* DSN_CreateMemberService(LPCSTR name, LONG value, MEMB_Definition* definition, CWnd* partner,
                                           SHORT mode, SHORT group, LONG last);
// The service's own record, valid while the service lives; null for a null service.
MEMB_Definition* DSN_GetMemberDefinition(DSN_MemberService* service);
// Ends the service; a null service is ignored.
void DSN_DestroyMemberService(DSN_MemberService* service);

// dsnd.dll. Runs the member-definition dialog on an open service. The result is the library's
// (the module does not use it).
void* DSND_MemberDefDialog(DSN_MemberService* service);

// dsnq2.dll. Runs the manual-verification dialog on the module's data, which the dialog reads
// and changes and through whose LoadPackedDefinition it unpacks a definition. Answers the
// dialog's end code (1 verified, 10101 a further end, anything else cancelled).
INT DSNQ2_ManualVerifDialog(CWnd* parent, SHORT group, DSNQ_ManualDataType* data);

}  // extern "C"

using DSN_CreateMemberServiceFn = decltype(&DSN_CreateMemberService);
using DSN_GetMemberDefinitionFn = decltype(&DSN_GetMemberDefinition);
using DSN_DestroyMemberServiceFn = decltype(&DSN_DestroyMemberService);
using DSND_MemberDefDialogFn = decltype(&DSND_MemberDefDialog);
using DSNQ2_ManualVerifDialogFn = decltype(&DSNQ2_ManualVerifDialog);
