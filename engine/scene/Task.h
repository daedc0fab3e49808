#pragma once
#include <cmath>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/LiveCount.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"

namespace eng {

/// Shared liveness of one running task. Waits resume the task only while it is alive.
struct TaskState {
    std::coroutine_handle<> root;
    bool alive = true;
    /// Set while the task runs; a kill then leaves the frame to whoever resumed it, as a running
    /// frame cannot be destroyed from inside.
    bool running = false;
    ObjectId ownerId;
};

/// A C++20 coroutine started on behalf of a node (Node::StartTask). It lives no longer than its node:
/// when the node is freed the coroutine frame is destroyed (locals' destructors run) and never resumes.
/// Write tasks as member functions or free functions taking their inputs by value, never as capturing
/// lambdas (the lambda object dies before the coroutine does).
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::weak_ptr<TaskState> state;
        std::coroutine_handle<> continuation;
        [[no_unique_address]] LiveCounted<live::Tasks> liveCount;
        // Frames come from the block pool: a volley is a task, started a hundred times a second.
        static void* operator new(std::size_t bytes) { return blockpool::Allocate(bytes); }
        static void operator delete(void* p, std::size_t bytes) noexcept { blockpool::Free(p, bytes); }
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Destroy(); }

    bool Done() const { return !h_ || h_.done(); }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a task runs it as a sub-task of the awaiting one, sharing its owner.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        h_.promise().state = parent.promise().state;
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// The tasks one node owns.
class TaskSet {
public:
    ~TaskSet() { KillAll(); }
    void Start(Node* owner, Task task);
    void KillAll();
    size_t Count();

private:
    struct Running {
        std::shared_ptr<TaskState> state;
        Task::Handle handle;
    };
    std::vector<Running> running_;
};

namespace detail {
/// Runs the task until its next wait; destroys its frame afterwards when it was killed meanwhile.
void RunTask(const std::shared_ptr<TaskState>& s, std::coroutine_handle<> h);
/// The tree of the task's node, looked up by id: the node may have been freed by the running task.
inline SceneTree* TreeOf(const TaskState* s) {
    Object* o = s ? ObjectRegistry::Resolve(s->ownerId) : nullptr;
    return o ? static_cast<Node*>(o)->GetTree() : nullptr;
}
/// Resumes a task's waiting coroutine if the task is still alive.
inline void ResumeIfAlive(const std::weak_ptr<TaskState>& weak, std::coroutine_handle<> h) {
    auto s = weak.lock();
    if (!s || !s->alive || s->running || !ObjectRegistry::Resolve(s->ownerId)) return;
    RunTask(s, h);
}
}  // namespace detail

/// co_await Wait(seconds): a one-shot tree timer (runs while paused, follows the time scale).
/// An infinite or NaN wait never ends.
struct Wait {
    double seconds;
    bool processAlways = true;
    bool ignoreTimeScale = false;
    explicit Wait(double s, bool always = true, bool ignoreScale = false)
        : seconds(s), processAlways(always), ignoreTimeScale(ignoreScale) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) {
        auto weak = h.promise().state;
        if (std::isnan(seconds) || std::isinf(seconds)) return;  // never resumed; freed with the owner
        SceneTree* tree = SceneTree::Current();
        auto s = weak.lock();
        if (SceneTree* own = detail::TreeOf(s.get())) tree = own;
        if (!tree) return;
        auto timer = tree->CreateTimer(seconds, processAlways, ignoreTimeScale);
        // Owned by the task's node, so the timer is dropped early when the node goes.
        timer->ResumeOnTimeout(std::move(weak), h, s ? s->ownerId : ObjectId{});
    }
    void await_resume() const noexcept {}
};

/// co_await NextFrame(): resumes during the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) {
        auto weak = h.promise().state;
        SceneTree* tree = SceneTree::Current();
        auto s = weak.lock();
        if (SceneTree* own = detail::TreeOf(s.get())) tree = own;
        if (!tree) return;
        tree->OnNextFrame([weak, h] { detail::ResumeIfAlive(weak, h); });
    }
    void await_resume() const noexcept {}
};

/// co_await WaitSignal(sig): resumes on the next emission, yielding its arguments (none: void;
/// one: that value; several: a tuple).
template <typename... A>
struct WaitSignal {
    Signal<A...>& signal;
    std::optional<std::tuple<std::decay_t<A>...>> result;
    explicit WaitSignal(Signal<A...>& s) : signal(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) {
        auto weak = h.promise().state;
        auto s = weak.lock();
        ObjectId owner = s ? s->ownerId : ObjectId{};
        signal.Connect(
            [this, weak, h](A... args) {
                auto st = weak.lock();
                if (!st || !st->alive) return;
                result.emplace(args...);
                detail::ResumeIfAlive(weak, h);
            },
            owner, true);
    }
    auto await_resume() {
        if constexpr (sizeof...(A) == 0) {
            return;
        } else if constexpr (sizeof...(A) == 1) {
            return std::get<0>(std::move(*result));
        } else {
            return std::move(*result);
        }
    }
};

/// co_await WaitTween(tween): resumes when the tween finishes (at once if it is no longer running).
struct WaitTween {
    std::shared_ptr<Tween> tween;
    explicit WaitTween(std::shared_ptr<Tween> t) : tween(std::move(t)) {}
    bool await_ready() const noexcept { return !tween || !tween->IsValid(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) {
        auto weak = h.promise().state;
        auto s = weak.lock();
        ObjectId owner = s ? s->ownerId : ObjectId{};
        tween->finished.Connect([weak, h] { detail::ResumeIfAlive(weak, h); }, owner, true);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
