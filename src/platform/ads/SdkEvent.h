#pragma once
// An event of the ad mediation SDK: handlers with arguments, raised by the SDK on the main thread.
// Subscribing hands back a subscription that removes its handler when reset or destroyed, also
// after the SDK itself is gone, so a component can simply hold its subscriptions as fields.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Debug.h"

class SdkSubscription {
public:
    SdkSubscription() = default;
    SdkSubscription(std::weak_ptr<std::function<void(std::uint64_t)>> remover, std::uint64_t id)
        : remover(std::move(remover)), id(id) {}
    SdkSubscription(SdkSubscription&& other) noexcept
        : remover(std::move(other.remover)), id(std::exchange(other.id, 0)) {}
    SdkSubscription& operator=(SdkSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remover = std::move(other.remover);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    SdkSubscription(const SdkSubscription&) = delete;
    SdkSubscription& operator=(const SdkSubscription&) = delete;
    ~SdkSubscription() { Reset(); }

    void Reset() {
        if (id == 0) return;
        if (auto remove = remover.lock()) (*remove)(id);
        id = 0;
        remover.reset();
    }
    bool Active() const { return id != 0 && !remover.expired(); }

private:
    std::weak_ptr<std::function<void(std::uint64_t)>> remover;
    std::uint64_t id = 0;
};

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    // Told of every subscribe and unsubscribe ("Subscribe" or "Unsubscribe", the event's name).
    using Observer = std::function<void(const char* operation, const std::string& eventName)>;

    explicit SdkEvent(std::string name) : state(std::make_shared<State>()) {
        state->name = std::move(name);
        State* raw = state.get();
        remover = std::make_shared<std::function<void(std::uint64_t)>>(
            [raw](std::uint64_t id) { raw->Remove(id); });
    }
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    [[nodiscard]] SdkSubscription Subscribe(Handler handler) {
        const std::uint64_t id = ++state->lastId;
        state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        if (state->observer) state->observer("Subscribe", state->name);
        return SdkSubscription(remover, id);
    }

    // Calls the handlers subscribed when the raise began, skipping those removed meanwhile. A handler
    // that throws ends only its own call, as an error line.
    void Raise(Args... args) const {
        const auto snapshot = state->handlers;
        for (const auto& entry : snapshot) {
            if (!state->Has(entry.id)) continue;
            Debug::Contain([&] { (*entry.handler)(args...); },
                           [this] { return "Handler of " + state->name; });
        }
    }

    const std::string& Name() const { return state->name; }
    int Count() const { return static_cast<int>(state->handlers.size()); }
    void SetObserver(Observer observer) { state->observer = std::move(observer); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::string name;
        std::vector<Entry> handlers;
        std::uint64_t lastId = 0;
        Observer observer;

        bool Has(std::uint64_t id) const {
            for (const Entry& e : handlers) {
                if (e.id == id) return true;
            }
            return false;
        }
        void Remove(std::uint64_t id) {
            for (auto it = handlers.begin(); it != handlers.end(); ++it) {
                if (it->id != id) continue;
                handlers.erase(it);
                if (observer) observer("Unsubscribe", name);
                return;
            }
        }
    };

    std::shared_ptr<State> state;
    // The subscriptions' way back; it dies with the event, which turns them into no-ops.
    std::shared_ptr<std::function<void(std::uint64_t)>> remover;
};
