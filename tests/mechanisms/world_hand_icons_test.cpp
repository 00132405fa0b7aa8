// The hand icons over shops, doors, crates, switches and people: on a phone they are the only way
// to use them, so each must be a fingertip wide there; on the desktop they stay as drawn.
#include "level_fixture.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "ui/touch/touch_target_size.h"

#include <fstream>
#include <sstream>

namespace game::testing {
namespace {

class WorldHandIconTest : public LevelPieceTest {};

/// Every shipped template that holds a control on a world canvas. A chase runner's use icon is
/// left as drawn: its countdown must keep to the rows between the phone HUD's pad and its Bag
/// button wherever the runner walks (EndOfStoryTest), and a fingertip's icon does not fit there.
std::vector<std::string> TemplatesWithWorldControls() {
  std::vector<std::string> out;
  const fs::path root = fs::path(HOUNDFALL_SOURCE_DIR) / "content/prefabs";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".yaml") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    if (s.find("mode: World") == std::string::npos) continue;
    if (s.find(" Button:") == std::string::npos && s.find(" HudHoldButton:") == std::string::npos) continue;
    const std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
    if (name != "story/runner") out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

/// Shows everything under each world canvas of `o` (icons wait for the hero to come near).
void ShowWorldCanvases(eng::GameObject& o, std::vector<eng::GameObject*>& canvases, bool under = false) {
  auto* canvas = o.GetComponent<eng::ui::Canvas>();
  const bool world = under || (canvas && canvas->mode == eng::ui::CanvasMode::World);
  if (world) o.SetActive(true);
  if (world && !under) canvases.push_back(&o);
  for (const auto& child : o.children()) ShowWorldCanvases(*child, canvases, world);
}

TEST_F(WorldHandIconTest, OnAPhoneEveryControlOverTheWorldIsAFingertipWideAndOnTheDesktopAsDrawn) {
  const std::vector<std::string> templates = TemplatesWithWorldControls();
  ASSERT_GE(templates.size(), 10u);  // shops, traders, crates, doors, lifts, turrets, walls...
  for (const bool pc : {false, true}) {
    SetPc(pc);
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
      world->Service<eng::Renderer>().SetWindowSize(w, h);
      for (const std::string& path : templates) {
        SCOPED_TRACE(::testing::Message() << path << " at " << w << "x" << h << (pc ? " on the desktop" : " on a phone"));
        eng::GameObject* o = Instantiate(path, {0, 0});
        ASSERT_NE(o, nullptr);
        Frames(1);  // its own start hides what waits for the hero
        std::vector<eng::GameObject*> canvases;
        ShowWorldCanvases(*o, canvases);
        std::vector<std::pair<eng::GameObject*, eng::Vec3>> drawn;
        for (TouchTargetSize* grows : o->GetComponentsInChildren<TouchTargetSize>(true))
          drawn.emplace_back(&grows->gameObject(), grows->transform().localScale());
        Frames(40);  // past a pulse's swell
        if (pc) {
          for (auto& [grown, scale] : drawn) EXPECT_EQ(grown->transform().localScale(), scale) << grown->name();
        }
        size_t controls = 0;
        for (eng::GameObject* canvas : canvases) {
          for (const TouchTarget& t : TouchTargetsUnder(*canvas)) {
            ++controls;
            if (!pc) {
              EXPECT_GE(t.shortDp, TouchTargetSize::kFingerDp - 0.01f) << t.path;
            }
          }
        }
        if (!pc) {
          EXPECT_GT(controls, 0u);  // the desktop's shops answer E alone
        }
        world->Destroy(o);
        Frames(1);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
