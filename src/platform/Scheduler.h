#pragma once
// Scheduled calls by method name, in game time. The name is only the key for cancelling; the call
// itself is bound when it is scheduled, so nothing is looked up by name when it fires.
//
// Thousands of calls may wait at once (every enemy, every bot), so the due order is a heap of
// small plain records, and each owner keeps the list of its own calls: firing, asking and
// cancelling never walk the calls of everyone else.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Time.h"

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
    // A period too short to tell from a frame's float noise fires once per frame instead.
    // Stops early once `timeRuns` reads false, leaving the rest due for when time runs again.
    // Most frames nothing is due: that is asked here, without a call or a std::function.
    template <class TimeRuns>
    void RunDue(double now, const TimeRuns& timeRuns) {
        while (HasDue(now)) {
            // A call that stops game time (a game over) stops the catch-up of the others too.
            if (!timeRuns()) return;
            FireNext(now);
        }
    }
    void RunDue(double now, const std::function<bool()>& timeRuns) {
        RunDue(now, [&timeRuns] { return !timeRuns || timeRuns(); });
    }
    void RunDue(double now) {
        RunDue(now, [] { return true; });
    }
    std::size_t PendingCount() const { return liveCount; }
    static constexpr double kShortestPeriod = 1e-5;

private:
    struct Slot {
        Entry entry;
        std::uint32_t generation = 0;  // bumped when the slot is freed: older heap records go stale
        std::size_t ownerIndex = 0;    // where the slot sits in its owner's list
    };
    struct Due {
        double due;
        unsigned long long order;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    static std::uint64_t OwnerKey(ObjectId id) { return (std::uint64_t{id.slot} << 32) | id.generation; }

    bool HasDue(double now) const { return !heap.empty() && Time::Reached(now, heap.front().due); }
    void FireNext(double now);
    bool IsCurrent(const Due& record) const;
    void Push(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void DropStaleRecords();
    void Fire(const Due& record, double now);

    std::deque<Slot> slots;  // a deque: a call may schedule more while its slot is in use
    std::vector<std::uint32_t> freeSlots;
    std::vector<Due> heap;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byOwner;
    std::size_t liveCount = 0;
    unsigned long long nextOrder = 0;
};
