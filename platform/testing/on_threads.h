// Runs body(t) on count threads at once (t = 0 .. count - 1), all released together, and waits
// for every one: what a test of a table shared by threads starts from.
#pragma once

#include <latch>
#include <thread>
#include <vector>

namespace test_threads {

template <class Body>
void RunOnThreads(int count, const Body& body)
{
    std::latch start(count);
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) {
        threads.emplace_back([&start, &body, t] {
            start.arrive_and_wait();
            body(t);
        });
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace test_threads
