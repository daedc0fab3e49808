/*
 * Stores attachments in one name list per slot, where a name appears at most once because
 * SetAttachment replaces a match and AddSkin goes through it.
 */
#include "engine/anim/Skin.h"

namespace eng {

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment) {
    if (slot < 0) return;
    // Slot 3 on an empty skin creates lists 0 to 3, the first three empty, which is why IsEmpty
    // looks inside the lists.
    if (static_cast<size_t>(slot) >= bySlot_.size()) bySlot_.resize(static_cast<size_t>(slot) + 1);
    for (auto& e : bySlot_[slot])
        if (e.first == name) {
            e.second = std::move(attachment);
            return;
        }
    bySlot_[slot].emplace_back(name, std::move(attachment));
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= bySlot_.size()) return nullptr;
    // An entry holding null reads the same as no entry.
    for (const auto& e : bySlot_[slot])
        if (e.first == name) return e.second.get();
    return nullptr;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (size_t slot = 0; slot < other.bySlot_.size(); ++slot)
        for (const auto& e : other.bySlot_[slot]) SetAttachment(static_cast<int>(slot), e.first, e.second);
}

bool Skin::IsEmpty() const {
    for (const auto& s : bySlot_)
        if (!s.empty()) return false;
    return true;
}

}  // namespace eng
