// Text layout in a rectangle and its glyph quads.
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/ui/font_library.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// Lays out marked-up text in the object's rectangle and emits one textured quad per glyph, plus
// rim quads when there is an outline. Populate asks Layout for the placed glyphs; Layout reuses
// its cached result or calls LayoutAt, which feeds ParseRichText's characters to LayoutText.
// Layout works in pixels and the rectangle in canvas units, so pixels per unit converts on the way
// in and divides again on the way out. Layout also sets pixelSize_, so it must run before glyphs
// are looked up.
void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Enum("alignment", &Text::alignment,
            {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}})
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("richText", &Text::richText)
      .Enum("horizontalOverflow", &Text::horizontalOverflow,
            {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}})
      .Enum("verticalOverflow", &Text::verticalOverflow,
            {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}})
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Field("outline", &Text::outline)
      .Field("outlineWidth", &Text::outlineWidth)
      .Action("SetText", &Text::SetText);
}

FontLibrary& Text::fonts() const { return world().Service<FontLibrary>(); }

// Leaves the cache alone and reports the pixel size through its last parameter, so the best-fit
// search and PreferredSize can try sizes freely. A size of 24 at 2 pixels per unit asks
// ClampPixelSize for 48.
TextLayout Text::LayoutAt(float size, float ppu, Vec2 box, bool wrap, bool truncate, int& pixelSize) const {
  pixelSize = ClampPixelSize(size * ppu);
  TextSettings s;
  s.boxWidth = box.x * ppu;
  s.boxHeight = box.y * ppu;
  s.wrap = wrap;
  s.truncate = truncate;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  return LayoutText(ParseRichText(text, color, richText), s, fonts().Metrics(pixelSize));
}

const TextLayout& Text::Layout(float ppu) {
  ppu = std::max(ppu, 1e-4f);
  // Must hold every property that LayoutAt or the best-fit search reads; one left out would keep a
  // stale layout after it changes. The outline is absent because it only matters in Populate.
  CacheKey key{text, color, fontSize, alignment, lineSpacing, richText,
               horizontalOverflow == HorizontalOverflow::Wrap, verticalOverflow == VerticalOverflow::Truncate,
               resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, rect().size(), ppu};
  if (cached_ && key == key_) return layout_;
  key_ = key;
  cached_ = true;
  usedSize_ = static_cast<float>(fontSize);
  if (resizeTextForBestFit) {
    // The largest size whose wrapped lines fit the rectangle.
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize), best = lo;
    // Binary search, assuming that if one size fits, smaller ones do too. From 10 to 40 it tries
    // 25; if that fits it goes on with 26 to 40, otherwise with 10 to 24. When nothing fits, best
    // keeps the minimum size.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      int px = 0;
      // Truncation is off in the trial, since the test needs the height the text would really
      // take.
      const TextLayout l = LayoutAt(static_cast<float>(mid), ppu, key.box, key.wrap, false, px);
      // Half a pixel of slack absorbs rounding. Width is tested only without wrapping.
      const bool fits = l.height <= key.box.y * ppu + 0.5f && (key.wrap || l.width <= key.box.x * ppu + 0.5f);
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    usedSize_ = static_cast<float>(best);
  }
  // Only this final pass writes pixelSize_; the trials above wrote to a local.
  layout_ = LayoutAt(usedSize_, ppu, key.box, key.wrap, key.truncate, pixelSize_);
  return layout_;
}

// The width is that of the unwrapped text, while the height comes from wrapping at the rectangle's
// present width, so a width change must be made before the height is read. It uses fontSize even
// when best fit is on, and lays the text out twice per call without the cache.
Vec2 Text::PreferredSize(float ppu) {
  ppu = std::max(ppu, 1e-4f);
  int px = 0;
  const TextLayout wide = LayoutAt(static_cast<float>(fontSize), ppu, {0, 0}, false, false, px);
  const TextLayout wrapped = LayoutAt(static_cast<float>(fontSize), ppu, {rect().size().x, 0},
                                      horizontalOverflow == HorizontalOverflow::Wrap, false, px);
  return {wide.width / ppu, wrapped.height / ppu};
}

void Text::Populate(std::vector<LocalQuad>& out, const GraphicContext& context) {
  const TextLayout& layout = Layout(context.pixelsPerUnit);
  // The same floor as in Layout, so both use one scale and the divisions below never meet zero.
  const float ppu = std::max(context.pixelsPerUnit, 1e-4f);
  FontLibrary& lib = fonts();
  const Texture& atlas = lib.AtlasTexture();
  const UiRect r = rect();
  const float atlasW = static_cast<float>(atlas.width()), atlasH = static_cast<float>(atlas.height());
  // The rim: every glyph's quad in the rim colour, moved by its width in the eight directions,
  // under all the glyphs (quads are drawn in order).
  if (outline.a > 0) {
    // The rim is a whole number of pixels, at least 1: a width of 1.6 becomes 2 pixels, or 1 unit
    // at 2 pixels per unit.
    const float w = std::max(1.0f, std::round(outlineWidth)) / ppu;
    constexpr int kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const PlacedGlyph& g : layout.glyphs) {
      const AtlasGlyph* ag = lib.Glyph(g.c, pixelSize_, g.bold);
      if (!ag) continue;
      const float u0 = ag->x / atlasW, u1 = (ag->x + ag->w) / atlasW;
      const float v0 = ag->y / atlasH, v1 = (ag->y + ag->h) / atlasH;
      Color rim = Multiply(outline, context.tint);
      // The rim takes on the glyph's alpha, so it fades along with a translucent character.
      rim.a *= g.color.a;
      for (const auto& step : kSteps) {
        const float x0 = r.min.x + g.x / ppu + static_cast<float>(step[0]) * w;
        // g.top is measured downwards from the rectangle's top edge while y grows upwards, hence
        // the subtraction.
        const float top = r.max.y - g.top / ppu + static_cast<float>(step[1]) * w;
        const float x1 = x0 + ag->w / ppu, bottom = top - ag->h / ppu;
        LocalQuad q;
        q.texture = &atlas;
        q.corners = {Vec2(x0, bottom), Vec2(x1, bottom), Vec2(x1, top), Vec2(x0, top)};
        // The bottom corners take v1, the larger atlas y, because atlas rows are counted from the
        // glyph's top.
        q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
        q.color = rim;
        q.snapToPixels = true;
        out.push_back(q);
      }
    }
  }
  // A separate pass after all the rims; in a single loop, the rim of one glyph could cover its
  // left neighbour.
  for (const PlacedGlyph& g : layout.glyphs) {
    // Must use the pixel size and weight the layout was made with, or the quad would not match its
    // place. A glyph that is not found is skipped without shifting the others.
    const AtlasGlyph* ag = lib.Glyph(g.c, pixelSize_, g.bold);
    if (!ag) continue;
    // With a left edge of -50, g.x of 20 and 2 pixels per unit, the quad starts at -40.
    const float x0 = r.min.x + g.x / ppu, top = r.max.y - g.top / ppu;
    const float x1 = x0 + ag->w / ppu, bottom = top - ag->h / ppu;
    LocalQuad q;
    q.texture = &atlas;
    q.corners = {Vec2(x0, bottom), Vec2(x1, bottom), Vec2(x1, top), Vec2(x0, top)};
    const float u0 = ag->x / atlasW, u1 = (ag->x + ag->w) / atlasW;
    const float v0 = ag->y / atlasH, v1 = (ag->y + ag->h) / atlasH;
    q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
    q.color = Multiply(g.color, context.tint);
    q.snapToPixels = true;
    out.push_back(q);
  }
}

}  // namespace eng::ui
