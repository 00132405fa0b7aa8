// The sound manager in a tiny world with no sound card: the music switch and its fade-in, the one
// effects switch over one-shots, UI clips and the callers' sources, positional children, the
// laboratory alarm, pooled sound objects and the ambient enemy cry.
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/ui/button.h"
#include "services/game_manager.h"
#include "services/pooled_sound.h"
#include "services/scene_enemy_sound.h"
#include "services/sound_manager.h"
#include "media_fixture.h"

#include <vector>

namespace game::testing {
namespace {

// Steps a world by hand and reads back what the SoundManager left in it: the music state from
// audio(), the sources that are playing, and objects found by name, since a one-shot exists as an
// object named after its clip. SetUp fetches the manager after the base fixture has run, and the
// tests share that pointer and its sound and music switches. The pointer lives no longer than the
// world it came from. SoundCryTest builds on this fixture and turns the cry's playback position
// into a list of start times.
class SoundTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    sound = SoundManager::Instance();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use sound without
    // a null check.
    ASSERT_NE(sound, nullptr);
  }
  eng::AudioSource* MakeSource(const char* clip, const char* name = "speaker") {
    auto* s = world->CreateObject(name)->AddComponent<eng::AudioSource>();
    s->SetClip(clip);
    return s;
  }
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, OneManagerPerWorldMadeOnDemandTheNewestWinsAndItEmptiesWithTheWorld) {
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(sound->gameObject().name(), "SoundManager");
  ASSERT_NE(sound->uiAudioSource(), nullptr);
  EXPECT_TRUE(sound->isSoundOn);
  EXPECT_TRUE(sound->isMusicOn);

  auto* placed = world->CreateObject("GameManagers")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), placed);

  // The new world is built before the old one is released. The old world takes both managers with
  // it, so sound and placed dangle from here on. Existing() looks without creating; Instance()
  // would make a fresh manager and hide the result.
  world = std::make_unique<eng::World>();
  EXPECT_EQ(SoundManager::Existing(), nullptr);
}

TEST_F(SoundTest, MusicSwitchedOffHoldsTheTuneUntilItIsSwitchedOnAgain) {
  sound->SwitchMusic(false);
  // The call comes while music is off, yet the name must still be recorded: SwitchMusic(true)
  // below gets no name and has to know which tune to start.
  sound->PlayBGaudio("Sui_Dao_Bg");
  world->Step();
  EXPECT_FALSE(audio().musicPlaying());
  EXPECT_EQ(audio().musicName(), "Sui_Dao_Bg");

  sound->SwitchMusic(true);
  EXPECT_TRUE(audio().musicPlaying());
  EXPECT_EQ(audio().musicName(), "Sui_Dao_Bg");

  sound->SwitchMusic(false);  // Off while playing pauses it.
  EXPECT_FALSE(audio().musicPlaying());
  sound->SwitchMusic(true);
  EXPECT_TRUE(audio().musicPlaying());
}

TEST_F(SoundTest, AnUnknownTuneLeavesTheMusicAsItIsAndAStoppedTuneComesBackOnResume) {
  sound->PlayBGaudio("Sui_Dao_Bg");
  sound->PlayBGaudio("no such tune");
  EXPECT_TRUE(audio().musicPlaying());
  EXPECT_EQ(audio().musicName(), "Sui_Dao_Bg");

  sound->StopBGaudio();
  EXPECT_FALSE(audio().musicPlaying());
  sound->MusicRemuse();  // Starts the tune set last from its beginning.
  EXPECT_TRUE(audio().musicPlaying());
  EXPECT_EQ(audio().musicName(), "Sui_Dao_Bg");
}

TEST_F(SoundTest, EveryTuneStartsAtFourFifthsAndRisesToFullVolumeOverFiveSeconds) {
  sound->PlayBGaudio("Sui_Dao_Bg");
  EXPECT_FLOAT_EQ(audio().musicVolume(), SoundManager::kMusicStartVolume);
  float last = audio().musicVolume();
  // Stops 0.1 s short of the fade's end so that the last reading still lies below full volume. The
  // Run(0.2) after the loop then crosses the end, about 5.1 s after the start.
  for (double t = 0; t < SoundManager::kMusicFadeSeconds - 0.1; t += kFrame) {
    world->Step();
    EXPECT_GE(audio().musicVolume(), last);
    last = audio().musicVolume();
  }
  EXPECT_GT(last, SoundManager::kMusicStartVolume);
  EXPECT_LT(last, SoundManager::kMusicFullVolume);
  Run(0.2);
  EXPECT_FLOAT_EQ(audio().musicVolume(), SoundManager::kMusicFullVolume);
}

TEST_F(SoundTest, PlayingATuneAgainRestartsTheFadeAndTheOldFadeNoLongerPullsIt) {
  sound->PlayBGaudio("BOSS-A");
  // The times are chosen to tell the two fades apart. At 3 s the tune restarts; 2.5 s later the
  // first fade would be 5.5 s old and finished, while the second is only halfway. Another 2.6 s
  // takes the second to 5.1 s, just past its end.
  Run(3);
  sound->PlayBGaudio("BOSS-A");
  EXPECT_FLOAT_EQ(audio().musicVolume(), SoundManager::kMusicStartVolume);
  // This counts the tweens of the whole world, so it holds only while nothing else in the fixture
  // is tweening.
  EXPECT_EQ(world->scheduler().activeTweens(), 1);  // Only the new fade is left.
  Run(2.5);  // The first fade would have ended by now.
  EXPECT_LT(audio().musicVolume(), SoundManager::kMusicFullVolume);
  Run(2.6);
  EXPECT_FLOAT_EQ(audio().musicVolume(), SoundManager::kMusicFullVolume);
}

TEST_F(SoundTest, OneSwitchSilencesOneShotsUiClipsPositionalSoundsAndTheCallersSources) {
  struct Case {
    bool soundOn;
    bool heard;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.soundOn ? "sound on" : "sound off");
    // Writing the field leaves out the click that SwitchSound(true) plays, which would add a
    // one-shot object of its own to the world.
    sound->isSoundOn = c.soundOn;
    sound->SoundPause();
    eng::AudioSource* gun = MakeSource("TestCoin", "gun");
    eng::GameObject* lamp = world->CreateObject("lamp");

    sound->PlayAudioEffect(*gun);
    sound->PlayAudio2dEffect("AnNiuYinXiao");
    sound->PlayeUIAudioEffect("TestCoin");
    sound->PlayAudio3DEffect(lamp->transform(), "TestCoin", true);

    EXPECT_EQ(gun->isPlaying(), c.heard);
    EXPECT_EQ(world->Find("AnNiuYinXiao") != nullptr, c.heard);
    EXPECT_EQ(sound->uiAudioSource()->isPlaying(), c.heard);
    EXPECT_EQ(lamp->transform().childCount() == 1, c.heard);
    EXPECT_EQ(audio().PlayOneShot("TestCoin"), c.heard);  // The engine's own one-shots obey it too.
    // Outlasts the coin clip and then removes both objects, so the next case does not find a sound
    // left over from this one.
    Run(kCoinSeconds + kFrame);
    world->Destroy(&gun->gameObject());
    world->Destroy(lamp);
    world->Step();
  }
}

TEST_F(SoundTest, SwitchingSoundOffLetsWhatSoundsPlayToItsEndAndOnPlaysTheClick) {
  eng::AudioSource* gun = MakeSource("TestCoin");
  sound->PlayAudioEffect(*gun);
  sound->SwitchSound(false);
  world->Step();
  EXPECT_TRUE(gun->isPlaying());
  Run(kCoinSeconds);
  EXPECT_FALSE(gun->isPlaying());
  // The switch is consulted when a sound is started, not while it runs: the same source that
  // played on above now refuses to start.
  sound->PlayAudioEffect(*gun);
  EXPECT_FALSE(gun->isPlaying());

  sound->SwitchSound(true);
  EXPECT_NE(world->Find(SoundManager::kClickClip), nullptr);
}

TEST_F(SoundTest, EveryButtonClickPlaysTheClickSound) {
  auto* button = world->CreateObject("ok")->AddComponent<eng::ui::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Click() runs its listeners before it returns, so the count is right without a step. The test
  // never calls the manager to play anything; the sound comes from the click itself.
  button->Click();
  EXPECT_EQ(clicks, 1);
  world->Step();  // it sounds at the frame's end, once the button's own handler has had its say
  EXPECT_NE(world->Find(SoundManager::kClickClip), nullptr);
}

TEST_F(SoundTest, AOneShotLivesOnAnObjectNamedAfterItsClipForTheClipsLength) {
  sound->PlayAudio2dEffect("TestCoin");
  sound->PlayAudio2dEffect("TestCoin");  // They overlap freely.
  sound->PlayAudio2dEffect("no such clip");
  EXPECT_EQ(world->FindAllByName("TestCoin").size(), 2u);
  EXPECT_EQ(world->Find("no such clip"), nullptr);
  // Brackets the clip's length: two frames before the end both objects must still be there, and
  // three frames later, one frame past the end, both must be gone.
  Run(kCoinSeconds - 2 * kFrame);
  EXPECT_EQ(world->FindAllByName("TestCoin").size(), 2u);
  Run(3 * kFrame);
  EXPECT_TRUE(world->FindAllByName("TestCoin").empty());
}

TEST_F(SoundTest, ANewUiClipCutsTheOneBefore) {
  sound->PlayeUIAudioEffect("TestCoin");
  Run(0.1);
  sound->PlayeUIAudioEffect("AnNiuYinXiao");
  EXPECT_EQ(sound->uiAudioSource()->clipName(), "AnNiuYinXiao");
  // This proves the cut only if the coin would outlast the click, so 0.1 + kClickSeconds + kFrame
  // must stay below kCoinSeconds when the clips change.
  Run(kClickSeconds + kFrame);
  EXPECT_FALSE(sound->uiAudioSource()->isPlaying());  // The coin's rest was cut.
}

TEST_F(SoundTest, APositionalSoundCalledEveryFramePlaysThroughThenAgain) {
  eng::GameObject* lift = world->CreateObject("lift");
  int starts = 0;
  double lastTime = -1;
  // Two and a half lengths put the last call in the middle of the third playing, so being a frame
  // off does not change the number of starts.
  const int frames = static_cast<int>(2.5 * kCoinSeconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    sound->PlayAudio3DEffect(lift->transform(), "TestCoin", false);
    auto* source = lift->transform().GetChild(0)->gameObject().GetComponent<eng::AudioSource>();
    // A start shows as a position that jumped back; the initial -1 makes the first pass count as
    // one too.
    if (source->time() < lastTime || lastTime < 0) ++starts;
    lastTime = source->time();
    world->Step();
  }
  EXPECT_EQ(lift->transform().childCount(), 1);
  EXPECT_EQ(starts, 3);  // At 0, after one length and after two.

  eng::GameObject& child = lift->transform().GetChild(0)->gameObject();
  auto* source = child.GetComponent<eng::AudioSource>();
  EXPECT_EQ(child.name(), "TestCoin");
  EXPECT_TRUE(source->positional);
  EXPECT_FLOAT_EQ(source->minDistance, SoundManager::kPositionalNear);
  EXPECT_FLOAT_EQ(source->maxDistance, SoundManager::kPositionalFar);
  EXPECT_EQ(child.transform().localPosition(), eng::Vec3(0, 0, 0));

  Run(0.1);
  // The last argument chooses between restarting at once (true) and letting a playing clip finish
  // (false). The existing child is used again, which is why there is still one child before the
  // unknown clip adds a second.
  sound->PlayAudio3DEffect(lift->transform(), "TestCoin", true);  // Over: from the start at once.
  EXPECT_DOUBLE_EQ(source->time(), 0);

  sound->PlayAudio3DEffect(lift->transform(), "no such clip", true);
  EXPECT_EQ(lift->transform().childCount(), 2);  // Made, without a clip, silent.
  EXPECT_FALSE(lift->transform().GetChild(1)->gameObject().GetComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(SoundTest, TheLaboratoryAlarmLoopsAtFullVolumeAndStopsWhenSoundIsOff) {
  eng::AudioSource* alarm = MakeSource("TestCoin", "alarm");
  // Starts away from the alarm's volume, so the check below shows that PlayLabJingBao sets it.
  alarm->volume = 0.3f;
  sound->PlayLabJingBao(*alarm);
  Run(3 * kCoinSeconds);
  EXPECT_TRUE(alarm->isPlaying());
  EXPECT_TRUE(alarm->loop);
  EXPECT_FLOAT_EQ(alarm->volume, SoundManager::kAlarmVolume);

  sound->SwitchSound(false);
  // A looping source never reaches an end of its own, so a call made with sound off has to leave
  // it stopped.
  sound->PlayLabJingBao(*alarm);
  EXPECT_FALSE(alarm->isPlaying());

  sound->SwitchSound(true);
  sound->PlayLabJingBao(*alarm);
  sound->StopLabJingBao(*alarm);
  EXPECT_FALSE(alarm->isPlaying());
  EXPECT_FALSE(alarm->loop);
}

TEST_F(SoundTest, APooledSoundReturnsWhenItsClipEndsOrTheFrameAfterWhenSoundIsOff) {
  struct Case {
    const char* templateName;
    bool soundOn;
    double backAfter;  ///< Seconds.
  };
  const Case cases[] = {
      {"fx_coin_sound", true, kCoinSeconds},
      {"fx_coin_sound", false, kFrame},
      {"fx_die_sound", true, kCoinSeconds},
      {"fx_die_sound", false, kFrame},
  };
  auto& pool = world->Service<eng::Pool>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templateName) + (c.soundOn ? " on" : " off"));
    sound->isSoundOn = c.soundOn;
    eng::GameObject* o = pool.Spawn(c.templateName, eng::Vec3(0));
    ASSERT_NE(o, nullptr);
    // With sound off this does not start the source, so the object has nothing to wait for and
    // goes back on the next frame.
    sound->PlayAudioEffect(*o->GetComponent<eng::AudioSource>());
    int frames = 0;
    // The cap of 120 frames keeps an object that never returns from hanging the test; it must stay
    // above the coin's length in frames.
    while (pool.IsSpawned(o) && frames < 120) {
      world->Step();
      ++frames;
    }
    // Frames are whole, so the margin allows one frame either way. With sound off one frame is
    // expected: two still pass, three fail.
    EXPECT_NEAR(frames * kFrame, c.backAfter, 1.5 * kFrame);
  }
}

TEST_F(SoundTest, APooledSoundPlaysItselfWhateverTheSwitchAndWaitsWhileUnset) {
  auto& pool = world->Service<eng::Pool>();
  sound->isSoundOn = false;
  eng::GameObject* o = pool.Spawn("fx_coin_sound", eng::Vec3(0));
  auto* recycler = o->GetComponent<RecyleSoundObject>();
  // The recycler plays its source without asking the manager's switch. Still being spawned after a
  // step shows that it sounds, as a silent one would have gone back.
  recycler->Play();
  world->Step();
  EXPECT_TRUE(pool.IsSpawned(o));

  recycler->asSound = nullptr;  // Nothing to wait for: it stays out.
  Run(2 * kCoinSeconds);
  EXPECT_TRUE(pool.IsSpawned(o));
}

class SoundCryTest : public SoundTest {
 protected:
  /// Real seconds from now at which the cry started over the next `seconds`; a cry already
  /// sounding does not count.
  std::vector<double> Listen(eng::AudioSource& cry, double seconds) {
    std::vector<double> starts;
    // Unscaled time keeps running while the game is paused, so start times stay meaningful there.
    const double from = world->time().unscaledTime;
    double last = cry.isPlaying() ? cry.time() : -1;
    for (double t = 0; t < seconds; t += kFrame) {
      world->Step();
      // Counts a start when the cry was silent at the last sample (-1) or its position fell back,
      // which catches a restart within one step. Sampling once a step means a start can be seen up
      // to a frame late.
      if (cry.isPlaying() && (cry.time() < last || last < 0)) starts.push_back(world->time().unscaledTime - from);
      last = cry.isPlaying() ? cry.time() : -1;
    }
    return starts;
  }
  SceneEnemySound* Place(eng::Vec2 range) {
    eng::GameObject* o = world->CreateObject("cave");
    auto* cry = o->AddComponent<eng::AudioSource>();
    cry->SetClip("TestCry");
    auto* enemy = o->AddComponent<SceneEnemySound>();
    enemy->randomTime = range;
    enemy->enemySound = cry;
    return enemy;
  }
};

TEST_F(SoundCryTest, EachSilenceLastsARandomTimeInTheRangeOfGameSeconds) {
  struct Case {
    eng::Vec2 range;
    double listen;
  };
  // The range {2, 1} is given backwards and must behave like {1, 2}, hence the min and max below.
  // With waits of at most 2 s, 12 s of listening holds about five starts, comfortably above the
  // three required.
  for (const Case c : {Case{{1, 2}, 12}, Case{{0.5, 0.5}, 4}, Case{{2, 1}, 12}}) {
    SCOPED_TRACE(::testing::Message() << c.range.x << ".." << c.range.y);
    SceneEnemySound* enemy = Place(c.range);
    const float shortest = std::min(c.range.x, c.range.y), longest = std::max(c.range.x, c.range.y);
    std::vector<double> starts = Listen(*enemy->enemySound, c.listen);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_GE(starts[0], shortest - kFrame);  // Silent first: it cries from its start, not at it.
    EXPECT_LE(starts[0], longest + 2 * kFrame);
    for (size_t i = 1; i < starts.size(); ++i) {
      // Gaps are measured from start to start, not from the end of one cry to the next.
      EXPECT_GE(starts[i] - starts[i - 1], shortest - kFrame);
      EXPECT_LE(starts[i] - starts[i - 1], longest + 2 * kFrame);
    }
    world->Destroy(&enemy->gameObject());
    world->Step();
  }
}

TEST_F(SoundCryTest, ItCriesOnThroughAGamePauseButNotWithSoundOffNorWhileHidden) {
  SceneEnemySound* enemy = Place({0.5, 0.5});
  auto* managers = world->CreateObject("managers")->AddComponent<GameManager>();
  managers->PauseGame();  // Not a pausable component: its cries go on.
  EXPECT_GE(Listen(*enemy->enemySound, 2).size(), 3u);
  managers->ResumeGame();

  sound->SwitchSound(false);
  // Listen ignores a cry that is already sounding, so the tail of one begun before the switch does
  // not spoil the empty result.
  EXPECT_TRUE(Listen(*enemy->enemySound, 2).empty());
  sound->SwitchSound(true);

  enemy->gameObject().SetActive(false);
  Run(2);
  enemy->gameObject().SetActive(true);  // Shown again, it starts its silences anew.
  EXPECT_GE(Listen(*enemy->enemySound, 2).size(), 3u);
}

}  // namespace
}  // namespace game::testing
