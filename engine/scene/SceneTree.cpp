#include "engine/scene/SceneTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BlockPool.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"

namespace eng {

SceneTree* SceneTree::current_ = nullptr;

SceneTreeTimer::SceneTreeTimer(double seconds, bool processAlways, bool ignoreTimeScale)
    : timeLeft_(std::isnan(seconds) ? INFINITY : seconds),
      processAlways_(processAlways),
      ignoreTimeScale_(ignoreTimeScale) {}

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    if (!current_) current_ = this;
    root_->PropagateEnterTree(this);
    root_->PropagateReady();
}

SceneTree::~SceneTree() {
    // Free the screen and services while the tree is still whole: exit hooks may still use it.
    SceneTree* previous = current_;
    current_ = this;
    root_->PrepareFree();
    root_.reset();
    pendingScene_.reset();
    tweens_.clear();
    timers_.clear();
    current_ = previous == this ? nullptr : previous;
}

Node* SceneTree::AddService(std::unique_ptr<Node> service) {
    Node* s = root_->AddChildNode(std::move(service));
    // Keep the current screen after the services in tree order.
    if (Node* scene = currentScene_.Get()) root_->MoveChild(scene, root_->GetChildCount() - 1);
    return s;
}

Node* SceneTree::GetService(std::string_view name) const {
    for (auto& c : root_->Children())
        if (c->GetName() == name) return c.get();
    return nullptr;
}

bool SceneTree::ChangeSceneToFile(const std::string& path) {
    auto scene = ResourceLoader::LoadScene(path);
    if (!scene) {
        LogLine("cannot change to scene '" + path + "': it could not be loaded");
        return false;
    }
    return ChangeSceneToPacked(scene);
}

bool SceneTree::ChangeSceneToPacked(std::shared_ptr<PackedScene> scene) {
    if (!scene) return false;
    std::unique_ptr<Node> node = scene->Instantiate();
    if (!node) {
        LogLine("cannot change to scene '" + scene->GetPath() + "': it could not be instanced");
        return false;
    }
    pendingScenePath_ = scene->GetPath();
    pendingScene_ = std::move(node);
    hasPendingScene_ = true;
    return true;
}

void SceneTree::ChangeSceneToNode(std::unique_ptr<Node> node) {
    pendingScenePath_ = node ? node->GetSceneFilePath() : std::string();
    pendingScene_ = std::move(node);
    hasPendingScene_ = true;
}

bool SceneTree::ReloadCurrentScene() {
    if (currentScenePath_.empty()) return false;
    return ChangeSceneToFile(currentScenePath_);
}

void SceneTree::ApplyPendingScene() {
    if (!hasPendingScene_) return;
    hasPendingScene_ = false;
    if (Node* old = currentScene_.Get()) {
        std::unique_ptr<Node> gone = root_->RemoveChild(old);
        if (gone) gone->KillTasksRecursive();
        gone.reset();
    }
    currentScene_.Reset();
    currentScenePath_ = pendingScenePath_;
    if (pendingScene_) currentScene_ = root_->AddChildNode(std::move(pendingScene_));
    sceneChanged.Emit();
}

void SceneTree::RegisterGroup(const std::string& group, Node* node) {
    auto& g = groups_[group];
    g.members.push_back(node);
    g.dirty = true;
}

void SceneTree::UnregisterGroup(const std::string& group, Node* node) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto& m = it->second.members;
    auto pos = std::find(m.begin(), m.end(), node);
    if (pos != m.end()) m.erase(pos);
}

void SceneTree::MarkGroupDirty(const std::string& group) {
    auto it = groups_.find(group);
    if (it != groups_.end()) it->second.dirty = true;
}

namespace {
size_t Depth(const Node* n) {
    size_t d = 0;
    for (; n->GetParent(); n = n->GetParent()) ++d;
    return d;
}
// Scene-tree order (depth-first, parent before children) without a global numbering: lift the deeper
// node to the other's depth, then both to just below their common ancestor, and compare sibling places.
bool TreeOrderLess(const Node* a, const Node* b) {
    if (a == b) return false;
    size_t da = Depth(a), db = Depth(b);
    const Node* x = a;
    const Node* y = b;
    for (; da > db; --da) x = x->GetParent();
    for (; db > da; --db) y = y->GetParent();
    if (x == y) return x == a;  // one is the other's ancestor, and the ancestor comes first
    while (x->GetParent() != y->GetParent()) {
        x = x->GetParent();
        y = y->GetParent();
    }
    return x->GetIndex() < y->GetIndex();
}
}  // namespace

std::vector<Node*>* SceneTree::SortedGroup(const std::string& group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return nullptr;
    GroupData& g = it->second;
    if (g.dirty) {
        std::sort(g.members.begin(), g.members.end(), TreeOrderLess);
        g.dirty = false;
    }
    return &g.members;
}

// A copy, so callers may free or regroup nodes while they walk it.
std::vector<Node*> SceneTree::GetNodesInGroup(const std::string& group) {
    std::vector<Node*>* members = SortedGroup(group);
    return members ? *members : std::vector<Node*>{};
}

Node* SceneTree::GetFirstNodeInGroup(const std::string& group) {
    std::vector<Node*>* members = SortedGroup(group);
    return members && !members->empty() ? members->front() : nullptr;
}

size_t SceneTree::GetGroupSize(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.members.size();
}

void SceneTree::CallDeferred(std::function<void()> fn, ObjectId owner) {
    deferred_.push_back(Deferred{std::move(fn), owner, !owner.IsNull()});
}

void SceneTree::QueueFree(Node* node) {
    if (node) freeQueue_.emplace_back(node);
}

std::shared_ptr<SceneTreeTimer> SceneTree::CreateTimer(double seconds, bool processAlways,
                                                       bool ignoreTimeScale) {
    auto t = std::allocate_shared<SceneTreeTimer>(BlockAllocator<SceneTreeTimer>{}, seconds, processAlways,
                                                  ignoreTimeScale);
    timers_.push_back(t);
    return t;
}

std::shared_ptr<Tween> SceneTree::CreateTween(Node* boundTo) {
    auto t = Tween::Make();
    if (boundTo) t->BindNode(boundTo);
    tweens_.push_back(t);
    return t;
}

void SceneTree::OnNextFrame(std::function<void()> fn) {
    nextFrame_.push_back(std::move(fn));
}

void SceneTree::PushInput(std::unique_ptr<InputEvent> event) {
    if (event) inputQueue_.push_back(std::move(event));
}

bool SceneTree::CanRunIn(ProcessMode m) const {
    switch (m) {
        case ProcessMode::Always:
            return true;
        case ProcessMode::Disabled:
            return false;
        case ProcessMode::WhenPaused:
            return paused_;
        default:
            return !paused_;
    }
}

namespace {
// 0 for the walk's fields and the first fields of a subclass (just past the base). A 2D node's
// transform cache lies far past the base: the first 656 bytes hold that and an area's own fields.
uint16_t WarmBytes(const Node* n) {
    return n->IsNode2D() ? 656 : 0;
}
}  // namespace

void SceneTree::CollectProcess(Node* n, ProcessMode inherited, bool parentWalked) {
    ProcessMode m = n->processMode_ == ProcessMode::Inherit ? inherited : n->processMode_;
    bool walked = n->processOn_ && !n->resting_;
    ListEntry e{n, n->GetId(), CanRunIn(m), walked, walked || parentWalked, WarmBytes(n)};
    n->listed_ = true;
    insertScratch_.push_back(e);
    if (n->physicsOn_ && !n->noPhysicsStep_) insertPhysicsScratch_.push_back(e);
    for (auto& c : n->children_) CollectProcess(c.get(), m, e.walked);
}

void SceneTree::RebuildProcessList() {
    for (const ListEntry& e : processList_)
        if (ObjectRegistry::Resolve(e.id)) e.node->listed_ = false;
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
    CollectProcess(root_.get(), ProcessMode::Pausable, false);
    processList_.swap(insertScratch_);
    physicsList_.swap(insertPhysicsScratch_);
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
    pendingAdds_.clear();
    structureDirty_ = false;
    physicsDropped_ = false;
}

namespace {
// The first entry at or after node in tree order (node itself when it is listed).
template <typename List>
size_t LowerBound(const List& list, const Node* node) {
    auto it = std::lower_bound(list.begin(), list.end(), node,
                               [](const auto& e, const Node* n) { return TreeOrderLess(e.node, n); });
    return static_cast<size_t>(it - list.begin());
}
}  // namespace

void SceneTree::InsertSubtree(Node* node) {
    if (node->listed_) return;
    Node* parent = node->parent_;
    if (!parent || !parent->listed_) {
        structureDirty_ = true;
        return;
    }
    ProcessMode inherited = ProcessMode::Inherit;
    for (const Node* p = parent; p && inherited == ProcessMode::Inherit; p = p->parent_)
        inherited = p->processMode_;
    if (inherited == ProcessMode::Inherit) inherited = ProcessMode::Pausable;
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
    CollectProcess(node, inherited, parent->processOn_ && !parent->resting_);
    size_t at = LowerBound(processList_, node);
    processList_.insert(processList_.begin() + static_cast<std::ptrdiff_t>(at), insertScratch_.begin(),
                        insertScratch_.end());
    if (!insertPhysicsScratch_.empty()) {
        size_t pat = LowerBound(physicsList_, node);
        physicsList_.insert(physicsList_.begin() + static_cast<std::ptrdiff_t>(pat),
                            insertPhysicsScratch_.begin(), insertPhysicsScratch_.end());
    }
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
}

void SceneTree::SubtreeAdded(Node* node) {
    if (structureDirty_) return;
    if (walking_ > 0) {
        pendingAdds_.emplace_back(node);
        return;
    }
    // Called before the enter hooks: the node is attached but has not entered yet.
    InsertSubtree(node);
}

void SceneTree::SubtreeRemoved(Node* node) {
    if (structureDirty_) return;
    if (walking_ > 0 || !node->listed_) {
        // Unlisting would move entries under the walk; a node not listed yet may have listed
        // children. Either way the lists are rebuilt whole.
        structureDirty_ = true;
        return;
    }
    auto inside = [node](const Node* n) { return n == node || node->IsAncestorOf(n); };
    size_t at = LowerBound(processList_, node);
    size_t end = at;
    while (end < processList_.size() && inside(processList_[end].node))
        processList_[end++].node->listed_ = false;
    if (at == end) {
        structureDirty_ = true;
        return;
    }
    processList_.erase(processList_.begin() + static_cast<std::ptrdiff_t>(at),
                       processList_.begin() + static_cast<std::ptrdiff_t>(end));
    size_t pat = LowerBound(physicsList_, node);
    size_t pend = pat;
    while (pend < physicsList_.size() && inside(physicsList_[pend].node)) ++pend;
    physicsList_.erase(physicsList_.begin() + static_cast<std::ptrdiff_t>(pat),
                       physicsList_.begin() + static_cast<std::ptrdiff_t>(pend));
}

// The flag changes in place, so this is safe during a walk. Finding the entry takes a search in tree
// order: processing is switched now and then, not every frame.
void SceneTree::WalkFlagChanged(Node* node) {
    // A rebuild reads the flags from the nodes anyway.
    if (structureDirty_) return;
    const Node* parent = node->parent_;
    if (!SetEntryFlags(node, parent && parent->processOn_ && !parent->resting_)) {
        structureDirty_ = true;
        return;
    }
    // Its children are fetched ahead with it, or no longer.
    bool walked = node->processOn_ && !node->resting_;
    for (auto& c : node->children_)
        if (c->listed_) SetEntryFlags(c.get(), walked);
}

bool SceneTree::SetEntryFlags(Node* node, bool parentWalked) {
    size_t at = LowerBound(processList_, node);
    if (at == processList_.size() || processList_[at].node != node) return false;
    ListEntry& e = processList_[at];
    e.walked = node->processOn_ && !node->resting_;
    e.warm = e.walked || parentWalked;
    return true;
}

// After a walk: nodes added during it join in place, and nodes found without a physics step leave
// the physics list.
void SceneTree::EndWalk() {
    if (--walking_ > 0) return;
    if (structureDirty_) {
        pendingAdds_.clear();
        return;
    }
    if (physicsDropped_) {
        physicsDropped_ = false;
        std::erase_if(physicsList_, [](const ListEntry& e) { return e.node->noPhysicsStep_; });
    }
    for (size_t i = 0; i < pendingAdds_.size() && !structureDirty_; ++i)
        if (Node* n = pendingAdds_[i].Get(); n && n->tree_ == this) InsertSubtree(n);
    pendingAdds_.clear();
}

void SceneTree::DispatchInput() {
    if (inputQueue_.empty()) return;
    std::vector<std::unique_ptr<InputEvent>> events;
    events.swap(inputQueue_);
    for (auto& ev : events) {
        for (auto& observe : inputObservers_) observe(*ev);
        if (interceptor_ && interceptor_(*ev)) continue;
        if (structureDirty_) RebuildProcessList();
        // Deepest and last nodes first, as the topmost thing on screen gets the first say.
        ++walking_;
        for (size_t i = processList_.size(); i-- > 0;) {
            if (i >= processList_.size()) continue;
            const ListEntry& e = processList_[i];
            if (!ObjectRegistry::Resolve(e.id) || !e.node->inputOn_ || !e.node->CanProcess()) continue;
            if (e.node->OnInput(*ev)) break;
        }
        EndWalk();
    }
}

void SceneTree::StepTimers(double scaledDelta, double rawDelta) {
    if (timers_.empty()) return;
    // Timers made during this step start counting next frame.
    size_t n = timers_.size();
    for (size_t i = 0; i < n && i < timers_.size(); ++i) {
        auto t = timers_[i];
        if (t->done_) continue;
        if (paused_ && !t->processAlways_) continue;
        t->timeLeft_ -= t->ignoreTimeScale_ ? rawDelta : scaledDelta;
        if (t->timeLeft_ <= kTimeEpsilon) {
            t->done_ = true;
            t->timeout.Emit();
            if (t->resumeHandle_) {
                auto h = std::exchange(t->resumeHandle_, {});
                detail::ResumeIfAlive(t->resumeState_, h);
            }
        }
    }
    // A timer nobody holds and nobody listens to or waits for any more (its listeners were freed) is
    // dropped.
    std::erase_if(timers_, [](const std::shared_ptr<SceneTreeTimer>& t) {
        return t->done_ || (t.use_count() == 1 && t->timeout.ConnectionCount() == 0 && !t->HasWaiter());
    });
}

void SceneTree::StepTweens(double scaledDelta, double rawDelta) {
    if (tweens_.empty()) return;
    size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        t->Advance(scaledDelta, rawDelta, paused_);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsValid(); });
}

void SceneTree::FlushDeferred() {
    // Calls made by deferred calls run in the same flush, after those already queued. The batch
    // buffer is a member so its capacity is kept from frame to frame.
    for (int rounds = 0; rounds < 64 && !deferred_.empty(); ++rounds) {
        deferredBatch_.swap(deferred_);
        for (auto& d : deferredBatch_) {
            if (d.hasOwner && !ObjectRegistry::Resolve(d.owner)) continue;
            d.fn();
        }
        deferredBatch_.clear();
    }
}

void SceneTree::FlushFrees() {
    for (int rounds = 0; rounds < 64 && !freeQueue_.empty(); ++rounds) {
        freeBatch_.swap(freeQueue_);
        for (auto& w : freeBatch_) {
            Node* n = w.Get();
            if (!n || n == root_.get()) continue;
            Node* p = n->GetParent();
            if (!p) {
                // A node outside any parent is owned by whoever detached it, who frees it; it may be
                // queued again once it is back in a tree.
                n->queuedFree_ = false;
                continue;
            }
            std::unique_ptr<Node> gone = p->RemoveChild(n);
            if (gone) gone->KillTasksRecursive();
            gone.reset();
        }
        freeBatch_.clear();
    }
}

void SceneTree::Step(double delta) {
    SceneTree* previous = current_;
    current_ = this;
    double scaled = delta * timeScale_;
    dueNextFrame_.swap(nextFrame_);
    for (auto& h : preFrame_) h(delta);
    DispatchInput();

    if (structureDirty_) RebuildProcessList();
    physicsAccum_ += delta;
    int ticks = 0;
    while (physicsAccum_ + 1e-9 >= kPhysicsStep && ticks < 8) {
        physicsAccum_ -= kPhysicsStep;
        ++ticks;
        if (structureDirty_) RebuildProcessList();
        ++walking_;
        size_t n = physicsList_.size();
        for (size_t i = 0; i < n && i < physicsList_.size(); ++i) {
            const ListEntry& e = physicsList_[i];
            if (!e.canProcess || !ObjectRegistry::Resolve(e.id) || e.node->tree_ != this ||
                !e.node->physicsOn_)
                continue;
            e.node->PhysicsProcess(kPhysicsStep * timeScale_);
        }
        EndWalk();
    }
    // A long frame runs at most 8 ticks; the rest of the backlog is dropped so one slow frame
    // cannot snowball, but the part of a tick already accumulated is kept.
    if (ticks == 8 && physicsAccum_ >= kPhysicsStep) physicsAccum_ = std::fmod(physicsAccum_, kPhysicsStep);

    if (structureDirty_) RebuildProcessList();
    // Entries may go stale as nodes change during the walk: each is checked (alive, still in this
    // tree) before its call. Nodes added during the walk join next frame.
    // While the structure holds (nothing removed or regrouped since the walk began) every entry is
    // a live node of this tree, so only the flags need reading.
    ++walking_;
    size_t n = processList_.size();
    size_t i = 0;
    constexpr size_t kAhead = 8;
    // Nodes that do not step (shapes, resting and switched-off nodes) are passed over on their
    // entries' flags, never touched by the walk.
    for (; i < n && !structureDirty_; ++i) {
        if (i + kAhead < n && processList_[i + kAhead].warm) {
            // Nodes live all over the heap: fetch what the steps will read of a node a few
            // entries ahead.
            const ListEntry& ahead = processList_[i + kAhead];
            const auto* at = reinterpret_cast<const char*>(ahead.node);
            if (ahead.warmBytes == 0) {
                __builtin_prefetch(at);
                __builtin_prefetch(at + sizeof(Node));
            } else {
                auto line = reinterpret_cast<uintptr_t>(at) & ~uintptr_t{63};
                for (auto end = reinterpret_cast<uintptr_t>(at) + ahead.warmBytes; line < end; line += 64)
                    __builtin_prefetch(reinterpret_cast<const void*>(line));
            }
        }
        const ListEntry& e = processList_[i];
        if (e.canProcess && e.walked) e.node->Process(scaled);
    }
    // Once the structure changed, the flags in the entries may be stale: the nodes' own are read.
    for (; i < n && i < processList_.size(); ++i) {
        const ListEntry& e = processList_[i];
        if (!e.canProcess || !ObjectRegistry::Resolve(e.id) || e.node->tree_ != this || !e.node->processOn_ ||
            e.node->resting_)
            continue;
        e.node->Process(scaled);
    }
    EndWalk();
    processFrame.Emit();

    // Only waits made before this frame began are due now.
    for (auto& r : dueNextFrame_) r();
    dueNextFrame_.clear();
    StepTimers(scaled, delta);
    StepTweens(scaled, delta);
    FlushDeferred();
    FlushFrees();
    ApplyPendingScene();
    FlushDeferred();
    FlushFrees();
    time_ += scaled;
    ++frame_;
    for (auto& h : postFrame_) h(delta);
    current_ = previous ? previous : this;
}

}  // namespace eng
