#include "engine/scene/Task.h"

namespace eng {

void TaskSet::Start(Node* owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return;
    Count();  // drop finished tasks
    auto state = std::allocate_shared<TaskState>(BlockAllocator<TaskState>{});
    state->root = h;
    state->ownerId = owner->GetId();
    h.promise().state = state;
    running_.push_back(Running{state, h});
    // This set may be gone when the first run returns (the task can free its own node).
    detail::RunTask(state, h);
}

void TaskSet::KillAll() {
    // Mark every task dead first, so nothing a frame's destructor triggers can resume another.
    std::vector<Running> all;
    all.swap(running_);
    for (auto& r : all) r.state->alive = false;
    for (auto& r : all)
        if (!r.state->running) r.handle.destroy();
}

namespace detail {
void RunTask(const std::shared_ptr<TaskState>& s, std::coroutine_handle<> h) {
    auto keep = s;
    keep->running = true;
    h.resume();
    keep->running = false;
    if (!keep->alive) keep->root.destroy();
}
}  // namespace detail

size_t TaskSet::Count() {
    std::erase_if(running_, [](const Running& r) {
        if (!r.handle.done()) return false;
        r.handle.destroy();
        return true;
    });
    return running_.size();
}

}  // namespace eng
