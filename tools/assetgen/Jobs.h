#pragma once
// Runs independent pieces of work on all cores. Every job writes its own files, so the
// output does not depend on the order in which the jobs happen to finish.
#include <functional>
#include <vector>

class Jobs {
public:
    void Add(std::function<void()> job) { queue.push_back(std::move(job)); }
    // Runs every job, then rethrows the first failure, if any.
    void RunAll();

private:
    std::vector<std::function<void()>> queue;
};
