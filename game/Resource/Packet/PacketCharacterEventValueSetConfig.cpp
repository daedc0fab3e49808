/*
 * Changes a numeric property of the character found by name: it reads the current value, combines
 * it with the data's operand according to `mode`, and writes the result back if the property
 * accepts it.
 */
#include "game/Resource/Packet/PacketCharacterEventValueSetConfig.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventValueSetConfig, "PacketCharacterEventValueSetConfig") {
    ENG_PROP(valueName);
    ENG_PROP(type);
    ENG_PROP(mode);
    ENG_PROP(intValue);
    ENG_PROP(floatValue);
}

void PacketCharacterEventValueSetConfig::Execute(BattleCharacter* character) {
    const bool isInt = type == static_cast<int>(eng::ValueType::Int);
    // `type` only picks which operand field is read. The property's own kind decides how the
    // result is stored, so a real operand may change a whole-number property.
    if (!character || (!isInt && type != static_cast<int>(eng::ValueType::Real))) return;
    const eng::PropertyInfo* property = character->GetClassInfo().FindProperty(valueName);
    // Enum properties are refused even when stored as a number, so arithmetic cannot be done on
    // them.
    if (!property || !property->type ||
        (property->type->kind != eng::ValueType::Int && property->type->kind != eng::ValueType::Real) ||
        property->type->isEnum) {
        Report("valueName", property
                                ? "'" + valueName + "' of " + character->GetClassName() + " is not a number"
                                : character->GetClassName() + " has no property '" + valueName + "'");
        return;
    }
    const double operand = isInt ? static_cast<double>(intValue) : floatValue;
    const double current = property->get(*character).AsReal();
    // SET keeps the operand. From 25, ADD of 50 gives 75 and MULTIPLY by 0.5 gives 12.5, which a
    // whole-number property stores as 12; -0.5 would become -1.
    double result = operand;
    if (mode == MODE::ADD) result = current + operand;
    if (mode == MODE::MULTIPLY) result = current * operand;
    eng::Value value(result);
    // A whole-number property takes the result rounded down (half of an odd sunRecycle).
    if (property->type->kind == eng::ValueType::Int)
        value = eng::Value(static_cast<int64_t>(std::floor(result)));
    // The value offered to accepts is the one written, after rounding, while the report shows the
    // result before it.
    if (!std::isfinite(result) || !property->accepts(value)) {
        Report("valueName", "'" + valueName + "' of " + character->GetClassName() + " cannot hold " +
                                std::to_string(result));
        return;
    }
    property->set(*character, value);
}

}  // namespace game
