#include "common/codefw/mcal_norm.h"

#include <algorithm>

namespace codefw {

const std::array<MessageListKind, kMessageListCount> kMessageListKinds = {{
    {0x2, 21214},    {0x4, 21392},    {0x10, 21301},   {0x20, 21352},   {0x40, 21353},
    {0x80, 21356},   {0x100, 21357},  {0x200, 21358},  {0x400, 21359},  {0x800, 21360},
    {0x1000, 21354}, {0x2000, 21355}, {0x4000, 21531}, {0x8000, 21595},
}};

namespace {
// Check results -1, 0 and 1 become driver statuses 1, 2 and 3; anything else is 0.
SHORT DriverStatus(int checkResult)
{
    switch (checkResult) {
    case -1: return 1;
    case 0: return 2;
    case 1: return 3;
    default: return 0;
    }
}

void AddUniqueInt(std::vector<LONG>& list, LONG number)
{
    if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
}
}  // namespace

MCAL_Norm::MCAL_Norm(CreateCodeCheckFn createCheck)
{
    if (createCheck) check_ = createCheck(*this);
}

// The checks go before the host data they read.
MCAL_Norm::~MCAL_Norm()
{
    check_.reset();
}

SHORT MCAL_Norm::Calculate()
{
    if (!check_) return 0;
    try {
        return DriverStatus(check_->CheckMember());
    } catch (...) {
        return 0;
    }
}

void MCAL_Norm::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    if (check_) check_->SelectPoint(first, second, third, fourth);
}

double MCAL_Norm::GetRatio() const
{
    return check_ ? check_->GoverningRatio() : 0.0;
}

void MCAL_Norm::CollectMessages()
{
    if (!check_) return;
    const LONG flags = check_->MessageFlags();
    const LONG item = GetPointInt9();
    for (std::size_t list = 0; list < messages_.size(); ++list)
        if (flags & kMessageListKinds[list].flagBit) AddUniqueInt(messages_[list], item);
}

int MCAL_Norm::GetMessageCount() const
{
    auto nonEmpty = [](const std::vector<LONG>& list) { return !list.empty(); };
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(), nonEmpty));
}

int MCAL_Norm::FindMessageList(int index) const
{
    int seen = 0;
    for (std::size_t list = 0; list < messages_.size(); ++list) {
        if (!messages_[list].empty() && ++seen == index) return static_cast<int>(list);
    }
    return -1;
}

}  // namespace codefw
