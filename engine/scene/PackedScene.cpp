/*
 * Turns scene JSON into live node trees. The loader parses a file once and caches the resulting
 * scene; instancing walks its JSON depth first and builds a new tree on each call. References
 * between nodes and signal connections are queued during that walk and settled in a second pass,
 * when the nodes they name exist. A structural mistake throws and discards the partial tree, while
 * a reference or connection that cannot be settled costs one log line and leaves the rest of the
 * scene usable. Sub-scenes and base scenes go through the same loading and instancing, guarded by
 * a stack of the scenes under construction.
 */
#include "engine/scene/PackedScene.h"

#include <algorithm>
#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER(PackedScene, "PackedScene") {}

namespace {

// A property naming another node, held until Resolve. The weak handle lets Resolve skip a node
// that was freed in the meantime.
struct PendingRef {
    Weak<Node> node;
    std::string property;
    std::string path;
    std::string field;  // where the reference was written, for its error line
};
struct PendingConnection {
    Weak<Node> from;
    std::string signal;
    std::string to;
    std::string method;
    bool oneShot;
    std::string field;
};

// Scene keys are read with their type checked, so a malformed scene names the node and the field.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    // Instantiate catches this and puts the scene's file in front of the message.
    throw RecordError{"field '" + field + "': " + what};
}

// Hands j back so a check and a read fit in one expression; the result is a reference into the
// caller's JSON and lives no longer than that.
const Json& Expect(const Json& j, bool ok, const char* kind, const std::string& field) {
    if (!ok) Fail(field, std::string("expected ") + kind + ", got " + JsonKind(j));
    return j;
}
const std::string& Text(const Json& j, const std::string& field) {
    return Expect(j, j.is_string(), "text", field).get_ref<const std::string&>();
}
const Json& ListAt(const Json& j, const std::string& field) {
    return Expect(j, j.is_array(), "list", field);
}
const Json& ObjectAt(const Json& j, const std::string& field) {
    return Expect(j, j.is_object(), "object", field);
}

/// The optional key of a node object, type-checked; def when absent.
std::string TextOr(const Json& node, const char* key, const std::string& def, const std::string& where) {
    // Only an absent key gives def: a key present with another type, null included, fails.
    auto it = node.find(key);
    return it == node.end() ? def : Text(*it, where + "." + key);
}
bool BoolOr(const Json& node, const char* key, bool def, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return def;
    return Expect(*it, it->is_boolean(), "bool", where + "." + key).get<bool>();
}

// The working state of one Instantiate call. A sub-scene gets its own Builder, so its references
// and connections are settled before its root is handed to the outer scene.
struct Builder {
    std::string file;
    std::vector<PendingRef> refs;
    std::vector<PendingConnection> connections;
    int depth = 0;

    // Sets the fields in the order the JSON object iterates them and stops at the first bad one by
    // throwing. Also used for edits on nodes inside an instanced sub-scene.
    void ApplyProps(Node& node, const Json& props, const std::string& where) {
        ObjectAt(props, where + ".props");
        const ClassInfo& cls = node.GetClassInfo();
        for (auto it = props.begin(); it != props.end(); ++it) {
            std::string field = where + "." + it.key();
            const PropertyInfo* p = cls.FindProperty(it.key());
            if (!p) Fail(field, "unknown field of " + cls.Name());
            const Json& v = it.value();
            // An object with the single key "node" is a reference, whatever the field's type; with
            // a second key it goes to ConvertField as a plain value. The target may not be built
            // yet, so its type is checked in Resolve.
            if (v.is_object() && v.size() == 1 && v.contains("node")) {
                refs.push_back(PendingRef{&node, it.key(), Text(v["node"], field + ".node"), field});
                continue;
            }
            Value val = ResourceLoader::ConvertField(v, p->type, field);
            if (!p->accepts(val)) Fail(field, "wrong type for " + cls.Name());
            p->set(node, val);
        }
    }

    // Builds j and everything below it, detached from any parent. sceneRoot is null just for the
    // file's root, and where is that node's path for error lines, empty for the root.
    std::unique_ptr<Node> Build(const Json& j, Node* sceneRoot, const std::string& where) {
        ObjectAt(j, where.empty() ? "root" : where);
        // The root counts as 1, so 64 levels within one file pass and the 65th throws. The count
        // starts over in a sub-scene, whose nesting is bounded by the instancing stack instead.
        if (++depth > 64) throw RecordError{"node '" + where + "': scenes nest too deeply"};
        std::unique_ptr<Node> node;
        if (auto inst = j.find("instance"); inst != j.end()) {
            const std::string& path = Text(*inst, (where.empty() ? "root" : where) + ".instance");
            std::string error;
            auto sub = ResourceLoader::LoadScene(path, error);
            if (sub) node = sub->Instantiate(error);
            // The sub-scene's own error goes into this line, so one mistake gives one line.
            if (!node) throw RecordError{"node '" + (where.empty() ? "root" : where) + "': " + error};
        } else {
            std::string cls = TextOr(j, "class", "Node", where.empty() ? "root" : where);
            std::unique_ptr<Object> obj = ClassDB::Create(cls);
            // The cast comes before release, so an object of a class that is not a node is still
            // freed by obj when this throws.
            auto* n = dynamic_cast<Node*>(obj.get());
            if (!n) throw RecordError{"node '" + where + "': unknown node class '" + cls + "'"};
            obj.release();
            node.reset(n);
            // Without a name a node takes its class name; an instanced one keeps the name its
            // sub-scene gave it.
            if (!j.contains("name")) node->SetName(cls);
        }
        if (auto name = j.find("name"); name != j.end())
            node->SetName(Text(*name, (where.empty() ? "root" : where) + ".name"));
        Node* owner = sceneRoot ? sceneRoot : nullptr;
        // Nodes below the root are owned by the root of the file that lists them. The root of an
        // instanced sub-scene is re-owned here, while the nodes inside it keep the sub-scene's
        // root as owner.
        if (owner) node->SetOwner(owner);
        Node* root = sceneRoot ? sceneRoot : node.get();
        std::string here = where.empty() ? node->GetName() : where;
        if (auto props = j.find("props"); props != j.end()) ApplyProps(*node, *props, here);
        if (auto groups = j.find("groups"); groups != j.end()) {
            ListAt(*groups, here + ".groups");
            for (size_t i = 0; i < groups->size(); ++i)
                node->AddToGroup(Text((*groups)[i], here + ".groups[" + std::to_string(i) + "]"));
        }
        // Done before this node's own children are built, so the paths reach nodes that came with
        // the instance, not those listed under "children" here.
        if (auto edit = j.find("edit"); edit != j.end()) {
            ObjectAt(*edit, here + ".edit");
            for (auto it = edit->begin(); it != edit->end(); ++it) {
                std::string field = here + ".edit." + it.key();
                ObjectAt(it.value(), field);
                Node* target = node->GetNodeOrNull(it.key());
                if (!target) Fail(field, "no node '" + it.key() + "' to edit");
                if (auto p = it.value().find("props"); p != it.value().end())
                    ApplyProps(*target, *p, here + "/" + it.key());
            }
        }
        if (auto children = j.find("children"); children != j.end()) {
            ListAt(*children, here + ".children");
            for (size_t i = 0; i < children->size(); ++i) {
                const Json& c = (*children)[i];
                // Named as written when it can be, else by position, for the error lines.
                std::string childName = "[" + std::to_string(i) + "]";
                // For child 2 under "Main": a text name "Door" gives "Main/Door", no name but
                // class "Sprite" gives "Main/Sprite", and neither, or a name that is not text,
                // gives "Main/[2]".
                if (c.is_object()) {
                    auto n = c.find("name");
                    auto k = c.find("class");
                    if (n != c.end() && n->is_string())
                        childName = n->get<std::string>();
                    else if (n == c.end() && k != c.end() && k->is_string())
                        childName = k->get<std::string>();
                }
                // The child's whole subtree is finished before it is attached, so paths leading up
                // out of it cannot be followed until Resolve.
                node->AddChildNode(Build(c, root, here + "/" + childName));
            }
        }
        if (BoolOr(j, "unique", false, here)) {
            node->SetOwner(owner);
            node->SetUniqueName(true);
        }
        if (auto conns = j.find("connections"); conns != j.end()) {
            ListAt(*conns, here + ".connections");
            for (size_t i = 0; i < conns->size(); ++i) {
                std::string field = here + ".connections[" + std::to_string(i) + "]";
                const Json& c = ObjectAt((*conns)[i], field);
                // The default target "." is the node itself. A missing signal or method is stored
                // as empty text and looked up in Resolve like any other.
                connections.push_back(PendingConnection{
                    node.get(), TextOr(c, "signal", "", field), TextOr(c, "to", ".", field),
                    TextOr(c, "method", "", field), BoolOr(c, "oneShot", false, field), field});
            }
        }
        --depth;
        return node;
    }

    // Runs once the whole tree stands. References come before connections, and a failure in either
    // is logged and skipped without affecting the others.
    void Resolve() {
        for (auto& r : refs) {
            Node* n = r.node.Get();
            if (!n) continue;
            Node* target = n->GetNodeOrNull(r.path);
            if (!target) {
                LogLine(file + ": field '" + r.field + "': names missing node '" + r.path + "'");
                continue;
            }
            Value v(static_cast<Object*>(target));
            const PropertyInfo* p = n->GetClassInfo().FindProperty(r.property);
            if (!p || !p->accepts(v)) {
                LogLine(file + ": field '" + r.field + "': cannot refer to a " + target->GetClassName());
                continue;
            }
            p->set(*n, v);
        }
        for (auto& c : connections) {
            Node* from = c.from.Get();
            if (!from) continue;
            SignalBase* sig = from->GetSignal(c.signal);
            Node* to = from->GetNodeOrNull(c.to);
            if (!sig || !to || !to->HasMethod(c.method)) {
                LogLine(file + ": field '" + c.field + "': cannot connect '" + c.signal + "' to '" + c.to +
                        "." + c.method + "'");
                continue;
            }
            // The handler holds a weak handle, so an emission after the target is freed does
            // nothing.
            Weak<Node> target(to);
            std::string method = c.method;
            sig->ConnectDynamic(
                [target, method](std::span<const Value> args) {
                    if (Node* t = target.Get()) {
                        // Extra signal arguments beyond what the operation takes are dropped.
                        const MethodInfo* m = t->GetClassInfo().FindMethod(method);
                        // A signal sending 3 arguments to a method that takes at most 1 passes
                        // just the first; if no method info is found, all 3 are passed on.
                        size_t n = m ? std::min(args.size(), m->maxArgs) : args.size();
                        t->Call(method, args.subspan(0, n));
                    }
                },
                to->GetId(), c.oneShot);
        }
    }
};

}  // namespace

namespace {
// Scenes being instanced right now, innermost last: a scene that instances or extends itself,
// directly or through others, is an error instead of endless recursion.
std::vector<const PackedScene*>& InstancingStack() {
    static std::vector<const PackedScene*> stack;
    return stack;
}
// Pops in the destructor, so the stack is restored when building throws as well as on a normal
// return.
struct StackEntry {
    explicit StackEntry(const PackedScene* s) { InstancingStack().push_back(s); }
    ~StackEntry() { InstancingStack().pop_back(); }
};
}  // namespace

std::unique_ptr<Node> PackedScene::Instantiate() const {
    std::string error;
    auto root = Instantiate(error);
    if (!root) LogLine(error);
    return root;
}

std::unique_ptr<Node> PackedScene::Instantiate(std::string& error) const {
    std::string file = Paths::Resolve(GetPath(), ".scene").string();
    auto& stack = InstancingStack();
    // Scenes are compared by address, which works for loaded ones because the cache hands out the
    // same object for the same path.
    if (std::find(stack.begin(), stack.end(), this) != stack.end()) {
        error = file + ": the scene contains itself";
        return nullptr;
    }
    // Pushed after the check above, or the scene would find itself, and kept until references are
    // resolved.
    StackEntry entry(this);
    Builder b;
    b.file = file;
    try {
        std::unique_ptr<Node> root;
        if (auto ext = data_.find("extends"); ext != data_.end()) {
            const std::string& basePath = Text(*ext, "extends");
            std::string baseError;
            // Build loads the base again from the cache; loading it here first lets a failure be
            // reported against 'extends'.
            if (!ResourceLoader::LoadScene(basePath, baseError))
                throw RecordError{"field 'extends': " + baseError};
            // The extending file's root is applied over an instance of the base.
            Json merged = data_.contains("root") ? ObjectAt(data_.at("root"), "root") : Json::object();
            merged.erase("class");
            // Replaces any "instance" the root had. A root of {"props": {...}} extending "A" is
            // built as {"props": {...}, "instance": "A"}, so the base is made first and the props
            // are set over it.
            merged["instance"] = basePath;
            root = b.Build(merged, nullptr, "");
        } else {
            auto r = data_.find("root");
            if (r == data_.end()) throw RecordError{"no \"root\" node"};
            root = b.Build(*r, nullptr, "");
        }
        // For an extending scene this replaces the base's path, which the base's own Instantiate
        // had set on the same node.
        root->SetSceneFilePath(GetPath());
        b.Resolve();
        return root;
    } catch (const RecordError& e) {
        // Prefixes add up: an error inside a sub-scene reads as outer file, outer node, then the
        // inner file and its own message.
        error = file + ": " + e.message;
        return nullptr;
    } catch (const Json::exception& e) {
        error = file + ": malformed scene: " + std::string(e.what());
        return nullptr;
    }
}

const ClassInfo& ResourceLoader::SceneClass() {
    return PackedScene::StaticClass();
}

std::shared_ptr<PackedScene> ResourceLoader::LoadScene(const std::string& path) {
    std::string err;
    auto s = std::static_pointer_cast<PackedScene>(LoadSceneImpl(path, &err));
    if (!s) LogLine(err);
    return s;
}

std::shared_ptr<PackedScene> ResourceLoader::LoadScene(const std::string& path, std::string& error) {
    return std::static_pointer_cast<PackedScene>(LoadSceneImpl(path, &error));
}

// error must not be null; it is written on failure and left alone on success. Failures are not
// cached, so a later call reads the file again.
std::shared_ptr<Resource> ResourceLoader::LoadSceneImpl(const std::string& path, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find("scene:" + path); it != cache.end()) return it->second;
    auto file = Paths::Resolve(path, ".scene");
    auto text = Paths::ReadText(file);
    if (!text) {
        *error = file.string() + ": scene file not found";
        return nullptr;
    }
    std::string err;
    auto j = ParseJson(*text, &err);
    if (!j || !j->is_object()) {
        *error = file.string() + ": invalid scene JSON" + (err.empty() ? "" : ": " + err);
        return nullptr;
    }
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath(path);
    scene->SetData(std::move(*j));
    // Cached before anything is instanced, so a scene that names itself gets this same object back
    // and Instantiate can recognise the loop.
    cache["scene:" + path] = scene;
    return scene;
}

}  // namespace eng
