// A tiny real world for the story's people and triggers: the real hero on a floor, the game's
// managers, the real HUD and dialogue box, the built pictures, and the shop's window registered.
#pragma once

#include "../mechanisms/level_fixture.h"

#include "engine/core/world.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "shop/registrations.h"
#include "story/game_dialog.h"
#include "story/missions/sys_mission_tip.h"
#include "story/registrations.h"
#include "ui/tip_layer.h"

#include <string>

namespace game::testing {

class StoryHeroTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    // The portraits and icons of the built atlases.
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
    eng::Pictures::Refresh();
    RegisterStoryComponents();
    RegisterShopComponents();
    SetPc(false);
    eng::Preferences::SetString("curLan", "en");
    ASSERT_NE(world->Service<eng::Templates>().Instantiate("GameManagers"), nullptr);
    // The HUD, where side-mission banners show.
    ASSERT_NE(world->Service<eng::Templates>().Instantiate("ui/MainUI"), nullptr);
    ASSERT_NE(world->Service<eng::Templates>().Instantiate("story/GameDialog"), nullptr);
    Frames(2);
  }
  void TearDown() override {
    LevelPieceTest::TearDown();
    eng::Pictures::Refresh();
  }
  void SetMain(int id, int status) {
    Data().curMissionId = id;
    MainMission mm = MemeryManager::Instance().GetMainMission(id);
    mm.missionStatus = status;
    MemeryManager::Instance().UpdateMainMissionStatus(mm);
  }
  bool Talking() { return GameDialog::share()->isChat(); }
  /// Reads the dialogue to its end with Space, as a player does.
  void ReadThrough() {
    for (int i = 0; i < 200 && Talking(); ++i) {
      Key(eng::Key::Space, true);
      Frames(1);
      Key(eng::Key::Space, false);
      Frames(12);
    }
    ASSERT_FALSE(Talking());
    Frames(2);
  }
  /// A template copy at (`x`, 0), started.
  eng::GameObject* Place(const char* path, float x) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(x, 0, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    Frames(1);
    return o;
  }
  TipLayer* PopUp() {
    auto layers = world->FindObjectsOfType<TipLayer>();
    return layers.empty() ? nullptr : layers.front();
  }
  void ClosePopUp() {
    ASSERT_NE(PopUp(), nullptr);
    PopUp()->CloseLayer();
    Frames(2);
  }
  int Bag(int id) {
    const PlayerBagItemSave* e = Data().playerBag ? Data().playerBag->Find(std::to_string(id)) : nullptr;
    return e ? e->Qty.Get() : -1;
  }
  void PutInBag(int id, int qty) {
    if (!Data().playerBag) Data().playerBag.emplace();
    PlayerBagItemSave e;
    e.Item_Id = id;
    e.Qty.Set(qty);
    Data().playerBag->Set(std::to_string(id), e);
  }
  int Banners() { return static_cast<int>(world->FindObjectsOfType<SysMissionTip>().size()); }

};

}  // namespace game::testing
