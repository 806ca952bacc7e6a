// The window layer in one include, as module code includes its MFC headers.
#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/cbutton.h"
#include "platform/ui/ccombobox.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/cedit.h"
#include "platform/ui/cframewnd.h"
#include "platform/ui/cspinbuttonctrl.h"
#include "platform/ui/cstatic.h"
#include "platform/ui/ctabctrl.h"
#include "platform/ui/cwinapp.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/gdi.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_queue.h"
