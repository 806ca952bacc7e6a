// Control, template, text and message numbers of the detailed-checks dialog and its pages.
#pragma once

#include "common/moduleui/detail_check_page.h"

namespace timberfw::drw {

// The dialog and its pages.
inline constexpr int kMainTemplate = 12075;
inline constexpr int kCompressionTemplate = 12076;
inline constexpr int kCutTemplate = 12077;
inline constexpr int kSlotTemplate = 12078;
inline constexpr int kTabs = 2337;
inline constexpr int kStore = 2338;
inline constexpr int kClose = 2339;
inline constexpr int kCalculate = 2341;
inline constexpr int kHelpCommand = 57670;
inline constexpr UINT kBadInputText = 21419;
// A page tells the dialog that its check box changed.
inline constexpr UINT kPageChanged = moduleui::kDetailPageChanged;

// The tabs of the three pages and their texts.
inline constexpr int kCompressionTab = 0, kSlotTab = 1, kCutTab = 2;
inline constexpr UINT kCompressionTabText = 21342, kSlotTabText = 21340, kCutTabText = 21341;

// Every page: the check box that switches its check on.
inline constexpr int kCheckOn = 2187;

// Compression perpendicular to the grain.
inline constexpr int kCompressionPicture = 2388;
inline constexpr int kCompressionBitmap = 11175;
inline constexpr int kL1Edit = 2352, kL1Label = 2354;
inline constexpr int kLEdit = 2350, kLLabel = 2351;
inline constexpr int kAEdit = 2355, kALabel = 2357;
inline constexpr int kForceEdit = 2206, kForceLabel = 2387;
inline constexpr int kAngleEdit = 2346, kAngleLabel = 2347;

// Openings.
inline constexpr int kSlotPicture = 2382;
inline constexpr int kSlotBitmap = 11177;
inline constexpr int kRelativeRadio = 2377, kMetresRadio = 2378;
inline constexpr int kPositionsEdit = 2375, kPositionsLabel = 2376;
inline constexpr int kSizesEdit = 2380, kSizesLabel = 2381;
inline constexpr int kMemberLengthEdit = 2385, kMemberLengthLabel = 2386;

// Notch.
inline constexpr int kCutPicture = 2389;
inline constexpr int kCutBitmap = 11176;
inline constexpr int kRightAngledRadio = 2362, kInclinedRadio = 2361;
inline constexpr int kXEdit = 2366, kXLabel = 2368;
inline constexpr int kHeEdit = 2363, kHeLabel = 2365;
inline constexpr int kSlopeEdit = 2370, kSlopeLabel = 2371;

// Unit kinds of the pages' fields.
inline constexpr int kPlainKind = 0;
inline constexpr int kSectionKind = 1;
inline constexpr int kLengthKind = 5;
inline constexpr int kForcePerLengthKind = 10;

}  // namespace timberfw::drw
