// The end of the story in its shipped scenes: the desert chase of Level_41 (the runners held until
// Linda's words, their countdowns, the uses that keep them, the rain) and the power station's last
// room in Level_37 (the fat man's story and the save on to the desert, or the menu).
#include "level_scene_fixture.h"

#include "enemies/spawners/enemy_runner.h"
#include "levels/level41_spawner.h"
#include "rooms/chase/runner.h"
#include "rooms/triggers/tigger_roy.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "ui/game_over_layer.h"

#include "engine/animation/video_player.h"
#include "engine/content/scenes.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/base_player.h"
#include "player/pet/pet_controller.h"
#include "player/player_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace game::testing {
namespace {

// Frames in one second of game time. Frame counts below are written as seconds times this, so
// Step(kFps / 2) is 30 frames or half a second.
constexpr int kFps = 60;

// Each test sets the mission and any saved state, loads a shipped level, then steps the shared
// world frame by frame. Hero, dog and runners are set down by position instead of being walked
// there, so a step or two must follow before their contacts can be checked.
class EndOfStoryTest : public LevelSceneTest {
 protected:
  /// The dialogue that is open read to its end with Space, as a player does.
  void ReadDialogue() {
    GameDialog* box = GameDialog::share();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChat()) << "a dialogue is open";
    // The bound of 4000 frames, about 66 seconds, turns a dialogue that does not close into a
    // failed assertion below instead of an endless loop.
    for (int i = 0; i < 4000 && box->isChat(); ++i) {
      // Space goes down on one frame and up on the next, once in 20 frames, so each line gets a
      // fresh press and not one long hold. 4000 frames allow 200 presses.
      if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
      if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
      world->Step();
    }
    // A fatal assertion leaves just this helper, and the calling test runs on unless it asks
    // HasFatalFailure itself.
    ASSERT_FALSE(box->isChat());
  }
  std::vector<Runner*> Runners() { return world->FindObjectsOfType<Runner>(); }
  eng::GameObject* Hero() { return world->FindWithTag("player"); }
  void HeroAt(float x, float y = -50) {
    eng::GameObject* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition({x, y, 0});
    // Setting the position alone triggers nothing; the two frames let the world notice what he now
    // touches. Time passes meanwhile, so countdowns and runners move on a little too.
    Step(2);
  }
  // A runner without a text gives an empty string, so a comparison fails instead of dereferencing
  // null.
  std::string Shown(Runner& runner) { return runner.hpText ? runner.hpText->text : ""; }
  /// Level_41 loaded and Linda's opening words read.
  void ChaseUnderWay() {
    // The caller must have set the mission before this, as the level is loaded here. On return the
    // opening words are closed and the runners are on their way.
    Load("Level_41");
    ASSERT_TRUE(FramesUntil("", [&] { return Talking(); }, 2 * kFps));
    ReadDialogue();
  }
};

// Two passes differ just in whether a record of side mission 55 exists before the level loads. The
// first must gain one with status 0, the second must keep its status 1.
TEST_F(EndOfStoryTest, TheChaseWaitsForLindasWordsThenTheRunnersSetOffAndSideMission55IsGiven) {
  for (bool alreadyGiven : {false, true}) {
    SCOPED_TRACE(alreadyGiven ? "side mission 55 already done" : "side mission 55 new");
    NewWorld();
    Mission(30, 0);
    if (alreadyGiven) MemeryManager::Instance().UpdateSysMission(SysMission{55, 1});
    Load("Level_41");
    const std::vector<Runner*> runners = Runners();
    ASSERT_EQ(runners.size(), 4u);
    const float startX = runners.front()->transform().position().x;
    // Half a second without words, then up to one second more for them to open: the dialogue must
    // come between 0.5 and 1.5 seconds after the load.
    Step(kFps / 2);
    EXPECT_FALSE(Talking()) << "a second passes first";
    ASSERT_TRUE(FramesUntil("", [&] { return Talking(); }, kFps));
    for (int i = 0; i < 2 * kFps; ++i) world->Step();  // the words stay open: nobody moves
    // The position is compared for equality, with no tolerance for drift, after two seconds under
    // the open dialogue.
    EXPECT_FLOAT_EQ(runners.front()->transform().position().x, startX);
    for (EnemyRunner* man : world->FindObjectsOfType<EnemyRunner>()) EXPECT_FALSE(man->moving());
    ReadDialogue();
    for (Runner* runner : runners) EXPECT_TRUE(runner->isMove);
    for (EnemyRunner* man : world->FindObjectsOfType<EnemyRunner>()) EXPECT_TRUE(man->moving());
    Step(kFps);
    // At 30 a second a frame is half a unit, so the tolerance of 3 allows about six frames of
    // difference in when the run began.
    EXPECT_NEAR(runners.front()->transform().position().x, startX - 30, 3) << "30 a second, westwards";
    const SysMission* side = MemeryManager::Instance().GetSysMission(55);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->missionStatus, alreadyGiven ? 1 : 0) << "a record held is left alone";
    // curTime stays at 0 until StartTime is called, which closing the opening words must not do.
    EXPECT_EQ(runners.front()->curTime, 0) << "no countdown before the rain";
  }
}

TEST_F(EndOfStoryTest, TheCollectorsMenStopForGoodAtTheDunesWhereTheDesertEnds) {
  Mission(30, 0);
  ChaseUnderWay();
  const std::vector<EnemyRunner*> men = world->FindObjectsOfType<EnemyRunner>();
  ASSERT_EQ(men.size(), 3u);
  // Set down a little east of the dunes' face (x 0), running on at their own speeds.
  for (size_t i = 0; i < men.size(); ++i) men[i]->transform().SetPosition({40.0f + 10 * i, -50, 0});
  // Four seconds is ample for the furthest man, set down at x 60, to arrive; the window of 0 to 10
  // below then tells a stop at the dunes from a run through them.
  Step(4 * kFps);
  for (EnemyRunner* man : men) {
    const float x = man->transform().position().x;
    EXPECT_GE(x, 0) << man->gameObject().name() << " did not run into the dunes";
    EXPECT_LE(x, 10) << man->gameObject().name() << " stands at their foot";
    EXPECT_FALSE(man->moving());
    // StartMove normally sets a man going, so calling it after the stop and stepping another
    // second shows that the stop outranks a later restart.
    man->StartMove();  // the rain's restart after its words
  }
  Step(kFps);
  for (EnemyRunner* man : men) {
    EXPECT_GE(man->transform().position().x, 0) << "stopped for good";
    EXPECT_FALSE(man->moving());
  }
}

// A use adds 5 seconds and is capped at 20: 10 becomes 15 with the bar at 15 / 20 = 0.75, while
// 17.5 would reach 22.5 and is held at 20 with the bar full.
TEST_F(EndOfStoryTest, AUseBesideARunnerAddsTimeUpToTheFullAndAUseAwayFromItNothing) {
  Mission(30, 0);
  ChaseUnderWay();
  Runner* runner = Runners().front();
  runner->StartTime();
  struct Case {
    float before;
    bool beside;
    float after;
    const char* shown;
  } cases[] = {
      {10, true, 15, "15"},
      {17.5f, true, 20, "20"},
      {20, true, 20, "20"},   // full: nothing added, the text and the bar shown afresh
      {10, false, 10, "19"},  // away from it, by a touch or E: nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before << (c.beside ? " beside" : " away"));
    runner->curTime = c.before;
    // The text "19" and the fill 0.1 are marks that no case beside the runner expects, so a
    // display left untouched can be told from one drawn afresh, even where curTime itself does not
    // change.
    runner->hpText->SetText("19");
    runner->hpImage->SetFillAmount(0.1f);
    // Ten units counts as beside and 200 as away. The runner keeps running for the two frames in
    // HeroAt, which shifts the gap by about one unit.
    HeroAt(runner->transform().position().x + (c.beside ? 10 : 200));
    runner->curTime = c.before;  // the frames above may have counted one off
    runner->AddTime();
    EXPECT_FLOAT_EQ(runner->curTime, c.after);
    EXPECT_EQ(Shown(*runner), c.shown);
    EXPECT_FLOAT_EQ(runner->hpImage->fillAmount(), c.beside ? c.after / 20 : 0.1f);
  }
}

TEST_F(EndOfStoryTest, ACountdownHoldsDuringAPauseAndItsRunningOutFailsTheMission) {
  Mission(30, 0);
  ChaseUnderWay();
  Runner* runner = Runners().front();
  // AddTime depends on the hero's distance, so he is kept out of reach while the countdown is
  // timed.
  HeroAt(600);  // far from every runner
  runner->StartTime();
  EXPECT_EQ(Shown(*runner), "20");
  // Two frames beyond the second leave room for the first tick to land: the text goes from 20 to
  // 19.
  Step(kFps + 2);
  EXPECT_EQ(Shown(*runner), "19");
  GameManager::Instance()->PauseGame();
  Step(3 * kFps);
  EXPECT_FLOAT_EQ(runner->curTime, 19) << "paused seconds are not taken off";
  GameManager::Instance()->ResumeGame();
  // One tick now brings the countdown to 0, without waiting through the other 18. The tick may
  // already be partly due, hence a wait of up to two seconds instead of an exact count.
  runner->curTime = 1;
  ASSERT_TRUE(FramesUntil("", [&] { return Shown(*runner) == "0"; }, 2 * kFps));
  // 55 frames after the text shows 0 there must be no layer, and after 10 more there must be one,
  // which pins the failure to between 55 and 65 frames.
  Step(kFps - 5);
  EXPECT_EQ(world->FindObjectOfType<GameOverLayer>(), nullptr) << "the mission fails one second after 0";
  Step(10);
  auto* layer = world->FindObjectOfType<GameOverLayer>();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->isMissionOver);
}

TEST_F(EndOfStoryTest, TheRainAnswersTheHeroOnlyAndThenStartsEveryCountdown) {
  Mission(30, 0);
  ChaseUnderWay();
  eng::GameObject* camera = world->Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  eng::GameObject* storm = camera->FindChild("storm");
  ASSERT_NE(storm, nullptr);
  auto* rain = world->FindObjectOfType<TriggerRain>();
  ASSERT_NE(rain, nullptr);
  // Something tagged "Player" (not the hero's "player") walks through: nothing.
  eng::GameObject* other = world->CreateObject("stranger");
  other->SetTag("Player");
  // The stranger is on the hero's own layer, so collision filtering by layer cannot be what keeps
  // the rain off; the tag is the difference under test.
  other->SetLayer(eng::Layers::Index("player"));
  // A kinematic body is not pulled down by gravity, so it stays inside the trigger for the three
  // frames.
  other->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
  other->AddComponent<eng::BoxCollider2D>()->size = {10, 20};
  other->transform().SetPosition(rain->transform().position() + eng::Vec3(0, 10, 0));
  Step(3);
  EXPECT_FALSE(rain->isShow);
  EXPECT_FALSE(storm->activeSelf());
  ASSERT_TRUE(rain->rainSound) << "the storm is heard";
  EXPECT_FALSE(rain->rainSound->isPlaying());
  // The stranger goes before the hero arrives, so what starts next can be put down to him alone.
  world->Destroy(other);
  HeroAt(rain->transform().position().x);
  EXPECT_TRUE(rain->isShow);
  EXPECT_TRUE(storm->activeSelf());
  EXPECT_TRUE(rain->rainSound->isPlaying());
  EXPECT_TRUE(rain->rainSound->loop) << "for as long as the storm lasts";
  ASSERT_TRUE(Talking());
  for (EnemyRunner* man : world->FindObjectsOfType<EnemyRunner>()) EXPECT_FALSE(man->moving()) << "held for the words";
  ReadDialogue();
  for (EnemyRunner* man : world->FindObjectsOfType<EnemyRunner>()) EXPECT_TRUE(man->moving());
  HeroAt(600);
  // Four gaps of 0 to 5 whole seconds: all four countdowns run within 20 s.
  Step(21 * kFps);
  for (Runner* runner : Runners()) {
    // The active bar is what shows that a countdown began: curTime is also below 20, namely 0, for
    // a runner that was not started.
    EXPECT_TRUE(runner->hpImage->transform().parent()->gameObject().activeSelf()) << runner->gameObject().Path();
    EXPECT_LT(runner->curTime, 20) << runner->gameObject().Path();
  }
}

TEST_F(EndOfStoryTest, TheLastRoomLeadsOnToTheDesertInStoryModeAndToTheMenuOutsideIt) {
  for (bool story : {true, false}) {
    SCOPED_TRACE(story ? "story mode" : "from the level list");
    NewWorld();
    Mission(27, 0);
    MemeryData& data = MemeryManager::Instance().memeryData;
    data.saveSenceName = "Level_37";
    // One scene is already recorded, so the story pass can show Level_37 added and the other pass
    // can show the list unchanged.
    data.passedSence = {"Level_39"};
    RememberArrival({"Level_37", "fromLevel40"}, "test");  // the arena's save
    // The mode is set before the load, since it decides whether the hero arrives in the room or in
    // the hall.
    Builder().isStory = story;
    Load("Level_37");
    auto* room = world->FindObjectOfType<TiggerRoy>();
    ASSERT_NE(room, nullptr);
    // In story mode he arrives in the room; from the level list he enters the hall and is taken in.
    if (!story) HeroAt(-633, -14);
    ASSERT_TRUE(FramesUntil("", [&] { return Talking(); }, kFps)) << "he is in the room: the story starts";
    EXPECT_TRUE(room->isShow);
    EXPECT_EQ(world->FindObjectOfType<BasePlayer>(), nullptr) << "the figures take his place";
    EXPECT_TRUE(room->npcJack->activeSelf());
    ReadDialogue();
    Step(kFps + 10);  // the run off
    EXPECT_TRUE(room->bombPs->activeSelf());
    Step(6 * kFps);  // the blast, the store and the change behind the cover
    if (story) {
      EXPECT_EQ(data.curMissionId, 28);
      EXPECT_EQ(data.saveSenceName, "Level_11");
      // The expected save position is read from the marker in Level_11's own scene, so moving that
      // marker does not break the test.
      const auto marker = MarkerPosition("Level_11", "fromLevel37");
      ASSERT_TRUE(marker);
      EXPECT_EQ(data.saveSencePos.x, marker->x);
      EXPECT_EQ(data.saveSencePos.y, marker->y);
      // A count of exactly 1 fails both when the scene is not recorded and when it is recorded
      // twice.
      EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_37"), 1);
      EXPECT_EQ(SenceManager::Instance()->travel().scene, "Level_11");
    } else {
      EXPECT_EQ(data.curMissionId, 27) << "nothing of the progress changes";
      EXPECT_EQ(data.saveSenceName, "Level_37");
      EXPECT_EQ(data.passedSence, std::vector<std::string>{"Level_39"});
      EXPECT_EQ(SenceManager::Instance()->travel().scene, "StartSence");
    }
  }
}

TEST_F(EndOfStoryTest, TheDogAtTheWayOutAheadOfEveryonePlaysItsFilmWhoseEndLeadsToTheEndingStoredInStoryModeOnly) {
  for (bool story : {false, true}) {
    SCOPED_TRACE(story ? "story mode" : "from the level list");
    NewWorld();
    Mission(30, 0);
    MemeryData& data = MemeryManager::Instance().memeryData;
    data.saveSenceName = "Level_41";
    data.passedSence = {"Level_3"};
    Builder().isStory = story;
    ChaseUnderWay();
    // An assertion that failed inside ChaseUnderWay has returned from that helper alone, so the
    // test has to stop itself here.
    if (HasFatalFailure()) return;
    eng::GameObject* level = world->Find("Level_41");
    ASSERT_NE(level, nullptr);
    eng::GameObject* film = level->FindChild("dogOverVideo");
    eng::GameObject* wayOut = level->FindChild("dogEnd");
    ASSERT_NE(film, nullptr);
    ASSERT_NE(wayOut, nullptr);
    // Into the storm, so that its hiss is on.
    auto* rain = world->FindObjectOfType<TriggerRain>();
    ASSERT_NE(rain, nullptr);
    HeroAt(rain->transform().position().x);
    // The rain opens words of its own, which must be closed before Tab can be tried in normal
    // play.
    ReadDialogue();
    // The reference turns false once the audio source is destroyed, which a raw pointer could not
    // show. It is taken now because the source has to be gone later.
    eng::Ref<eng::AudioSource> hiss(rain->rainSound.get());
    ASSERT_TRUE(hiss && hiss->isPlaying());
    const eng::Vec3 end = wayOut->transform().position() + eng::Vec3(0, 10, 0);
    // A body whose tag only looks like the dog's starts nothing.
    eng::GameObject* other = world->CreateObject("stray");
    // The tag differs from the dog's "pet_dog" by its capital alone, so the comparison must
    // respect case.
    other->SetTag("Pet_dog");
    other->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    other->AddComponent<eng::BoxCollider2D>()->size = {10, 10};
    other->transform().SetPosition(end);
    Step(3);
    EXPECT_FALSE(film->activeSelf()) << "no film while the chase is played";
    world->Destroy(other);
    // Tab: the dog takes over, and is steered ahead of everyone to the way out.
    world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Tab});
    Step(1);
    world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Tab});
    Step(1);
    eng::GameObject* dog = world->FindWithTag("pet_dog");
    ASSERT_NE(dog, nullptr) << "Tab hands the controls to the dog";
    // The stored progress is read before the dog reaches the way out. It is optional because there
    // may be no save yet, and that absence must then persist outside story mode.
    const std::optional<MemeryData> before = MemeryManager::Instance().GetDiskMemeryCountData();
    dog->transform().SetPosition(end);
    Step(2);
    ASSERT_TRUE(film->activeSelf()) << "the dog at the way out starts its film";
    EXPECT_TRUE(Runners().empty());
    EXPECT_TRUE(world->FindObjectsOfType<EnemyRunner>().empty());
    // FindChild also finds inactive children, as it did the storm before the rain, so null means
    // that the storm was removed and not merely hidden.
    EXPECT_EQ(world->Find("Main Camera")->FindChild("storm"), nullptr);
    EXPECT_FALSE(hiss) << "the storm's hiss goes with it";
    EXPECT_TRUE(dog->GetComponent<PetController>()->paused) << "everyone held under the film";
    EXPECT_TRUE(Hero()->GetComponent<PlayerController>()->paused);
    auto* hud = world->Find("MainUI");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->GetComponent<eng::ui::Canvas>()->enabled()) << "the HUD off";
    auto* clip = film->GetComponent<eng::VideoPlayer>();
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->length(), 0) << "the closing clip is shipped";
    EXPECT_NE(world->Service<eng::Scenes>().current(), "OverSence") << "not before the film ends";
    // The film is played out in full with one second to spare: a clip of 10 seconds would take 660
    // frames.
    Step(static_cast<int>((clip->length() + 1) * kFps));
    EXPECT_EQ(world->Service<eng::Scenes>().current(), "OverSence");
    std::optional<MemeryData> stored = MemeryManager::Instance().GetDiskMemeryCountData();
    if (story) {
      EXPECT_EQ(data.saveSenceName.value_or(""), "OverSence");
      EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_41"), 1);
      ASSERT_TRUE(stored);
      EXPECT_EQ(stored->saveSenceName.value_or(""), "OverSence");
    } else {
      EXPECT_EQ(data.saveSenceName.value_or(""), "Level_41") << "nothing of the progress changes";
      EXPECT_EQ(data.passedSence, std::vector<std::string>{"Level_3"});
      EXPECT_EQ(stored.has_value(), before.has_value()) << "nothing is written";
      if (stored && before) {
        EXPECT_EQ(stored->saveSenceName, before->saveSenceName) << "nothing is written";
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
