// The services' test world for the sound, effect and language tests, with short generated clips
// in "_sound" first among the roots.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/rigidbody2d.h"
#include "services_fixture.h"

#include <cstdint>

namespace game::testing {

class MediaTest : public ServicesTest {
 protected:
  static constexpr int kRate = 8000;  ///< Samples a second of the generated clips.
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kTuneSeconds = 1.0;
  static constexpr double kClickSeconds = 0.1;
  static constexpr double kCoinSeconds = 0.25;
  static constexpr double kCrySeconds = 0.1;

  void SetUp() override {
    ServicesTest::SetUp();
    if (HasFatalFailure()) return;
    // Clips are measured once per path, so every test writes the same files at the same place.
    clips = fs::temp_directory_path() / ("houndfall-services-clips-" + std::to_string(::getpid()));
    fs::create_directories(clips / "_sound");
    for (auto& [name, seconds] : std::initializer_list<std::pair<const char*, double>>{
             {"Sui_Dao_Bg", kTuneSeconds},
             {"BOSS-A", kTuneSeconds},
             {"AnNiuYinXiao", kClickSeconds},
             {"TestCoin", kCoinSeconds},
             {"TestCry", kCrySeconds}})
      WriteWav(clips / "_sound" / (std::string(name) + ".wav"), seconds);
    UseRoots({clips, fs::path(HOUNDFALL_TEST_DATA) / "fixture"});
  }

  void TearDown() override {
    ServicesTest::TearDown();
    std::error_code ec;
    fs::remove_all(clips, ec);
  }

  /// Steps whole frames for `seconds` of real time.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) world->Step();
  }

  eng::AudioSystem& audio() { return world->Service<eng::AudioSystem>(); }

  /// A mono 16-bit WAV of a quiet square wave.
  static void WriteWav(const fs::path& file, double seconds) {
    constexpr int kBytesPerSample = 2, kHalfPeriod = 20;
    constexpr int16_t kLevel = 1000;
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t data = samples * kBytesPerSample;
    out << "RIFF";
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4);  // format block size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(kRate, 4);
    put(kRate * kBytesPerSample, 4);
    put(kBytesPerSample, 2);
    put(8 * kBytesPerSample, 2);
    out << "data";
    put(data, 4);
    for (uint32_t i = 0; i < samples; ++i)
      put(static_cast<uint16_t>((i / kHalfPeriod) % 2 ? kLevel : -kLevel), 2);
  }

  fs::path clips;
};

}  // namespace game::testing
