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
    bool warm = walked || (parentWalked && n->warmWithParent_);
    ListEntry e{n, n->GetId(), CanRunIn(m), walked, warm, false, WarmBytes(n)};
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
    pendingModes_.clear();
    unlistedEntries_ = 0;
    firstUnlisted_ = firstPhysicsUnlisted_ = SIZE_MAX;
    structureDirty_ = false;
    physicsDropped_ = false;
}

// Same order as TreeOrderLess, but siblings are compared on their stored places: those keep their
// order while a parent puts off renumbering after removals, so a search through a layer of thousands
// of shots that come and go renumbers none of them.
bool SceneTree::ListOrderLess(const Node* a, const Node* b) {
    if (a == b) return false;
    size_t da = Depth(a), db = Depth(b);
    const Node* x = a;
    const Node* y = b;
    for (; da > db; --da) x = x->parent_;
    for (; db > da; --db) y = y->parent_;
    if (x == y) return x == a;
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    return x->indexInParent_ < y->indexInParent_;
}

namespace {
ProcessMode InheritedMode(const Node* n) {
    for (; n; n = n->GetParent())
        if (n->GetProcessMode() != ProcessMode::Inherit) return n->GetProcessMode();
    return ProcessMode::Pausable;
}

// The first place at or after which every listed entry is at or after node in tree order (node's own
// entry, past any unlisted ones, when it is listed). Unlisted entries are never compared: their
// nodes may be gone.
template <typename List, typename Less>
size_t LowerBound(const List& list, const Node* node, Less less) {
    size_t lo = 0, hi = list.size();
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        size_t j = mid;
        while (j < hi && list[j].unlisted) ++j;
        if (j < hi && less(list[j].node, node))
            lo = j + 1;
        else
            hi = mid;
    }
    return lo;
}

template <typename List>
size_t SkipUnlisted(const List& list, size_t i) {
    while (i < list.size() && list[i].unlisted) ++i;
    return i;
}

// Calls fn with each listed entry of node's subtree (a run in tree order, unlisted entries between).
template <typename List, typename Less, typename Fn>
void ForSubtreeEntries(List& list, const Node* node, Less less, Fn&& fn) {
    for (size_t i = LowerBound(list, node, less); i < list.size(); ++i) {
        auto& e = list[i];
        if (e.unlisted) continue;
        if (e.node != node && !node->IsAncestorOf(e.node)) break;
        fn(e);
    }
}

// Drops list's unlisted entries, none of which lies before `from`: the entries before it stay put.
template <typename Entry>
void DropUnlisted(std::vector<Entry>& list, size_t from) {
    if (from < list.size())
        list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                                  [](const Entry& e) { return e.unlisted; }),
                   list.end());
}

// Puts each run's added entries where its subtree falls in tree order, in place in a list without
// unlisted entries: entries before the first change are not moved, so a node added near the end of
// the tree costs little, and many subtrees cost one pass. `runs` are in tree order.
template <typename Entry, typename Runs, typename Range, typename Less>
void MergeRuns(std::vector<Entry>& list, const std::vector<Entry>& added, const Runs& runs, Range range,
               Less less, std::vector<size_t>& places) {
    places.clear();
    size_t total = 0, last = 0;
    for (const auto& run : runs) {
        auto [begin, end] = range(run);
        // Runs' places only grow.
        if (begin != end) last = std::max(last, LowerBound(list, run.top, less));
        places.push_back(last);
        total += end - begin;
    }
    if (total == 0) return;
    size_t src = list.size();
    list.resize(src + total);
    size_t dst = src + total;
    for (size_t r = runs.size(); r-- > 0;) {
        auto [begin, end] = range(runs[r]);
        if (begin == end) continue;
        size_t at = places[r];
        std::move_backward(list.begin() + static_cast<std::ptrdiff_t>(at),
                           list.begin() + static_cast<std::ptrdiff_t>(src),
                           list.begin() + static_cast<std::ptrdiff_t>(dst));
        dst -= src - at;
        src = at;
        dst -= end - begin;
        std::copy(added.begin() + static_cast<std::ptrdiff_t>(begin),
                  added.begin() + static_cast<std::ptrdiff_t>(end),
                  list.begin() + static_cast<std::ptrdiff_t>(dst));
    }
}
}  // namespace

void SceneTree::UpdateLists() {
    if (!structureDirty_) {
        if (!pendingAdds_.empty())
            MergeAdded();
        else if (unlistedEntries_ > 0)
            CompactLists();
    }
    if (structureDirty_) RebuildProcessList();
}

void SceneTree::CompactLists() {
    DropUnlisted(processList_, firstUnlisted_);
    DropUnlisted(physicsList_, firstPhysicsUnlisted_);
    unlistedEntries_ = 0;
    firstUnlisted_ = firstPhysicsUnlisted_ = SIZE_MAX;
}

void SceneTree::MergeAdded() {
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
    addedRuns_.clear();
    for (const Weak<Node>& w : pendingAdds_) {
        Node* n = w.Get();
        if (!n || n->tree_ != this || n->listed_) continue;
        // Collected from its highest ancestor not listed yet, so each subtree joins whole and once.
        Node* top = n;
        while (top->parent_ && !top->parent_->listed_) top = top->parent_;
        Node* parent = top->parent_;
        if (!parent) {
            structureDirty_ = true;
            return;
        }
        AddedRun run{top, insertScratch_.size(), 0, insertPhysicsScratch_.size(), 0};
        CollectProcess(top, InheritedMode(parent), parent->processOn_ && !parent->resting_);
        run.end = insertScratch_.size();
        run.physicsEnd = insertPhysicsScratch_.size();
        addedRuns_.push_back(run);
    }
    pendingAdds_.clear();
    CompactLists();
    std::sort(addedRuns_.begin(), addedRuns_.end(),
              [](const AddedRun& a, const AddedRun& b) { return ListOrderLess(a.top, b.top); });
    MergeRuns(
        processList_, insertScratch_, addedRuns_,
        [](const AddedRun& r) {
            return std::pair{r.begin, r.end};
        },
        &ListOrderLess, mergePlaces_);
    MergeRuns(
        physicsList_, insertPhysicsScratch_, addedRuns_,
        [](const AddedRun& r) {
            return std::pair{r.physicsBegin, r.physicsEnd};
        },
        &ListOrderLess, mergePlaces_);
    insertScratch_.clear();
    insertPhysicsScratch_.clear();
}

void SceneTree::SubtreeAdded(Node* node) {
    // Called before the enter hooks: the node is attached but has not entered yet. A rebuild to come
    // lists it anyway.
    if (!structureDirty_) pendingAdds_.emplace_back(node);
}

void SceneTree::SubtreeRemoved(Node* node) {
    // A node not listed yet has nothing listed below it.
    if (structureDirty_ || !node->listed_) return;
    size_t at = SkipUnlisted(processList_, LowerBound(processList_, node, &ListOrderLess));
    if (at == processList_.size() || processList_[at].node != node) {
        structureDirty_ = true;
        return;
    }
    // Marked, not erased: the walk under way keeps its places, and one pass drops them all later.
    ForSubtreeEntries(processList_, node, &ListOrderLess, [this](ListEntry& e) {
        e.unlisted = true;
        e.node->listed_ = false;
        ++unlistedEntries_;
        firstUnlisted_ = std::min(firstUnlisted_, static_cast<size_t>(&e - processList_.data()));
    });
    ForSubtreeEntries(physicsList_, node, &ListOrderLess, [this](ListEntry& e) {
        e.unlisted = true;
        ++unlistedEntries_;
        firstPhysicsUnlisted_ =
            std::min(firstPhysicsUnlisted_, static_cast<size_t>(&e - physicsList_.data()));
    });
    // Between walks, a list that is mostly marks (a screen just freed) is compacted now, so the
    // searches before the next walk need not pass over them.
    if (walking_ == 0 && unlistedEntries_ > 1024 && unlistedEntries_ > processList_.size() / 2)
        CompactLists();
}

void SceneTree::ProcessModeChanged(Node* node) {
    // A subtree not listed yet reads its modes when it joins.
    if (structureDirty_ || !node->listed_) return;
    if (walking_ > 0) {
        pendingModes_.emplace_back(node);
        return;
    }
    ApplyProcessMode(node);
}

void SceneTree::ApplyProcessMode(Node* node) {
    size_t at = SkipUnlisted(processList_, LowerBound(processList_, node, &ListOrderLess));
    if (at == processList_.size() || processList_[at].node != node) {
        structureDirty_ = true;
        return;
    }
    auto apply = [this](ListEntry& e) { e.canProcess = CanRunIn(InheritedMode(e.node)); };
    ForSubtreeEntries(processList_, node, &ListOrderLess, apply);
    ForSubtreeEntries(physicsList_, node, &ListOrderLess, apply);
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
    size_t at = SkipUnlisted(processList_, LowerBound(processList_, node, &ListOrderLess));
    if (at == processList_.size() || processList_[at].node != node) return false;
    ListEntry& e = processList_[at];
    e.walked = node->processOn_ && !node->resting_;
    e.warm = e.walked || (parentWalked && node->warmWithParent_);
    return true;
}

// After a walk: nodes found without a physics step leave the physics list, and the mode changes
// made during the walk reach the entries. Nodes added during it join before the next walk.
void SceneTree::EndWalk() {
    if (--walking_ > 0) return;
    if (structureDirty_) {
        pendingModes_.clear();
        return;
    }
    if (physicsDropped_) {
        physicsDropped_ = false;
        std::erase_if(physicsList_, [](const ListEntry& e) { return !e.unlisted && e.node->noPhysicsStep_; });
        if (firstPhysicsUnlisted_ != SIZE_MAX) firstPhysicsUnlisted_ = 0;  // the marks may have moved down
    }
    for (size_t i = 0; i < pendingModes_.size() && !structureDirty_; ++i)
        if (Node* n = pendingModes_[i].Get(); n && n->tree_ == this && n->listed_) ApplyProcessMode(n);
    pendingModes_.clear();
}

void SceneTree::DispatchInput() {
    if (inputQueue_.empty()) return;
    std::vector<std::unique_ptr<InputEvent>> events;
    events.swap(inputQueue_);
    for (auto& ev : events) {
        for (auto& observe : inputObservers_) observe(*ev);
        if (interceptor_ && interceptor_(*ev)) continue;
        UpdateLists();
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

inline bool SceneTree::StillWalked(const ListEntry& e) const {
    return ObjectRegistry::Resolve(e.id) && e.node->tree_ == this && e.node->processOn_ && !e.node->resting_;
}

void SceneTree::Step(double delta) {
    SceneTree* previous = current_;
    current_ = this;
    double scaled = delta * timeScale_;
    dueNextFrame_.swap(nextFrame_);
    for (auto& h : preFrame_) h(delta);
    DispatchInput();

    UpdateLists();
    physicsAccum_ += delta;
    int ticks = 0;
    while (physicsAccum_ + 1e-9 >= kPhysicsStep && ticks < 8) {
        physicsAccum_ -= kPhysicsStep;
        ++ticks;
        UpdateLists();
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

    UpdateLists();
    // Entries may go stale as nodes change during the walk: each is checked (alive, still in this
    // tree) before its call. Nodes added during the walk join next frame.
    // An entry not marked unlisted is a live node of this tree whose flags are kept up to date, so
    // only they need reading; a node removed during the walk (even if put back elsewhere) is checked
    // itself at its old place. The modes stay those the walk began with.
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
        if (!e.canProcess) continue;
        if (e.unlisted ? !StillWalked(e) : !e.walked) continue;
        e.node->Process(scaled);
    }
    // Once the structure changed (a move among siblings, a pause), the flags in the entries may be
    // stale: the nodes' own are read.
    for (; i < n && i < processList_.size(); ++i) {
        const ListEntry& e = processList_[i];
        if (!e.canProcess || !StillWalked(e)) continue;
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
