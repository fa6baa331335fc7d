/*
 * Moves a focus between buttons and input fields by key, presses the focused one and draws a ring
 * around it. Update rechecks the focus through TargetOf, which accepts an element only if a tap at
 * its centre would reach it, then picks the next by Score: first inside the element's scroll view,
 * where hidden elements count and are scrolled to, then among all targets on screen. focus_ and
 * covered_ carry the state between frames, and FocusOn shows or hides the ring's layer as the
 * focus changes.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The ring around the focused element: a bright frame a little outside its rectangle.
constexpr Color kRingColour{1.0f, 0.82f, 0.25f, 1};
constexpr float kRingGap = 2;    // pixels between the element and the ring
constexpr float kRingWidth = 3;  // pixels
// A move to the side costs this much more than the same distance straight ahead.
constexpr float kSideways = 2;

// The outermost enabled canvas wins, as later finds overwrite root; it is the one that lays out
// and draws the graphic.
Canvas* RootCanvasOf(const Graphic& g) {
    Canvas* root = nullptr;
    for (Transform* t = &g.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

Graphic* GraphicOf(GameObject& object) {
    // The object's own graphic is taken even if it is no raycast target; a child's must be one.
    if (auto* g = object.GetComponent<Graphic>(); g && g->isActiveAndEnabled()) return g;
    for (Graphic* g : object.GetComponentsInChildren<Graphic>())
        if (g->isActiveAndEnabled() && g->raycastTarget) return g;
    return nullptr;
}

bool Selectable(GameObject& object) {
    if (auto* b = object.GetComponent<Button>(); b && b->interactable && b->isActiveAndEnabled()) return true;
    auto* f = object.GetComponent<InputField>();
    return f && f->isActiveAndEnabled();
}

// The element a graphic hit by a tap belongs to.
GameObject* SelectableOver(const Graphic& hit) {
    // Disabled buttons count too, so a tap on one is not credited to a selectable parent.
    for (Transform* t = &hit.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Button>() || t->gameObject().GetComponent<InputField>())
            return &t->gameObject();
    return nullptr;
}

// The scroll view an element lies in.
ScrollRect* ViewOf(const GameObject& object) {
    for (Transform* t = object.transform().parent(); t; t = t->parent())
        if (auto* view = t->gameObject().GetComponent<ScrollRect>();
            view && view->isActiveAndEnabled() && view->content)
            return view;
    return nullptr;
}

// The top and bottom of a rectangle of `t` in output pixels (y down).
std::pair<float, float> VerticalExtent(const Canvas& canvas, const Transform& t, const RectTransform::Rect& r) {
    // All four corners are needed: once the rectangle is rotated, any of them may be the highest.
    float top = std::numeric_limits<float>::max(), bottom = -top;
    for (const Vector2 p :
         {Vector2{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}}) {
        const float y = canvas.ToPixels(t.TransformPoint({p.x, p.y, 0})).y;
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return {top, bottom};
}

// How the element ahead is chosen: the nearest that way, a step aside counting double.
float Score(Vector2 from, Vector2 to, Vector2 way) {
    const Vector2 v = to - from;
    const float ahead = v.x * way.x + v.y * way.y;
    // Anything less than a pixel ahead, the current element included, gets the maximum, which is
    // never below bestScore and so is never chosen.
    if (ahead < 1) return std::numeric_limits<float>::max();
    // Going right, an element at (100, 10) scores 100 + 2 * 10 = 120 and beats a nearer one at
    // (50, 60), which scores 170.
    return ahead + kSideways * std::fabs(v.x * way.y - v.y * way.x);
}

}  // namespace

// Does not ask whether the element is on screen or covered, so that NextInView can weigh elements
// scrolled out of sight; TargetOf adds those checks.
std::optional<KeyboardFocus::Target> KeyboardFocus::PlacementOf(GameObject& object) {
    if (!object.activeInHierarchy() || !Selectable(object)) return std::nullopt;
    Graphic* graphic = GraphicOf(object);
    Canvas* canvas = graphic ? RootCanvasOf(*graphic) : nullptr;
    if (!canvas) return std::nullopt;
    // The corners below come from transforms, which may be out of date after a scroll.
    canvas->Layout();
    const Corners c = graphic->PixelCorners(*canvas, graphic->rect());
    const Vector2 pixel = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    // Back to y up, as Raycast and Score take it: pixel y 100 becomes 860.
    return Target{&object, graphic, canvas, {pixel.x, float(Canvas::kReferenceHeight) - pixel.y}};
}

std::optional<KeyboardFocus::Target> KeyboardFocus::TargetOf(GameObject& object) {
    const std::optional<Target> t = PlacementOf(object);
    if (!t) return std::nullopt;
    const Vector2 centre = t->centre;
    // Written as a negated range so that a NaN centre is refused as well.
    if (!(centre.x >= 0 && centre.x <= float(Canvas::kReferenceWidth) && centre.y >= 0 &&
          centre.y <= float(Canvas::kReferenceHeight)))
        return std::nullopt;
    const Graphic* hit = UiSystem::Raycast(centre);
    // With a dialog over the element, the hit belongs to something else.
    if (!hit || SelectableOver(*hit) != &object) return std::nullopt;
    return t;
}

std::vector<KeyboardFocus::Target> KeyboardFocus::Targets() {
    std::vector<GameObject*> objects;
    World& world = World::Current();
    for (Button* b : world.FindObjectsOfType<Button>()) objects.push_back(&b->gameObject());
    for (InputField* f : world.FindObjectsOfType<InputField>()) objects.push_back(&f->gameObject());
    std::vector<Target> targets;
    for (GameObject* o : objects) {
        // An object with both a button and a field is listed twice.
        if (std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.object == o; })) continue;
        if (auto t = TargetOf(*o)) targets.push_back(*t);
    }
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        // y points up here, so the larger one is the higher row.
        if (a.centre.y != b.centre.y) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    return targets;
}

// No canvas's sortingOrder can be greater than this.
int KeyboardFocus::screenOrder() const { return std::numeric_limits<int>::max(); }

void KeyboardFocus::Clear() {
    covered_ = nullptr;
    FocusOn(nullptr);
}

void KeyboardFocus::FocusOn(GameObject* object) {
    focus_ = object;
    if (object) Show();
    else ScreenLayer::Hide();
}

void KeyboardFocus::Press(GameObject& object) {
    if (auto* b = object.GetComponent<Button>(); b && b->interactable && b->isActiveAndEnabled()) {
        b->Click();
        return;
    }
    if (auto* f = object.GetComponent<InputField>()) f->ActivateInputField();
}

void KeyboardFocus::Update(const InputField* editing) {
    InputService& input = InputService::Get();
    std::optional<Vector2> way;
    if (!input.SteersFinger()) {
        const bool letters = editing == nullptr;  // W A S D are text while a field takes it
        auto pressed = [&](KeyCode arrow, KeyCode letter) {
            return input.KeyDown(arrow) || (letters && input.KeyDown(letter));
        };
        // One direction a frame: with several keys down, the first in this chain wins.
        if (pressed(KeyCode::UpArrow, KeyCode::W)) way = Vector2{0, 1};
        else if (pressed(KeyCode::DownArrow, KeyCode::S)) way = Vector2{0, -1};
        else if (pressed(KeyCode::LeftArrow, KeyCode::A)) way = Vector2{-1, 0};
        else if (pressed(KeyCode::RightArrow, KeyCode::D)) way = Vector2{1, 0};
    }
    // Return ends typing in a field (the field reads it), and with Alt it is the window's.
    const bool enter = input.KeyDown(KeyCode::Return) && !input.KeyHeld(KeyCode::Alt) && editing == nullptr;
    // With a focus set the work goes on without a key, so a focus that got covered moves at once.
    if (!way && !enter && !focus_) return;

    std::optional<Target> current = focus_ ? TargetOf(*focus_) : std::nullopt;
    if (!current) {
        // Nothing focused yet (this key only shows the focus), or the focused element was
        // covered: back to the one covered before, if a tap reaches it again, else the first in
        // reading order.
        GameObject* covered = focus_.get();
        // Say a dialog covers the focused button: the focus goes to the dialog and covered_ keeps
        // the button. Once the dialog closes, its element fails TargetOf and the button gets the
        // focus back.
        if (covered_ && TargetOf(*covered_)) {
            FocusOn(covered_.get());
        } else {
            const std::vector<Target> targets = Targets();
            FocusOn(targets.empty() ? nullptr : targets.front().object);
        }
        covered_ = covered;
        return;
    }
    if (enter) {
        Press(*current->object);
        return;
    }
    if (!way) return;
    GameObject* next = nullptr;
    // The view is tried first, so a list scrolls on before the focus leaves it.
    if (ScrollRect* view = ViewOf(*current->object)) next = NextInView(*view, *current, *way);
    if (!next) {
        float bestScore = std::numeric_limits<float>::max();
        for (const Target& t : Targets())
            if (const float score = Score(current->centre, t.centre, *way); score < bestScore)
                next = t.object, bestScore = score;
    }
    if (!next) return;
    // Otherwise the field left behind would stay in editing.
    if (auto* field = current->object->GetComponent<InputField>(); field && field->isFocused())
        field->DeactivateInputField();
    FocusOn(next);
}

GameObject* KeyboardFocus::NextInView(ScrollRect& view, const Target& current, Vector2 way) {
    // Every element of the view's content, shown or scrolled out of it.
    std::vector<GameObject*> objects;
    for (Button* b : view.content->gameObject().GetComponentsInChildren<Button>()) objects.push_back(&b->gameObject());
    for (InputField* f : view.content->gameObject().GetComponentsInChildren<InputField>())
        objects.push_back(&f->gameObject());
    std::optional<Target> best;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* o : objects) {
        // Elements of a scroll view nested in this one belong to that view and are left out.
        if (o == current.object || ViewOf(*o) != &view) continue;
        const std::optional<Target> t = PlacementOf(*o);
        if (!t) continue;
        if (const float score = Score(current.centre, t->centre, way); score < bestScore) best = t, bestScore = score;
    }
    if (!best) return nullptr;
    // Scrolled just far enough to show the whole of what holds the element among the content's
    // children (a card, a row), or else the whole element, or else its top.
    const Canvas& canvas = *best->canvas;
    const PixelRect clip = view.ClipIn(canvas);
    const auto [top, bottom] = [&] {
        // Climbs to the direct child of content, so a button in a card brings the whole card into
        // view if the card fits the clip.
        const Transform* holder = &best->object->transform();
        while (holder->parent() && holder->parent() != &view.content->transform()) holder = holder->parent();
        const auto* rect = holder->gameObject().GetComponent<RectTransform>();
        const auto whole = rect ? VerticalExtent(canvas, *holder, rect->rect()) : std::pair{0.0f, 0.0f};
        if (rect && whole.second - whole.first <= float(clip.height)) return whole;
        return VerticalExtent(canvas, best->graphic->transform(), best->graphic->rect());
    }();
    const Transform& t = view.transform();
    // Pixels per local unit of the view, as the overshoot is measured in pixels: at 2 per unit, 30
    // pixels below the clip scroll by 15. A view scaled to zero gives 0, which must not be divided
    // by.
    const float perUnit =
        (canvas.ToPixels(t.TransformPoint({0, 1, 0})) - canvas.ToPixels(t.TransformPoint({0, 0, 0}))).magnitude();
    if (perUnit > 0) {
        if (bottom > float(clip.y + clip.height)) view.ScrollBy((bottom - float(clip.y + clip.height)) / perUnit);
        if (top < float(clip.y)) view.ScrollBy((top - float(clip.y)) / perUnit);
    }
    // Something may still cover the element after scrolling; null then sends Update on to all
    // targets.
    return TargetOf(*best->object) ? best->object : nullptr;
}

void KeyboardFocus::DrawScreen(DrawContext& ctx) {
    GameObject* object = focus_.get();
    if (!object) return;
    // Asked again at drawing time, since the element may have moved or been covered after Update.
    const std::optional<Target> t = TargetOf(*object);
    if (!t) return;
    const Corners c = t->graphic->PixelCorners(*t->canvas, t->graphic->rect());
    const Vector2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[std::size_t(i)], b = c[std::size_t((i + 1) % 4)];
        const float length = (b - a).magnitude();
        if (length <= 0) continue;
        const Vector2 along = (b - a) * (1 / length);
        // A perpendicular of the edge, turned away from the centre below, so the ring lies outside
        // whichever way the corners run.
        Vector2 out{along.y, -along.x};
        if ((a - centre).x * out.x + (a - centre).y * out.y < 0) out = out * -1.0f;
        // Lengthened by 5 pixels at both ends so that neighbouring bars meet and fill the ring's
        // corners; a bar spans 2 to 5 pixels off its edge.
        const Vector2 from = a - along * (kRingGap + kRingWidth), to = b + along * (kRingGap + kRingWidth);
        const Vector2 inner = out * kRingGap, outer = out * (kRingGap + kRingWidth);
        ctx.painter.Fill({from + inner, to + inner, to + outer, from + outer}, kRingColour);
    }
}

}  // namespace engine
