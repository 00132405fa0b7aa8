// Music, effects and roll-off.
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
/// After the camera moved, so roll-off uses this frame's listener.
constexpr int kAfterCamera = 1000;
constexpr const char* kCameraTag = "MainCamera";
}  // namespace

// Registering the "sound" kind here makes it known as soon as a world has this service. The
// returned id in phase_ is kept because the destructor needs it to take Refresh out of the camera
// phase.
AudioSystem::AudioSystem(World& world) : world_(world) {
  RegisterAudioResources();
  phase_ = world_.OnPhase(Phase::Camera, [this] { Refresh(); }, kAfterCamera);
}

AudioSystem::~AudioSystem() {
  // The callback holds a bare `this`, so it must be unhooked before the members that Refresh uses
  // are gone.
  world_.RemovePhase(phase_);
  // The device outlives worlds; this world's sounds end with it.
  audio::Device::Get().HaltAll();
}

std::shared_ptr<const SoundClip> AudioSystem::FindClip(std::string_view name) {
  auto clip = FindSoundClip(name);
  // insert() reports true just the first time a name goes in, so a clip asked for in every frame
  // is logged once.
  if (!clip && reportedMissing_.insert(std::string(name)).second)
    log::Error("sound clip '{}' not found in {}/ (.ogg or .wav)", name, kSoundFolder);
  return clip;
}

// --- music -------------------------------------------------------------------------------------

void AudioSystem::PlayMusic(std::string_view name) {
  auto clip = FindClip(name);
  if (!clip) return;
  music_ = std::move(clip);
  musicName_ = std::string(name);
  musicStarted_ = true;
  if (musicOn_) {
    audio::Device::Get().PlayMusic(music_->file, musicVolume_);
    deviceHasTune_ = true;
  } else {
    // The device may still hold the previous tune paused. Dropping it and clearing the flag makes
    // SetMusicOn(true) start the new clip from its beginning instead of resuming the old one.
    audio::Device::Get().StopMusic();
    deviceHasTune_ = false;
  }
}

// music_ and musicName_ keep their values; it is musicStarted_ that stops a later SetMusicOn(true)
// from bringing the tune back.
void AudioSystem::StopMusic() {
  musicStarted_ = false;
  deviceHasTune_ = false;
  audio::Device::Get().StopMusic();
}

void AudioSystem::SetMusicOn(bool on) {
  if (on == musicOn_) return;
  musicOn_ = on;
  auto& device = audio::Device::Get();
  if (!on) {
    device.PauseMusic();
    return;
  }
  if (!musicStarted_ || !music_) return;
  // Play "a", off, on: the flag is still true and "a" resumes where it paused. Play "a", off, play
  // "b", on: the flag is false and "b" starts from the top.
  if (deviceHasTune_) {
    device.ResumeMusic();
  } else {
    device.PlayMusic(music_->file, musicVolume_);
    deviceHasTune_ = true;
  }
}

void AudioSystem::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  audio::Device::Get().SetMusicVolume(musicVolume_);
}

// --- effects -----------------------------------------------------------------------------------

void AudioSystem::SetEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Updates the tracked sources now instead of at the next camera phase. One-shots got their
  // volume when they started and are not touched.
  Refresh();
}

bool AudioSystem::PlayOneShot(std::string_view name, float volume) {
  if (!effectsOn_) return false;
  auto clip = FindClip(name);
  if (!clip) return false;
  OneShot shot;
  shot.voice = audio::Device::Get().Play(clip->file, false, volume * effectsVolume_);
  // Counted in unscaled time, so slowing or pausing the game does not stretch it: a 1.5 s clip
  // started at 12.0 counts as sounding until 13.5.
  shot.endsAt = world_.time().unscaledTime + clip->length;
  oneShots_.push_back(shot);
  return true;
}

bool AudioSystem::PlayEffect(AudioSource& source) {
  if (!effectsOn_) return false;
  source.Play();
  return true;
}

// Goes by end times, not by the device. One-shots that are over but not yet swept out by Refresh
// fail the time test and are not counted.
int AudioSystem::effectsPlaying() const {
  const double now = world_.time().unscaledTime;
  int n = 0;
  for (const OneShot& s : oneShots_)
    if (now < s.endsAt) ++n;
  for (const Ref<AudioSource>& s : sources_)
    if (s && s->isPlaying()) ++n;
  return n;
}

void AudioSystem::Track(AudioSource& source) {
  // A source that is started again while still listed must not be counted twice by effectsPlaying.
  for (const Ref<AudioSource>& s : sources_)
    if (s.get() == &source) return;
  sources_.emplace_back(&source);
}

// --- roll-off ----------------------------------------------------------------------------------

std::optional<Vec2> AudioSystem::ListenerPosition() const {
  if (auto* listener = world_.FindObjectOfType<AudioListener>()) return Vec2(listener->transform().position());
  if (GameObject* camera = world_.FindWithTag(kCameraTag)) return Vec2(camera->transform().position());
  return std::nullopt;
}

float AudioSystem::LinearRolloff(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1;
  // With maxDistance at or below minDistance the sound cuts off right after minDistance, which
  // also keeps the division below from a zero divisor. For 2 and 10, a distance of 4 gives (10 -
  // 4) / (10 - 2) = 0.75.
  if (distance >= maxDistance || maxDistance <= minDistance) return 0;
  return (maxDistance - distance) / (maxDistance - minDistance);
}

void AudioSystem::Refresh() {
  const double now = world_.time().unscaledTime;
  std::erase_if(oneShots_, [now](const OneShot& s) { return now >= s.endsAt; });
  // Dead references have to go first, as the loop below dereferences each one that is left.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
  for (const Ref<AudioSource>& s : sources_) s->RefreshVolume();
}

}  // namespace eng
