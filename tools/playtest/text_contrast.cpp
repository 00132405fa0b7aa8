#include "text_rules.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "services/lang_button.h"
#include "services/shown_texts.h"
#include "story/game_dialog.h"
#include "story/story_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace playtest {
namespace {
using eng::Color;
using eng::ui::Text;

/// An image fainter than this is a veil, not a panel: the panel behind it is looked for further up.
constexpr float kLeastPanelAlpha = 0.5f;
/// Picture pixels a run of colour must span, away from the edge, to count as a panel's frame.
constexpr int kLeastFrameRunPixels = 6;
/// A picture whose middle is mostly transparent (a frame, an icon) is not a panel either.
constexpr float kLeastMiddleCoverage = 0.5f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

std::string Hex(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

/// The mean colour of the middle half of a picture (both ways), or nothing when it is mostly clear.
std::optional<Color> MiddleColour(const eng::Picture& p) {
  if (!p.texture || p.w <= 0 || p.h <= 0) return std::nullopt;
  const auto& px = p.texture->pixels();
  const int tw = p.texture->width();
  if (px.empty() || tw <= 0) return std::nullopt;
  double r = 0, g = 0, b = 0, a = 0, count = 0;
  for (int y = p.y + p.h / 4; y < p.y + 3 * p.h / 4; ++y)
    for (int x = p.x + p.w / 4; x < p.x + 3 * p.w / 4; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * 4;
      if (i + 3 >= px.size()) continue;
      const double alpha = px[i + 3] / 255.0;
      r += px[i] / 255.0 * alpha;
      g += px[i + 1] / 255.0 * alpha;
      b += px[i + 2] / 255.0 * alpha;
      a += alpha;
      ++count;
    }
  if (count == 0 || a / count < kLeastMiddleCoverage) return std::nullopt;
  return Color{static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), 1};
}

/// Whether two colours differ enough to tell a frame from the middle it surrounds.
bool Differs(const uint8_t* px, Color c) {
  constexpr float kTolerance = 0.08f;
  return px[3] < 128 || std::abs(px[0] / 255.0f - c.r) > kTolerance || std::abs(px[1] / 255.0f - c.g) > kTolerance ||
         std::abs(px[2] / 255.0f - c.b) > kTolerance;
}

/// Picture pixels per unit of `image` along each axis as it draws `p`: a stretched picture spans
/// the rectangle, a sliced one keeps its borders at the canvas's reference size (shrunk, as drawn,
/// where the rectangle is smaller than its two borders).
eng::Vec2 UnitsPerPicturePixel(const eng::ui::Image& image, const eng::Picture& p) {
  if (image.Sliced()) return image.SliceUnitsPerPicturePixel(p);
  const eng::Vec2 size = image.rect().size();
  return {size.x / static_cast<float>(p.w), size.y / static_cast<float>(p.h)};
}

/// The picture row (from its top) that `image` draws at world height `worldY` of its placed
/// rectangle: the top and bottom borders of a sliced picture keep their size, the rest stretches.
int PictureRowAt(const eng::ui::Image& image, const eng::Picture& p, const WorldRect& placed, float worldY) {
  const float heightUnits = image.rect().size().y;
  if (heightUnits <= 0 || placed.max.y <= placed.min.y) return p.h / 2;
  const float fromTop = std::clamp((placed.max.y - worldY) * heightUnits / (placed.max.y - placed.min.y), 0.0f, heightUnits);
  const float upp = UnitsPerPicturePixel(image, p).y;
  const float top = image.border.w * upp, bottom = image.border.y * upp, fromBottom = heightUnits - fromTop;
  int row = static_cast<int>(fromTop / upp);  // a stretched picture, or a sliced one's top border
  if (image.Sliced() && fromTop >= top) {
    const float middleUnits = heightUnits - top - bottom, middlePixels = p.h - image.border.w - image.border.y;
    row = fromBottom < bottom ? p.h - 1 - static_cast<int>(fromBottom / upp)
                              : static_cast<int>(image.border.w + (middleUnits > 0 ? (fromTop - top) / middleUnits * middlePixels : 0));
  }
  return std::clamp(row, 0, p.h - 1);
}

/// The width in world units of the frame at the left and right of an image, on picture row `row`
/// (from its top): how far its picture differs from its middle colour, drawn as the image draws it
/// (sliced corners keep their size).
std::pair<float, float> FrameWidths(const eng::ui::Image& image, const eng::Picture& p, Color middle, const WorldRect& placed, int row) {
  const auto& px = p.texture->pixels();
  const int tw = p.texture->width();
  const size_t rowStart = static_cast<size_t>(p.y + std::clamp(row, 0, p.h - 1)) * static_cast<size_t>(tw);
  auto at = [&](int x) { return &px[(rowStart + static_cast<size_t>(x)) * 4]; };
  // The innermost differing pixel of the outer quarter (or of the sliced corner): a frame may have
  // an outline inside it as dark as the middle.
  const bool sliced = image.Sliced();
  const int reachLeft = sliced ? std::min(p.w / 2, static_cast<int>(image.border.x)) : p.w / 4;
  const int reachRight = sliced ? std::min(p.w / 2, static_cast<int>(image.border.z)) : p.w / 4;
  // The frame ends where the last run of differing pixels does that touches the edge or is wide
  // enough to be a frame: a thin light ring inside a button is still the button.
  auto frame = [&](int reach, auto pixel) {
    int end = 0, runStart = -1;
    for (int i = 0; i <= reach; ++i) {
      const bool differs = i < reach && Differs(pixel(i), middle);
      if (differs && runStart < 0) runStart = i;
      if (!differs && runStart >= 0) {
        if (runStart == 0 || i - runStart >= kLeastFrameRunPixels) end = i;
        runStart = -1;
      }
    }
    return end;
  };
  const int left = frame(reachLeft, [&](int i) { return at(p.x + i); });
  const int right = frame(reachRight, [&](int i) { return at(p.x + p.w - 1 - i); });
  const float widthUnits = image.rect().size().x;
  const float worldPerUnit = widthUnits > 0 ? (placed.max.x - placed.min.x) / widthUnits : 0;
  const float unitsPerPixel = UnitsPerPicturePixel(image, p).x;
  return {left * unitsPerPixel * worldPerUnit, right * unitsPerPixel * worldPerUnit};
}
}  // namespace

std::optional<WorldRect> PlacedRect(const eng::GameObject& o) {
  const auto* rect = o.GetComponent<eng::ui::RectTransform>();
  if (!rect) return std::nullopt;
  WorldRect p{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (eng::Vec2 c : rect->WorldCorners()) {
    p.min = {std::min(p.min.x, c.x), std::min(p.min.y, c.y)};
    p.max = {std::max(p.max.x, c.x), std::max(p.max.y, c.y)};
  }
  return p;
}

namespace {
/// The panel that `o`'s own image makes under the text's middle, if it makes one.
std::optional<Panel> PanelOf(const eng::GameObject& o, const std::optional<WorldRect>& own) {
  const eng::ui::Image* image = o.GetComponent<eng::ui::Image>();
  const auto under = PlacedRect(o);
  if (own && under) {
    const eng::Vec2 middle = (own->min + own->max) * 0.5f;
    if (middle.x < under->min.x || middle.x > under->max.x || middle.y < under->min.y || middle.y > under->max.y)
      image = nullptr;
  }
  if (!image || !image->enabled() || image->color.a < kLeastPanelAlpha || !under) return std::nullopt;
  if (!image->sprite.empty() || image->picture()) {
    if (auto picture = image->picture())
      if (auto middle = MiddleColour(*picture)) {
        Panel panel{image, {middle->r * image->color.r, middle->g * image->color.g, middle->b * image->color.b, 1}, *under};
        std::tie(panel.frameLeft, panel.frameRight) = FrameWidths(*image, *picture, *middle, *under, picture->h / 2);
        return panel;
      }
  } else if (image->color != Color::White()) {
    // A plain white image without a picture is a slot that code fills (an item's icon).
    return Panel{image, {image->color.r, image->color.g, image->color.b, 1}, *under};
  }
  return std::nullopt;
}
}  // namespace

std::optional<Panel> PanelBehind(const Text& text) {
  const auto own = PlacedRect(text.gameObject());
  const eng::GameObject* node = &text.gameObject();
  for (eng::GameObject* o = node->parent(); o; node = o, o = o->parent()) {
    // Siblings are drawn in order, so a plate placed just before the text lies behind it.
    const auto& siblings = o->children();
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == node; });
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend(); ++it)
      if ((*it)->activeSelf())
        if (auto panel = PanelOf(**it, own)) return panel;
    if (auto panel = PanelOf(*o, own)) return panel;
    if (o->GetComponent<eng::ui::Canvas>()) break;
  }
  return std::nullopt;
}

std::pair<float, float> FrameAt(const Panel& panel, float worldY) {
  auto picture = panel.image ? panel.image->picture() : nullptr;
  if (!picture || !picture->texture || picture->w <= 0 || picture->h <= 0) return {panel.frameLeft, panel.frameRight};
  // Judged against that row's own middle: a panel drawn in bands (a lit top, a shaded bottom) is
  // the same panel across each band, and only its edge is frame.
  const int row = PictureRowAt(*panel.image, *picture, panel.placed, worldY);
  const auto& px = picture->texture->pixels();
  const size_t centre = (static_cast<size_t>(picture->y + row) * static_cast<size_t>(picture->texture->width()) +
                         static_cast<size_t>(picture->x + picture->w / 2)) * 4;
  if (centre + 3 >= px.size() || px[centre + 3] < 128) return {panel.frameLeft, panel.frameRight};
  const Color rowMiddle{px[centre] / 255.0f, px[centre + 1] / 255.0f, px[centre + 2] / 255.0f, 1};
  return FrameWidths(*panel.image, *picture, rowMiddle, panel.placed, row);
}

namespace {
/// The colours `value` is drawn in by `text` (its own and those of its colour spans).
void AddColours(const Text& text, const std::string& value, std::vector<Color>& out) {
  for (const eng::ui::StyledChar& c : eng::ui::ParseRichText(value, text.color, text.richText)) {
    if (c.c == U' ' || c.c == U'\n') continue;
    const Color opaque{c.color.r, c.color.g, c.color.b, 1};
    if (std::find(out.begin(), out.end(), opaque) == out.end()) out.push_back(opaque);
  }
}

void Judge(const Text& text, const std::vector<Color>& colours, std::string_view where, std::vector<std::string>& out) {
  const auto panel = PanelBehind(text);
  if (!panel) return;
  for (const Color& c : colours)
    if (const float ratio = ContrastRatio(c, panel->colour); ratio < kLeastTextContrast)
      out.push_back(fmt::format("{}: {}: {} text on the {} panel is {:.1f}:1 (at least {:.1f}:1)", where,
                                text.gameObject().Path(), Hex(c), Hex(panel->colour), ratio, kLeastTextContrast));
}
}  // namespace

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<std::string> TextsHardToRead(eng::GameObject& root, std::string_view where) {
  std::vector<std::string> out;
  PlaceAtDesignSize(root);
  for (Text* text : root.GetComponentsInChildren<Text>(true)) {
    std::vector<Color> colours;
    if (auto* caption = text->gameObject().GetComponent<game::Lang_Button>()) {
      for (const std::string* v : {&caption->Chinese, &caption->English, &caption->TW}) AddColours(*text, *v, colours);
    }
    AddColours(*text, text->text, colours);
    if (colours.empty()) colours.push_back({text->color.r, text->color.g, text->color.b, 1});  // filled in by code
    Judge(*text, colours, where, out);
  }
  // What code writes, with its own colour spans.
  for (const game::IShownTexts* writer : root.GetComponentsInChildren<game::IShownTexts>(true))
    for (const game::IShownTexts::Shown& shown : writer->ShownTexts()) {
      if (!shown.text) continue;
      std::vector<Color> colours;
      for (const std::string* v : {&shown.words.cn, &shown.words.en, &shown.words.tw}) AddColours(*shown.text, *v, colours);
      Judge(*shown.text, colours, where, out);
    }
  return out;
}

std::vector<std::string> HudTextsHardToReadOverLevel(eng::World& world, std::string_view where) {
  constexpr int kWidth = 1136, kHeight = 640;  // pixels: the default window
  constexpr int kSampleStep = 2;               // pixels between the samples under a text
  std::vector<std::string> out;
  std::vector<eng::ui::Canvas*> screens;
  std::vector<Text*> texts;
  for (eng::ui::Canvas* canvas : world.FindObjectsOfType<eng::ui::Canvas>()) {
    if (canvas->mode != eng::ui::CanvasMode::Screen || !canvas->gameObject().activeInHierarchy()) continue;
    screens.push_back(canvas);
    for (Text* text : canvas->gameObject().GetComponentsInChildren<Text>(true))
      if (!PanelBehind(*text)) texts.push_back(text);
  }
  if (texts.empty()) return out;
  eng::Renderer& renderer = world.Service<eng::Renderer>();
  if (!renderer.display()) renderer.OpenHeadless(kWidth, kHeight);
  eng::ui::UiSystem& ui = world.Service<eng::ui::UiSystem>();
  ui.UpdateLayout();
  struct Placed {
    Text* text;
    int x0, y0, x1, y1;  ///< Window pixels, from the bottom left.
  };
  std::vector<Placed> placed;
  const int w = renderer.display()->width(), h = renderer.display()->height();
  for (Text* text : texts) {
    auto* rect = text->gameObject().GetComponent<eng::ui::RectTransform>();
    if (!rect) continue;
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (eng::Vec2 corner : rect->WorldCorners()) {
      const eng::Vec2 p = ui.WorldToScreen(corner);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Placed at{text, std::max(0, static_cast<int>(lo.x)), std::max(0, static_cast<int>(lo.y)),
                    std::min(w - 1, static_cast<int>(hi.x)), std::min(h - 1, static_cast<int>(hi.y))};
    if (at.x1 > at.x0 && at.y1 > at.y0) placed.push_back(at);
  }
  // The level alone: what the HUD is read against.
  for (eng::ui::Canvas* canvas : screens) canvas->gameObject().SetActive(false);
  renderer.Draw();
  for (eng::ui::Canvas* canvas : screens) canvas->gameObject().SetActive(true);
  for (const Placed& at : placed) {
    std::vector<Color> colours;
    if (auto* caption = at.text->gameObject().GetComponent<game::Lang_Button>())
      for (const std::string* v : {&caption->Chinese, &caption->English, &caption->TW}) AddColours(*at.text, *v, colours);
    AddColours(*at.text, at.text->text, colours);
    if (colours.empty()) colours.push_back({at.text->color.r, at.text->color.g, at.text->color.b, 1});
    std::vector<Color> behind;
    if (at.text->outline.a >= 1) {
      behind.push_back({at.text->outline.r, at.text->outline.g, at.text->outline.b, 1});
    } else {
      Color brightest{0, 0, 0, 1}, darkest{1, 1, 1, 1};
      for (int y = at.y0; y <= at.y1; y += kSampleStep)
        for (int x = at.x0; x <= at.x1; x += kSampleStep) {
          const Color c = renderer.ReadPixel(x, y);
          if (Luminance(c) > Luminance(brightest)) brightest = c;
          if (Luminance(c) < Luminance(darkest)) darkest = c;
        }
      behind = {brightest, darkest};
    }
    for (const Color& c : colours)
      for (const Color& b : behind)
        if (const float ratio = ContrastRatio(c, {b.r, b.g, b.b, 1}); ratio < kLeastTextContrast) {
          out.push_back(fmt::format("{}: {}: {} text over {} {} is {:.1f}:1 (at least {:.1f}:1)", where,
                                    at.text->gameObject().Path(), Hex(c), at.text->outline.a >= 1 ? "its outline" : "the level's",
                                    Hex(b), ratio, kLeastTextContrast));
          break;
        }
  }
  return out;
}

std::vector<std::string> DialogueSpansHardToRead(eng::World& world, std::string_view dialogTemplate) {
  std::vector<std::string> out;
  eng::GameObject* box = world.Service<eng::Templates>().Load(dialogTemplate);
  auto* dialog = box ? box->GetComponent<game::GameDialog>() : nullptr;
  if (!dialog || !dialog->_textName || !dialog->_textContent) return out;  // the fit rule says so
  PlaceAtDesignSize(*box);
  std::vector<Color> names, lines;
  for (const std::string& resource : eng::Resources::List("Dialog_Text", ".txt")) {
    const auto text = eng::Resources::ReadText(resource);
    if (!text) continue;
    for (const auto& pieces : game::ParseStoryText(*text)) {
      const game::StoryLine line = game::ReadStoryLine(pieces);
      AddColours(*dialog->_textName, game::DialogName(line.speakerPart), names);
      AddColours(*dialog->_textContent, line.textPart, lines);
    }
  }
  Judge(*dialog->_textName, names, std::string(dialogTemplate) + " with the story texts", out);
  Judge(*dialog->_textContent, lines, std::string(dialogTemplate) + " with the story texts", out);
  return out;
}

}  // namespace playtest
