// The SDL_mixer device.
#include "engine/audio/audio_device.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng::audio {
namespace {
constexpr int kFrequency = 44100;  ///< Samples a second.
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;
// Also the size of Impl::tickets, which is indexed by channel, so both must cover the same range.
constexpr int kMixerChannels = 32;  ///< Effects that can sound at once.

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

// Clamps, then rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.7 gives 89.6 + 0.5, cut
// to 90.
int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

struct Device::Impl {
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
  std::map<std::string, std::unique_ptr<Mix_Music, MusicFree>> tunes;
  // The ticket of the voice last started on each channel; 0 means no owner, and real tickets start
  // at 1.
  std::vector<uint64_t> tickets = std::vector<uint64_t>(kMixerChannels, 0);

  // Decodes a file once and keeps it, so later plays share the chunk. The pointer belongs to the
  // map. A failed load leaves the slot empty, and the next call tries again.
  Mix_Chunk* Chunk(const std::filesystem::path& file) {
    auto& slot = chunks[file.string()];
    if (!slot) {
      slot.reset(Mix_LoadWAV(file.string().c_str()));
      if (!slot) log::Error("sound '{}' cannot be decoded: {}", file.generic_string(), Mix_GetError());
    }
    return slot.get();
  }
  Mix_Music* Tune(const std::filesystem::path& file) {
    auto& slot = tunes[file.string()];
    if (!slot) {
      slot.reset(Mix_LoadMUS(file.string().c_str()));
      if (!slot) log::Error("music '{}' cannot be decoded: {}", file.generic_string(), Mix_GetError());
    }
    return slot.get();
  }
};

Device::Device() : impl_(std::make_unique<Impl>()) {}

Device& Device::Get() {
  static Device device;
  return device;
}

// The order matters: playback halts before the sounds it reads are freed, and they are freed while
// the mixer is still open. Left to the unique_ptr, the maps would be cleared only after
// Mix_CloseAudio. When the device never opened, the maps are empty, as loading happens only after
// a successful Open.
Device::~Device() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  impl().chunks.clear();
  impl().tunes.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Device::Open() {
  if (tried_) return open_;
  // Set before the attempt, so a failure is remembered and logged once instead of being retried on
  // each sound.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Info("no sound device ({}); playing silently", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    log::Info("no sound device ({}); playing silently", Mix_GetError());
    // Undoes the steps that had succeeded, in reverse order.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  open_ = true;
  return true;
}

Voice Device::Play(const std::filesystem::path& file, bool loop, float volume) {
  if (!Open()) return {};
  Mix_Chunk* chunk = impl().Chunk(file);
  if (!chunk) return {};
  // Channel -1 asks for any free one, and a loop count of -1 repeats without end. When no channel
  // is free the new sound is dropped; none already playing is cut off.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kMixerChannels) {
    log::Debug("sound '{}' not played: every channel is busy", file.generic_string());
    return {};
  }
  Mix_Volume(channel, MixerVolume(volume));
  Voice v{channel, ++nextTicket_};
  impl().tickets[channel] = v.ticket;
  return v;
}

// Keeps an old handle from touching a newer sound: if channel 3 was given ticket 7 and then reused
// with ticket 8, the voice holding 7 no longer matches. The tests run in this order so that
// channel -1 never indexes the vector.
bool Device::Owns(const Voice& v) const {
  return open_ && v.valid() && impl().tickets[v.channel] == v.ticket;
}

void Device::SetVolume(const Voice& v, float volume) {
  if (Owns(v)) Mix_Volume(v.channel, MixerVolume(volume));
}
void Device::Pause(const Voice& v) {
  if (Owns(v)) Mix_Pause(v.channel);
}
void Device::Resume(const Voice& v) {
  if (Owns(v)) Mix_Resume(v.channel);
}
void Device::Halt(const Voice& v) {
  if (!Owns(v)) return;
  Mix_HaltChannel(v.channel);
  impl().tickets[v.channel] = 0;
}

void Device::PlayMusic(const std::filesystem::path& file, float volume) {
  if (!Open()) return;
  Mix_Music* tune = impl().Tune(file);
  if (!tune) return;
  // Set before starting, so the tune's first samples already have the right volume.
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(tune, -1);
}
void Device::PauseMusic() {
  if (open_) Mix_PauseMusic();
}
void Device::ResumeMusic() {
  if (open_) Mix_ResumeMusic();
}
void Device::StopMusic() {
  if (open_) Mix_HaltMusic();
}
void Device::SetMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

void Device::HaltAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Makes every voice handed out so far stale, so callers that still hold one cannot affect later
  // sounds.
  std::fill(impl().tickets.begin(), impl().tickets.end(), 0);
}

}  // namespace eng::audio
