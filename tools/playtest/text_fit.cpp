#include "text_rules.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/lang_button.h"
#include "services/shown_texts.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "story/story_text.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace playtest {
namespace {
using eng::ui::Text;

/// Half a pixel of slack: the layout's widths are sums of fractional advances.
constexpr float kSlackPixels = 0.5f;

/// Gives every screen canvas under `root` the size it has in the design-size window, so each
/// rectangle below it has the size the player sees.
void SizeScreenCanvases(eng::GameObject& root) {
  for (eng::ui::Canvas* canvas : root.GetComponentsInChildren<eng::ui::Canvas>(true)) {
    if (canvas->mode != eng::ui::CanvasMode::Screen) continue;
    eng::GameObject& o = canvas->gameObject();
    if (o.parent() && o.parent()->GetComponentInParent<eng::ui::Canvas>()) continue;  // drawn as part of another
    auto* rect = o.GetComponent<eng::ui::RectTransform>();
    if (!rect) rect = o.AddComponent<eng::ui::RectTransform>();
    const eng::Vec2 screen = eng::ui::CanvasScaler::kDesignSize;
    const auto* scaler = o.GetComponent<eng::ui::CanvasScaler>();
    const float factor = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    rect->SetSizeDelta(screen / factor);
  }
}

}  // namespace

void PlaceAtDesignSize(eng::GameObject& root) {
  SizeScreenCanvases(root);
  // Parents come before their children, so each rectangle is placed in its parent's final one.
  for (eng::ui::RectTransform* rect : root.GetComponentsInChildren<eng::ui::RectTransform>(true)) rect->Apply();
}

namespace {
/// Screen pixels per unit of the text at the design size: the canvas's scale factor times every
/// scale between the canvas and the text.
float PixelsPerUnit(Text& text) {
  float ppu = 1;
  for (eng::GameObject* o = &text.gameObject(); o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<eng::ui::Canvas>()) {
      if (const auto* scaler = o->GetComponent<eng::ui::CanvasScaler>())
        ppu *= scaler->ScaleFactorFor(eng::ui::CanvasScaler::kDesignSize);
      if (canvas->mode == eng::ui::CanvasMode::Screen) break;
    }
    const eng::Vec3 s = o->transform().localScale();
    ppu *= std::sqrt(std::abs(s.x * s.y));
  }
  return ppu;
}

/// Where a text that fits its box still runs onto the frame of the panel it is read on (a box
/// drawn wider than the panel's inside, or a line near the panel's rounded top or bottom, where
/// its frame is wider), or nothing; `width` and `height` are its widest line and its lines' height
/// in its units.
std::optional<std::string> OnFrame(Text& text, float width, float height) {
  const auto panel = PanelBehind(text);
  const auto placed = PlacedRect(text.gameObject());
  const eng::ui::UiRect r = text.rect();
  if (!panel || !placed || r.size().x <= 0 || r.size().y <= 0) return std::nullopt;
  float from = r.min.x;  // the line's left end, in the text's units
  float top = r.max.y;   // the top of the lines
  switch (text.alignment) {
    case eng::ui::TextAnchor::UpperCenter:
    case eng::ui::TextAnchor::MiddleCenter:
    case eng::ui::TextAnchor::LowerCenter: from = r.center().x - width / 2; break;
    case eng::ui::TextAnchor::UpperRight:
    case eng::ui::TextAnchor::MiddleRight:
    case eng::ui::TextAnchor::LowerRight: from = r.max.x - width; break;
    default: break;
  }
  switch (text.alignment) {
    case eng::ui::TextAnchor::MiddleLeft:
    case eng::ui::TextAnchor::MiddleCenter:
    case eng::ui::TextAnchor::MiddleRight: top = r.center().y + height / 2; break;
    case eng::ui::TextAnchor::LowerLeft:
    case eng::ui::TextAnchor::LowerCenter:
    case eng::ui::TextAnchor::LowerRight: top = r.min.y + height; break;
    default: break;
  }
  const float worldPerUnit = (placed->max.x - placed->min.x) / r.size().x;
  const float worldPerUnitY = (placed->max.y - placed->min.y) / r.size().y;
  const float left = placed->min.x + (from - r.min.x) * worldPerUnit, right = left + width * worldPerUnit;
  // The frame beside the lines' inked middle: a quarter of their height in from the top and the
  // bottom of the line boxes, and half-way.
  float frameLeft = 0, frameRight = 0;
  for (const float part : {0.25f, 0.5f, 0.75f}) {
    const float y = placed->min.y + (top - part * height - r.min.y) * worldPerUnitY;
    const auto [l, rr] = FrameAt(*panel, y);
    frameLeft = std::max(frameLeft, l);
    frameRight = std::max(frameRight, rr);
  }
  const float insideLeft = panel->placed.min.x + frameLeft, insideRight = panel->placed.max.x - frameRight;
  if (left >= insideLeft - kSlackPixels * worldPerUnit && right <= insideRight + kSlackPixels * worldPerUnit) return std::nullopt;
  return fmt::format("runs onto the frame of {}: {:.0f} of its width lie outside the panel's inside",
                     panel->image->gameObject().Path(), (std::max(0.0f, insideLeft - left) + std::max(0.0f, right - insideRight)) / worldPerUnit);
}

/// What does not fit, or nothing: `value` laid out in `text`'s box with its own size, wrapping,
/// best fit and truncation.
std::optional<std::string> Misfit(Text& text, const std::string& whole) {
  // A line break at the end shows nothing, and needs no room.
  std::string value = whole;
  while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
  const eng::Vec2 box = text.rect().size();
  if (value.empty() || box.x <= 0 || box.y <= 0) return std::nullopt;
  const float ppu = PixelsPerUnit(text);
  // Measured whole: a box that drops the lines it has no room for loses them all the same.
  const std::string kept = text.text;
  const auto keptOverflow = text.verticalOverflow;
  text.SetText(value);
  text.verticalOverflow = eng::ui::VerticalOverflow::Overflow;
  const eng::ui::TextLayout layout = text.Layout(ppu);
  const float usedSize = text.fontSizeUsed();
  text.SetText(kept);
  text.verticalOverflow = keptOverflow;
  std::string oneLine;
  for (char c : value) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
  const bool fits = layout.width <= box.x * ppu + kSlackPixels && layout.height <= box.y * ppu + kSlackPixels;
  if (fits) {
    if (auto onFrame = OnFrame(text, layout.width / ppu, layout.height / ppu)) return fmt::format("\"{}\" {}", oneLine, *onFrame);
    return std::nullopt;
  }
  return fmt::format("\"{}\" needs {:.0f} × {:.0f} at size {:.0f} in a box of {:.0f} × {:.0f}", oneLine,
                     layout.width / ppu, layout.height / ppu, usedSize, box.x, box.y);
}

/// A text's variants by language: a caption's three, else its own text for all.
std::vector<std::pair<std::string, std::string>> Variants(Text& text) {
  if (auto* caption = text.gameObject().GetComponent<game::Lang_Button>())
    return {{game::Lang_Button::kChinese, caption->Chinese},
            {game::Lang_Button::kEnglish, caption->English},
            {game::Lang_Button::kTraditional, caption->TW}};
  return {{"all", text.text}};
}

/// The language of a story text resource by its suffix.
std::string StoryLanguage(std::string_view resource) {
  auto endsWith = [&](std::string_view s) {
    return resource.size() >= s.size() && resource.substr(resource.size() - s.size()) == s;
  };
  if (endsWith(game::kEnglishSuffix)) return "en";
  if (endsWith(game::kTraditionalSuffix)) return "tw";
  return "cn";
}
}  // namespace

std::vector<std::string> TextsThatOverflow(eng::GameObject& root, std::string_view where) {
  std::vector<std::string> out;
  PlaceAtDesignSize(root);
  for (Text* text : root.GetComponentsInChildren<Text>(true))
    for (const auto& [language, value] : Variants(*text))
      if (auto misfit = Misfit(*text, value))
        out.push_back(fmt::format("{}: {} [{}]: {}", where, text->gameObject().Path(), language, *misfit));
  // What code writes there, in each language.
  for (const game::IShownTexts* writer : root.GetComponentsInChildren<game::IShownTexts>(true))
    for (const game::IShownTexts::Shown& shown : writer->ShownTexts()) {
      if (!shown.text) continue;
      const std::pair<const char*, const std::string*> languages[] = {
          {"cn", &shown.words.cn}, {"en", &shown.words.en}, {"tw", &shown.words.tw}};
      for (const auto& [language, value] : languages)
        if (auto misfit = Misfit(*shown.text, *value))
          out.push_back(fmt::format("{}: {} [{}]: {}", where, shown.text->gameObject().Path(), language, *misfit));
    }
  return out;
}

std::vector<std::string> DialogueLinesThatOverflow(eng::World& world, std::string_view dialogTemplate) {
  std::vector<std::string> out;
  eng::GameObject* box = world.Service<eng::Templates>().Load(dialogTemplate);
  auto* dialog = box ? box->GetComponent<game::GameDialog>() : nullptr;
  if (!dialog || !dialog->_textName || !dialog->_textContent) {
    out.push_back(fmt::format("{}: no dialogue box with a name and a line text to check the story texts in", dialogTemplate));
    return out;
  }
  PlaceAtDesignSize(*box);
  for (const std::string& resource : eng::Resources::List("Dialog_Text", ".txt")) {
    const auto text = eng::Resources::ReadText(resource);
    if (!text) continue;
    const std::string language = StoryLanguage(resource);
    int lineNumber = 0;
    for (const auto& pieces : game::ParseStoryText(*text)) {
      ++lineNumber;
      const game::StoryLine line = game::ReadStoryLine(pieces);
      std::vector<std::pair<Text*, std::string>> shown{{dialog->_textName.get(), game::DialogName(line.speakerPart)}};
      for (const std::string& alternative : game::SplitAlternatives(line.textPart))
        shown.emplace_back(dialog->_textContent.get(), alternative);
      for (auto& [where, value] : shown)
        if (auto misfit = Misfit(*where, value))
          out.push_back(fmt::format("{}.txt:{} [{}]: {}: {}", resource, lineNumber, language, where->gameObject().name(), *misfit));
    }
  }
  return out;
}

}  // namespace playtest
