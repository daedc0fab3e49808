#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/LiveCount.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/InputEvent.h"

namespace eng {

class SceneTree;
class Tween;
class Task;
class TaskSet;

enum class ProcessMode { Inherit, Pausable, WhenPaused, Always, Disabled };
ENG_ENUM(ProcessMode, Inherit, Pausable, WhenPaused, Always, Disabled)

/// A node of the scene tree. A node owns its children; everyone else refers to it through Weak<>.
/// Notifications: enter tree (parent first), ready once (children first), exit tree (children first).
class Node : public Object {
    ENG_CLASS(Node, Object)

    // What the frame walk reads of every node sits first, in the cache line of the vtable pointer;
    // what frames rarely read (groups, scene bookkeeping, tasks, child-name counts) is out of line,
    // so a node is about three cache lines and the fields of its subclass follow closely.
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    // Removing a child leaves the indices of the children after it as they were, so freeing one of
    // thousands of siblings (a shot in a full layer) costs no walk over the rest: from reindexFrom_
    // on, an index may be past its child's true place (never before it) and is made exact on read.
    // Stored indices keep the children's order all the same, which the tree's list searches use.
    uint32_t indexInParent_ = 0;
    uint32_t reindexFrom_ = UINT32_MAX;

protected:
    bool canvasItem_ = false;
    bool node2D_ = false;
    // The walk fetches a walked node's children ahead with it, as their parent may read them. A
    // node its parent never reads while it does not step itself (an area at rest or switched off)
    // clears this, so it costs the walk nothing until it steps again.
    bool warmWithParent_ = true;

private:
    bool processOn_ = true;
    bool physicsOn_ = true;
    bool inputOn_ = true;
    bool listed_ = false;         // has an entry in the tree's process list, not marked unlisted
    bool resting_ = false;        // out of the frame walk, though processing stays on
    bool noPhysicsStep_ = false;  // its PhysicsProcess is the empty base one
    bool queuedFree_ = false;
    bool uniqueName_ = false;
    bool ready_ = false;
    ProcessMode processMode_ = ProcessMode::Inherit;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;
    struct Extra;
    std::unique_ptr<Extra> extra_;

public:
    Node();
    explicit Node(std::string name);
    ~Node() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name);

    Node* GetParent() const { return parent_; }
    SceneTree* GetTree() const { return tree_; }
    bool IsInsideTree() const { return tree_ != nullptr; }
    bool IsReady() const { return ready_; }

    size_t GetChildCount() const { return children_.size(); }
    Node* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// Position among the parent's children, -1 without a parent.
    int GetIndex() const {
        if (!parent_) return -1;
        if (indexInParent_ >= parent_->reindexFrom_) parent_->ReindexFrom(parent_->reindexFrom_);
        return static_cast<int>(indexInParent_);
    }

    /// Adds a child at the end (a name already taken among the siblings gets a number appended).
    Node* AddChildNode(std::unique_ptr<Node> child);
    template <typename T>
    T* AddChild(std::unique_ptr<T> child) {
        return static_cast<T*>(AddChildNode(std::unique_ptr<Node>(child.release())));
    }
    template <typename T, typename... A>
    T* Make(A&&... args) {
        return AddChild(std::make_unique<T>(std::forward<A>(args)...));
    }
    /// Detaches a child, which leaves the tree; the caller owns it afterwards.
    std::unique_ptr<Node> RemoveChild(Node* child);
    /// Moves this node under newParent; with keepGlobalTransform its on-screen placement stays.
    void Reparent(Node* newParent, bool keepGlobalTransform = true);
    void MoveChild(Node* child, size_t index);

    /// Finds a node by relative path ("A/B", "../C", "%Unique", "/root/Name"); null when missing.
    Node* GetNodeOrNull(std::string_view path) const;
    template <typename T>
    T* GetNodeAs(std::string_view path) const {
        return dynamic_cast<T*>(GetNodeOrNull(path));
    }
    /// Finds the node its scene marked unique under this name, in this node's scene.
    Node* FindUnique(std::string_view name) const;
    Node* FindChild(std::string_view name, bool recursive = true) const;
    bool IsAncestorOf(const Node* other) const;
    std::string GetPath() const;

    /// Queues the node to be freed at the end of the frame. It stays in place until then.
    void QueueFree();
    bool IsQueuedForDeletion() const { return queuedFree_; }

    // Scene bookkeeping: the scene root that instanced this node, and the scene it is the root of.
    Node* GetOwner() const;
    void SetOwner(Node* owner);
    bool IsUniqueName() const { return uniqueName_; }
    void SetUniqueName(bool unique);
    const std::string& GetSceneFilePath() const;
    void SetSceneFilePath(std::string path);

    // Processing.
    ProcessMode GetProcessMode() const { return processMode_; }
    void SetProcessMode(ProcessMode mode);
    /// Changes with every processing mode set anywhere, so a node can keep the mode it inherits
    /// and read it again only after a change (or a move to other ancestors, which it sees itself).
    static uint64_t ProcessModeEpoch() { return processModeEpoch_; }
    /// Whether this node's per-frame work runs now (processing mode and tree pause).
    bool CanProcess() const;
    void SetProcess(bool on) {
        if (processOn_ != on) SetWalked(on, resting_);
    }
    bool IsProcessing() const { return processOn_; }
    void SetPhysicsProcess(bool on);
    bool IsPhysicsProcessing() const { return physicsOn_; }
    void SetProcessInput(bool on) { inputOn_ = on; }
    bool IsProcessingInput() const { return inputOn_; }

    // Groups. Members are listed in scene-tree order by the tree.
    void AddToGroup(const std::string& group);
    void RemoveFromGroup(const std::string& group);
    bool IsInGroup(std::string_view group) const;
    const std::vector<std::string>& GetGroups() const;

    /// Runs fn at the end of this frame unless this node is freed first.
    void CallDeferred(std::function<void()> fn);
    /// A tween bound to this node: it pauses with the node and dies with it.
    std::shared_ptr<Tween> CreateTween();
    /// Starts a coroutine task owned by this node; it runs until its first wait at once.
    void StartTask(Task task);
    size_t RunningTaskCount() const;

    Signal<> readySignal;
    Signal<> treeEntered;
    Signal<> treeExiting;

    /// Set by CanvasItem and Node2D, so placement and drawing walks need no dynamic_cast.
    bool IsCanvasItem() const { return canvasItem_; }
    bool IsNode2D() const { return node2D_; }

    /// 2D placement hooks, so moves between parents can keep what the player sees.
    virtual bool GetGlobalXform(Transform2D&) const { return false; }
    virtual void SetGlobalXform(const Transform2D&) {}

protected:
    /// A node whose per-frame step has nothing to do until something wakes it rests: the frame
    /// walk passes over it without touching it, while IsProcessing() still reads true.
    void SetResting(bool rest) {
        if (resting_ != rest) SetWalked(processOn_, rest);
    }
    bool IsResting() const { return resting_; }

    virtual void OnEnterTree() {}
    virtual void OnReady() {}
    virtual void OnExitTree() {}

public:
    virtual void Process(double) {}
    /// Only nodes that override this are walked at physics ticks: reaching this empty version tells
    /// the tree the node has none, so overrides do not call it.
    virtual void PhysicsProcess(double);
    /// Return true to mark the event handled and stop its dispatch.
    virtual bool OnInput(const InputEvent&) { return false; }

private:
    friend class SceneTree;
    void PropagateEnterTree(SceneTree* tree);
    void PropagateReady();
    void PropagateExitTree();
    /// Before a node is deleted: exit notifications, then its subtree's tasks are destroyed, while
    /// every node in it is still whole.
    void PrepareFree();
    void KillTasksRecursive();
    void SetTreeRecursive(SceneTree* tree);
    /// base when no child has it, else base numbered (in a buffer the next call overwrites).
    const std::string& UniqueChildName(const std::string& base);
    /// Renames a node that has no parent yet.
    void Rename(const std::string& name);
    bool ChildNameTaken(const std::string& name) const;
    void CountChildName(const std::string& name, int delta);
    void ReindexFrom(size_t start);
    /// Where child sits in children_ (it must be a child).
    size_t PlaceOf(const Node* child) const;
    void MarkGroupsDirtyRecursive();
    /// Sets the two flags that decide whether the frame walk calls Process, and tells the tree.
    void SetWalked(bool processOn, bool resting);

    Extra& More();  // made on first use

    static inline uint64_t processModeEpoch_ = 1;
    [[no_unique_address]] LiveCounted<live::Nodes> liveCount_;
};

}  // namespace eng
