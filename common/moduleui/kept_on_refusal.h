// A record that a saving exchange fills field by field comes back whole when a field refuses its
// value: the dialog keeps what it had, never half of what was typed.
#pragma once

#include <exception>
#include <optional>

#include "platform/ui/data_exchange.h"

namespace moduleui {

template <class Record>
class KeptOnRefusal {
public:
    KeptOnRefusal(const CDataExchange* exchange, Record& record)
        : record_(record), exceptions_(std::uncaught_exceptions())
    {
        if (exchange->m_bSaveAndValidate) kept_.emplace(record);
    }
    ~KeptOnRefusal()
    {
        if (kept_ && std::uncaught_exceptions() > exceptions_) record_ = *kept_;
    }
    KeptOnRefusal(const KeptOnRefusal&) = delete;
    KeptOnRefusal& operator=(const KeptOnRefusal&) = delete;

private:
    Record& record_;
    std::optional<Record> kept_;
    int exceptions_;
};

}  // namespace moduleui
