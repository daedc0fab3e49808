#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/core/Value.h"
#include "engine/resource/Resource.h"

namespace game {

/// One condition of a condition award, read from the current profile's save. The base always
/// holds.
class ConditionConfig : public eng::Resource {
    ENG_CLASS(ConditionConfig, eng::Resource)
public:
    /// Counted from 0, unlike the battle's difficulty numbers 1 to 3.
    enum class DIFFICULT { NORMAL = 0, DIFFICULT = 1, NIGHTMARE = 2 };
    // Written out: the macro's `using enum` would let the value DIFFICULT hide the type's name.
    friend const eng::EnumInfo& EngEnumInfo(DIFFICULT) {
        static const eng::EnumInfo info = eng::EnumInfo::Make<ConditionConfig::DIFFICULT>(
            {DIFFICULT::NORMAL, DIFFICULT::DIFFICULT, DIFFICULT::NIGHTMARE}, "NORMAL, DIFFICULT, NIGHTMARE");
        return info;
    }

    virtual bool Check() { return true; }

    /// A field that keeps the record from being checked, and what is wrong with it.
    struct FieldProblem {
        std::string field;
        std::string why;
        explicit operator bool() const { return !why.empty(); }
    };
    /// What keeps the condition from being checked; none when it can be. Such a condition
    /// never holds.
    virtual FieldProblem Problem() const { return {}; }

    /// Whether a level save record passes the difficulty test: NORMAL a win at any difficulty
    /// ("Clear" above 0, added as 0 when missing), DIFFICULT a win at difficulty 2 or 3,
    /// NIGHTMARE a win at 3. A value of the wrong type reads as 0 or false.
    static bool DifficultPass(const eng::DictPtr& level, DIFFICULT difficult);
    /// Why `key` cannot name a level record: it is empty or names one of the profile's own
    /// records, which looking it up would overwrite. Empty when it can.
    static std::string LevelKeyProblem(const std::string& key);
    /// The flag `key` of `record`: true only when it holds true.
    static bool Flag(const eng::Dict& record, const std::string& key);
};

}  // namespace game
