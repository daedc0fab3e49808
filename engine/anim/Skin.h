#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace eng {

/// Attachments by slot and name. A skeleton shows, for each slot, the attachment of its current
/// skin under the slot's attachment name; a slot the skin has nothing for shows nothing.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    /// Copies every attachment of other into this skin; other's replace this skin's entries of the
    /// same slot and name, so skins added later win.
    void AddSkin(const Skin& other);
    bool IsEmpty() const;
    void Clear() { bySlot_.clear(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const Attachment>>;
    std::string name_;
    std::vector<std::vector<Entry>> bySlot_;
};

}  // namespace eng
