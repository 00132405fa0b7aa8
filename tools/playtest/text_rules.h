// The content rules of the shipped texts: each fits its box (each UI text in each of its languages
// and every dialogue line, laid out as the game lays it out at the 960 × 640 design size), and
// each can be read over its panel (dark text on light panels, light on dark, at 4.5:1 or more,
// the usual rule for body text).
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class World;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace playtest {

/// The story dialogue box every level uses.
inline constexpr const char* kDialogueTemplate = "prefabs/story/GameDialog";

/// Sizes every screen canvas under `root` as in a 960 × 640 window and places every rectangle
/// below it, as the layout pass would.
void PlaceAtDesignSize(eng::GameObject& root);

/// One message per text under `root` (hidden ones included) that spills out of its box in one of
/// its languages (a caption's three, else its own text), naming `where`, the object, the language
/// and the sizes.
std::vector<std::string> TextsThatOverflow(eng::GameObject& root, std::string_view where);

/// One message per line of a story text under "Dialog_Text" whose speaker's name or text (each
/// "|" alternative) spills out of the dialogue box of `dialogTemplate`'s name and line texts.
std::vector<std::string> DialogueLinesThatOverflow(eng::World& world, std::string_view dialogTemplate);

inline constexpr float kLeastTextContrast = 4.5f;

/// The contrast ratio of two opaque colours, 1 (none) to 21 (black on white), from their relative
/// luminance in linear light.
float ContrastRatio(eng::Color a, eng::Color b);

/// One message per text under `root` (hidden ones included) whose colour, or the colour of one of
/// its colour spans (each language of a caption), stands below kLeastTextContrast against the
/// panel behind it: the nearest enclosing image, by the mean colour of its picture's middle.
/// Texts over no panel (the HUD over the world) are not judged.
std::vector<std::string> TextsHardToRead(eng::GameObject& root, std::string_view where);

/// One message per text of a screen canvas over no panel (the HUD over the world) that stands
/// below kLeastTextContrast against the brightest or the darkest colour the level draws behind
/// it, in a frame of `world` as loaded, drawn without its screen canvases. A text with an outline
/// is judged against its outline instead, which lies between it and whatever is behind.
std::vector<std::string> HudTextsHardToReadOverLevel(eng::World& world, std::string_view where);

/// A rectangle in world units.
struct WorldRect {
  eng::Vec2 min, max;
};

/// An object's rectangle in world units, as laid out now; none without a RectTransform.
std::optional<WorldRect> PlacedRect(const eng::GameObject& o);

/// The panel a text is read on: the nearest enclosing image, up to its canvas, that the text's
/// middle lies on, opaque, with a picture whose middle is filled (or a plain colour); its colour
/// is that middle's, and its frame is where, at mid-height, the picture differs from it.
struct Panel {
  const eng::ui::Image* image = nullptr;
  eng::Color colour;
  WorldRect placed;
  float frameLeft = 0, frameRight = 0;  ///< World units.
};
std::optional<Panel> PanelBehind(const eng::ui::Text& text);

/// The panel's frame at the left and right in world units at the world height `worldY`: near the
/// top or bottom of a panel with rounded corners it is wider than at mid-height. A panel of a plain
/// colour has none.
std::pair<float, float> FrameAt(const Panel& panel, float worldY);

/// The same for the dialogue box's name and line texts with every colour span of the story texts.
std::vector<std::string> DialogueSpansHardToRead(eng::World& world, std::string_view dialogTemplate);

}  // namespace playtest
