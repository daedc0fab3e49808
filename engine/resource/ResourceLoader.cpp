/*
 * Builds typed records from JSON files, checking each field against the class's registered
 * properties. LoadRecordImpl reads and caches a file, BuildRecord picks the class and creates the
 * object, and ApplyFields passes each value through ConvertField, which calls back into the first
 * two for nested records. A mistake throws RecordError with the field's path; LoadRecordImpl turns
 * it into an error string, which a parent record wraps in its own, so only the outermost call
 * logs.
 */
#include "engine/resource/ResourceLoader.h"

#include <filesystem>

#include "engine/resource/Paths.h"

namespace eng {

namespace {

// Being noreturn lets the switch cases in ConvertField end in a Fail without a return after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecordError{"field '" + where + "': " + what};
}

std::string Expect(const char* kind, const Json& j) {
    return std::string("expected ") + kind + ", got " + JsonKind(j);
}

}  // namespace

// Keyed by the path as written, not the resolved file. A null entry marks a record that is still
// being built; a finished one holds the shared object.
std::unordered_map<std::string, std::shared_ptr<Resource>>& ResourceLoader::Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Resource>> cache;
    return cache;
}

// Records held elsewhere stay alive, and later loads read the files again. Don't call it while a
// record is being built, for instance from OnLoaded: it would drop the null entries that stop
// circular references.
void ResourceLoader::ClearCache() {
    Cache().clear();
}

std::unordered_map<std::string, ResourceLoader::FileLoader>& ResourceLoader::FileLoaders() {
    static std::unordered_map<std::string, FileLoader> loaders;
    return loaders;
}

// The extension must include its dot, as in ".wav", because the lookup uses path::extension().
// Registering the same one again replaces the loader.
void ResourceLoader::RegisterFileLoader(std::string extension, FileLoader loader) {
    FileLoaders()[std::move(extension)] = std::move(loader);
}

// True for a record or a scene: "X/Y" is tried as X/Y.json, then as X/Y.scene.
bool ResourceLoader::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(Paths::Resolve(path), ec) ||
           std::filesystem::exists(Paths::Resolve(path, ".scene"), ec);
}

Value ResourceLoader::LoadJson(const std::string& path) {
    auto text = Paths::ReadText(Paths::Resolve(path));
    // A missing file, invalid JSON and a file holding just null all give the same null value, and
    // nothing is logged.
    if (!text) return Value();
    auto j = ParseJson(*text);
    if (!j) return Value();
    return JsonToValue(*j);
}

// Checks j against the declared type and returns the engine value, or throws through Fail. where
// is the field's path so far and serves only the messages. Without a declared type the JSON is
// converted as it stands.
Value ResourceLoader::ConvertField(const Json& j, const TypeDesc* type, const std::string& where) {
    if (!type || type->kind == ValueType::Null) return JsonToValue(j);
    switch (type->kind) {
        case ValueType::Bool:
            if (!j.is_boolean()) Fail(where, Expect("bool", j));
            return Value(j.get<bool>());
        case ValueType::Int: {
            // Must come before get<int64_t>, which would wrap such a number to a negative one.
            if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
                Fail(where, "whole number out of range");
            // is_number_integer is true for unsigned numbers too, so both integer forms take the
            // first branch.
            Value v = j.is_number_integer() ? Value(j.get<int64_t>())
                      : j.is_number_float() ? Value(j.get<double>())
                                            : Value();
            // A real passes only if it is whole: 3.0 becomes 3, while 3.5 is refused.
            if (v.IsReal() && v.AsReal() != static_cast<double>(v.AsInt())) Fail(where, Expect("int", j));
            if (v.IsNull()) Fail(where, Expect("int", j));
            // Enums are given by number, and only numbers the enum knows are accepted.
            if (type->enumInfo && !type->enumInfo->Has(v.AsInt()))
                Fail(where, "must be " + type->enumInfo->Describe());
            return Value(v.AsInt());
        }
        case ValueType::Real:
            if (!j.is_number()) Fail(where, Expect("real", j));
            return Value(j.get<double>());
        case ValueType::String:
            if (!j.is_string()) Fail(where, Expect("text", j));
            return Value(j.get<std::string>());
        case ValueType::Vec2:
            if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
                return Value(Vec2(j[0].get<double>(), j[1].get<double>()));
            if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() &&
                j["y"].is_number())
                return Value(Vec2(j["x"].get<double>(), j["y"].get<double>()));
            Fail(where, Expect("vector [x, y]", j));
        case ValueType::Color: {
            Color c;
            if (j.is_string() && Color::FromHex(j.get<std::string>().c_str(), c)) return Value(c);
            if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
                // Alpha defaults to 1, so [1, 0.5, 0] is an opaque orange.
                double v[4] = {1, 1, 1, 1};
                for (size_t i = 0; i < j.size(); ++i) {
                    if (!j[i].is_number()) Fail(where, Expect("colour", j));
                    v[i] = j[i].get<double>();
                }
                return Value(Color(v[0], v[1], v[2], v[3]));
            }
            Fail(where, Expect("colour \"#rrggbb\" or [r, g, b, a]", j));
        }
        case ValueType::Array: {
            // An explicit null means an empty list here, not an error; the Dict case treats it
            // likewise.
            if (j.is_null()) return Value::NewArray();
            if (!j.is_array()) Fail(where, Expect("list", j));
            auto a = std::make_shared<Array>();
            a->reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                a->push_back(ConvertField(j[i], type->element, where + "[" + std::to_string(i) + "]"));
            return Value(a);
        }
        case ValueType::Dict:
            if (j.is_null()) return Value::NewDict();
            if (!j.is_object()) Fail(where, Expect("object", j));
            // Only the outer object is checked; the values inside keep whatever kinds the JSON
            // gave them.
            return JsonToValue(j);
        case ValueType::Object: {
            if (j.is_null()) return Value();
            // A null cls means the field names no particular class, and the class checks further
            // on are then skipped.
            const ClassInfo* cls = type->objectClass ? type->objectClass() : nullptr;
            if (!type->isResource) Fail(where, "a node reference is written {\"node\": \"path\"} in a scene");
            if (j.is_string()) {
                std::string path = j.get<std::string>();
                std::string err;
                // A string is a path, and the expected class decides whether it names a scene or a
                // record.
                if (cls && cls->IsA(SceneClass())) {
                    auto s = LoadSceneImpl(path, &err);
                    if (!s) Fail(where, "scene '" + path + "': " + err);
                    return Value(ObjectRef{s, s->GetId()});
                }
                // The nested file's own error goes into this one's line, so one mistake gives one line.
                auto r = LoadRecordImpl(path, cls, &err);
                if (!r) Fail(where, "record '" + path + "': " + err);
                return Value(ObjectRef{r, r->GetId()});
            }
            if (j.is_object()) {
                // An inline object never enters the cache, so each place it is written gets a
                // record of its own. Its errors pass straight through, already carrying the full
                // field path.
                auto r = BuildRecord(j, cls, where);
                return Value(ObjectRef{r, r->GetId()});
            }
            Fail(where, Expect("record (path or object)", j));
        }
        default:
            return JsonToValue(j);
    }
}

// Sets fields in file order, so setters run in that order too; fields left out keep their
// defaults. The first mistake throws and leaves obj partly filled, so callers must discard it.
// With skipType false, "class" is looked up like any other field.
void ResourceLoader::ApplyFields(Object& obj, const Json& fields, const std::string& where, bool skipType) {
    if (!fields.is_object()) Fail(where.empty() ? "(root)" : where, Expect("object", fields));
    const ClassInfo& cls = obj.GetClassInfo();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // "class" picks the record's class; every other key, "type" included, is a field.
        if (skipType && it.key() == "class") continue;
        // Nested names are joined by dots: "damage" inside "weapon" is reported as
        // "weapon.damage".
        std::string field = where.empty() ? it.key() : where + "." + it.key();
        const PropertyInfo* p = cls.FindProperty(it.key());
        if (!p) Fail(field, "unknown field of " + cls.Name());
        Value v = ConvertField(it.value(), p->type, field);
        if (!p->accepts(v)) Fail(field, std::string("wrong type for ") + cls.Name());
        p->set(obj, v);
    }
}

// An explicit "class" replaces the expected one but must be that class or derive from it; without
// the key, expected itself is created. OnLoaded runs last, when the fields are set and the nested
// records built on the way have had their own call.
std::shared_ptr<Resource> ResourceLoader::BuildRecord(const Json& j, const ClassInfo* expected,
                                                      const std::string& where) {
    if (!j.is_object()) Fail(where.empty() ? "(root)" : where, Expect("object", j));
    const ClassInfo* cls = expected;
    if (auto t = j.find("class"); t != j.end()) {
        if (!t->is_string()) Fail(where.empty() ? "class" : where + ".class", Expect("text", *t));
        cls = ClassDB::Find(t->get<std::string>());
        if (!cls)
            Fail(where.empty() ? "class" : where + ".class",
                 "unknown record class '" + t->get<std::string>() + "'");
        if (expected && !cls->IsA(*expected))
            Fail(where.empty() ? "class" : where + ".class", cls->Name() + " is not a " + expected->Name());
    }
    if (!cls || !cls->CanCreate())
        Fail(where.empty() ? "class" : where + ".class", "no \"class\" given and no default record class");
    std::unique_ptr<Object> obj = cls->Create();
    // The cast is tested while obj still owns the object, so a class that isn't a Resource is
    // freed when Fail throws. Only then does ownership move to the shared_ptr, which is made from
    // a Resource pointer so that shared_from_this works in setters and OnLoaded.
    auto* res = dynamic_cast<Resource*>(obj.get());
    if (!res) Fail(where.empty() ? "class" : where + ".class", cls->Name() + " is not a record class");
    obj.release();
    std::shared_ptr<Resource> out(res);
    ApplyFields(*out, j, where, true);
    out->OnLoaded();
    return out;
}

std::shared_ptr<Resource> ResourceLoader::RecordFromJson(const Json& j, const ClassInfo* expected,
                                                         const std::string& where) {
    try {
        // The field path starts empty because where already opens the log line.
        return BuildRecord(j, expected, "");
    } catch (const RecordError& e) {
        LogLine(where + ": " + e.message);
        return nullptr;
    }
}

std::shared_ptr<Resource> ResourceLoader::LoadRecord(const std::string& path, const ClassInfo* expected) {
    std::string err;
    auto r = LoadRecordImpl(path, expected, &err);
    if (!r) LogLine(err);
    return r;
}

// Loads without logging: on failure it returns null and fills *error, so error must not be null.
std::shared_ptr<Resource> ResourceLoader::LoadRecordImpl(const std::string& path, const ClassInfo* expected,
                                                         std::string* error) {
    // Files that are not JSON records (sounds, pictures) have loaders of their own by extension.
    if (auto fl = FileLoaders().find(std::filesystem::path(path).extension().string());
        fl != FileLoaders().end()) {
        // These loaders are called on every request; nothing they return goes into the record
        // cache.
        std::shared_ptr<Resource> r = fl->second(path);
        if (!r) {
            *error = path + ": could not be loaded";
        } else if (expected && !r->GetClassInfo().IsA(*expected)) {
            *error = path + ": is a " + r->GetClassName() + ", not a " + expected->Name();
            r = nullptr;
        }
        return r;
    }
    auto& cache = Cache();
    auto file = Paths::Resolve(path);
    if (auto it = cache.find(path); it != cache.end()) {
        // If A names B and B names A, the second request for A finds its null entry here. The
        // error then travels back through B to A, and both entries are erased on the way.
        if (!it->second) {
            *error = file.string() + ": the record refers to itself";
            return nullptr;
        }
        // Checked on hits as well, since the same path may be asked for with a different expected
        // class.
        if (expected && !it->second->GetClassInfo().IsA(*expected)) {
            *error = file.string() + ": is a " + it->second->GetClassName() + ", not a " + expected->Name();
            return nullptr;
        }
        return it->second;
    }
    auto text = Paths::ReadText(file);
    if (!text) {
        *error = file.string() + ": record file not found";
        return nullptr;
    }
    std::string err;
    auto j = ParseJson(*text, &err);
    if (!j) {
        *error = file.string() + ": invalid JSON: " + err;
        return nullptr;
    }
    std::shared_ptr<Resource> r;
    try {
        // Guard against a record that names itself through its fields.
        cache[path] = nullptr;
        r = BuildRecord(*j, expected, "");
    } catch (const RecordError& e) {
        // Without this the null entry would remain, and the next load would report a
        // self-reference instead of the real mistake.
        cache.erase(path);
        *error = file.string() + ": " + e.message;
        return nullptr;
    }
    // Set after the build, so it overrides a "resourcePath" field in the file, and OnLoaded cannot
    // yet rely on GetPath.
    r->SetPath(path);
    // Looked up afresh because nested loads may have rehashed the map, which invalidates
    // iterators.
    cache[path] = r;
    return r;
}

}  // namespace eng
