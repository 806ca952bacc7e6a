/*
 * Rates a point by setting half the definition's y factor against a limit, and separately keeps
 * the largest deflection found over successive searches. SearchDeflections fills searched_, which
 * CheckScaledDeflections and SearchedDeflectionRatio then read, so a search has to come before
 * them. ClearDeflectionResults empties it for a new round.
 */
#include "common/codefw/testing/variant_module/variant_check.h"

#include <algorithm>
#include <cmath>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_tables.h"
#include "hostapi/host_load_cases.h"

namespace variantmodule {
namespace {

constexpr double kSearchLimit = 0.02;  // m
constexpr LONG kHostDeflectionY = 2;   // of the selected case as a whole
// Counted from 0, so this is the second list.
constexpr std::size_t kRecordedList = 1;
constexpr UINT kVariantFlagTexts[] = {31004};

}  // namespace

const LONG kVariantOwnMessageKinds[4] = {1, 2, 1, 2};

VariantCheck::VariantCheck(codefw::CheckAccessors& accessors)
    : RecordCheck(accessors, kVariantResultFields),
      own_(kVariantMessageLists.lists, kVariantMessageLists.walk, kVariantFlagTexts)
{
}

void VariantCheck::ClearDeflectionResults()
{
    RecordCheck::ClearDeflectionResults();
    searched_.reset();
}

int VariantCheck::SearchDeflections(HostLoadCases& cases)
{
    double value = 0.0;
    // A failed or non-finite read also drops the maximum gathered so far; the next good read
    // starts again from 0.
    if (FAILED(cases.GetValue(kHostDeflectionY, &value)) || !std::isfinite(value)) {
        searched_.reset();
        own_.RaiseFlag(0);
        return 0;
    }
    // Signs are ignored: 0.012 and then -0.025 keep 0.025 and answer 0, and a later 0.005 still
    // answers 0.
    searched_ = std::max(searched_.value_or(0.0), std::fabs(value));
    return *searched_ <= kSearchLimit ? 1 : 0;
}

int VariantCheck::CheckScaledDeflections(double, double factorY)
{
    // Without a searched value the answer is 0. A maximum of 0.025 with factorY 0.5 gives 0.0125
    // and passes.
    return searched_ && std::fabs(*searched_ * factorY) <= kSearchLimit ? 1 : 0;
}

std::optional<double> VariantCheck::SearchedDeflectionRatio()
{
    if (!searched_) return std::nullopt;
    return *searched_ / kSearchLimit;
}

void VariantCheck::RecordOwnMessages(LONG item)
{
    own_.Add(kRecordedList, item);
}

int VariantCheck::Check()
{
    const VariantRecord* def = codefw::RecordIfOwn<VariantRecord>(in_.GetDefinition());
    if (!def) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    if (in_.HasCaseData()) result_.limit = in_.GetCaseReal2();
    result_.slenderY = def->coefY;
    result_.slenderZ = def->coefZ;
    // A coefY of 1.8 gives 0.9, which passes a limit of 1.0; a ratio equal to the limit passes
    // too.
    result_.ratio = 0.5 * def->coefY;
    result_.status = result_.ratio <= result_.limit ? 1 : 0;
    return result_.status;
}

std::unique_ptr<codefw::CodeCheck> CreateVariantCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<VariantCheck>(accessors);
}

}  // namespace variantmodule
