#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/LiveCount.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace eng {

class Tween;
class PackedScene;
struct TaskState;

/// Timers count down by summed frame times; a remainder this small counts as due, so a period that
/// is a whole number of frames ends on its frame despite rounding.
constexpr double kTimeEpsilon = 1e-9;

/// One-shot timer owned by the tree. By default it runs whatever the pause and the nodes'
/// processing modes, and follows the time scale.
class SceneTreeTimer {
public:
    SceneTreeTimer(double seconds, bool processAlways, bool ignoreTimeScale);
    double GetTimeLeft() const { return timeLeft_; }
    void SetTimeLeft(double t) { timeLeft_ = t; }
    bool IsDone() const { return done_; }
    Signal<> timeout;

    /// When due, resumes the task waiting at `h` if it is still alive, after the timeout's slots.
    /// A task's wait uses this rather than a connection, which would allocate: volleys wait a hundred
    /// times a second. With an owner, the timer is dropped early once the owner is gone.
    void ResumeOnTimeout(std::weak_ptr<TaskState> state, std::coroutine_handle<> h, ObjectId owner) {
        resumeState_ = std::move(state);
        resumeHandle_ = h;
        resumeOwner_ = owner;
    }

private:
    friend class SceneTree;
    /// Something still waits for this timer: a task whose owner lives, or one without an owner.
    bool HasWaiter() const {
        return resumeHandle_ && (resumeOwner_.IsNull() || ObjectRegistry::Resolve(resumeOwner_));
    }
    std::weak_ptr<TaskState> resumeState_;
    std::coroutine_handle<> resumeHandle_;
    ObjectId resumeOwner_;
    double timeLeft_;
    bool processAlways_;
    bool ignoreTimeScale_;
    bool done_ = false;
    [[no_unique_address]] LiveCounted<live::Timers> liveCount_;
};

/// The node tree and its frame loop. Step() runs exactly one frame: input, physics ticks that are due,
/// per-frame processing, tree timers, tweens, next-frame resumes, deferred calls, frees, screen change.
class SceneTree {
public:
    static constexpr double kPhysicsStep = 1.0 / 60.0;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// The tree that the running game uses; set by the first tree made and cleared when it goes.
    static SceneTree* Current() { return current_; }
    static void SetCurrent(SceneTree* tree) { current_ = tree; }

    Node* GetRoot() const { return root_.get(); }
    Node* GetCurrentScene() const { return currentScene_.Get(); }

    void Step(double delta);
    uint64_t GetFrame() const { return frame_; }
    /// Game time in seconds, scaled by the time scale.
    double GetTime() const { return time_; }

    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) {
        if (paused_ != paused) structureDirty_ = true;
        paused_ = paused;
    }
    double GetTimeScale() const { return timeScale_; }
    void SetTimeScale(double s) { timeScale_ = s; }
    Random& GetRandom() { return random_; }

    // Services: nodes under the root before the current screen, alive for the whole run.
    Node* AddService(std::unique_ptr<Node> service);
    template <typename T>
    T* AddService(std::unique_ptr<T> s) {
        return static_cast<T*>(AddService(std::unique_ptr<Node>(s.release())));
    }
    Node* GetService(std::string_view name) const;
    template <typename T>
    T* GetServiceAs(std::string_view name) const {
        return dynamic_cast<T*>(GetService(name));
    }

    // Screens. The switch happens at the end of the frame; the old screen is freed with its
    // timers, tweens and tasks.
    bool ChangeSceneToFile(const std::string& path);
    /// False (the current screen stays) when the scene cannot be instanced.
    bool ChangeSceneToPacked(std::shared_ptr<PackedScene> scene);
    /// Replaces the current screen with an already built node (tests and tools).
    void ChangeSceneToNode(std::unique_ptr<Node> node);
    bool ReloadCurrentScene();
    const std::string& GetCurrentScenePath() const { return currentScenePath_; }

    // Groups.
    /// The members in scene-tree order. A copy, so callers may free, add or regroup nodes while
    /// walking it (a node freed at once through RemoveChild would still be in the copy).
    std::vector<Node*> GetNodesInGroup(const std::string& group);
    Node* GetFirstNodeInGroup(const std::string& group);
    /// Calls fn with each member in tree order without copying the list (for per-frame queries).
    /// Members that join or leave during the walk may be missed; the walk itself stays safe.
    template <typename Fn>
    void ForEachInGroup(const std::string& group, Fn&& fn) {
        std::vector<Node*>* members = SortedGroup(group);
        if (!members) return;
        for (size_t i = 0; i < members->size(); ++i) fn((*members)[i]);
    }
    size_t GetGroupSize(const std::string& group) const;

    // Deferred work.
    void CallDeferred(std::function<void()> fn, ObjectId owner = {});
    void QueueFree(Node* node);
    std::shared_ptr<SceneTreeTimer> CreateTimer(double seconds, bool processAlways = true,
                                                bool ignoreTimeScale = false);
    std::shared_ptr<Tween> CreateTween(Node* boundTo = nullptr);
    /// Runs fn at the start of the next frame's timer step (used by tasks awaiting the next frame).
    void OnNextFrame(std::function<void()> fn);

    // Input queued for the next frame.
    void PushInput(std::unique_ptr<InputEvent> event);
    /// Hooks around a frame for the presentation layer (input polling, drawing).
    void AddPreFrameHook(std::function<void(double)> fn) { preFrame_.push_back(std::move(fn)); }
    void AddPostFrameHook(std::function<void(double)> fn) { postFrame_.push_back(std::move(fn)); }
    /// Called with every input event before the nodes see it; return true to consume it.
    void SetInputInterceptor(std::function<bool(const InputEvent&)> fn) { interceptor_ = std::move(fn); }
    /// Sees every input event before the interceptor and the nodes, and cannot consume it, so input
    /// state (actions, pointer) stays whole whatever the GUI takes.
    void AddInputObserver(std::function<void(const InputEvent&)> fn) {
        inputObservers_.push_back(std::move(fn));
    }

    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    Signal<> sceneChanged;
    Signal<> processFrame;

    // Internal notifications from nodes.
    /// The process lists must be rebuilt whole (pause, moves among siblings, physics switches).
    void NotifyStructureChanged() { structureDirty_ = true; }
    /// A node was attached: its subtree joins the lists before the next walk, merged in one pass with
    /// the others added meanwhile. Removal unlists the subtree while it is still linked in; its
    /// entries stay, marked, until the lists are compacted before the next walk.
    void SubtreeAdded(Node* node);
    void SubtreeRemoved(Node* node);
    /// A listed node's processing was switched or it began or stopped resting.
    void WalkFlagChanged(Node* node);
    /// A node's processing mode changed: its subtree's entries are updated in place (after the walk
    /// under way, if any, which keeps the modes it began with).
    void ProcessModeChanged(Node* node);
    void PhysicsStepDropped() { physicsDropped_ = true; }
    void RegisterGroup(const std::string& group, Node* node);
    void UnregisterGroup(const std::string& group, Node* node);
    void MarkGroupDirty(const std::string& group);

private:
    struct ListEntry {
        Node* node;
        ObjectId id;
        bool canProcess;
        bool walked;  // its processing is on and it is not resting, kept up by WalkFlagChanged
        // Fetched ahead of the walk: walked, or a child of a walked node that the parent may read (as
        // an area reads its shapes), warmBytes of it from its start.
        bool warm;
        // Its node left the tree after it was listed: a walk under way checks the node itself before
        // its call, and searches pass over the entry, whose node may be gone. Compacted before a walk.
        bool unlisted;
        uint16_t warmBytes;
    };
    /// A subtree collected for the lists, not merged in yet: its entries in the scratch lists.
    struct AddedRun {
        Node* top;
        size_t begin, end;
        size_t physicsBegin, physicsEnd;
    };
    struct GroupData {
        std::vector<Node*> members;
        bool dirty = false;
    };
    /// The group's member list, sorted into tree order; null for an unknown group.
    std::vector<Node*>* SortedGroup(const std::string& group);
    void RebuildProcessList();
    /// Before a walk: a rebuild when the structure changed, else unlisted entries dropped and
    /// subtrees added since merged in.
    void UpdateLists();
    void MergeAdded();
    void CompactLists();
    void CollectProcess(Node* n, ProcessMode inherited, bool parentWalked);
    /// Sets the walk flags of a listed node's entry (false when it has none).
    bool SetEntryFlags(Node* node, bool parentWalked);
    bool CanRunIn(ProcessMode m) const;
    /// Sets canProcess on the entries of a listed node's subtree from the modes they now inherit.
    void ApplyProcessMode(Node* node);
    /// Tree order as the lists' searches need it, without renumbering any node's siblings.
    static bool ListOrderLess(const Node* a, const Node* b);
    void EndWalk();
    /// For an entry that may be stale: its node is alive, still in this tree and walked.
    bool StillWalked(const ListEntry& e) const;
    void DispatchInput();
    void StepTimers(double scaledDelta, double rawDelta);
    void StepTweens(double scaledDelta, double rawDelta);
    void FlushDeferred();
    void FlushFrees();
    void ApplyPendingScene();

    static SceneTree* current_;
    std::unique_ptr<Node> root_;
    Weak<Node> currentScene_;
    std::string currentScenePath_;
    std::unique_ptr<Node> pendingScene_;
    std::string pendingScenePath_;
    bool hasPendingScene_ = false;

    // Every node in tree order, and those with a physics step. When a walk begins every entry is a
    // live node of this tree; during one, entries may go stale and are checked before each call.
    // Between walks, entries of removed nodes are marked unlisted and nodes added wait in pendingAdds_.
    std::vector<ListEntry> processList_;
    std::vector<ListEntry> physicsList_;
    std::vector<ListEntry> insertScratch_;
    std::vector<ListEntry> insertPhysicsScratch_;
    std::vector<size_t> mergePlaces_;
    std::vector<AddedRun> addedRuns_;
    std::vector<Weak<Node>> pendingAdds_;
    std::vector<Weak<Node>> pendingModes_;
    size_t unlistedEntries_ = 0;       // entries marked unlisted in either list
    size_t firstUnlisted_ = SIZE_MAX;  // none of them lies before these places
    size_t firstPhysicsUnlisted_ = SIZE_MAX;
    int walking_ = 0;
    bool structureDirty_ = true;
    bool physicsDropped_ = false;
    std::unordered_map<std::string, GroupData> groups_;

    struct Deferred {
        std::function<void()> fn;
        ObjectId owner;
        bool hasOwner;
    };
    std::vector<Deferred> deferred_;
    std::vector<Deferred> deferredBatch_;
    std::vector<Weak<Node>> freeQueue_;
    std::vector<Weak<Node>> freeBatch_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::function<void()>> nextFrame_;
    std::vector<std::function<void()>> dueNextFrame_;
    std::vector<std::unique_ptr<InputEvent>> inputQueue_;
    std::vector<std::function<void(double)>> preFrame_;
    std::vector<std::function<void(double)>> postFrame_;
    std::function<bool(const InputEvent&)> interceptor_;
    std::vector<std::function<void(const InputEvent&)>> inputObservers_;

    bool paused_ = false;
    double timeScale_ = 1.0;
    double physicsAccum_ = 0.0;
    double time_ = 0.0;
    uint64_t frame_ = 0;
    bool quitRequested_ = false;
    Random random_;
    friend class Node;
};

}  // namespace eng
