// Sound in a tiny world with no sound card (the dummy driver, or none at all): sources report
// playing by real time, music and effects have separate switches, missing clips are named, and
// positional sources fade linearly with distance.
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace eng {
namespace {
namespace fs = std::filesystem;

constexpr int kRate = 44100;            ///< Samples a second.
constexpr int kBeepSamples = 4410;      ///< 0.1 s.
constexpr double kBeepSeconds = 0.1;
constexpr double kChimeSeconds = 0.25;  ///< The checked-in Ogg fixture.

// Writes the lowest `bytes` bytes of `v`, low byte first, as WAV files need: 44100 is 0xAC44 and
// goes out in four bytes as 44 AC 00 00.
void Put(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

/// A mono 16-bit WAV of `samples` samples of a quiet square wave.
void WriteWav(const fs::path& file, int samples) {
  constexpr int kBytesPerSample = 2;
  constexpr int kHalfPeriod = 50;
  constexpr uint16_t kLevel = 2000;
  std::ofstream out(file, std::ios::binary);
  const uint32_t data = static_cast<uint32_t>(samples * kBytesPerSample);
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format block, 8 for the
  // data block's header, then the samples. For the beep that is 36 + 8820 = 8856. A wrong size
  // could make a reader misjudge the length the tests measure.
  Put(out, 36 + data, 4);
  out << "WAVEfmt ";
  Put(out, 16, 4);  // format block size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, kRate, 4);
  // Bytes a second. With one channel this is the rate times the sample size, 88200; a second
  // channel would double both this and the block size on the next line.
  Put(out, kRate * kBytesPerSample, 4);
  Put(out, kBytesPerSample, 2);
  Put(out, 8 * kBytesPerSample, 2);
  out << "data";
  Put(out, data, 4);
  // Fifty samples low, then fifty high: a period of 100 samples, or 441 Hz. The cast of -2000
  // gives 63536, whose 16 bits are the two's complement form that signed samples use.
  for (int i = 0; i < samples; ++i) Put(out, (i / kHalfPeriod) % 2 ? kLevel : static_cast<uint16_t>(-kLevel), 2);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from writing to or deleting
    // each other's folder.
    generated = fs::temp_directory_path() / ("houndfall_audio_" + std::to_string(::getpid()));
    // An output stream does not create folders, so this must come before `WriteWav`.
    fs::create_directories(generated / "_sound");
    WriteWav(generated / "_sound" / "Beep.wav", kBeepSamples);
    // Two roots: the beep is generated above, while the chime comes from the checked-in fixture.
    Resources::SetRoots({generated, std::string(HOUNDFALL_TEST_DATA) + "/fixture"});
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code the removal does not throw, so a leftover folder does not fail a test.
    fs::remove_all(generated, ec);
  }
  AudioSource* MakeSource(const char* clip, Vec2 at = {0, 0}) {
    auto* s = world.CreateObject("speaker")->AddComponent<AudioSource>();
    s->transform().SetPosition(at);
    s->SetClip(clip);
    return s;
  }
  /// Frames a clip of `seconds` plays for: those whose real time is still inside it.
  static int FramesOf(double seconds, double frame) { return static_cast<int>(std::ceil(seconds / frame - 1e-6)); }

  fs::path generated;
  World world;
};

TEST_F(AudioTest, ClipsAreFoundByNameInAnyLetterCaseAndMeasuredFromTheirFiles) {
  struct Case {
    const char* name;
    double seconds;
  };
  const Case cases[] = {{"Beep", kBeepSeconds}, {"beep", kBeepSeconds}, {"_sound/BEEP", kBeepSeconds},
                        {"chime", kChimeSeconds}};
  for (const Case& c : cases) {
    auto clip = FindSoundClip(c.name);
    // An assert and not an expect, because the next line reads through the pointer.
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_NEAR(clip->length, c.seconds, 1e-3) << c.name;
  }
  EXPECT_EQ(FindSoundClip("NoSuchSound"), nullptr);
  RegisterAudioResources();
  // The general resource lookup must agree with `FindSoundClip` on both a known and an unknown
  // name.
  EXPECT_TRUE(Resources::Exists("sound", "Beep"));
  EXPECT_FALSE(Resources::Exists("sound", "NoSuchSound"));
}

TEST_F(AudioTest, ASourceReportsPlayingFromItsFirstFrameUntilItsClipsLengthHasPassed) {
  for (const char* clip : {"Beep", "Chime"}) {
    SCOPED_TRACE(clip);
    AudioSource* s = MakeSource(clip);
    const double length = s->clipLength();
    world.Step();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    const int frames = FramesOf(length, world.time().frameLength);
    // Takes one step fewer than the clip's frames. The beep has 6: it still plays after 5 steps,
    // 0.083 s, and the step after the loop brings it to 0.1 s, where it must be over.
    for (int i = 1; i < frames; ++i) {
      world.Step();
      ASSERT_TRUE(s->isPlaying()) << "frame " << i;
    }
    world.Step();
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(AudioTest, LoopingPausingAndStopping) {
  AudioSource* s = MakeSource("Beep");
  s->loop = true;
  s->Play();
  // Half a second, five times the beep's length, so a source that ignored `loop` would have gone
  // quiet.
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_TRUE(s->isPlaying()) << "a loop plays until stopped";
  s->Stop();
  EXPECT_FALSE(s->isPlaying());

  s->loop = false;
  s->Play();
  world.Step();
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // The pause outlasts the clip five times over. The position afterwards is still the one frame
  // played before it.
  for (int i = 0; i < 30; ++i) world.Step();
  s->UnPause();
  EXPECT_TRUE(s->isPlaying()) << "paused time does not count";
  EXPECT_NEAR(s->time(), world.time().frameLength, 1e-9);

  s->gameObject().SetActive(false);
  // Shown again at once, with no step between, and the source still does not pick up where it was.
  s->gameObject().SetActive(true);
  EXPECT_FALSE(s->isPlaying()) << "hiding the object stops it";
}

TEST_F(AudioTest, SwitchingMusicOffKeepsEffectsPlaying) {
  AudioSystem& audio = world.Service<AudioSystem>();
  audio.PlayMusic("Chime");
  EXPECT_TRUE(audio.musicPlaying());
  audio.SetMusicOn(false);
  EXPECT_FALSE(audio.musicPlaying());
  // The switch silences the tune but keeps its name, which is how turning music on again below can
  // bring it back without another `PlayMusic`.
  EXPECT_EQ(audio.musicName(), "Chime");

  AudioSource* s = MakeSource("Chime");
  s->Play();
  EXPECT_TRUE(audio.PlayOneShot("Beep", 0.5f));
  world.Step();
  EXPECT_TRUE(s->isPlaying());
  // The source and the one-shot count as effects; music is counted apart.
  EXPECT_EQ(audio.effectsPlaying(), 2);

  audio.SetMusicOn(true);
  EXPECT_TRUE(audio.musicPlaying());
  // Together with the step above this makes 7 frames, past the 6 of the beep but well inside the
  // 15 of the chime.
  for (int i = 0; i < FramesOf(kBeepSeconds, world.time().frameLength); ++i) world.Step();
  EXPECT_EQ(audio.effectsPlaying(), 1) << "the one-shot is over, the source is not";
}

TEST_F(AudioTest, SwitchingEffectsOffStopsNewOnesButNotTheMusicOrThoseSounding) {
  AudioSystem& audio = world.Service<AudioSystem>();
  audio.PlayMusic("Chime");
  AudioSource* s = MakeSource("Chime");
  // Started while effects are on. The switch below is asked when a sound starts, so this one goes
  // on and the two later requests are refused.
  ASSERT_TRUE(audio.PlayEffect(*s));
  audio.SetEffectsOn(false);
  EXPECT_FALSE(audio.PlayOneShot("Beep"));
  AudioSource* other = MakeSource("Beep");
  EXPECT_FALSE(audio.PlayEffect(*other));
  world.Step();
  EXPECT_FALSE(other->isPlaying());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(AudioTest, MusicSetUpWhileOffStartsWhenSwitchedOnAndAMissingTuneLeavesTheOldOne) {
  AudioSystem& audio = world.Service<AudioSystem>();
  audio.SetMusicOn(false);
  // With music off the request is only remembered: the tune starts when the switch goes on, with
  // no second call.
  audio.PlayMusic("Beep");
  EXPECT_FALSE(audio.musicPlaying());
  audio.SetMusicOn(true);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.musicName(), "Beep");
  log::Capture capture;
  // A tune that cannot be found must leave both the name and the playing music as they were, not
  // stop the old one first.
  audio.PlayMusic("NoSuchTune");
  EXPECT_EQ(audio.musicName(), "Beep");
  EXPECT_TRUE(audio.musicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioTest, AMissingClipIsALoggedErrorNamingIt) {
  log::Capture capture;
  AudioSource* s = MakeSource("GhostHowl");
  s->Play();
  world.Step();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(world.Service<AudioSystem>().PlayOneShot("SilentBell"));
  // Both ways to start a sound, a source and a one-shot, have to log the name in quotes.
  EXPECT_NE(capture.errors.find("'GhostHowl'"), std::string::npos) << capture.errors;
  EXPECT_NE(capture.errors.find("'SilentBell'"), std::string::npos) << capture.errors;
}

TEST_F(AudioTest, PositionalSourcesFadeLinearlyBetweenTheirNearAndFarDistance) {
  struct Case {
    float distance, expected;
  };
  constexpr float kMin = 1, kMax = 101;
  // Full volume up to 1, silence from 101, and a straight line between: at 76 it is (101 - 76) /
  // 100 = 0.25. The rows at 0 and 500 check that the result is held within 0 and 1.
  const Case cases[] = {{0, 1}, {1, 1}, {51, 0.5f}, {76, 0.25f}, {101, 0}, {500, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AudioSystem::LinearRolloff(c.distance, kMin, kMax), c.expected) << c.distance;

  AudioSource* s = MakeSource("Beep", {51, 0});
  s->volume = 0.8f;
  s->positional = true;
  s->minDistance = kMin;
  s->maxDistance = kMax;
  world.Service<AudioSystem>();
  EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.8f) << "no listener: no roll-off";

  GameObject* camera = world.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  // With no listener, the tagged camera at the origin is the ear. It is 51 away, so half of 0.8
  // remains.
  EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.4f);
  GameObject* ear = world.CreateObject("ear");
  ear->AddComponent<AudioListener>();
  ear->transform().SetPosition(Vec2(25, 0));  // 26 from the source
  // At distance 26 the factor is (101 - 26) / 100 = 0.75, so 0.6 is heard; the camera's 0.4 no
  // longer counts.
  EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.8f * 0.75f) << "a listener wins over the camera";
  s->positional = false;
  EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.8f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectIsShown) {
  GameObject* o = world.CreateObject("alarm");
  // Hidden before the source is added, so that the clip and the flag are in place by the time the
  // object first appears.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->clip.path = "Chime";
  s->playOnAwake = true;
  world.Step();
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);
  // Checked without a step: showing the object starts the sound by itself.
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace eng
