// Sounds on objects.
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <glm/geometric.hpp>

namespace eng {
namespace {
/// A clip counts as over this close to its length (float rounding of many frames).
constexpr double kEndSlack = 1e-9;
}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  RegisterAudioResources();
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("positional", &AudioSource::positional)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop)
      .Action("Pause", &AudioSource::Pause)
      .Action("UnPause", &AudioSource::UnPause);
}

// Naming the current clip again changes nothing and lets it play on. A new name stops the old
// sound but does not start the new one; that takes a call to Play.
void AudioSource::SetClip(std::string_view name) {
  if (name == clip.path) return;
  Stop();
  clip.path = std::string(name);
  loaded_.reset();
}

double AudioSource::clipLength() {
  if (clip.empty()) return 0;
  auto found = FindSoundClip(clip.path);
  return found ? found->length : 0.0;
}

// Stopping first gives up the old voice, so one source never sounds twice at once. If the clip is
// empty or not found, the source is left stopped.
void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  AudioSystem& system = world().Service<AudioSystem>();
  loaded_ = system.FindClip(clip.path);
  if (!loaded_) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = world().time().unscaledTime;
  // The voice may be invalid, with no device or no free channel. playing_ stays true regardless,
  // because progress is measured by the clock and not by the mixer.
  voice_ = audio::Device::Get().Play(loaded_->file, loop, AudibleVolume());
  system.Track(*this);
}

void AudioSource::Stop() {
  audio::Device::Get().Halt(voice_);
  voice_ = {};
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = world().time().unscaledTime;
  audio::Device::Get().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start on by the length of the pause: started at 10, paused at 12 and resumed at 15
  // gives 13, so Elapsed continues from 2.
  startedAt_ += world().time().unscaledTime - pausedAt_;
  audio::Device::Get().Resume(voice_);
}

// While paused the clock is replaced by pausedAt_, which freezes the result.
double AudioSource::Elapsed() const {
  return (paused_ ? pausedAt_ : world().time().unscaledTime) - startedAt_;
}

// Worked out from the time on each call; playing_ itself stays true after a clip runs out, until
// Stop. A paused source reports false.
bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !loaded_) return false;
  return loop || Elapsed() + kEndSlack < loaded_->length;
}

double AudioSource::time() const {
  if (!playing_ || !loaded_ || loaded_->length <= 0) return 0;
  const double e = Elapsed();
  // A looping clip of 2.5 seconds at 6 seconds elapsed is 1 second in; one that does not loop
  // stays at its length.
  return loop ? std::fmod(e, loaded_->length) : std::min(e, loaded_->length);
}

// The factors multiply: volume 0.5 with effects volume 0.8 gives 0.4, and roll-off lowers that
// further for a positional source. With no listener position, distance is left out.
float AudioSource::AudibleVolume() const {
  float v = volume;
  if (auto* system = world().FindService<AudioSystem>()) {
    v *= system->effectsVolume();
    if (positional)
      if (auto listener = system->ListenerPosition())
        v *= AudioSystem::LinearRolloff(glm::distance(Vec2(transform().position()), *listener), minDistance,
                                        maxDistance);
  }
  return v;
}

void AudioSource::RefreshVolume() { audio::Device::Get().SetVolume(voice_, AudibleVolume()); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
