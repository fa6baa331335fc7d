#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/LoadContext.h"
#include "engine/data/Assets.h"

namespace engine {

namespace {

constexpr double kDragStep = 0.02;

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
    if (std::fabs(v) > std::numeric_limits<float>::max()) w.Fail("a number too large for screen pixels");
    return float(v);
}

Vector2 Point(const nlohmann::json& j, const Where& w) {
    if (!j.is_array() || j.size() != 2) w.Fail("expected [x, y] in screen pixels");
    return {Pixel(j[0], w / "0"), Pixel(j[1], w / "1")};
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& file) {
    nlohmann::json j = Assets::Parse(text, file);
    Where root{file, ""};
    if (!j.is_array()) root.Fail("expected a list of pointer events");
    InputScript s;
    for (size_t i = 0; i < j.size(); ++i) {
        Where w = root / std::to_string(i);
        const auto& e = j[i];
        if (!e.is_object()) w.Fail("expected an object");
        Event ev;
        const char* kinds[] = {"down", "move", "up", "drag", "text"};
        int kind = -1;
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (k == "t") {
                ev.t = Number(*it, w / k);
                if (ev.t < 0) (w / k).Fail("a time must not be negative");
            } else if (k == "button") {
                if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 2) (w / k).Fail("expected 0, 1 or 2");
                ev.button = it->get<int>();
            } else {
                int found = int(std::find(std::begin(kinds), std::end(kinds), k) - std::begin(kinds));
                if (found == 5) (w / k).Fail("unknown field");
                if (kind >= 0) w.Fail("an event is one of down, move, up, drag or text");
                kind = found;
            }
        }
        if (!e.contains("t")) w.Fail("missing \"t\"");
        if (kind < 0) w.Fail("an event needs down, move, up, drag or text");
        if (kind == 4) {
            const auto& t = e["text"];
            if (!t.is_string() || t.get<std::string>().empty()) (w / "text").Fail("expected a text that is not empty");
            ev.text = t.get<std::string>();
            s.events.push_back(ev);
            continue;
        }
        if (kind < 3) {
            ev.phase = PointerPhase(kind);
            ev.position = Point(e[kinds[kind]], w / kinds[kind]);
            s.events.push_back(ev);
            continue;
        }
        Where dw = w / "drag";
        const auto& d = e["drag"];
        if (!d.is_object() || !d.contains("from") || !d.contains("to") || !d.contains("seconds") || d.size() != 3)
            dw.Fail("expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}");
        Vector2 from = Point(d["from"], dw / "from");
        Vector2 to = Point(d["to"], dw / "to");
        double seconds = Number(d["seconds"], dw / "seconds");
        if (seconds < 0 || seconds > 3600) (dw / "seconds").Fail("expected 0 to 3600 seconds");
        int steps = std::max(1, int(std::ceil(seconds / kDragStep - 1e-9)));
        s.events.push_back({ev.t, ev.button, PointerPhase::Down, from, {}});
        for (int k = 1; k <= steps; ++k) {
            float f = float(k) / float(steps);
            s.events.push_back({ev.t + seconds * k / steps, ev.button, PointerPhase::Move, from + (to - from) * f, {}});
        }
        s.events.push_back({ev.t + seconds, ev.button, PointerPhase::Up, to, {}});
    }
    std::stable_sort(s.events.begin(), s.events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    return s;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string() + ": cannot read the input script");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace engine
