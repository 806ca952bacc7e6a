// A results object of a test: it answers report keys and result items from tables the test
// fills, and notes which value keys it was asked. Every slot it has no table for answers
// E_NOTIMPL.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"

namespace codecheck_test {

// Plays back report data and result items by plain map lookup, so a test controls a report by
// filling the public maps before the object is read. A report key or item without an entry is not
// a failure: the call returns S_OK and says so through its handled or present flag, or through a
// zero, an empty string or the key itself. Only the deflection checks signal a missing entry
// through the HRESULT. Strings are allocated afresh on each call and pass to the caller, as is
// usual for a BSTR out parameter.
class FakeResults : public platform::ComClass<IQDsnMembRes> {
public:
    using Interface = IQDsnMembRes;

    // An entry counts as present unless the test sets present to 0; its group and columns are
    // still answered then, since those lookups do not consult the flag.
    struct Item {
        LONG present = 1;
        LONG group = 7;
        std::array<std::string, 5> columns;
    };

    std::map<std::string, std::string> values;      // known value keys and their lines
    std::map<std::string, std::string> texts;       // known text keys and their replacements
    std::map<std::string, LONG> conditions;         // condition fields and their answers
    std::map<std::string, LONG> tables;             // table keys and their counts
    // Set by the test and not derived from items, which allows gaps: with a count of 3 and entries
    // 1 and 3, item 2 is reported as not present, with group 0 and empty text.
    LONG itemCount = 0;
    std::map<LONG, Item> items;                     // items left out are absent
    std::vector<std::string> valuesAsked;

    HRESULT GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled) override
    {
        const std::string name = platform::BstrToUtf8(key);
        // Noted before the lookup, so keys without an entry are recorded too, and a key asked
        // twice appears twice.
        valuesAsked.push_back(name);
        const auto found = values.find(name);
        *handled = found != values.end();
        *first = platform::AllocBstr(*handled ? found->second : std::string());
        *second = platform::AllocBstr("");
        return S_OK;
    }
    // An unknown key comes back as its own text with handled 0, so a caller that ignores the flag
    // shows the key rather than a blank.
    HRESULT GetReportText(BSTR key, BSTR* text, LONG* handled) override
    {
        const auto found = texts.find(platform::BstrToUtf8(key));
        *handled = found != texts.end();
        *text = platform::AllocBstr(*handled ? found->second : platform::BstrToUtf8(key));
        return S_OK;
    }
    // The handled flag is what tells a known condition answered 0 from an unknown one, since both
    // give an answer of 0.
    HRESULT GetReportCondition(BSTR key, LONG* answer, LONG* handled) override
    {
        const auto found = conditions.find(platform::BstrToUtf8(key));
        *handled = found != conditions.end();
        *answer = *handled ? found->second : 0;
        return S_OK;
    }
    // Presence follows from the count, so a table entered with a count of 0 answers exactly like
    // one that was never entered.
    HRESULT GetReportCount(BSTR key, LONG* count, LONG* present) override
    {
        const auto found = tables.find(platform::BstrToUtf8(key));
        *count = found != tables.end() ? found->second : 0;
        *present = *count > 0;
        return S_OK;
    }
    HRESULT GetLineCount(LONG* count) override
    {
        *count = itemCount;
        return S_OK;
    }
    HRESULT GetLinePresent(LONG item, LONG* present) override
    {
        const auto found = items.find(item);
        *present = found != items.end() ? found->second.present : 0;
        return S_OK;
    }
    HRESULT GetLineGroup(LONG item, LONG* group) override
    {
        const auto found = items.find(item);
        *group = found != items.end() ? found->second.group : 0;
        return S_OK;
    }
    HRESULT GetLineText(LONG item, LONG column, BSTR* text) override
    {
        const auto found = items.find(item);
        // Columns are numbered from 1 while the array starts at 0: column 5 reads columns[4], and
        // columns 0 and 6 give an empty string instead of reading outside the array.
        const bool known = found != items.end() && column >= 1 && column <= 5;
        *text = platform::AllocBstr(known ? found->second.columns[static_cast<std::size_t>(column - 1)] : std::string());
        return S_OK;
    }

    // This and the other one-line stubs fail without touching their arguments, so a caller must
    // not read an out parameter after them.
    HRESULT SetLanguage(LONG) override { return E_NOTIMPL; }
    HRESULT SetUnitService(HostUnitService*) override { return E_NOTIMPL; }
    HRESULT InitUnits(LONG) override { return E_NOTIMPL; }
    HRESULT Reserved10(LONG) override { return E_NOTIMPL; }
    HRESULT GetStatus(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetResultValue(LONG, double*) override { return E_NOTIMPL; }
    HRESULT HasDetails(LONG*) override { return E_NOTIMPL; }
    // Deflection checks by number: whether each is active and its ratio (none: E_FAIL, a check
    // that cannot be evaluated); without any, both slots answer E_NOTIMPL.
    std::map<LONG, LONG> checksActive;
    // Has no effect while checksActive is empty, because that map alone decides whether both check
    // slots are implemented.
    std::map<LONG, double> checkRatios;
    // Once some check is listed, an unlisted number is answered as inactive with S_OK, not as an
    // error.
    HRESULT GetCheckActive(LONG check, LONG* active) override
    {
        if (checksActive.empty()) return E_NOTIMPL;
        const auto found = checksActive.find(check);
        *active = found != checksActive.end() ? found->second : 0;
        return S_OK;
    }
    // Looks only at checkRatios once the slot is implemented, whether or not the check is active.
    // With checksActive {1: 1, 2: 1} and checkRatios {1: 0.8}, check 1 gives 0.8 and S_OK, while
    // check 2 is active but gives 0.0 and E_FAIL.
    HRESULT GetCheckRatio(LONG check, double* ratio) override
    {
        if (checksActive.empty()) return E_NOTIMPL;
        const auto found = checkRatios.find(check);
        *ratio = found != checkRatios.end() ? found->second : 0.0;
        return found != checkRatios.end() ? S_OK : E_FAIL;
    }
    HRESULT GetCheckText(LONG, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetReportTemplate(BSTR*) override { return E_NOTIMPL; }
    HRESULT Save(HostDataStream*) override { return E_NOTIMPL; }
    HRESULT Load(HostDataStream*) override { return E_NOTIMPL; }
    HRESULT SetDefinition(IQDsnMembDef*) override { return E_NOTIMPL; }
    HRESULT BindMember(HostMemberData*) override { return E_NOTIMPL; }
    HRESULT BindSection(HostSectionData*) override { return E_NOTIMPL; }
    HRESULT BindForces(HostForcesData*) override { return E_NOTIMPL; }
    HRESULT GetDefinition(IQDsnMembDef**) override { return E_NOTIMPL; }
    HRESULT GetMember(HostMemberData**) override { return E_NOTIMPL; }
    HRESULT GetSection(HostSectionData**) override { return E_NOTIMPL; }
    HRESULT GetForces(HostForcesData**) override { return E_NOTIMPL; }
    HRESULT ShowDialog(LONG, LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetTableSize(LONG, LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT GetColumnFlag(LONG, LONG, LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT GetTableCell(LONG, LONG, LONG, LONG*, BSTR*, LONG*) override { return E_NOTIMPL; }
    HRESULT SetReportMode(LONG) override { return E_NOTIMPL; }
};

}  // namespace codecheck_test
