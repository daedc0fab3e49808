#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace eng {

/// A data record: designer data with named, typed, defaulted fields, loaded by path and shared.
class Resource : public Object, public std::enable_shared_from_this<Resource> {
    ENG_CLASS(Resource, Object)
public:
    const std::string& GetPath() const { return path_; }
    void SetPath(std::string p) { path_ = std::move(p); }
    /// Called once after the loader has set every field from the file.
    virtual void OnLoaded() {}

private:
    std::string path_;
};

}  // namespace eng
