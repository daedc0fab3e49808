/*
 * Checks signals, whose listeners may disconnect, connect or be destroyed while an emit is
 * running, and weak references to objects. Most tests connect small lambdas that count calls,
 * emit, and compare the counts. Listener stands for an owner whose lifetime limits its
 * connections. The harder cases destroy an object from inside a slot, so a mistake there would
 * show up as use of freed memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "tests/engine/core/LogCapture.h"

using namespace eng;

namespace {
struct Listener : Object {
    int calls = 0;
};
// Out of line, so the optimiser does not flag the handle's later look at the freed object's address.
[[gnu::noinline]] void Free(std::unique_ptr<Listener>& p) {
    p.reset();
}
}  // namespace

TEST(Signal, OneShotFiresOnceAndPlainConnectionsKeepFiring) {
    Signal<int> s;
    int once = 0, always = 0;
    s.ConnectOnce([&](int v) { once += v; });
    s.Connect([&](int v) { always += v; });
    // The one-shot slot sees only the 2; the plain one adds 2 and 3 to make 5.
    s.Emit(2);
    s.Emit(3);
    EXPECT_EQ(once, 2);
    EXPECT_EQ(always, 5);
    EXPECT_EQ(s.ConnectionCount(), 1u);
}

TEST(Signal, ConnectionOfAFreedOwnerNeverFires) {
    Signal<> s;
    auto owner = std::make_unique<Listener>();
    Listener* raw = owner.get();
    int fired = 0;
    // Passing an owner ties the connection to its lifetime, so no explicit Disconnect is needed.
    s.Connect(raw, [&] { ++fired; });
    s.Emit();
    owner.reset();
    s.Emit();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.ConnectionCount(), 0u);
}

TEST(Signal, DisconnectStopsAConnection) {
    Signal<> s;
    int a = 0;
    Connection c = s.Connect([&] { ++a; });
    EXPECT_TRUE(s.IsConnected(c));
    s.Disconnect(c);
    s.Emit();
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(s.IsConnected(c));
}

TEST(Signal, ChangesDuringEmitAreSafe) {
    Signal<> s;
    std::vector<int> order;
    // Declared ahead of the first slot, which captures it by reference before it is assigned.
    Connection second;
    int late = 0;
    s.Connect([&] {
        order.push_back(1);
        s.Disconnect(second);        // a later slot: skipped in this emit already
        s.Connect([&] { ++late; });  // a new slot waits for the next emit
    });
    second = s.Connect([&] { order.push_back(2); });
    s.Connect([&] { order.push_back(3); });
    s.Emit();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(late, 0);
    // The first slot runs again and adds another new slot, which also waits. Only the one from the
    // first emit fires, so late is 1 and not 2.
    s.Emit();
    EXPECT_EQ(late, 1);
}

TEST(Signal, ASlotThatDisconnectsItselfFinishesItsWork) {
    Signal<> s;
    Connection self;
    auto counter = std::make_shared<int>(0);
    // The lambda holds its own share of the counter. If disconnecting destroyed the callable at
    // once, the increment would read a destroyed capture.
    self = s.Connect([&s, &self, counter] {
        s.Disconnect(self);
        ++*counter;  // the callable's captures must still be alive here
    });
    s.Emit();
    s.Emit();
    EXPECT_EQ(*counter, 1);
}

TEST(Signal, FreeingTheListenerDuringEmitSkipsItsLaterSlots) {
    Signal<> s;
    auto victim = std::make_unique<Listener>();
    Listener* raw = victim.get();
    s.Connect([&] { victim.reset(); });
    s.Connect(raw, [raw] { ++raw->calls; });  // would touch freed memory if it ran
    s.Emit();
    EXPECT_EQ(victim, nullptr);
}

TEST(Signal, FreeingTheSignalsOwnerDuringEmitStopsTheEmit) {
    struct Holder : Object {
        Signal<int> hit;
    };
    auto holder = std::make_unique<Holder>();
    int after = 0;
    // Resetting the holder destroys the signal while its Emit is still on the stack, so Emit must
    // not touch its members after this slot returns.
    holder->hit.Connect([&](int) { holder.reset(); });
    holder->hit.Connect([&](int) { ++after; });
    holder->hit.Emit(1);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Signal, NestedEmitRunsInnerSlotsOnce) {
    Signal<int> s;
    std::vector<int> seen;
    s.Connect([&](int v) {
        seen.push_back(v);
        // The guard stops the recursion: 0 triggers one inner emit of 1, and 1 triggers none.
        if (v == 0) s.Emit(1);
    });
    s.Emit(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(Signal, DeadOwnersConnectionsAreSweptWithoutAnEmit) {
    Signal<> s;
    for (int i = 0; i < 1000; ++i) {
        // Each listener dies at the end of its pass, leaving a connection without an owner. The
        // count must still come to 0, though nothing was emitted.
        Listener l;
        s.Connect(&l, [] {});
    }
    EXPECT_EQ(s.ConnectionCount(), 0u);
    Listener keeper;
    s.Connect(&keeper, [] {});
    EXPECT_EQ(s.ConnectionCount(), 1u);
}

TEST(Weak, ReadsEmptyOnceTheObjectIsFreedEvenWhenItsSlotIsReused) {
    auto a = std::make_unique<Listener>();
    Weak<Listener> w(a.get());
    EXPECT_TRUE(w);
    EXPECT_EQ(w.Get(), a.get());
    // The id is saved as a plain value, so it can be looked up after the object is gone.
    ObjectId oldId = a->GetId();
    Free(a);
    EXPECT_FALSE(w);
    EXPECT_EQ(w.Get(), nullptr);
    auto b = std::make_unique<Listener>();  // very likely takes the freed slot
    EXPECT_FALSE(w);
    // Ids must differ even if the new object takes the old one's place; otherwise an old reference
    // would find the wrong object.
    EXPECT_NE(b->GetId(), oldId);
    EXPECT_EQ(ObjectRegistry::Resolve(oldId), nullptr);
    EXPECT_EQ(ObjectRegistry::Resolve(b->GetId()), b.get());
    Weak<Listener> empty;
    EXPECT_FALSE(empty);
}

TEST(Signal, ArgumentsWithoutAValueFormWorkButCannotBeUsedByName) {
    struct Hit {
        int damage;
    };
    // Hit has no conversion to a generic value, so only typed slots can receive it.
    Signal<const Hit&> s;
    int got = 0;
    s.Connect([&](const Hit& h) { got = h.damage; });
    s.Emit(Hit{12});
    EXPECT_EQ(got, 12);
    SignalBase& base = s;
    {
        test::LogCapture log;
        EXPECT_TRUE(base.ConnectDynamic([](std::span<const Value>) {}, {}, false).IsNull());
        EXPECT_EQ(log.Lines(), 1u);
    }
    Value v(1);
    // A generic value cannot become a Hit, so the slot does not run and got keeps 12 from the
    // typed emit.
    base.EmitDynamic(std::span<const Value>(&v, 1));
    EXPECT_EQ(got, 12);
}
