// The hub rooms' tests: the story world of StoryHeroTest, a room made from its shipped template
// as the game makes it, and the presses and mission look-ups the room tests share.
#pragma once

#include "../story/story_hero_fixture.h"

#include "engine/ui/button.h"
#include "services/memery_manager.h"

namespace game::testing {

class HubRoomTest : public StoryHeroTest {
 protected:
  /// The room's template made over the scene and started two frames: its component.
  template <class Room>
  Room* Enter(const char* templatePath) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(templatePath);
    EXPECT_NE(o, nullptr) << templatePath;
    Frames(2);
    return o ? o->GetComponent<Room>() : nullptr;
  }
  bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
  /// A click on a shown, pressable button, then two frames.
  void Press(const eng::Ref<eng::GameObject>& button) {
    ASSERT_TRUE(button);
    auto* b = button->GetComponent<eng::ui::Button>();
    ASSERT_NE(b, nullptr);
    if (b->interactable && button->activeInHierarchy()) b->onClick.Invoke();
    Frames(2);
  }
  MainMission Main(int id) { return MemeryManager::Instance().GetMainMission(id); }
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
};

}  // namespace game::testing
