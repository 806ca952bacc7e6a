// What CDataExchange::Fail throws and UpdateData catches; it never leaves UpdateData.
#pragma once

namespace platform::ui {

struct DataExchangeFailure {};

}  // namespace platform::ui
