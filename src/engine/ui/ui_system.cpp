// Canvas fitting, the layout pass, pointer routing and UI drawing.
#include "engine/ui/ui_system.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/exact_component.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::ui {
namespace {

constexpr int kDefaultWindowWidth = 1136, kDefaultWindowHeight = 640;  // pixels, without a display
constexpr int kLabelOrder = std::numeric_limits<int>::max();           // labels go over everything

/// Components of `o` that implement I and are enabled on an active object.
template <class I>
std::vector<I*> Listeners(GameObject* o) {
  // An inactive object has no listeners, so FindHandler passes over it to its parents.
  std::vector<I*> out;
  if (!o || !o->activeInHierarchy()) return out;
  for (I* i : o->GetComponents<I>()) {
    auto* c = dynamic_cast<Component*>(i);
    if (c && c->isActiveAndEnabled()) out.push_back(i);
  }
  return out;
}

/// The object itself or the nearest parent with a listener for I.
template <class I>
GameObject* FindHandler(GameObject* o) {
  for (; o; o = o->parent())
    if (!Listeners<I>(o).empty()) return o;
  return nullptr;
}

// The listeners are gathered before the first call, so one added by a handler does not get the
// event being sent.
template <class I, class F>
void Send(GameObject* o, F&& f) {
  for (I* i : Listeners<I>(o)) {
    auto* c = dynamic_cast<Component*>(i);
    c->world().Guard(c, "pointer event", [&] { f(*i); });
  }
}

bool ContainsRef(const std::vector<Ref<GameObject>>& list, GameObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
}

/// What the layout pass does with a component, told by its exact type: the layout classes are
/// final, so comparing the type record replaces a dynamic_cast per component and node.
enum class LayoutPart { None, Rect, Fitter, Group };

LayoutPart PartOf(const Component& c) {
  // The type records are looked up on the first call only; after that a component is told by
  // comparing addresses.
  static const TypeInfo* const rect = &TypeOf<RectTransform>();
  static const TypeInfo* const fitter = &TypeOf<ContentSizeFitter>();
  static const TypeInfo* const groups[] = {&TypeOf<HorizontalLayoutGroup>(), &TypeOf<VerticalLayoutGroup>(),
                                           &TypeOf<GridLayoutGroup>()};
  const TypeInfo* t = &c.type();
  if (t == rect) return LayoutPart::Rect;
  if (t == fitter) return LayoutPart::Fitter;
  for (const TypeInfo* g : groups)
    if (t == g) return LayoutPart::Group;
  return LayoutPart::None;
}

// Works from the leaves up, so a fitter runs after those of its children have set their sizes.
// Inactive branches are skipped whole.
void FitTree(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  for (auto& child : o.children()) FitTree(*child);
  for (auto& c : o.components())
    if (PartOf(*c) == LayoutPart::Fitter && c->enabled() && !c->isDestroyed()) static_cast<ContentSizeFitter&>(*c).Fit();
}

// Works from the root down, the reverse of FitTree: an object's own rectangle is applied first,
// then its group arranges the children, and only then does the pass descend to apply what the
// group has set.
void ArrangeTree(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  RectTransform* rect = nullptr;
  for (auto& c : o.components())
    if (!rect && PartOf(*c) == LayoutPart::Rect && !c->isDestroyed()) rect = static_cast<RectTransform*>(c.get());
  if (rect) rect->Apply();
  for (auto& c : o.components())
    if (PartOf(*c) == LayoutPart::Group && c->enabled() && !c->isDestroyed()) static_cast<LayoutGroup&>(*c).Arrange();
  for (auto& child : o.children()) ArrangeTree(*child);
}

// One enabled group with blocksRaycasts off is enough to let pointers through, whatever other
// groups on the object say.
bool BlocksRaycasts(const GameObject& o) {
  bool blocks = true;
  ForEachExactComponent<CanvasGroup>(o, [&](const CanvasGroup& g) { blocks = blocks && !(g.enabled() && !g.blocksRaycasts); });
  return blocks;
}

Mask* ActiveMask(const GameObject& o) {
  Mask* m = ExactComponent<Mask>(o);
  return m && m->enabled() ? m : nullptr;
}

// Searches children before the object itself and the last child first, the reverse of DrawTree, so
// what was drawn last is hit first. Once blocked is set it holds for the whole branch; a child's
// own group cannot undo it. Without a mask, children can be hit outside their parent's rectangle.
GameObject* HitTree(GameObject& o, Vec2 world, bool blocked) {
  if (!o.activeInHierarchy()) return nullptr;
  blocked = blocked || !BlocksRaycasts(o);
  auto* rt = ExactComponent<RectTransform>(o);
  Vec2 local{0, 0};
  Affine inverse;
  // A transform that cannot be inverted leaves local at (0, 0), which could lie inside the
  // rectangle, so flat is tested wherever local is used.
  const bool flat = !o.transform().World().Invert(inverse);
  if (!flat) local = inverse.Apply(world);
  // Outside a mask the children are not drawn, so the whole branch is given up here, before they
  // are searched.
  if (ActiveMask(o) && (flat || !rt || !rt->rect().Contains(local))) return nullptr;
  const auto& children = o.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = HitTree(**it, world, blocked)) return hit;
  if (blocked || flat || !rt || !rt->rect().Contains(local)) return nullptr;
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget && g->HitTest(local)) return &o;
  return nullptr;
}

struct DrawState {
  DrawList& list;
  DrawKey key;
  const UiSystem& ui;
  View view;
  std::vector<LocalQuad>& scratch;
};

// Alpha and clip are passed by value, so a change made for this object reaches its children but
// not its siblings. A clip of -1 means none; clipLo and clipHi matter only when clip is 0 or more.
void DrawTree(GameObject& o, DrawState& s, float alpha, int clip, Vec2 clipLo, Vec2 clipHi) {
  if (!o.activeInHierarchy()) return;
  ForEachExactComponent<CanvasGroup>(o, [&](const CanvasGroup& g) {
    // Group alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, while ignoreParentGroups
    // starts again from 1 and gives 0.5.
    if (g.enabled()) alpha = (g.ignoreParentGroups ? 1.0f : alpha) * g.alpha;
  });
  const Affine& world = o.transform().World();
  Mask* mask = ActiveMask(o);
  const float ppu = s.ui.PixelsPerUnit(o.transform());
  for (Graphic* g : o.GetComponents<Graphic>()) {
    // A mask with showMaskGraphic off hides every graphic on its own object but still clips the
    // children below.
    if (!g->enabled() || (mask && !mask->showMaskGraphic) || alpha <= 0) continue;
    // One buffer serves the whole tree: it is emptied for each graphic and its quads are copied to
    // the list before the next graphic fills it.
    s.scratch.clear();
    GraphicContext context{ppu, Multiply(g->stateTint, {1, 1, 1, alpha})};
    g->Populate(s.scratch, context);
    for (const LocalQuad& lq : s.scratch) {
      Quad q;
      q.texture = lq.texture;
      for (int i = 0; i < 4; ++i) q.corners[i] = world.Apply(lq.corners[i]);
      if (lq.snapToPixels) {
        // Glyphs land on whole screen pixels, so text rasterised at its size stays sharp.
        const Vec2 screen = s.view.WorldToScreen(q.corners[3]);
        const Vec2 snapped = s.view.ScreenToWorld({std::round(screen.x), std::round(screen.y)});
        // All four corners move by the same amount, so the quad keeps its size. With corner 3 at
        // (10.4, 20.7) on the screen, everything shifts by (-0.4, +0.3) pixels.
        const Vec2 shift = snapped - q.corners[3];
        for (auto& c : q.corners) c += shift;
      }
      q.uv = lq.uv;
      q.color = lq.color;
      q.key = s.key;
      q.material = Material::Unlit;
      q.clip = clip;
      s.list.Add(q);
    }
  }
  // Set up after the object's own graphics, so those use the clip from above and only the children
  // get the new one.
  if (mask) {
    if (auto* rt = ExactComponent<RectTransform>(o)) {
      // Starts inside out, so the first corner sets both ends. The clip is the upright box around
      // the four corners, even when the rectangle is turned.
      Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
      for (Vec2 c : rt->WorldCorners()) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
      }
      // A mask within a mask clips to what both share.
      if (clip >= 0) {
        lo = glm::max(lo, clipLo);
        hi = glm::min(hi, clipHi);
      }
      // Masks that do not overlap would leave hi below lo. Spans 0 to 10 and 20 to 30 give lo 20
      // and hi 10; raising hi to 20 makes the box empty instead of inverted.
      hi = glm::max(hi, lo);
      clip = s.list.AddClip(lo, hi);
      clipLo = lo;
      clipHi = hi;
    }
  }
  for (auto& child : o.children()) DrawTree(*child, s, alpha, clip, clipLo, clipHi);
}

}  // namespace

// The callbacks capture this, so their ids are kept and the destructor takes each of them back.
UiSystem::UiSystem(World& world) : world_(world) {
  phaseIds_.push_back(world.OnPhase(Phase::Input, [this] { ProcessPointers(); }, kInputOrder));
  phaseIds_.push_back(world.OnPhase(Phase::Camera, [this] { LayOut(LayoutWhich::All); }, kCameraOrder));
  sourceId_ = world.Service<Renderer>().AddSource([this](DrawList& list) { Draw(list); });
}

UiSystem::~UiSystem() {
  for (int id : phaseIds_) world_.RemovePhase(id);
  // Looked up with FindService and checked, because the world may have no renderer at this point.
  if (auto* r = world_.FindService<Renderer>()) r->RemoveSource(sourceId_);
}

// The first source present wins: the override, the view held by a running ViewPass, the
// renderer's, then a default window. The override therefore applies even in the middle of a pass.
View UiSystem::view() const {
  if (override_) return *override_;
  if (passView_) return *passView_;
  if (auto* r = world_.FindService<Renderer>()) return r->view();
  return View::Make({0, 0}, View::kDefaultHalfHeight, kDefaultWindowWidth, kDefaultWindowHeight);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (!canvas.gameObject().GetComponent<RectTransform>()) canvas.gameObject().AddComponent<RectTransform>();
  // Adding a canvas twice keeps one entry, so it is neither laid out nor drawn twice.
  for (auto& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

// Also sweeps out references whose canvas is gone; canvases() merely skips those.
void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // A canvas inside another is drawn as part of it.
    GameObject* parent = c->gameObject().parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;
    out.push_back(c);
  }
  // The serial settles ties, so canvases of equal layer and order do not depend on the order in
  // which they were added.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject().serial() < b->gameObject().serial();
  });
  return out;
}

float UiSystem::PixelsPerUnit(const Transform& t) const {
  // The root of the determinant averages uneven scales, and the absolute value allows mirrored
  // ones. A scale of 2 by 8 counts as 4; at 0.5 units per pixel that makes 8 pixels per unit.
  const float scale = std::sqrt(std::abs(t.World().Determinant()));
  const float unitsPerPixel = view().unitsPerPixel();
  return unitsPerPixel > 0 ? scale / unitsPerPixel : 1.0f;
}

float UiSystem::PixelsPerDp() const {
  if (pixelsPerDp_ > 0) return pixelsPerDp_;
  const View v = view();
  // A 720 by 1280 window gives 720 / 360 = 2 pixels per dp.
  return static_cast<float>(std::min(v.windowWidth, v.windowHeight)) / kPhoneShortSideDp;
}

UiRect UiSystem::ScreenBox(const RectTransform& rect) const {
  UiRect box{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
  for (Vec2 c : rect.WorldCorners()) {
    const Vec2 p = WorldToScreen(c);
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

// When this returns false, local is left as the caller set it.
bool UiSystem::ScreenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const {
  Affine inverse;
  if (!rect.transform().World().Invert(inverse)) return false;
  local = inverse.Apply(ScreenToWorld(screen));
  return true;
}

void UiSystem::UpdateLayout() { LayOut(LayoutWhich::All); }

void UiSystem::LayOut(LayoutWhich which) {
  // Holds one view for the whole pass; inside Draw, which already holds one, this adds nothing and
  // leaves it in place at the end.
  const ViewPass pass(*this);
  const View v = view();
  for (Canvas* canvas : canvases()) {
    GameObject& o = canvas->gameObject();
    // Outside the frame's pass only a canvas whose tree changed since its last layout.
    if (which == LayoutWhich::Changed && canvas->laidOutEpoch_ && *canvas->laidOutEpoch_ == o.subtreeEpoch()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    // A screen canvas is sized in canvas units and scaled to cover the view. With a viewport of
    // 1136 by 640 and a factor of 2 its size is 568 by 320, and at 0.01 units per pixel its scale
    // is 0.02. Values are written only when they differ, so a canvas already in place is left
    // untouched.
    if (canvas->mode == CanvasMode::Screen && rt) {
      const Vec2 screen{v.viewportW, v.viewportH};
      const auto* scaler = o.GetComponent<CanvasScaler>();
      const float factor = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
      canvas->SetScaleFactor(factor);
      if (rt->sizeDelta() != screen / factor) rt->SetSizeDelta(screen / factor);
      const float unitsPerCanvasUnit = v.unitsPerPixel() * factor;
      Transform& t = o.transform();
      const Vec3 position(v.center, canvas->planeZ);
      if (t.position() != position) t.SetPosition(position);
      const Vec3 scale(unitsPerCanvasUnit, unitsPerCanvasUnit, 1);
      if (t.localScale() != scale) t.SetLocalScale(scale);
      if (t.localRotation() != 0) t.SetLocalRotation(0);
    }
    // Sizes first, then places: the groups arrange children by sizes the fitters have already
    // settled.
    FitTree(o);
    ArrangeTree(o);
    // Read after the work, so changes the layout itself made to the tree are part of the stored
    // value and do not call for another layout.
    canvas->laidOutEpoch_ = o.subtreeEpoch();
  }
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
  const Vec2 world = ScreenToWorld(screen);
  const auto list = canvases();
  // Canvases come in drawing order, so going backwards asks the topmost first.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (GameObject* hit = HitTree((*it)->gameObject(), world, false)) return hit;
  return nullptr;
}

bool UiSystem::IsPointerOverUi() const {
  return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.hit.get() != nullptr; });
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.hit.get() != nullptr;
}

// A snapshot of the pointer's state at the call. Later changes to that state do not reach the
// event, which is why Route fills in press by hand.
PointerEvent UiSystem::EventFor(int id, const PointerState& st, Vec2 delta) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = st.position;
  e.delta = delta;
  e.pressPosition = st.pressPosition;
  e.hit = st.hit.get();
  e.press = st.press.get();
  e.held = st.pressed;
  return e;
}

// Compares the new chain of object and parents with the last one. Moving between two siblings
// exits the first and enters the second, while their shared parent gets neither event. Exits go
// from the inside out, enters from the outside in, and a null hit exits everything.
void UiSystem::Hover(PointerState& st, GameObject* hit, const PointerEvent& e) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  for (auto& old : st.entered)
    if (GameObject* o = old.get(); o && !ContainsRef(chain, o))
      Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (GameObject* o = it->get(); o && !ContainsRef(st.entered, o))
      Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  st.entered = std::move(chain);
}

// Handlers get up, then click, then end of drag, and the state is cleared only afterwards. Safe to
// call for a pointer without targets, since each is checked.
void UiSystem::Release(PointerState& st, const PointerEvent& e, bool click) {
  if (GameObject* press = st.press.get())
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickTarget = st.click.get();
  // A click needs the release to resolve to the same handler as the press. Sliding from a button's
  // icon to its label still clicks; sliding onto another button does not. This reads st.hit, so
  // Route updates it beforehand.
  if (click && st.eligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(st.hit.get()) == clickTarget)
    Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (st.dragging)
    if (GameObject* drag = st.drag.get()) Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  st.pressed = st.dragging = st.eligibleForClick = false;
  st.press = st.click = st.drag = nullptr;
}

void UiSystem::Route(const Sample& s) {
  // Creates the state when an id is seen for the first time.
  PointerState& st = pointers_[s.id];
  // A new press may land far from the pointer's last position, so that jump is not reported as
  // movement.
  const Vec2 delta = s.down ? Vec2(0, 0) : s.position - st.position;
  st.position = s.position;
  if (s.down) st.pressPosition = s.position;
  GameObject* hit = Raycast(s.position);
  // Set before the event is built, since EventFor copies it.
  st.hit = hit;
  PointerEvent e = EventFor(s.id, st, delta);
  Hover(st, hit, e);

  if (s.down) {
    if (st.pressed) Release(st, e, false);  // a new press without a seen release
    st.pressed = true;
    st.eligibleForClick = true;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // The three targets are found separately and may be different objects: a press on a button in
    // a list can have the button as click target and the list as drag target.
    st.click = FindHandler<IPointerClickHandler>(hit);
    st.drag = FindHandler<IDragHandler>(hit);
    // Without a down handler the click target stands in as the pressed object, so it still
    // receives the up event.
    st.press = down ? down : st.click.get();
    e.press = st.press.get();
    if (down) Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  } else if (st.pressed && delta != Vec2(0, 0)) {
    GameObject* drag = st.drag.get();
    // Measured from the press, not from the last position, so slow movement adds up. From (100,
    // 100), a move to (106, 100) is 6 pixels and starts nothing; (108, 106) is exactly 10 and
    // starts the drag.
    if (drag && !st.dragging && glm::length(s.position - st.pressPosition) >= kDragThresholdPixels) {
      st.dragging = true;
      Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      // A drag taken by a parent (a scroll list) ends the press on the child: no click.
      if (st.press.get() != drag) {
        if (GameObject* press = st.press.get())
          Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        st.press = nullptr;
        st.eligibleForClick = false;
      }
    }
    // The move that begins a drag also sends its first OnDrag, right after OnBeginDrag.
    if (st.dragging && drag) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  }

  // Separate from the press branch, so a tap that begins and ends in one sample is pressed and
  // released here. A canceled pointer still gets its up and end of drag, but no click.
  if ((s.up || s.canceled) && st.pressed) Release(st, e, !s.canceled);
  if ((s.up || s.canceled) && s.id != kMousePointerId) {
    Hover(st, nullptr, e);  // a lifted finger is over nothing
    st.hit = nullptr;
  }
}

void UiSystem::ProcessPointers() {
  // The frame's layout comes later, in the camera phase; a canvas that changed since its last
  // one (a window opened at the end of the frame before) is laid out now, so a press finds it.
  LayOut(LayoutWhich::Changed);
  Input& in = world_.input();
  std::vector<Sample> samples;
  for (const Touch& t : in.touches()) {
    const bool down = t.phase == TouchPhase::Began;
    samples.push_back({t.fingerId, t.position, down, t.phase == TouchPhase::Ended, t.phase == TouchPhase::Canceled});
  }
  // Taken before the mouse sample is added, so it tells of fingers only.
  const bool touching = !samples.empty();
  // Fingers that vanished without an end (focus lost): released without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    const int id = it->first;
    const bool present = std::any_of(samples.begin(), samples.end(), [id](const Sample& s) { return s.id == id; });
    // The mouse's state stays between frames even while fingers are down; only finger states are
    // dropped.
    if (id == kMousePointerId || present) {
      ++it;
      continue;
    }
    PointerEvent e = EventFor(id, it->second, {0, 0});
    if (it->second.pressed) Release(it->second, e, false);
    // Sends the exits before the state is erased, as Route does for a finger that lifts normally.
    Hover(it->second, nullptr, e);
    it = pointers_.erase(it);
  }
  // The mouse is read only in a frame without touches, so fingers and mouse are never routed
  // together.
  if (!touching) {
    samples.push_back({kMousePointerId, in.mousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), false});
  } else if (auto it = pointers_.find(kMousePointerId); it != pointers_.end()) {
    it->second.hit = nullptr;  // the mouse stands in for a finger now
  }
  for (const Sample& s : samples) Route(s);
}

// Only queues the text; Draw places it and empties the queue, so a label that should stay must be
// asked for every frame.
void UiSystem::Label(Vec2 screen, std::string text, float pixelSize, Color color) {
  labels_.push_back({screen, std::move(text), pixelSize, color});
}

void UiSystem::DrawLabels(DrawList& list) {
  if (labels_.empty()) return;
  FontLibrary& fonts = world_.Service<FontLibrary>();
  const Texture& atlas = fonts.AtlasTexture();
  const View v = view();
  const float atlasW = static_cast<float>(atlas.width()), atlasH = static_cast<float>(atlas.height());
  for (const PendingLabel& label : labels_) {
    const int px = ClampPixelSize(label.pixelSize);
    // Default settings have no box, so the text does not wrap except at its own line breaks and
    // starts at the label's upper left.
    const TextLayout layout = LayoutText(ParseRichText(label.text, label.color), {}, fonts.Metrics(px));
    for (const PlacedGlyph& g : layout.glyphs) {
      const AtlasGlyph* ag = fonts.Glyph(g.c, px, g.bold);
      // A character without a glyph draws nothing but keeps its advance, because the layout has
      // already placed those after it.
      if (!ag) continue;
      // Layout distances run down from the top while window pixels run up from the bottom, hence
      // the minus: for a label at height 600, a line whose top is 20 starts at 580. Rounding keeps
      // glyphs on whole pixels.
      const float x0 = std::round(label.screen.x + g.x), top = std::round(label.screen.y - g.top);
      Quad q;
      q.texture = &atlas;
      // Corners run bottom left, bottom right, top right, top left, and the uv below follows the
      // same order. Atlas rows count downwards, so the bottom corners take the larger v1.
      q.corners = {v.ScreenToWorld({x0, top - ag->h}), v.ScreenToWorld({x0 + ag->w, top - ag->h}),
                   v.ScreenToWorld({x0 + ag->w, top}), v.ScreenToWorld({x0, top})};
      const float u0 = ag->x / atlasW, u1 = (ag->x + ag->w) / atlasW;
      const float v0 = ag->y / atlasH, v1 = (ag->y + ag->h) / atlasH;
      q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
      q.color = g.color;
      q.key = {SortingLayer::Overlay, kLabelOrder, 0};
      q.material = Material::Unlit;
      list.Add(q);
    }
  }
}

void UiSystem::Draw(DrawList& list) {
  const ViewPass pass(*this);
  LayOut(LayoutWhich::Changed);
  // Runs before the labels are drawn, so text that OnGui asks for appears in this same frame.
  for (IGuiHandler* h : world_.FindObjectsOfType<IGuiHandler>()) {
    auto* c = dynamic_cast<Component*>(h);
    if (c && c->enabled()) world_.Guard(c, "OnGui", [&] { h->OnGui(*this); });
  }
  const View v = view();
  std::vector<LocalQuad> scratch;
  FontLibrary* fonts = world_.FindService<FontLibrary>();
  // Noted before any glyph is placed, so a restart of the atlas during the first attempt shows as
  // a different number.
  const unsigned generation = fonts ? fonts->generation() : 0;
  const size_t firstEntry = list.entries().size();
  // The second attempt places everything again in the restarted atlas and is kept whatever
  // happens, so the loop cannot go on for ever.
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (Canvas* canvas : canvases()) {
      DrawState s{list, {canvas->sortingLayer, canvas->sortingOrder, 0}, *this, v, scratch};
      DrawTree(canvas->gameObject(), s, 1, -1, {0, 0}, {0, 0});
    }
    DrawLabels(list);
    // Looked up again because drawing may have created the font service after the first lookup
    // found none.
    fonts = world_.FindService<FontLibrary>();
    // The glyph atlas filled up and started over: glyphs placed before that moved.
    if (!fonts || fonts->generation() == generation || attempt == 1) break;
    // Drops only the entries added here; those already in the list before the UI stay.
    list.entries().resize(firstEntry);
  }
  if (fonts) fonts->AtlasTexture();  // uploads this frame's new glyphs
  // Emptied only after the loop, since a second attempt has to draw the same labels again.
  labels_.clear();
}

}  // namespace eng::ui
