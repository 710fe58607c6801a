#pragma once
// Scheduled calls by method name, in game time. The name is only the key for cancelling; the call
// itself is bound when it is scheduled, so nothing is looked up by name when it fires.
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/Object.h"

class Scheduler {
public:
    struct Entry {
        ObjectId owner;
        std::string name;
        std::function<void()> call;
        double due = 0.0;
        double period = -1.0;  // below 0: once
        unsigned long long order = 0;
        bool cancelled = false;
    };

    void Schedule(ObjectId owner, std::string name, std::function<void()> call, double due, double period);
    void Cancel(ObjectId owner, const std::string& name);
    void CancelAll(ObjectId owner);
    bool IsScheduled(ObjectId owner, const std::string& name) const;
    bool IsScheduled(ObjectId owner) const;
    // Fires every call due at `now`, in due order; a repeating call catches up on every missed period.
    void RunDue(double now);
    std::size_t PendingCount() const { return live.size(); }

private:
    using EntryPtr = std::shared_ptr<Entry>;
    struct Later {
        bool operator()(const EntryPtr& a, const EntryPtr& b) const {
            return a->due != b->due ? a->due > b->due : a->order > b->order;
        }
    };
    void Forget(const EntryPtr& entry);

    std::priority_queue<EntryPtr, std::vector<EntryPtr>, Later> queue;
    std::vector<EntryPtr> live;  // every entry not yet finished or cancelled
    unsigned long long nextOrder = 0;
};
