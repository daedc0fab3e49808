#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Json.h"
#include "engine/resource/Resource.h"

namespace eng {

class PackedScene;

/// Error raised while reading designer data; names the file and the field.
struct RecordError {
    std::string message;
};

/// Loads records and scenes by data path through one cache, so a path always yields the same object.
/// A record's "class" key picks its registered class ("type" is an ordinary field name). Failures print one
/// line and yield null.
class ResourceLoader {
public:
    static std::shared_ptr<Resource> LoadRecord(const std::string& path, const ClassInfo* expected = nullptr);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto r = LoadRecord(path, &T::StaticClass());
        return std::dynamic_pointer_cast<T>(r);
    }
    static std::shared_ptr<PackedScene> LoadScene(const std::string& path);
    /// Same, with the diagnostic handed back in error instead of printed.
    static std::shared_ptr<PackedScene> LoadScene(const std::string& path, std::string& error);
    /// Records kept in another file format (sounds) load through the loader registered for the path's
    /// extension (".ogg"), which keeps its own cache and reports its own errors.
    using FileLoader = std::function<std::shared_ptr<Resource>(const std::string& path)>;
    static void RegisterFileLoader(std::string extension, FileLoader loader);
    /// The JSON value of the file, null when missing or invalid.
    static Value LoadJson(const std::string& path);
    static bool Exists(const std::string& path);
    static void ClearCache();

    /// Builds a record from JSON (used for inline records and tests). Throws RecordError.
    static std::shared_ptr<Resource> BuildRecord(const Json& j, const ClassInfo* expected,
                                                 const std::string& where);
    /// Converts JSON to a field's type. Throws RecordError naming `where`.
    static Value ConvertField(const Json& j, const TypeDesc* type, const std::string& where);
    /// Sets every key of a JSON object on obj as a property. Throws RecordError.
    static void ApplyFields(Object& obj, const Json& fields, const std::string& where, bool skipType);

    /// Same, without throwing: returns the record or null after printing the error.
    static std::shared_ptr<Resource> RecordFromJson(const Json& j, const ClassInfo* expected,
                                                    const std::string& where);

private:
    /// Loaders that hand their error back instead of printing it, for nested loads.
    static std::shared_ptr<Resource> LoadRecordImpl(const std::string& path, const ClassInfo* expected,
                                                    std::string* error);
    // Scenes are built by the scene layer, which defines these (engine/scene/PackedScene.cpp), so
    // this header needs no scene type.
    static std::shared_ptr<Resource> LoadSceneImpl(const std::string& path, std::string* error);
    static const ClassInfo& SceneClass();
    static std::unordered_map<std::string, std::shared_ptr<Resource>>& Cache();
    static std::unordered_map<std::string, FileLoader>& FileLoaders();
};

}  // namespace eng
