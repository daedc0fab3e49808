#include "engine/scene/Node.h"

#include <algorithm>
#include <charconv>
#include <memory_resource>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"

namespace eng {

struct Node::Extra {
    std::vector<std::string> groups;
    Weak<Node> owner;
    std::string sceneFilePath;
    std::unique_ptr<TaskSet> tasks;
    std::unordered_map<std::string, Weak<Node>> uniqueNodes;  // filled on a scene's root
    // Children's names counted once a node has many children (a battle layer full of shots of one
    // scene), so naming a new child costs no scan of its siblings.
    // A name whose count drops to zero stays listed, so a name that comes back (a pooled node
    // returning to its layer) costs no allocation; they are swept once they outnumber the children.
    // The lists take their memory from a pool of their own, which keeps what they free: a layer
    // whose pooled children come and go under new names allocates nothing once it has settled.
    struct ChildNames {
        std::pmr::unsynchronized_pool_resource pool;
        std::pmr::unordered_map<std::pmr::string, uint32_t> count{&pool};
        std::pmr::unordered_map<std::pmr::string, uint32_t> nextSuffix{&pool};
        size_t unused = 0;
        std::pmr::string Key(const std::string& name) { return std::pmr::string(name, &pool); }
    };
    std::unique_ptr<ChildNames> childNames;
};

namespace {
const std::vector<std::string> kNoGroups;
const std::string kNoPath;
}  // namespace

Node::Extra& Node::More() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

Node* Node::GetOwner() const {
    return extra_ ? extra_->owner.Get() : nullptr;
}

void Node::SetOwner(Node* owner) {
    if (owner || extra_) More().owner = owner;
}

const std::string& Node::GetSceneFilePath() const {
    return extra_ ? extra_->sceneFilePath : kNoPath;
}

void Node::SetSceneFilePath(std::string path) {
    if (!path.empty() || extra_) More().sceneFilePath = std::move(path);
}

const std::vector<std::string>& Node::GetGroups() const {
    return extra_ ? extra_->groups : kNoGroups;
}

ENG_REGISTER(Node, "Node") {
    c.Prop("name", &Node::GetName, &Node::SetName);
    ENG_METHOD(QueueFree);
    c.Sig("ready", &Node::readySignal);
    c.Sig("tree_entered", &Node::treeEntered);
    c.Sig("tree_exiting", &Node::treeExiting);
}

Node::Node() : name_("Node") {}
Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Whoever frees a node calls PrepareFree first, while the derived parts still exist; this is the
    // fallback for a node deleted directly (a detached one, or by its owner's unique_ptr).
    if (extra_ && extra_->tasks) extra_->tasks->KillAll();
    if (tree_ && parent_ == nullptr) PropagateExitTree();
    // Children are destroyed last-first, as they were added.
    while (!children_.empty()) {
        std::unique_ptr<Node> c = std::move(children_.back());
        children_.pop_back();
        if (c->tree_) c->PropagateExitTree();
        c->KillTasksRecursive();
        c->parent_ = nullptr;
        c.reset();
    }
}

void Node::KillTasksRecursive() {
    if (extra_ && extra_->tasks) extra_->tasks->KillAll();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->KillTasksRecursive();
}

void Node::PrepareFree() {
    if (tree_) PropagateExitTree();
    KillTasksRecursive();
}

void Node::SetName(std::string name) {
    if (name == name_) return;
    if (parent_ && parent_->ChildNameTaken(name)) name = parent_->UniqueChildName(name);
    Node* owner = uniqueName_ ? GetOwner() : nullptr;
    if (owner) owner->More().uniqueNodes.erase(name_);
    if (parent_) parent_->CountChildName(name_, -1);
    name_ = std::move(name);
    if (parent_) parent_->CountChildName(name_, +1);
    if (owner) owner->More().uniqueNodes[name_] = this;
}

namespace {
constexpr size_t kCountNamesFrom = 32;
}

bool Node::ChildNameTaken(const std::string& name) const {
    if (extra_ && extra_->childNames) {
        Extra::ChildNames& names = *extra_->childNames;
        auto it = names.count.find(names.Key(name));
        return it != names.count.end() && it->second > 0;
    }
    for (auto& c : children_)
        if (c->name_ == name) return true;
    return false;
}

void Node::CountChildName(const std::string& name, int delta) {
    if (!extra_ || !extra_->childNames) return;
    Extra::ChildNames& names = *extra_->childNames;
    auto& count = names.count;
    auto it = count.find(names.Key(name));
    if (delta > 0) {
        if (it == count.end())
            count.emplace(names.Key(name), 1);
        else if (it->second++ == 0)
            --names.unused;
    } else if (it != count.end() && it->second > 0 && --it->second == 0 &&
               ++names.unused > children_.size() + 64) {
        std::erase_if(count, [](const auto& entry) { return entry.second == 0; });
        names.unused = 0;
    }
}

const std::string& Node::UniqueChildName(const std::string& base) {
    if (!ChildNameTaken(base)) return base;
    // With counted names, numbering resumes where it left off for this base instead of from 2.
    Extra::ChildNames* names = extra_ ? extra_->childNames.get() : nullptr;
    uint32_t first = 2;
    if (names)
        if (auto it = names->nextSuffix.find(names->Key(base)); it != names->nextSuffix.end())
            first = it->second;
    // Built in one buffer kept for the run, so trying a name allocates nothing.
    static auto* candidate = new std::string();
    for (uint32_t i = first;; ++i) {
        char digits[16];
        auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
        candidate->assign(base).append(digits, end);
        if (!ChildNameTaken(*candidate)) {
            if (names) names->nextSuffix[names->Key(base)] = i + 1;
            return *candidate;
        }
    }
}

void Node::Rename(const std::string& name) {
    Node* owner = uniqueName_ ? GetOwner() : nullptr;
    if (owner) owner->More().uniqueNodes.erase(name_);
    name_.assign(name);
    if (owner) owner->More().uniqueNodes[name_] = this;
}

Node* Node::AddChildNode(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    if (child->parent_) {
        LogLine("AddChild: node '" + child->name_ + "' already has a parent");
        return nullptr;
    }
    Node* c = child.get();
    // A unique name registered under the old name follows the change. The new name is copied into
    // the child's own string, whose room a pooled node's earlier numbered name already made.
    if (const std::string& n = UniqueChildName(c->name_); &n != &c->name_) c->Rename(n);
    c->parent_ = this;
    // One past the last child's stored place rather than the count: after removals the stored places
    // may be past the true ones, and must stay in the children's order (the tree's lists search on them).
    uint32_t index = children_.empty() ? 0 : children_.back()->indexInParent_ + 1;
    if (index == UINT32_MAX) {  // never renumbered through billions of comings and goings
        ReindexFrom(0);
        index = static_cast<uint32_t>(children_.size());
    }
    c->indexInParent_ = index;
    children_.push_back(std::move(child));
    if (extra_ && extra_->childNames) {
        CountChildName(c->name_, +1);
    } else if (children_.size() >= kCountNamesFrom) {
        More().childNames = std::make_unique<Extra::ChildNames>();
        for (auto& each : children_) CountChildName(each->name_, +1);
    }
    if (tree_) {
        // Listed before the enter hooks, so children they add find their place beside it.
        tree_->SubtreeAdded(c);
        c->PropagateEnterTree(tree_);
        c->PropagateReady();
    }
    return c;
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    if (child->tree_) child->PropagateExitTree();
    // Exit hooks may have moved or removed nodes; look the child up again.
    if (child->parent_ != this) return nullptr;
    // Unlisted while still linked in, so its place in tree order can be found.
    if (tree_) tree_->SubtreeRemoved(child);
    size_t idx = PlaceOf(child);
    std::unique_ptr<Node> out = std::move(children_[idx]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(idx));
    reindexFrom_ = std::min(reindexFrom_, static_cast<uint32_t>(idx));
    CountChildName(out->name_, -1);
    out->parent_ = nullptr;
    return out;
}

void Node::ReindexFrom(size_t start) {
    for (size_t i = start; i < children_.size(); ++i) children_[i]->indexInParent_ = static_cast<uint32_t>(i);
    reindexFrom_ = UINT32_MAX;
}

size_t Node::PlaceOf(const Node* child) const {
    size_t i = child->indexInParent_;
    if (i < reindexFrom_) return i;
    // Only removals happened since the indices were exact, so the child sits at or before its index,
    // as many places before it as siblings were removed ahead of it.
    i = std::min(i, children_.size() - 1);
    while (children_[i].get() != child) --i;
    return i;
}

void Node::MoveChild(Node* child, size_t index) {
    if (!child || child->parent_ != this) return;
    if (index >= children_.size()) index = children_.size() - 1;
    if (reindexFrom_ != UINT32_MAX) ReindexFrom(reindexFrom_);
    size_t from = child->indexInParent_;
    if (from == index) return;
    std::unique_ptr<Node> moving = std::move(children_[from]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
    ReindexFrom(std::min(from, index));
    if (tree_) {
        tree_->NotifyStructureChanged();
        child->MarkGroupsDirtyRecursive();
    }
}

void Node::MarkGroupsDirtyRecursive() {
    if (!tree_) return;
    if (extra_)
        for (auto& g : extra_->groups) tree_->MarkGroupDirty(g);
    for (auto& c : children_) c->MarkGroupsDirtyRecursive();
}

void Node::Reparent(Node* newParent, bool keepGlobalTransform) {
    if (!newParent || !parent_ || newParent == parent_ || newParent == this || IsAncestorOf(newParent))
        return;
    Transform2D global;
    bool keep = keepGlobalTransform && GetGlobalXform(global);
    std::unique_ptr<Node> self = parent_->RemoveChild(this);
    newParent->AddChildNode(std::move(self));
    if (keep) SetGlobalXform(global);
}

bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

std::string Node::GetPath() const {
    if (!parent_) return "/" + name_;
    return parent_->GetPath() + "/" + name_;
}

Node* Node::FindChild(std::string_view name, bool recursive) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive)
        for (auto& c : children_)
            if (Node* f = c->FindChild(name, true)) return f;
    return nullptr;
}

void Node::SetUniqueName(bool unique) {
    uniqueName_ = unique;
    Node* o = GetOwner();
    if (!o) return;
    auto& uniqueNodes = o->More().uniqueNodes;
    auto it = uniqueNodes.find(name_);
    if (unique) {
        if (it != uniqueNodes.end() && it->second.Get() && it->second.Get() != this)
            LogLine("unique name '" + name_ + "' is used twice in scene '" + o->GetName() +
                    "'; the last one wins");
        uniqueNodes[name_] = this;
    } else if (it != uniqueNodes.end() && it->second.Get() == this) {
        uniqueNodes.erase(it);
    }
}

Node* Node::FindUnique(std::string_view name) const {
    const Node* owner = GetOwner();
    const Node* scope = owner ? owner : this;
    // A scene root looks among its own scene's nodes first.
    for (const Node* s : {this, scope}) {
        if (!s->extra_) continue;
        auto it = s->extra_->uniqueNodes.find(std::string(name));
        if (it != s->extra_->uniqueNodes.end())
            if (Node* n = it->second.Get()) return n;
    }
    return nullptr;
}

Node* Node::GetNodeOrNull(std::string_view path) const {
    const Node* cur = this;
    if (path.empty()) return const_cast<Node*>(this);
    if (path.front() == '/') {
        while (cur->parent_) cur = cur->parent_;
        path.remove_prefix(1);
        // The first element names the root itself.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != cur->name_) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Node*>(cur);
        path.remove_prefix(slash + 1);
    }
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            cur = cur->parent_;
        } else if (part == "." || part.empty()) {
        } else if (part.front() == '%') {
            cur = cur->FindUnique(part.substr(1));
        } else {
            const Node* next = nullptr;
            for (auto& c : cur->children_)
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur);
}

void Node::QueueFree() {
    if (queuedFree_) return;
    queuedFree_ = true;
    if (tree_)
        tree_->QueueFree(this);
    else if (SceneTree* t = SceneTree::Current())
        t->QueueFree(this);
}

void Node::PhysicsProcess(double) {
    noPhysicsStep_ = true;
    if (tree_) tree_->PhysicsStepDropped();
}

void Node::SetWalked(bool processOn, bool resting) {
    processOn_ = processOn;
    resting_ = resting;
    if (tree_ && listed_) tree_->WalkFlagChanged(this);
}

void Node::SetPhysicsProcess(bool on) {
    if (physicsOn_ == on) return;
    physicsOn_ = on;
    if (tree_) tree_->NotifyStructureChanged();
}

void Node::SetProcessMode(ProcessMode mode) {
    if (processMode_ == mode) return;
    processMode_ = mode;
    ++processModeEpoch_;
    if (tree_) tree_->ProcessModeChanged(this);
}

bool Node::CanProcess() const {
    if (!tree_) return false;
    ProcessMode m = processMode_;
    const Node* n = this;
    while (m == ProcessMode::Inherit && n->parent_) {
        n = n->parent_;
        m = n->processMode_;
    }
    if (m == ProcessMode::Inherit) m = ProcessMode::Pausable;
    switch (m) {
        case ProcessMode::Always:
            return true;
        case ProcessMode::Disabled:
            return false;
        case ProcessMode::WhenPaused:
            return tree_->IsPaused();
        default:
            return !tree_->IsPaused();
    }
}

void Node::AddToGroup(const std::string& group) {
    if (IsInGroup(group)) return;
    More().groups.push_back(group);
    if (tree_) tree_->RegisterGroup(group, this);
}

void Node::RemoveFromGroup(const std::string& group) {
    if (!extra_) return;
    auto& groups = extra_->groups;
    auto it = std::find(groups.begin(), groups.end(), group);
    if (it == groups.end()) return;
    groups.erase(it);
    if (tree_) tree_->UnregisterGroup(group, this);
}

bool Node::IsInGroup(std::string_view group) const {
    for (auto& g : GetGroups())
        if (g == group) return true;
    return false;
}

void Node::CallDeferred(std::function<void()> fn) {
    SceneTree* t = tree_ ? tree_ : SceneTree::Current();
    if (t) t->CallDeferred(std::move(fn), GetId());
}

std::shared_ptr<Tween> Node::CreateTween() {
    SceneTree* t = tree_ ? tree_ : SceneTree::Current();
    if (!t) return Tween::Make();
    return t->CreateTween(this);
}

void Node::StartTask(Task task) {
    Extra& extra = More();
    if (!extra.tasks) extra.tasks = std::make_unique<TaskSet>();
    extra.tasks->Start(this, std::move(task));
}

size_t Node::RunningTaskCount() const {
    return extra_ && extra_->tasks ? extra_->tasks->Count() : 0;
}

void Node::PropagateEnterTree(SceneTree* tree) {
    // A child added by an ancestor's enter hook has entered already.
    if (tree_) return;
    tree_ = tree;
    if (extra_)
        for (auto& g : extra_->groups) tree_->RegisterGroup(g, this);
    OnEnterTree();
    treeEntered.Emit();
    // A child may be removed by a parent's enter hook; index loop keeps that safe.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateEnterTree(tree);
}

void Node::PropagateReady() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateReady();
    if (!ready_ && tree_) {
        ready_ = true;
        OnReady();
        readySignal.Emit();
    }
}

void Node::PropagateExitTree() {
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->PropagateExitTree();
    if (!tree_) return;
    treeExiting.Emit();
    OnExitTree();
    if (extra_)
        for (auto& g : extra_->groups) tree_->UnregisterGroup(g, this);
    tree_ = nullptr;
}

void Node::SetTreeRecursive(SceneTree* tree) {
    tree_ = tree;
    for (auto& c : children_) c->SetTreeRecursive(tree);
}

}  // namespace eng
