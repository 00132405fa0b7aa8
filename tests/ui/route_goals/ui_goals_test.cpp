// The route goals that work the UI by path: a click reaches the control as a pointer would, and
// an expected text is read from a shown UI text; both fail naming what is missing.
#include "engine/core/yaml.h"
#include "engine/render/view.h"
#include "engine/render/render_components.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "route.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

class UiGoalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ui::RegisterUiComponents();
    eng::RegisterRenderComponents();
    constexpr int kWindowW = 1136, kWindowH = 640;
    world.Service<eng::ui::UiSystem>().OverrideView(
        eng::View::Make({0, 0}, eng::View::kDefaultHalfHeight, kWindowW, kWindowH));
    eng::GameObject* canvas = world.CreateObject("Menu");
    canvas->AddComponent<eng::ui::Canvas>();
    canvas->AddComponent<eng::ui::CanvasScaler>();
    eng::GameObject* panel = world.CreateObject("panel", canvas);
    panel->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({400, 300});
    button = world.CreateObject("button", panel);
    button->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({200, 60});
    button->AddComponent<eng::ui::Image>();
    button->AddComponent<eng::ui::Button>()->onClick.AddListener([this] { ++clicks; });
    eng::GameObject* label = world.CreateObject("label", canvas);
    auto* labelRect = label->AddComponent<eng::ui::RectTransform>();
    labelRect->SetSizeDelta({200, 40});
    labelRect->SetAnchoredPosition({0, 200});  // clear of the button, which it would cover
    label->AddComponent<eng::ui::Text>()->SetText("Kill zombies:12");
  }
  RouteResult Play(const std::string& yaml) {
    Runner runner(world);
    return runner.Play(eng::ParseYaml(yaml, "route.yaml"), std::nullopt);
  }
  eng::World world;
  eng::GameObject* button = nullptr;
  int clicks = 0;
};

TEST_F(UiGoalsTest, AClickByPathPressesTheControlAndTextsAreRead) {
  RouteResult r = Play("- click: Menu/panel/button\n- expect: {text: {Menu/label: \"zombies:12\"}}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiGoalsTest, AHiddenControlOrAnotherTextFailsNamingIt) {
  button->SetActive(false);
  RouteResult hidden = Play("- click: Menu/panel/button\n");
  EXPECT_FALSE(hidden.passed);
  EXPECT_NE(hidden.message.find("no shown UI control 'Menu/panel/button'"), std::string::npos) << hidden.message;
  EXPECT_EQ(clicks, 0);
  RouteResult other = Play("- expect: {text: {Menu/label: \"golds\"}}\n");
  EXPECT_FALSE(other.passed);
  EXPECT_NE(other.message.find("reads 'Kill zombies:12', without 'golds'"), std::string::npos) << other.message;
}

}  // namespace
}  // namespace playtest
