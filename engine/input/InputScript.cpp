/*
 * Turns a JSON list of timed input events into a flat list sorted by time, and writes such a list
 * back as JSON. Load reads a file and hands its text to Parse, which checks one entry at a time
 * and throws DataError with the file and the JSON path at the first mistake. A drag exists only in
 * the text: Parse breaks it into down, move and up events, so Dump writes those and never a drag.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/LoadContext.h"
#include "engine/data/Assets.h"

namespace engine {

namespace {

// The longest gap in seconds between two moves of a drag.
constexpr double kDragStep = 0.02;
// Indexed by KeyCode's value in both directions, so the order must match the enum's; otherwise
// names would read and write as the wrong keys.
constexpr std::string_view kKeyNames[kKeyCodeCount] = {"Escape",  "Return",    "Backspace", "Tab",        "Space",
                                                       "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "W",
                                                       "A",       "S",         "D",         "Alt",        "F11"};
// Each event names one of these kinds; the error texts list them.
constexpr const char* kKinds[] = {"down",    "move",  "up",    "drag",      "text",
                                  "keyDown", "keyUp", "stick", "focusLost", "wheel"};
// Positions in kKinds, in the same order. The first three are also cast to PointerPhase in Parse.
// The assert below catches a differing count but not a swapped order.
enum KindIndex { kDown, kMove, kUp, kDrag, kText, kKeyDown, kKeyUp, kStick, kFocusLost, kWheel, kKindCount };
static_assert(std::size(kKinds) == kKindCount);

// A place in the script, for error texts. It holds a reference to the file name, so that string
// must outlive it. `/` makes a deeper place: root / "3" / "stick" gives the path 3/stick.
struct Where {
    const std::string& file;
    std::string path;
    [[noreturn]] void Fail(const std::string& m) const { throw DataError(file + ": /" + path + ": " + m); }
    Where operator/(const std::string& part) const { return {file, path.empty() ? part : path + "/" + part}; }
};

double Number(const nlohmann::json& j, const Where& w) {
    if (!j.is_number()) w.Fail("expected a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) w.Fail("expected a finite number");
    return v;
}

float Pixel(const nlohmann::json& j, const Where& w) {
    const double v = Number(j, w);
    // Tested while still a double, since converting a value beyond float's range is undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max()) w.Fail("a number too large for screen pixels");
    return float(v);
}

Vector2 Point(const nlohmann::json& j, const Where& w) {
    if (!j.is_array() || j.size() != 2) w.Fail("expected [x, y] in screen pixels");
    return {Pixel(j[0], w / "0"), Pixel(j[1], w / "1")};
}

}  // namespace

std::optional<KeyCode> KeyCodeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCodeCount; ++i)
        if (kKeyNames[i] == name) return KeyCode(i);
    return std::nullopt;
}

// The key indexes the table directly, so it must be below kKeyCodeCount.
std::string_view NameOf(KeyCode key) { return kKeyNames[std::size_t(key)]; }

InputScript InputScript::Parse(const std::string& text, const std::string& file) {
    nlohmann::json j = Assets::Parse(text, file);
    Where root{file, ""};
    if (!j.is_array()) root.Fail("expected a list of input events");
    InputScript s;
    for (size_t i = 0; i < j.size(); ++i) {
        Where w = root / std::to_string(i);
        const auto& e = j[i];
        if (!e.is_object()) w.Fail("expected an object");
        Event ev;
        int kind = -1;
        // This pass gathers the time, the button and the kind, whatever order the fields come in;
        // the kind's own value is read after it, once these are known.
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (k == "t") {
                ev.t = Number(*it, w / k);
                if (ev.t < 0) (w / k).Fail("a time must not be negative");
            } else if (k == "button") {
                if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 2)
                    (w / k).Fail("expected 0, 1 or 2");
                ev.button = it->get<int>();
            } else {
                int found = int(std::find(std::begin(kKinds), std::end(kKinds), k) - std::begin(kKinds));
                if (found == kKindCount) (w / k).Fail("unknown field");
                if (kind >= 0)
                    w.Fail("an event is one of down, move, up, drag, text, keyDown, keyUp, stick, focusLost or wheel");
                kind = found;
            }
        }
        if (!e.contains("t")) w.Fail("missing \"t\"");
        if (kind < 0) w.Fail("an event needs down, move, up, drag, text, keyDown, keyUp, stick, focusLost or wheel");
        // `kind` was found from a key of this object, so the lookup, which on a const object needs
        // an existing key, succeeds.
        const auto& value = e[kKinds[kind]];
        const Where vw = w / kKinds[kind];
        switch (kind) {
            case kKeyDown:
            case kKeyUp: {
                const auto key = value.is_string() ? KeyCodeNamed(value.get<std::string>()) : std::nullopt;
                if (!key) vw.Fail("expected a key name such as \"Escape\"");
                ev.kind = Kind::Key;
                ev.key = *key;
                ev.phase = kind == kKeyDown ? PointerPhase::Down : PointerPhase::Up;
                s.events.push_back(ev);
                continue;
            }
            case kText:
                if (!value.is_string() || value.get<std::string>().empty())
                    vw.Fail("expected a text that is not empty");
                ev.kind = Kind::Text;
                ev.text = value.get<std::string>();
                s.events.push_back(ev);
                continue;
            case kStick:
                ev.kind = Kind::Stick;
                ev.position = Point(value, vw);
                // Each axis is bounded on its own, so a full diagonal of [1, 1] passes.
                if (std::fabs(ev.position.x) > 1 || std::fabs(ev.position.y) > 1)
                    vw.Fail("expected x and y from -1 to 1");
                s.events.push_back(ev);
                continue;
            case kFocusLost:
                if (value != true) vw.Fail("expected true");
                ev.kind = Kind::FocusLost;
                s.events.push_back(ev);
                continue;
            case kWheel: {
                const double notches = Number(value, vw);
                if (!(std::fabs(notches) <= 1000)) vw.Fail("expected -1000 to 1000 notches");
                ev.kind = Kind::Wheel;
                ev.wheel = float(notches);
                s.events.push_back(ev);
                continue;
            }
            case kDown:
            case kMove:
            case kUp:
                // kDown, kMove and kUp are 0, 1 and 2 and serve as the phase's value. ev.kind
                // keeps its default here, as it does for a drag.
                ev.phase = PointerPhase(kind);
                ev.position = Point(value, vw);
                s.events.push_back(ev);
                continue;
            default: break;
        }
        // Only a drag gets this far; the other kinds have continued the loop.
        const auto& d = value;
        // With all three names present, a size of 3 rules out extra fields.
        if (!d.is_object() || !d.contains("from") || !d.contains("to") || !d.contains("seconds") || d.size() != 3)
            vw.Fail("expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}");
        Vector2 from = Point(d["from"], vw / "from");
        Vector2 to = Point(d["to"], vw / "to");
        double seconds = Number(d["seconds"], vw / "seconds");
        if (seconds < 0 || seconds > 3600) (vw / "seconds").Fail("expected 0 to 3600 seconds");
        // 0.05 seconds gives 2.5, so 3 moves; 0 seconds gives 0, raised to 1 so the division by
        // `steps` holds. The 1e-9 stops a rounding error just above a whole number from adding a
        // move.
        int steps = std::max(1, int(std::ceil(seconds / kDragStep - 1e-9)));
        // Copying `ev` gives each part of the drag its button.
        auto pointer = [&](double t, PointerPhase phase, Vector2 at) {
            Event p = ev;
            p.t = t;
            p.phase = phase;
            p.position = at;
            s.events.push_back(p);
        };
        pointer(ev.t, PointerPhase::Down, from);
        for (int k = 1; k <= steps; ++k) {
            float f = float(k) / float(steps);
            // The last step has f = 1, so the finger reaches `to` before it lifts.
            pointer(ev.t + seconds * k / steps, PointerPhase::Move, from + (to - from) * f);
        }
        pointer(ev.t + seconds, PointerPhase::Up, to);
    }
    // Drags can run past the entries after them, so sorting waits until the end. It must be
    // stable: events with equal times keep their written order, such as the down, move and up of a
    // drag of 0 seconds.
    std::stable_sort(s.events.begin(), s.events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    return s;
}

std::string InputScript::Dump() const {
    // Indexed by the phase's value, so the order must match PointerPhase.
    constexpr const char* kPhases[] = {"down", "move", "up"};
    std::string out = "[\n";
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& ev = events[i];
        nlohmann::json j = {{"t", ev.t}};
        switch (ev.kind) {
            case Kind::Key: j[ev.phase == PointerPhase::Up ? "keyUp" : "keyDown"] = std::string(NameOf(ev.key)); break;
            case Kind::Text: j["text"] = ev.text; break;
            case Kind::Stick: j["stick"] = {ev.position.x, ev.position.y}; break;
            case Kind::FocusLost: j["focusLost"] = true; break;
            case Kind::Wheel: j["wheel"] = ev.wheel; break;
            case Kind::Pointer:
                j[kPhases[int(ev.phase)]] = {ev.position.x, ev.position.y};
                if (ev.button != 0) j["button"] = ev.button;
                break;
        }
        // One event a line, with no comma after the last, as JSON requires.
        out += "  " + j.dump() + (i + 1 < events.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, without newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string() + ": cannot read the input script");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace engine
