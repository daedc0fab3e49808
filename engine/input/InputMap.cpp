/*
 * Keeps the list of actions and converts it from and to JSON. ApplyFile reads and parses the text
 * and hands the result to Apply, which has ParseBinding check and build each binding and SetAction
 * store each list. A rule broken in the contents throws MapError through Fail; Apply turns that
 * into a false return and a message, and ApplyFile puts the file name in front. ToJson goes the
 * other way, using the code-to-name functions.
 */
#include "engine/input/InputMap.h"

#include "engine/resource/Paths.h"

namespace eng {

namespace {

// Throws a field-naming message; caught in Apply so a bad file changes nothing.
struct MapError {
    // The path from the root of the file, such as actions.Fire[1].key, extended at each level on
    // the way down.
    std::string field;
    std::string what;
};

[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw MapError{field, what};
}

// Fields may come in any order, so the loop checks each one by itself, and the rules that involve
// several fields wait until it has ended.
InputBinding ParseBinding(const Json& j, const std::string& field) {
    if (!j.is_object()) Fail(field, "expected an object such as {\"key\": \"Return\"}");
    InputBinding b;
    int kinds = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        std::string sub = field + "." + k;
        if (k == "key") {
            ++kinds;
            if (!v.is_string()) Fail(sub, "expected a key name");
            auto code = KeyFromName(v.get<std::string>());
            if (!code) Fail(sub, "unknown key name '" + v.get<std::string>() + "'");
            b.kind = InputBinding::Kind::Key;
            b.code = *code;
        } else if (k == "mouse") {
            ++kinds;
            if (!v.is_string()) Fail(sub, "expected a mouse button name");
            auto code = MouseButtonFromName(v.get<std::string>());
            if (!code) Fail(sub, "unknown mouse button '" + v.get<std::string>() + "'");
            b.kind = InputBinding::Kind::Mouse;
            b.code = *code;
        } else if (k == "joypad") {
            ++kinds;
            b.kind = InputBinding::Kind::Joypad;
            // The type test comes first, so get reads an integer here. Numbers 0 to 63 are taken
            // without asking SDL for a name; 64 or -1 is no string either and ends in the Fail
            // below.
            if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() < 64) {
                b.code = static_cast<int>(v.get<int64_t>());
            } else if (v.is_string()) {
                auto code = JoypadButtonFromName(v.get<std::string>());
                if (!code) Fail(sub, "unknown joypad button '" + v.get<std::string>() + "'");
                b.code = *code;
            } else {
                Fail(sub, "expected a joypad button name or number");
            }
        } else if (k == "device") {
            if (!v.is_number_integer() || v.get<int64_t>() < -1 || v.get<int64_t>() > 255)
                Fail(sub, "expected a joypad device number (-1 for any)");
            b.device = static_cast<int>(v.get<int64_t>());
        } else {
            Fail(sub, "unknown field (use key, mouse, joypad or device)");
        }
    }
    // An empty object or {"device": 0} counts 0, and {"key": "A", "mouse": "Left"} counts 2; all
    // three are refused.
    if (kinds != 1) Fail(field, "needs exactly one of key, mouse or joypad");
    // This tests for the field's presence, not its value, so {"key": "A", "device": -1} is refused
    // although -1 is also the default.
    if (b.kind != InputBinding::Kind::Joypad && j.contains("device"))
        Fail(field + ".device", "only joypads have a device");
    return b;
}

}  // namespace

// Names are compared exactly, case included. A replaced action keeps its place in the list and a
// new one goes to the end. An empty binding list leaves the action in the map, so Find still
// returns it.
void InputMap::SetAction(std::string name, std::vector<InputBinding> bindings) {
    for (auto& a : actions_) {
        if (a.name == name) {
            a.bindings = std::move(bindings);
            return;
        }
    }
    actions_.push_back(Action{std::move(name), std::move(bindings)});
}

// The pointer refers into actions_, so use it before the next SetAction or successful Apply,
// either of which may move or replace the elements.
const InputMap::Action* InputMap::Find(std::string_view name) const {
    for (const auto& a : actions_)
        if (a.name == name) return &a;
    return nullptr;
}

bool InputMap::Apply(const Json& file, std::string* error) {
    try {
        if (!file.is_object()) Fail("(root)", "expected an object with \"actions\"");
        auto actions = file.find("actions");
        if (actions == file.end()) Fail("actions", "missing");
        if (!actions->is_object()) Fail("actions", "expected an object of action name to bindings");
        for (auto it = file.begin(); it != file.end(); ++it)
            if (it.key() != "actions") Fail(it.key(), "unknown field");
        // All changes go to a copy, so a throw halfway through leaves this map untouched. Starting
        // from the current map keeps the unlisted actions: with Jump and Fire bound, {"actions":
        // {"Jump": []}} empties Jump and leaves Fire alone.
        InputMap next = *this;
        for (auto it = actions->begin(); it != actions->end(); ++it) {
            std::string field = "actions." + it.key();
            if (it.key().empty()) Fail(field, "an action needs a name");
            if (!it.value().is_array()) Fail(field, "expected a list of bindings");
            std::vector<InputBinding> bindings;
            for (size_t i = 0; i < it.value().size(); ++i)
                bindings.push_back(ParseBinding(it.value()[i], field + "[" + std::to_string(i) + "]"));
            next.SetAction(it.key(), std::move(bindings));
        }
        *this = std::move(next);
        return true;
    } catch (const MapError& e) {
        // A bad key name in Fire's second binding gives "field 'actions.Fire[1].key': unknown key
        // name 'Foo'". Only MapError is caught; other exceptions pass to the caller.
        if (error) *error = "field '" + e.field + "': " + e.what;
        return false;
    }
}

bool InputMap::ApplyFile(const std::string& file, std::string* error) {
    auto text = Paths::ReadText(file);
    if (!text) {
        if (error) *error = file + ": input map file not found";
        return false;
    }
    std::string parseError;
    auto j = ParseJson(*text, &parseError);
    if (!j) {
        if (error) *error = file + ": invalid JSON: " + parseError;
        return false;
    }
    // A local string receives the reason, so the caller's error may be null and the file name can
    // still go in front.
    std::string why;
    if (!Apply(*j, &why)) {
        if (error) *error = file + ": " + why;
        return false;
    }
    return true;
}

Json InputMap::ToJson() const {
    Json actions = Json::object();
    for (const auto& a : actions_) {
        Json list = Json::array();
        for (const auto& b : a.bindings) {
            Json e = Json::object();
            switch (b.kind) {
                case InputBinding::Kind::Key:
                    // Names come out in one standard form: a binding read from "enter" is written
                    // as "Return", and "a" as "A", which reads back as the same keycode.
                    e["key"] = KeyName(b.code);
                    break;
                case InputBinding::Kind::Mouse:
                    e["mouse"] = MouseButtonName(b.code);
                    break;
                case InputBinding::Kind::Joypad:
                    e["joypad"] = JoypadButtonName(b.code);
                    // Left out for any joypad, since ParseBinding starts from -1 when the field is
                    // absent.
                    if (b.device >= 0) e["device"] = b.device;
                    break;
            }
            list.push_back(std::move(e));
        }
        actions[a.name] = std::move(list);
    }
    Json out = Json::object();
    out["actions"] = std::move(actions);
    return out;
}

}  // namespace eng
