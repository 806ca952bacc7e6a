// Cases of the text columns of result items: a state set on a fresh host, the item and column,
// and the text it must give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/com/types.h"

namespace codefwtest {

template <class Host>
struct ItemTextCase {
    const char* name;
    std::function<void(Host&)> set;
    SHORT item;
    SHORT column;
    std::string expected;
};

// Each case on a fresh host with its language library loaded.
template <class Host, std::size_t N>
void ExpectItemTexts(const ItemTextCase<Host> (&cases)[N])
{
    for (const ItemTextCase<Host>& c : cases) {
        Host host;
        ASSERT_TRUE(host.Loaded());
        c.set(host);
        EXPECT_EQ(host.Text(c.item, c.column), c.expected) << c.name;
    }
}

}  // namespace codefwtest
