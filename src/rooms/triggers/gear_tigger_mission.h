// The companions of the second desert: during main mission 16 or 18 at status 0 three wanderers
// and the old man with the cane walk in and talk to the hero. At 16 they send him on to the
// factory (the scene left by a save point, 16 kept at 0); at 18 they set its status to 1, walk
// off and leave two gifts and side mission 35. Spelt apart by one letter from the forest's
// story::GearTriggerMission, a different trigger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "rooms/triggers/mission_triggers.h"
#include "services/base_net.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class GearTiggerMission final : public BaseNet, public StoryTrigger {
 public:
  static constexpr double kWalkSeconds = 2;
  static constexpr float kWalkOff = 200;  ///< Units each figure walks off by.
  static constexpr int kGiftA = 168, kGiftB = 155;
  static constexpr int kNextSide = 35;
  static void Describe(eng::Type<GearTiggerMission>& type);

  TriggerArming Arming() const override { return TriggerArming::FirstEntry; }
  bool Test() const override { return AtMain(16, 0) || AtMain(18, 0); }
  void Effect(eng::GameObject& entering) override;

  /// The gifts set to one each, their pop-up, the screen spawner on, the trigger hidden.
  void ShowAward();
  /// The pop-up closed: the game on, side mission 35 given quietly.
  void ReSumeGame();
  /// The enemies gone, the hero kept, the continue point at `sceneName`'s `arrival`.
  void ChangeSence();

  std::string story1{"Dialog_Text/Level_26/story_1"};  ///< The talk at 16 (Chinese resource).
  std::string story2{"Dialog_Text/Level_26/story_2"};  ///< The talk at 18.
  eng::Ref<eng::GameObject> npc1, npc2, npc3, saDan;
  float npc1PosX = 0, npc2PosX = 0, npc3PosX = 0, saDanPosX = 0;  ///< Local x each walks to.
  eng::TemplatePath tipLayer;
  std::string curSceneName;             ///< Counted as passed when the hero is sent on.
  std::string sceneName;                ///< Where he is sent at 16.
  std::string arrival;                  ///< Its marker there.
  eng::Ref<eng::GameObject> player;     ///< Who walked in.
  bool playing = false;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void UpdateMemeryDataOverCall() override;

 private:
  eng::Routine StartShowNpcAndSaDan();
  /// Each figure's local x moved to `to` over the walk's time; awaited until `last` arrives.
  using Moves = std::vector<std::pair<eng::GameObject*, float>>;
  eng::Routine Walk(Moves moves, eng::GameObject* last);
  static void Play(eng::GameObject* figure, const char* state);
  static void Face(eng::GameObject* figure, bool flipped);
};

}  // namespace game
