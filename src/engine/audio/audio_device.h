// The one sound device of the process, over SDL_mixer, opened on first use. With no device (none
// present, or SDL_AUDIODRIVER=dummy failing) every call does nothing; callers keep time themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace eng::audio {

/// One sound on one mixer channel; stale once the channel plays something else.
struct Voice {
  int channel = -1;
  uint64_t ticket = 0;
  bool valid() const { return channel >= 0; }
};

/// Mixer volumes run 0..1 here.
class Device {
 public:
  static Device& Get();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// Opens the device the first time; false (for good) when that fails.
  bool Open();
  bool isOpen() const { return open_; }

  /// Plays `file` once, or forever with `loop`; an invalid voice when silent.
  Voice Play(const std::filesystem::path& file, bool loop, float volume);
  void SetVolume(const Voice& v, float volume);
  void Pause(const Voice& v);
  void Resume(const Voice& v);
  void Halt(const Voice& v);
  bool Owns(const Voice& v) const;

  /// The music stream: a looping tune from the beginning.
  void PlayMusic(const std::filesystem::path& file, float volume);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  void SetMusicVolume(float volume);

  /// Silences every channel and the music (a world ends).
  void HaltAll();

 private:
  Device();
  struct Impl;
  Impl& impl() const { return *impl_; }

  std::unique_ptr<Impl> impl_;  ///< Decoded sounds; freed before the device closes.
  bool tried_ = false;
  bool open_ = false;
  uint64_t nextTicket_ = 0;
};

}  // namespace eng::audio
