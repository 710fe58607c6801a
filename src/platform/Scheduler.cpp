#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>

void Scheduler::Schedule(ObjectId owner, std::string name, std::function<void()> call, double due,
                         double period) {
    auto entry = std::make_shared<Entry>(Entry{owner, std::move(name), std::move(call), due, period, nextOrder++});
    live.push_back(entry);
    queue.push(std::move(entry));
}

void Scheduler::Forget(const EntryPtr& entry) {
    entry->cancelled = true;
    auto it = std::find(live.begin(), live.end(), entry);
    if (it != live.end()) {
        *it = std::move(live.back());
        live.pop_back();
    }
}

void Scheduler::Cancel(ObjectId owner, const std::string& name) {
    for (std::size_t i = live.size(); i-- > 0;) {
        if (live[i]->owner == owner && live[i]->name == name) Forget(live[i]);
    }
}

void Scheduler::CancelAll(ObjectId owner) {
    for (std::size_t i = live.size(); i-- > 0;) {
        if (live[i]->owner == owner) Forget(live[i]);
    }
}

bool Scheduler::IsScheduled(ObjectId owner, const std::string& name) const {
    return std::any_of(live.begin(), live.end(),
                       [&](const EntryPtr& e) { return e->owner == owner && e->name == name; });
}

bool Scheduler::IsScheduled(ObjectId owner) const {
    return std::any_of(live.begin(), live.end(), [&](const EntryPtr& e) { return e->owner == owner; });
}

void Scheduler::RunDue(double now) {
    while (!queue.empty() && queue.top()->due <= now) {
        EntryPtr entry = queue.top();
        queue.pop();
        if (entry->cancelled) continue;
        if (Object::Find(entry->owner) == nullptr) {
            Forget(entry);
            continue;
        }
        const bool repeating = entry->period >= 0.0;
        if (!repeating) Forget(entry);
        entry->call();
        if (repeating && !entry->cancelled) {
            // A zero period would fire forever within one frame; it fires once per frame instead.
            entry->due = entry->period > 0.0 ? entry->due + entry->period : std::nextafter(now, now + 1.0);
            queue.push(entry);
        }
    }
}
