#include "modules/steeljp/results/check_line.h"

#include "modules/steeljp/results/result_item.h"

namespace steeljp {

namespace {

constexpr int kTextNoCheck = 21035;

}  // namespace

std::string CheckLine(TAB_Results& results, SHORT item, double ratio)
{
    return codefw::CheckLine(results, item, ratio, AijRecord(results).limitRatio);
}

std::string OpenCheckLine(TAB_Results& results, SHORT item, double ratio)
{
    return codefw::OpenCheckLine(results, item, ratio, AijRecord(results).limitRatio);
}

std::string FallbackLine(TAB_Results& results) { return results.LoadText(kTextNoCheck); }

}  // namespace steeljp
