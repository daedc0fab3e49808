#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Value.h"
#include "engine/core/ValueConv.h"

namespace eng {

/// Identifies one connection so it can be removed again.
struct Connection {
    uint64_t id = 0;
    bool IsNull() const { return id == 0; }
};

/// Type-erased face of a signal, so scene files can connect operations by name.
class SignalBase {
public:
    virtual ~SignalBase() = default;
    using DynamicSlot = std::function<void(std::span<const Value>)>;
    virtual Connection ConnectDynamic(DynamicSlot slot, ObjectId owner, bool oneShot) = 0;
    virtual void EmitDynamic(std::span<const Value> args) = 0;
    virtual size_t Arity() const = 0;
    virtual void Disconnect(Connection c) = 0;
};

uint64_t NextConnectionId();

/// Types a signal argument can be converted to and from a Value as.
template <typename T>
concept DynamicArg = requires(const T& t, const Value& v) {
    { ValueConv<T>::To(t) } -> std::convertible_to<Value>;
    ValueConv<T>::From(v);
};

/// Typed, synchronous signal. A connection made on behalf of an owner dies with that owner: it is
/// skipped and dropped once the owner's id no longer resolves. Emitting is safe against connects,
/// disconnects and frees made by the slots themselves: slots added during an emit wait for the next one.
///
/// Most signals of most nodes are never connected, so a signal is two pointers until its first
/// connection: nodes stay small and cost no allocation for their signals. What a connection needs
/// (the list, its entries, the shared slot) comes from the block pool, as short-lived nodes connect
/// every frame; only a slot's own captures too big for std::function's buffer go to the heap.
///
/// A holder that acts on being listened to derives from it and overrides Connected and Dropped.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Slot slot, ObjectId owner = {}, bool oneShot = false) {
        if (!state_) state_ = std::make_unique<State>();
        State& s = *state_;
        // Connections of freed owners are dropped lazily; sweep them when the list has doubled, so a
        // signal that many short-lived objects connect to but rarely fires does not grow without end.
        if (s.slots.size() >= s.sweepAt) {
            Compact();
            s.sweepAt = std::max<size_t>(16, s.slots.size() * 2);
        }
        uint64_t id = NextConnectionId();
        s.slots.push_back(Entry{id, std::allocate_shared<Slot>(BlockAllocator<Slot>{}, std::move(slot)),
                                owner, !owner.IsNull(), oneShot, true});
        Connected(owner);
        return Connection{id};
    }
    /// Connects on behalf of owner: the slot never runs after owner is gone.
    template <typename O>
    Connection Connect(O* owner, Slot slot, bool oneShot = false) {
        return Connect(std::move(slot), owner->GetId(), oneShot);
    }
    Connection ConnectOnce(Slot slot, ObjectId owner = {}) { return Connect(std::move(slot), owner, true); }

    void Disconnect(Connection c) final {
        if (!state_) return;
        for (auto& e : state_->slots)
            if (e.id == c.id) Kill(e);
        Compact();
    }
    void DisconnectAll() {
        if (!state_) return;
        for (auto& e : state_->slots) Kill(e);
        Compact();
    }
    bool IsConnected(Connection c) const {
        if (!state_) return false;
        for (auto& e : state_->slots)
            if (e.id == c.id && e.alive && OwnerAlive(e)) return true;
        return false;
    }
    size_t ConnectionCount() const {
        if (!state_) return 0;
        size_t n = 0;
        for (auto& e : state_->slots)
            if (e.alive && OwnerAlive(e)) ++n;
        return n;
    }

    void Emit(Args... args) {
        // A slot may free the object holding this signal, and with it the signal: only the state,
        // held here, is read after a call, and the emit that began first deletes it.
        State* s = state_.get();
        if (!s || s->slots.empty()) return;
        bool destroyed = false;
        bool* outer = s->destroyed;
        s->destroyed = &destroyed;
        size_t n = s->slots.size();
        ++s->emitting;
        for (size_t i = 0; i < n && i < s->slots.size(); ++i) {
            Entry& e = s->slots[i];
            if (!e.alive) continue;
            if (!OwnerAlive(e)) {
                e.alive = false;
                continue;
            }
            if (e.oneShot) Kill(e);
            // Hold the callable itself: the slot may disconnect it, or free this signal, while it runs.
            std::shared_ptr<Slot> fn = e.fn;
            (*fn)(args...);
            if (destroyed) {
                if (outer)
                    *outer = true;
                else
                    delete s;
                return;
            }
        }
        s->destroyed = outer;
        --s->emitting;
        Compact();
    }
    void operator()(Args... args) { Emit(args...); }

    Connection ConnectDynamic(DynamicSlot slot, ObjectId owner, bool oneShot) final {
        if constexpr (!kDynamic) {
            LogLine("a signal whose arguments are not dynamic values cannot be connected by name");
            return {};
        } else {
            return ConnectDynamicImpl(std::move(slot), owner, oneShot);
        }
    }
    void EmitDynamic(std::span<const Value> args) final {
        if constexpr (kDynamic) {
            if (args.size() < sizeof...(Args)) return;
            EmitFromSpan(args, std::index_sequence_for<Args...>{});
        }
    }
    size_t Arity() const final { return sizeof...(Args); }

    ~Signal() override {
        // Freed during one of its own emits: that emit deletes the state once its call returns.
        if (state_ && state_->destroyed) {
            *state_->destroyed = true;
            (void)state_.release();
        }
    }

protected:
    /// Run after each new connection (the slot is listed already) and when a live one is
    /// disconnected or its one shot is spent, with the connection's owner (null for none); a
    /// connection whose owner is freed is dropped without a call. Neither may emit.
    virtual void Connected(ObjectId) {}
    virtual void Dropped(ObjectId) {}

private:
    /// Signals may carry any argument types; only those with a Value form can be used by name.
    static constexpr bool kDynamic = (DynamicArg<std::decay_t<Args>> && ...);

    Connection ConnectDynamicImpl(DynamicSlot slot, ObjectId owner, bool oneShot) {
        return Connect(
            [slot = std::move(slot)]([[maybe_unused]] Args... args) {
                Value vals[sizeof...(Args) + 1] = {ValueConv<std::decay_t<Args>>::To(args)...};
                slot(std::span<const Value>(vals, sizeof...(Args)));
            },
            owner, oneShot);
    }

    struct Entry {
        uint64_t id;
        std::shared_ptr<Slot> fn;
        ObjectId owner;
        bool hasOwner;
        bool oneShot;
        bool alive;
    };
    struct State : BlockAllocated {
        std::vector<Entry, BlockAllocator<Entry>> slots;
        int emitting = 0;
        size_t sweepAt = 16;
        bool* destroyed = nullptr;  // the flag of the innermost emit under way
    };
    void Kill(Entry& e) {
        if (!e.alive) return;
        e.alive = false;
        Dropped(e.hasOwner ? e.owner : ObjectId{});
    }
    static bool OwnerAlive(const Entry& e) {
        return !e.hasOwner || ObjectRegistry::Resolve(e.owner) != nullptr;
    }
    void Compact() {
        if (!state_ || state_->emitting > 0) return;
        std::erase_if(state_->slots, [](const Entry& e) { return !e.alive || !OwnerAlive(e); });
    }
    template <size_t... I>
    void EmitFromSpan([[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
        Emit(ValueConv<std::decay_t<Args>>::From(args[I])...);
    }

    std::unique_ptr<State> state_;
};

}  // namespace eng
