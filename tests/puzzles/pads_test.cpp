// The floor-pad puzzles with the shipped pad templates, the real hero and the real dog stepping
// on them: the cage's lamp pads (their order, a step off and back, the cage gone, the cage
// switch that opens once they are solved) and the dog's music pads (the order rules, only the
// dog, the hint that runs to its end, the three stages and the finale).
#include "puzzle_fixture.h"

#include "mechanisms/hazards/electric.h"
#include "mechanisms/switches/cage_switch.h"
#include "player/pet/pet_control_switch.h"
#include "player/pet/pet_controller.h"
#include "puzzles/pads/cage_pads.h"
#include "puzzles/pads/music_pads.h"

namespace game::testing {
namespace {

// The leftmost pad of either puzzle stands at -20, so this is 100 clear of it.
constexpr float kOffX = -120;  ///< On the floor, clear of every pad.

/// Stands `who` at `x` on the floor and lets the physics report it for a few steps.
void StandAt(eng::GameObject& who, float x) { who.transform().SetPosition(eng::Vec3(x, 0, 0)); }

// Builds four lamp pads 40 apart with the cage beyond them. Pads and puzzle are linked both ways:
// a pad reports to the puzzle, and the puzzle reads the lamps of its list.
class CagePadsTest : public PuzzleWorld {
 protected:
  void SetUp() override {
    PuzzleWorld::SetUp();
    if (HasFatalFailure()) return;
    cage = Make("mechanisms/survivorCage", {180, 0});
    puzzleObject = world->CreateObject("cage pads");
    puzzle = puzzleObject->AddComponent<GearSurvivorCage>();
    puzzle->survivorCage.Reset(cage);
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* o = Make("puzzles/cagePad", {kPadX[i], 0});
      // The list is filled from left to right, and its order is the order the pads must be stepped
      // on.
      pads.push_back(o->GetComponent<GearCageLightTrigger>());
      pads.back()->gsc.Reset(puzzle);
      puzzle->gearLights.emplace_back(o);
    }
    StandAt(*heroObject, kOffX);
    Frames(3);
  }
  /// Each step is a pad's place in the order, or -1 for the floor beside them.
  void Walk(const std::vector<int>& steps) {
    for (int i : steps) {
      StandAt(*heroObject, i < 0 ? kOffX : kPadX[i]);
      Frames(4);
    }
  }
  // Gives one digit per pad in their order, and checks on the way that the lamp's sprite and the
  // pad's picture agree with the lamp's flag. It reads the lamp's flag and not the pad's own,
  // which can be set while the lamp is dark.
  std::string Lit() const {
    std::string out;
    for (GearCageLightTrigger* pad : pads) {
      const bool lit = pad->lightShow->isTrigger;
      EXPECT_EQ(pad->lightShow->sp->enabled(), lit) << "a lamp is seen exactly while lit";
      EXPECT_EQ(pad->sp->picture.path, lit ? pad->spOn.path : pad->spOff.path);
      out += lit ? '1' : '0';
    }
    return out;
  }

  static constexpr float kPadX[4] = {-20, 20, 60, 100};
  eng::GameObject* cage = nullptr;
  eng::GameObject* puzzleObject = nullptr;
  GearSurvivorCage* puzzle = nullptr;
  std::vector<GearCageLightTrigger*> pads;
};

// A step is right when its pad is unlit and all before it are lit; any other step puts them all
// out. For 0, 2, 0, 1, 2 the early 2 clears the first lamp, and the last three steps then give
// 1110. Once solved, steps change nothing.
TEST_F(CagePadsTest, StepsLightThePadsOnlyInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<int> steps;
    const char* lit;
    bool solved;
  };
  const Case cases[] = {
      {"the first pad", {0}, "1000", false},
      {"first, then the third", {0, 2}, "0000", false},
      {"the second before the first", {1}, "0000", false},
      {"off the first and back onto it", {0, -1, 0}, "0000", false},
      {"the first two, walked off", {0, 1, -1}, "1100", false},
      {"a reset, then in order", {0, 2, 0, 1, 2}, "1110", false},
      {"all four in order", {0, 1, 2, 3}, "1111", true},
      {"solved, then more steps", {0, 1, 2, 3, -1, 0, 2, -1}, "1111", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one puzzle, so the hero goes to the floor first. His first step is then a
    // fresh entry, and none of his earlier steps can touch the lamps after they are cleared by
    // hand below.
    Walk({-1});
    for (GearCageLightTrigger* pad : pads) {
      pad->lightShow->isTrigger = false;
      pad->lightShow->Show(false);
      pad->SetLook(pad->spOff);
    }
    puzzle->isOpened = false;
    Walk(c.steps);
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_EQ(puzzle->isOpened, c.solved);
  }
}

TEST_F(CagePadsTest, StandingOnAPadLightsItOnceAndOnlyTheHeroCounts) {
  Walk({0});
  // Stepping onto a lit pad again clears the lamps, so a pad that reported the standing hero more
  // than once would go dark here.
  Frames(90);  // standing there: no flicker
  EXPECT_EQ(Lit(), "1000");
  Walk({-1});
  heroObject->GetComponent<PetControlSwitch>()->ChangeControl();  // the dog out
  auto* dog = world->FindObjectOfType<PetController>();
  ASSERT_NE(dog, nullptr);
  // The dog goes to the second pad, the next right one, so the lamps would read 1100 if it
  // counted.
  StandAt(dog->gameObject(), kPadX[1]);
  Frames(6);
  EXPECT_EQ(Lit(), "1000") << "the dog is no hero";
}

TEST_F(CagePadsTest, WithTheCageGoneThePadsOnlyMarkTheStep) {
  world->Destroy(cage);
  Frames(1);
  Walk({0});
  // The pad's own flag still records the step, but with no cage left the lamp stays dark and the
  // puzzle does not advance.
  EXPECT_TRUE(pads[0]->isTrigger);
  EXPECT_EQ(Lit(), "0000");
  EXPECT_FALSE(puzzle->isOpened);
}

TEST_F(CagePadsTest, TheCageSwitchShowsItsControlOnlyOnceThePadsAreSolved) {
  auto* sw = Make("mechanisms/switches/cageSwitch", {140, 0})->GetComponent<GearCageOnOff>();
  // The switch is given the puzzle's object and finds the puzzle on it through the ICagePuzzle
  // interface, whereas a pad holds the component itself.
  sw->gsc.Reset(puzzleObject);
  Frames(3);
  ASSERT_EQ(puzzleObject->GetComponent<ICagePuzzle>(), puzzle);
  EXPECT_EQ(puzzle->SurvivorCageObject(), cage);
  // Going to the switch takes the hero off the pads, which leaves lit lamps lit. The check can
  // therefore sit between the third and the fourth step without spoiling the order.
  const auto controlAtTheSwitch = [&] {
    StandAt(*heroObject, 140);
    Frames(4);
    return sw->openBar->gameObject().activeSelf();
  };
  EXPECT_FALSE(controlAtTheSwitch());
  Walk({0, 1, 2});
  EXPECT_FALSE(controlAtTheSwitch()) << "three of four";
  Walk({3});
  EXPECT_TRUE(puzzle->isOpened);
  EXPECT_TRUE(controlAtTheSwitch());
  sw->openBar->StartOpen();
  Frames(3);
  EXPECT_TRUE(sw->isOpened);
  Seconds(2);  // the cage's clip
  EXPECT_EQ(world->Find("survivorCage"), nullptr) << "the cage opened and went";
}

// Sets up the music board with three short orders, four pads and the objects its finale works on.
// The hero is parked beside the pads and the dog does the pressing.
class MusicPadsTest : public PuzzleWorld {
 protected:
  void SetUp() override {
    PuzzleWorld::SetUp();
    if (HasFatalFailure()) return;
    target = world->CreateObject("bridge");
    wall = world->CreateObject("wall");
    ladder = world->CreateObject("ladder");
    sparks = Make("mechanisms/hazards/sparkRun", {0, 0})->GetComponent<TrapElectircFoor>();
    eng::GameObject* board = Make("puzzles/musicBoard", {80, 120});
    tip = board->GetComponent<GearMusicTip>();
    // Each list holds pad ids in the order to press them, one list per stage. Stage two, for
    // example, wants pad 2, then 4, then 1.
    tip->orderRightArr1 = {1, 3};
    tip->orderRightArr2 = {2, 4, 1};
    tip->orderRightArr3 = {4, 2, 3, 1};
    tip->target.Reset(target);
    tip->playerWall.Reset(wall);
    tip->ladderGround.Reset(ladder);
    tip->tef.Reset(sparks);
    for (int id = 1; id <= 4; ++id) {
      eng::GameObject* o = Make("puzzles/musicPad", {PadX(id), 0});
      auto* pad = o->GetComponent<GearTriggerMusic>();
      pad->orderId = id;
      pad->gmt.Reset(tip);
      pads.push_back(pad);
      // Pads are added by rising id, so Lit gives its digits in id order.
      tip->triggerObjs.emplace_back(o);
    }
    StandAt(*heroObject, kOffX);
    // The dog is looked up after the change of control, which brings it out.
    heroObject->GetComponent<PetControlSwitch>()->ChangeControl();  // Tab: the dog's turn
    dog = world->FindObjectOfType<PetController>();
    ASSERT_NE(dog, nullptr);
    StandAt(dog->gameObject(), kOffX);
    Frames(3);
  }
  // Ids start at 1, so pad 1 stands at 20 and pad 3 at 100.
  static float PadX(int id) { return 20.0f + 40.0f * static_cast<float>(id - 1); }
  /// The dog on each pad in turn (0: beside them).
  void Press(const std::vector<int>& ids) {
    for (int id : ids) {
      StandAt(dog->gameObject(), id == 0 ? kOffX : PadX(id));
      Frames(4);
    }
  }
  std::string Lit() const {
    std::string out;
    for (GearTriggerMusic* pad : pads) out += pad->isTrigger ? '1' : '0';
    return out;
  }
  // The board's lamps are children in id order, so pad 3's lamp is child 2.
  std::string LampPicture(int id) {
    return tip->gameObject().FindChild(GearMusicTip::kLampsName)->transform().GetChild(id - 1)->gameObject()
        .GetComponent<eng::SpriteRenderer>()->picture.path;
  }

  eng::GameObject *target = nullptr, *wall = nullptr, *ladder = nullptr;
  TrapElectircFoor* sparks = nullptr;
  GearMusicTip* tip = nullptr;
  std::vector<GearTriggerMusic*> pads;
  PetController* dog = nullptr;
};

// A wrong press clears the lit pads but keeps the stages already done. Finishing a stage clears
// them as well, so a finished stage reads 0000 with the stage number one higher. The 0 between
// stages takes the dog off the last pad before the next order begins.
TEST_F(MusicPadsTest, TheDogMustPressTheStagesPadsInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<int> presses;  ///< Pad ids, 0 for the floor beside them.
    const char* lit;
    int stage;
  };
  const Case cases[] = {
      {"the first id", {1}, "1000", 0},
      {"the first id, walked off", {1, 0}, "1000", 0},
      {"the list's second id first", {3}, "0000", 0},
      {"an id not in the list, first", {2}, "0000", 0},
      {"right, then a foreign id", {1, 2}, "0000", 0},
      {"stage one done, walked off", {1, 3, 0}, "0000", 1},
      {"stage one done, staying on its last pad", {1, 3}, "0000", 1},  // pressed again: 3 is not 2
      {"two stages", {1, 3, 0, 2, 4, 1, 0}, "0000", 2},
      {"into stage three", {1, 3, 0, 2, 4, 1, 0, 4, 2}, "0101", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press({0});
    for (GearTriggerMusic* pad : pads) {
      pad->isTrigger = false;
      pad->SetLook(pad->spOff);
    }
    // Stage reads these flags, so each case starts again at stage 0. No case finishes the third
    // stage, so the board never opens here.
    tip->isOpenedStage1 = tip->isOpenedStage2 = tip->isOpenedStage3 = false;
    Press(c.presses);
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_EQ(tip->Stage(), c.stage);
    for (GearTriggerMusic* pad : pads)
      EXPECT_EQ(pad->sp->picture.path, pad->isTrigger ? pad->spOn.path : pad->spOff.path) << pad->orderId;
  }
}

TEST_F(MusicPadsTest, OnlyTheDogPressesAndARightPressPlaysItsNote) {
  StandAt(dog->gameObject(), kOffX);
  StandAt(*heroObject, PadX(1));
  Frames(4);
  EXPECT_EQ(Lit(), "0000") << "the hero is no dog";
  StandAt(*heroObject, kOffX);
  Press({1});
  EXPECT_EQ(Lit(), "1000");
  EXPECT_NE(world->Find("1"), nullptr) << "its note";
}

// With the order 1, 3, 1, pad 3 is wrong as an opening press. After 1 and 3 all listed pads are
// lit, so the stage is done in two presses.
TEST_F(MusicPadsTest, AnIdTwiceInAListIsJudgedAtItsFirstPlace) {
  tip->orderRightArr1 = {1, 3, 1};
  Press({3});
  EXPECT_EQ(Lit(), "0000");
  Press({1, 3});
  EXPECT_EQ(tip->Stage(), 1) << "pad 1 lit stands for both its places";
}

TEST_F(MusicPadsTest, AHintShowsItsOwnStagesOrderToTheEnd) {
  // The first hint began at the start: lamp 1 now, lamp 3 from 0.5 s.
  EXPECT_EQ(LampPicture(1), tip->tipSpShow.path);
  Press({1, 3, 0});  // stage one done within the first lamp's half second
  ASSERT_EQ(tip->Stage(), 1);
  // The presses and this wait together bring the first hint past 0.5 s, into its second lamp.
  // Stage two is already current, and its second lamp would be 4, which must stay dark.
  Seconds(0.45);
  EXPECT_EQ(LampPicture(3), tip->tipSpShow.path) << "stage one's second lamp, not stage two's";
  EXPECT_EQ(LampPicture(4), tip->tipSpHide.path);
  Seconds(0.6);
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(LampPicture(id), tip->tipSpHide.path) << id;
  Seconds(9);  // the next hint, ten seconds after the first: stage two's order
  EXPECT_EQ(LampPicture(2), tip->tipSpShow.path);
  Seconds(0.5);
  EXPECT_EQ(LampPicture(4), tip->tipSpShow.path);
}

TEST_F(MusicPadsTest, TheThirdStageTurnsTheTargetStartsTheSparksAndHandsBackToTheDog) {
  EXPECT_FALSE(ladder->activeSelf()) << "hidden until the end";
  // Stops one press short of the end, so the next line alone sets off the finale.
  Press({1, 3, 0, 2, 4, 1, 0, 4, 2, 3});
  EXPECT_EQ(tip->Stage(), 2);
  Press({1});
  EXPECT_TRUE(tip->isOpened);
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(hud->activeSelf());
  Seconds(1.5 + 1 + 0.2);
  // The remainder makes -90 and 270 count as the same angle: 270 + 90 = 360 leaves 0.
  EXPECT_NEAR(std::remainder(target->transform().rotation() + 90, 360.0f), 0, 0.5) << "turned to -90";
  EXPECT_TRUE(ladder->activeSelf());
  EXPECT_GT(sparks->runs(), 0);
  // The wall outlasts the turn and the sparks; it goes in the second half of the sequence,
  // together with the return of the display and the end of the pause.
  EXPECT_TRUE(wall->activeSelf());
  Seconds(2 + 1 + 0.3);
  EXPECT_FALSE(wall->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(follow->IsCameraTarget(dog->gameObject()));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  // The dog is still on pad 1, so it steps off first to make the next press a fresh one.
  Press({0, 1});
  EXPECT_EQ(pads[0]->sp->picture.path, pads[0]->spOff.path) << "no pad is right once opened";
  EXPECT_TRUE(tip->isOpened);
}

}  // namespace
}  // namespace game::testing
