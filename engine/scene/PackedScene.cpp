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

struct PendingRef {
    Weak<Node> node;
    std::string property;
    std::string path;
};
struct PendingConnection {
    Weak<Node> from;
    std::string signal;
    std::string to;
    std::string method;
    bool oneShot;
};

struct Builder {
    std::string file;
    std::vector<PendingRef> refs;
    std::vector<PendingConnection> connections;
    int depth = 0;

    void ApplyProps(Node& node, const Json& props, const std::string& where) {
        if (!props.is_object()) throw RecordError{"node '" + where + "': props must be an object"};
        const ClassInfo& cls = node.GetClassInfo();
        for (auto it = props.begin(); it != props.end(); ++it) {
            std::string field = where + "." + it.key();
            const PropertyInfo* p = cls.FindProperty(it.key());
            if (!p) throw RecordError{"field '" + field + "': unknown field of " + cls.Name()};
            const Json& v = it.value();
            if (v.is_object() && v.size() == 1 && v.contains("node")) {
                refs.push_back(PendingRef{&node, it.key(), v["node"].get<std::string>()});
                continue;
            }
            Value val = ResourceLoader::ConvertField(v, p->type, field);
            if (!p->accepts(val)) throw RecordError{"field '" + field + "': wrong type for " + cls.Name()};
            p->set(node, val);
        }
    }

    std::unique_ptr<Node> Build(const Json& j, Node* sceneRoot, const std::string& where) {
        if (!j.is_object()) throw RecordError{"node '" + where + "': expected object"};
        if (++depth > 64) throw RecordError{"node '" + where + "': scenes nest too deeply"};
        std::unique_ptr<Node> node;
        if (auto inst = j.find("instance"); inst != j.end()) {
            auto sub = ResourceLoader::LoadScene(inst->get<std::string>());
            if (!sub)
                throw RecordError{"node '" + where + "': scene '" + inst->get<std::string>() + "' not found"};
            node = sub->Instantiate();
            if (!node)
                throw RecordError{"node '" + where + "': scene '" + inst->get<std::string>() + "' failed"};
        } else {
            std::string cls = j.value("class", "Node");
            std::unique_ptr<Object> obj = ClassDB::Create(cls);
            auto* n = dynamic_cast<Node*>(obj.get());
            if (!n) throw RecordError{"node '" + where + "': unknown node class '" + cls + "'"};
            obj.release();
            node.reset(n);
            if (!j.contains("name")) node->SetName(cls);
        }
        if (auto name = j.find("name"); name != j.end()) node->SetName(name->get<std::string>());
        Node* owner = sceneRoot ? sceneRoot : nullptr;
        if (owner) node->SetOwner(owner);
        Node* root = sceneRoot ? sceneRoot : node.get();
        std::string here = where.empty() ? node->GetName() : where;
        if (auto props = j.find("props"); props != j.end()) ApplyProps(*node, *props, here);
        if (auto groups = j.find("groups"); groups != j.end())
            for (auto& g : *groups) node->AddToGroup(g.get<std::string>());
        if (auto edit = j.find("edit"); edit != j.end()) {
            for (auto it = edit->begin(); it != edit->end(); ++it) {
                Node* target = node->GetNodeOrNull(it.key());
                if (!target) throw RecordError{"node '" + here + "': no node '" + it.key() + "' to edit"};
                if (auto p = it.value().find("props"); p != it.value().end())
                    ApplyProps(*target, *p, here + "/" + it.key());
            }
        }
        if (auto children = j.find("children"); children != j.end()) {
            for (auto& c : *children) {
                auto child = Build(c, root, here + "/" + c.value("name", c.value("class", std::string("?"))));
                node->AddChildNode(std::move(child));
            }
        }
        if (j.value("unique", false)) {
            node->SetOwner(owner);
            node->SetUniqueName(true);
        }
        if (auto conns = j.find("connections"); conns != j.end()) {
            for (auto& c : *conns)
                connections.push_back(PendingConnection{node.get(), c.value("signal", ""), c.value("to", "."),
                                                        c.value("method", ""), c.value("oneShot", false)});
        }
        --depth;
        return node;
    }

    void Resolve() {
        for (auto& r : refs) {
            Node* n = r.node.Get();
            if (!n) continue;
            Node* target = n->GetNodeOrNull(r.path);
            if (!target) {
                LogLine(file + ": field '" + r.property + "' of '" + n->GetName() + "' names missing node '" +
                        r.path + "'");
                continue;
            }
            Value v(static_cast<Object*>(target));
            const PropertyInfo* p = n->GetClassInfo().FindProperty(r.property);
            if (!p || !p->accepts(v)) {
                LogLine(file + ": field '" + r.property + "' of '" + n->GetName() + "' cannot refer to a " +
                        target->GetClassName());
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
                LogLine(file + ": cannot connect '" + c.signal + "' of '" + from->GetName() + "' to '" +
                        c.to + "." + c.method + "'");
                continue;
            }
            Weak<Node> target(to);
            std::string method = c.method;
            sig->ConnectDynamic(
                [target, method](std::span<const Value> args) {
                    if (Node* t = target.Get()) {
                        // Extra signal arguments beyond what the operation takes are dropped.
                        const MethodInfo* m = t->GetClassInfo().FindMethod(method);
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
struct StackEntry {
    explicit StackEntry(const PackedScene* s) { InstancingStack().push_back(s); }
    ~StackEntry() { InstancingStack().pop_back(); }
};
}  // namespace

std::unique_ptr<Node> PackedScene::Instantiate() const {
    auto& stack = InstancingStack();
    if (std::find(stack.begin(), stack.end(), this) != stack.end()) {
        LogLine(GetPath() + ": the scene contains itself");
        return nullptr;
    }
    StackEntry entry(this);
    Builder b;
    b.file = GetPath();
    try {
        std::unique_ptr<Node> root;
        if (auto ext = data_.find("extends"); ext != data_.end()) {
            auto base = ResourceLoader::LoadScene(ext->get<std::string>());
            if (!base) throw RecordError{"base scene '" + ext->get<std::string>() + "' not found"};
            // The extending file's root is applied over an instance of the base.
            Json merged = data_.value("root", Json::object());
            merged.erase("class");
            merged["instance"] = ext->get<std::string>();
            root = b.Build(merged, nullptr, "");
        } else {
            auto r = data_.find("root");
            if (r == data_.end()) throw RecordError{"no \"root\" node"};
            root = b.Build(*r, nullptr, "");
        }
        root->SetSceneFilePath(GetPath());
        b.Resolve();
        return root;
    } catch (const RecordError& e) {
        LogLine(GetPath() + ": " + e.message);
        return nullptr;
    } catch (const Json::exception& e) {
        LogLine(GetPath() + ": malformed scene: " + std::string(e.what()));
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
    cache["scene:" + path] = scene;
    return scene;
}

}  // namespace eng
