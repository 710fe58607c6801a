/*
 * Runs delayed and repeating calls out of reusable slots, while a heap of small records decides
 * which comes next. Schedule fills a slot, links it to its owner and pushes a record; FireNext
 * pops the earliest record and Fire makes the call, pushing a repeating one again. Releasing a
 * slot does not search the heap: it raises the slot's generation, so the old record no longer
 * matches and is dropped later.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Time.h"

void Scheduler::Schedule(ObjectId owner, std::string name, std::function<void()> call, double due,
                         double period) {
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    Slot& slot = slots[index];
    // Only the entry is replaced: the slot's generation carries over, so records of its earlier
    // use stay stale. The rising order makes calls with equal due times fire in the order they
    // were scheduled.
    slot.entry = Entry{owner, std::move(name), std::move(call), due, period, nextOrder++, false};
    std::vector<std::uint32_t>& own = byOwner[OwnerKey(owner)];
    slot.ownerIndex = own.size();
    own.push_back(index);
    ++liveCount;
    Push(index);
}

bool Scheduler::IsCurrent(const Due& record) const {
    const Slot& slot = slots[record.slot];
    return slot.generation == record.generation && !slot.entry.cancelled;
}

void Scheduler::Push(std::uint32_t index) {
    const Slot& slot = slots[index];
    heap.push_back({slot.entry.due, slot.entry.order, index, slot.generation});
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::Release(std::uint32_t index) {
    Slot& slot = slots[index];
    if (slot.entry.cancelled) return;
    slot.entry.cancelled = true;
    auto own = byOwner.find(OwnerKey(slot.entry.owner));
    std::vector<std::uint32_t>& list = own->second;
    const std::size_t at = slot.ownerIndex;
    // The last index fills the gap: releasing slot 4 from {4, 7, 9} leaves {9, 7}, and slot 9 now
    // sits at position 0.
    list[at] = list.back();
    slots[list[at]].ownerIndex = at;
    list.pop_back();
    // IsScheduled(owner) only tests for the key, so an empty list must not stay behind.
    if (list.empty()) byOwner.erase(own);
    slot.entry.call = nullptr;
    slot.entry.name.clear();
    ++slot.generation;
    freeSlots.push_back(index);
    --liveCount;
    DropStaleRecords();
}

void Scheduler::DropStaleRecords() {
    // Cancelled calls leave their records in the heap until they come due; a controller that
    // reschedules every round must not make the heap grow without end.
    if (heap.size() < 64 || heap.size() < 4 * liveCount) return;
    // With 20 live calls this is reached at 80 records, with 10 at 64. Erasing breaks the heap
    // order, hence the rebuild.
    std::erase_if(heap, [this](const Due& record) { return !IsCurrent(record); });
    std::make_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::Cancel(ObjectId owner, const std::string& name) {
    auto own = byOwner.find(OwnerKey(owner));
    if (own == byOwner.end()) return;
    // A copy: releasing reorders the owner's list and may erase it.
    const std::vector<std::uint32_t> list = own->second;
    for (std::uint32_t index : list) {
        if (slots[index].entry.name == name) Release(index);
    }
}

void Scheduler::CancelAll(ObjectId owner) {
    auto own = byOwner.find(OwnerKey(owner));
    if (own == byOwner.end()) return;
    const std::vector<std::uint32_t> list = own->second;
    for (std::uint32_t index : list) Release(index);
}

bool Scheduler::IsScheduled(ObjectId owner, const std::string& name) const {
    auto own = byOwner.find(OwnerKey(owner));
    if (own == byOwner.end()) return false;
    return std::any_of(own->second.begin(), own->second.end(),
                       [&](std::uint32_t index) { return slots[index].entry.name == name; });
}

bool Scheduler::IsScheduled(ObjectId owner) const {
    return byOwner.count(OwnerKey(owner)) > 0;
}

void Scheduler::FireNext(double now) {
    // The heap must not be empty, which RunDue checks first.
    const Due record = heap.front();
    std::pop_heap(heap.begin(), heap.end(), Later{});
    heap.pop_back();
    if (IsCurrent(record)) Fire(record, now);
}

void Scheduler::Fire(const Due& record, double now) {
    Slot& slot = slots[record.slot];
    if (Object::Find(slot.entry.owner) == nullptr) {
        Release(record.slot);
        return;
    }
    // The call runs from a local: it may cancel itself, which clears its slot.
    std::function<void()> call = std::move(slot.entry.call);
    if (slot.entry.period < 0.0) {
        // Released before it runs, a one-time call can schedule the same name again without losing
        // the new entry. The name is moved out first because Release clears it.
        const std::string name = std::move(slot.entry.name);
        Release(record.slot);
        Debug::Contain(call, [&] { return "scheduled call \"" + name + "\""; });
        return;
    }
    Debug::Contain(call, [&] { return "scheduled call \"" + slots[record.slot].entry.name + "\""; });
    // The call may have cancelled itself, and its slot may already hold another call that must not
    // be overwritten.
    if (!IsCurrent(record)) return;
    Slot& after = slots[record.slot];
    // The next due time counts from the last one, not from now: period 0.5, due 1.0, now 2.2 fires
    // for 1.0, 1.5 and 2.0, then waits for 2.5.
    after.entry.call = std::move(call);
    // A zero period would fire forever within one frame; it fires once per frame instead.
    after.entry.due = after.entry.period >= kShortestPeriod ? after.entry.due + after.entry.period
                                                            : now + 2.0 * Time::Margin(now);
    Push(record.slot);
}
