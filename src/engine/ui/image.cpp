// Picture quads: simple, nine-sliced and filled.
#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/exact_component.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::ui {
namespace {

// Turns a picture and its settings into textured quads in the object's local space, and tests
// pointer hits against the same rectangle. Populate builds one base quad over DrawnRect, then
// emits it whole, passes it to AddFilled or cuts it into nine slices. Drawing, sizing and hit
// testing all get their picture from picture(), which looks the sprite up on demand and caches it
// in mutable members, so even const calls can change that state. Local y runs up while texture v
// runs down, so each step that pairs them flips v.
constexpr float kFullTurn = 360;

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return a + (b - a) * t; }

/// A quad over the part [lo, hi] (fractions 0..1 of the rectangle, y up) of `base`.
LocalQuad Part(const LocalQuad& base, Vec2 lo, Vec2 hi) {
  LocalQuad q = base;
  // Opposite corners are enough because the base is an axis-aligned rectangle; interpolating uv by
  // the same fractions crops the picture instead of squeezing it.
  const Vec2 p0 = base.corners[0], p2 = base.corners[2];
  const Vec2 uv0 = base.uv[0], uv2 = base.uv[2];  // bottom left, top right
  const Vec2 fr[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = Lerp(p0, p2, fr[i]);
    q.uv[i] = Lerp(uv0, uv2, fr[i]);
  }
  return q;
}

/// Pie point on the border of the square [-1, 1]^2 at `degrees` (0 = +x, counter-clockwise).
Vec2 SquarePoint(float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 d{std::cos(a), std::sin(a)};
  // Dividing by the larger component pushes the unit vector out to the square's edge: 45 degrees
  // gives (1, 1). That component is at least about 0.7, so it never divides by zero.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Enum("type", &Image::imageType, {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("border", &Image::border)
      .Enum("fillMethod", &Image::fillMethod,
            {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}})
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
      .Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

std::shared_ptr<const Picture> Image::picture() const {
  // Looks up again when the path changed, and on every call while there is no picture. With an
  // empty path the cached picture is returned as it is, which is how one given to SetPicture
  // stays.
  if (!sprite.empty() && (loadedName_ != sprite.path || !picture_)) {
    loadedName_ = sprite.path;
    picture_ = Pictures::Find(sprite.path);
  }
  return picture_;
}

void Image::SetPicture(std::shared_ptr<const Picture> p) {
  picture_ = std::move(p);
  sprite.path.clear();
  // Forgetting the name makes a later assignment of the same sprite path load again; otherwise it
  // would match and keep showing the picture set here.
  loadedName_.clear();
}

Vec2 Image::NativeSize() const {
  auto p = picture();
  if (!p || p->ppu <= 0) return {0, 0};
  float reference = CanvasScaler::kDefaultReferencePixelsPerUnit;
  if (auto* canvas = ExactComponentInParent<CanvasScaler>(gameObject()))
    reference = canvas->referencePixelsPerUnit;
  // A picture 200 pixels wide at 50 pixels per unit, with a reference of 100, is 200 * (100 / 50)
  // = 400 canvas units wide.
  return Vec2(p->w, p->h) * (reference / p->ppu);
}

void Image::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) {
    const Vec2 size = NativeSize();
    rt->SetSize(0, size.x);
    rt->SetSize(1, size.y);
  }
}

Vec2 Image::PreferredSize(float) {
  const Vec2 n = NativeSize();
  // A zero width means there is no usable picture, so the current size is kept.
  return n.x > 0 ? n : rect().size();
}

UiRect Image::DrawnRect() const {
  UiRect r = rect();
  auto p = picture();
  // The Sliced type fills the whole rectangle even with preserveAspect set.
  if (!preserveAspect || !p || p->w <= 0 || p->h <= 0 || imageType == ImageType::Sliced) return r;
  const float aspect = static_cast<float>(p->w) / p->h;
  const Vec2 size = r.size();
  Vec2 fit = size;
  // Shrinks the axis with room to spare: a square picture in a 200 x 100 rectangle has 2 > 1, so
  // it is drawn 100 x 100, centred. The small floor avoids dividing by a zero height.
  if (size.x / std::max(size.y, 1e-6f) > aspect) fit.x = size.y * aspect;
  else fit.y = size.x / aspect;
  const Vec2 c = r.center();
  return {c - fit * 0.5f, c + fit * 0.5f};
}

Vec2 Image::SliceUnitsPerPicturePixel(const Picture& p) const {
  float reference = CanvasScaler::kDefaultReferencePixelsPerUnit;
  if (auto* scaler = ExactComponentInParent<CanvasScaler>(gameObject())) reference = scaler->referencePixelsPerUnit;
  const float unitsPerPicturePixel = reference / p.ppu;
  const Vec2 size = DrawnRect().size();
  Vec2 upp(unitsPerPicturePixel);
  for (int axis = 0; axis < 2; ++axis) {
    const float total = axis == 0 ? border.x * unitsPerPicturePixel + border.z * unitsPerPicturePixel
                                  : border.y * unitsPerPicturePixel + border.w * unitsPerPicturePixel;
    // Each axis shrinks on its own: borders of 20 + 20 units in a width of 30 scale by 0.75 to 15
    // each and meet in the middle.
    if (total > size[axis] && total > 0) upp[axis] *= size[axis] / total;  // a rectangle smaller than its borders
  }
  return upp;
}

void Image::Populate(std::vector<LocalQuad>& out, const GraphicContext& context) {
  const UiRect r = DrawnRect();
  auto p = picture();
  LocalQuad base;
  base.color = Multiply(color, context.tint);
  base.corners = {r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)};
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // uv of the top left and bottom right
  if (p && p->texture && p->texture->width() > 0 && p->texture->height() > 0) {
    base.texture = p->texture.get();
    const Vec2 tex(p->texture->width(), p->texture->height());
    uvMin = Vec2(p->x, p->y) / tex;
    uvMax = Vec2(p->x + p->w, p->y + p->h) / tex;
  }
  // In the order of the corners, bottom left first, so the bottom pair takes the larger v.
  base.uv = {Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y), uvMin};

  if (imageType == ImageType::Filled) {
    AddFilled(out, base);
    return;
  }
  if (!Sliced() || !p) {
    out.push_back(base);
    return;
  }
  // Nine slices: corners keep their size, edges stretch one way, the middle both.
  const Vec2 upp = SliceUnitsPerPicturePixel(*p);
  const Vec2 lo = Vec2(border.x, border.y) * upp;
  const Vec2 hi = Vec2(border.z, border.w) * upp;
  // Positions use the possibly shrunken border sizes, while the uv cuts below use the border's
  // full picture pixels, so a squeezed border still shows all of its art.
  const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  const Vec2 picPixels(p->w, p->h);
  const float us[4] = {uvMin.x, uvMin.x + border.x / picPixels.x * (uvMax.x - uvMin.x),
                       uvMax.x - border.z / picPixels.x * (uvMax.x - uvMin.x), uvMax.x};
  const float vs[4] = {uvMax.y, uvMax.y - border.y / picPixels.y * (uvMax.y - uvMin.y),
                       uvMin.y + border.w / picPixels.y * (uvMax.y - uvMin.y), uvMin.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops cells without area, such as those of a zero border or a middle that shrunken borders
      // have closed.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      LocalQuad q = base;
      q.corners = {Vec2(xs[i], ys[j]), Vec2(xs[i + 1], ys[j]), Vec2(xs[i + 1], ys[j + 1]), Vec2(xs[i], ys[j + 1])};
      q.uv = {Vec2(us[i], vs[j]), Vec2(us[i + 1], vs[j]), Vec2(us[i + 1], vs[j + 1]), Vec2(us[i], vs[j + 1])};
      out.push_back(q);
    }
}

void Image::AddFilled(std::vector<LocalQuad>& out, const LocalQuad& base) const {
  const float amount = fillAmount_;
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // From the right with amount 0.25 this draws x from 0.75 to 1. An origin other than 1 fills
      // from the left.
      out.push_back(fillOrigin == 1 ? Part(base, {1 - amount, 0}, {1, 1}) : Part(base, {0, 0}, {amount, 1}));
      return;
    case FillMethod::Vertical:
      out.push_back(fillOrigin == 1 ? Part(base, {0, 1 - amount}, {1, 1}) : Part(base, {0, 0}, {1, amount}));
      return;
    case FillMethod::Radial360: break;
  }
  // The pie from the origin's direction, swept by amount * 360 degrees, cut at the rectangle's
  // corners so that every slice is a triangle inside it (drawn as a quad with a doubled corner).
  constexpr float kOriginAngles[4] = {270, 0, 90, 180};  // bottom, right, top, left
  const float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
  const float sweep = amount * kFullTurn * (fillClockwise ? -1 : 1);
  std::vector<float> cuts{start};
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  constexpr float kCornerAngles[4] = {45, 135, 225, 315};  // of the square [-1, 1]^2
  for (float corner : kCornerAngles) {
    // The distance from the start to this corner, measured along the sweep. Two full turns are
    // added because fmod keeps the sign of its input. From 270 clockwise, corner 225 is 45 away
    // and corner 315 is 315 away.
    const float a = std::fmod((corner - start) * dir + kFullTurn * 2, kFullTurn);
    if (a > 0 && a < std::abs(sweep)) cuts.push_back(start + a * dir);
  }
  // Corners were found in counter-clockwise order, so they are sorted by distance along the sweep,
  // leaving the start in front. Half a turn clockwise from 270 ends up as cuts 270, 225, 135, 90:
  // three triangles.
  std::sort(cuts.begin() + 1, cuts.end(), [&](float x, float y) { return (x - start) * dir < (y - start) * dir; });
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  cuts.push_back(start + sweep);
  const Vec2 p0 = base.corners[0], p2 = base.corners[2];
  const Vec2 uv0 = base.uv[0], uv2 = base.uv[2];
  auto at = [&](Vec2 square) {
    // Maps the square [-1, 1]^2 to fractions of the rectangle, so 45 degrees meets the top right
    // corner whatever the rectangle's proportions.
    const Vec2 t = (square + Vec2(1, 1)) * 0.5f;
    return std::make_pair(Lerp(p0, p2, t), Lerp(uv0, uv2, t));
  };
  const auto centre = at({0, 0});
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const auto a = at(SquarePoint(cuts[i]));
    const auto b = at(SquarePoint(cuts[i + 1]));
    LocalQuad q = base;
    q.corners = {centre.first, a.first, b.first, b.first};
    q.uv = {centre.second, a.second, b.second, b.second};
    out.push_back(q);
  }
}

bool Image::HitTest(Vec2 local) const {
  if (alphaHitTestMinimumThreshold <= 0) return true;
  auto p = picture();
  // With no pixels to sample, the whole rectangle takes the hit.
  if (!p || !p->texture) return true;
  const UiRect r = DrawnRect();
  // The strips that preserveAspect leaves empty lie outside the drawn rectangle and let the
  // pointer through.
  if (!r.Contains(local)) return false;
  const Vec2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return false;
  const Vec2 t = (local - r.min) / size;  // 0..1, y up
  // The clamp matters at the far edge, where t.x = 1 would give column w, one past the picture and
  // possibly inside a neighbour on a shared texture.
  const int px = p->x + std::clamp(static_cast<int>(t.x * p->w), 0, p->w - 1);
  // Texture rows count from the top: t.y = 0.75 on a picture 32 pixels high reads row 8.
  const int py = p->y + std::clamp(static_cast<int>((1 - t.y) * p->h), 0, p->h - 1);
  return p->texture->AlphaAt(px, py) >= alphaHitTestMinimumThreshold;
}

}  // namespace eng::ui
