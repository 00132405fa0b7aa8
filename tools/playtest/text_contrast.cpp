#include "text_rules.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "services/lang_button.h"
#include "story/game_dialog.h"
#include "story/story_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace playtest {
namespace {
using eng::Color;
using eng::ui::Text;

/// An image fainter than this is a veil, not a panel: the panel behind it is looked for further up.
constexpr float kLeastPanelAlpha = 0.5f;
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

/// The centre of an object's rectangle and the rectangle, in world units, as laid out now.
struct Placed {
  eng::Vec2 min, max;
};
std::optional<Placed> PlacedRect(const eng::GameObject& o) {
  const auto* rect = o.GetComponent<eng::ui::RectTransform>();
  if (!rect) return std::nullopt;
  Placed p{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (eng::Vec2 c : rect->WorldCorners()) {
    p.min = {std::min(p.min.x, c.x), std::min(p.min.y, c.y)};
    p.max = {std::max(p.max.x, c.x), std::max(p.max.y, c.y)};
  }
  return p;
}

/// The panel colour behind `text`: the nearest enclosing image, up to its canvas, that the text's
/// middle lies on (a caption hung below a picture is over whatever is behind the picture).
std::optional<Color> Backdrop(const Text& text) {
  const auto own = PlacedRect(text.gameObject());
  for (eng::GameObject* o = text.gameObject().parent(); o; o = o->parent()) {
    auto* image = o->GetComponent<eng::ui::Image>();
    const auto under = PlacedRect(*o);
    if (own && under) {
      const eng::Vec2 middle = (own->min + own->max) * 0.5f;
      if (middle.x < under->min.x || middle.x > under->max.x || middle.y < under->min.y || middle.y > under->max.y)
        image = nullptr;
    }
    if (image && image->enabled() && image->color.a >= kLeastPanelAlpha) {
      if (!image->sprite.empty() || image->picture()) {
        if (auto picture = image->picture())
          if (auto middle = MiddleColour(*picture))
            return Color{middle->r * image->color.r, middle->g * image->color.g, middle->b * image->color.b, 1};
      } else if (image->color != Color::White()) {
        // A plain white image without a picture is a slot that code fills (an item's icon).
        return Color{image->color.r, image->color.g, image->color.b, 1};
      }
    }
    if (o->GetComponent<eng::ui::Canvas>()) break;
  }
  return std::nullopt;
}

/// The colours `value` is drawn in by `text` (its own and those of its colour spans).
void AddColours(const Text& text, const std::string& value, std::vector<Color>& out) {
  for (const eng::ui::StyledChar& c : eng::ui::ParseRichText(value, text.color, text.richText)) {
    if (c.c == U' ' || c.c == U'\n') continue;
    const Color opaque{c.color.r, c.color.g, c.color.b, 1};
    if (std::find(out.begin(), out.end(), opaque) == out.end()) out.push_back(opaque);
  }
}

void Judge(const Text& text, const std::vector<Color>& colours, std::string_view where, std::vector<std::string>& out) {
  const auto panel = Backdrop(text);
  if (!panel) return;
  for (const Color& c : colours)
    if (const float ratio = ContrastRatio(c, *panel); ratio < kLeastTextContrast)
      out.push_back(fmt::format("{}: {}: {} text on the {} panel is {:.1f}:1 (at least {:.1f}:1)", where,
                                text.gameObject().Path(), Hex(c), Hex(*panel), ratio, kLeastTextContrast));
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
