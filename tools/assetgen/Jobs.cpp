/*
 * Runs the queued jobs on a group of threads that take work from one shared counter, then joins
 * them, empties the queue and reports the first recorded failure.
 */
#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

void Jobs::RunAll() {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // The atomic increment gives each index to one worker. A throwing job is caught inside the
        // loop, so the remaining jobs still run. Jobs must not add to the queue meanwhile, as it
        // is read without a lock.
        for (size_t i = next++; i < queue.size(); i = next++) {
            try {
                queue[i]();
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; that becomes 1, and large
    // machines are capped at 16.
    const unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: 8 cores mean 7 new threads.
    for (unsigned i = 1; i < cores; ++i) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    // Cleared before the rethrow, so a failed run does not leave old jobs behind for the next one.
    queue.clear();
    if (failure) std::rethrow_exception(failure);
}
