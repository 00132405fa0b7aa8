// The world's sound: looping music by clip name with its own on/off switch, one-shot effects by
// clip name with theirs, and the roll-off of positional sources relative to the listener.
// The device opens on first use; without one everything works silently and keeps time.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/world.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioSource;

class AudioSystem final : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // --- clips ---------------------------------------------------------------------------------
  /// The clip called `name`; a missing one is a logged error naming it (once per name).
  std::shared_ptr<const SoundClip> FindClip(std::string_view name);
  /// Whether a clip exists, without complaint.
  static bool HasClip(std::string_view name) { return FindSoundClip(name) != nullptr; }

  // --- music ---------------------------------------------------------------------------------
  /// Starts `name` from its beginning, looping. A missing clip leaves the current music playing.
  /// With music switched off the tune is set up and starts when music is switched on.
  void PlayMusic(std::string_view name);
  void StopMusic();
  /// Off pauses the music (effects go on); on resumes it, or starts the tune set up last.
  void SetMusicOn(bool on);
  bool musicOn() const { return musicOn_; }
  void SetMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  /// A tune is started and music is on.
  bool musicPlaying() const { return musicStarted_ && musicOn_; }
  const std::string& musicName() const { return musicName_; }

  // --- effects -------------------------------------------------------------------------------
  /// Off stops new one-shots and PlayEffect; effects already sounding play to their end.
  void SetEffectsOn(bool on) { effectsOn_ = on; }
  bool effectsOn() const { return effectsOn_; }
  /// Scales every effect and source.
  void SetEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  /// Plays a clip once, not positional; false when effects are off or the clip is missing.
  bool PlayOneShot(std::string_view name, float volume = 1);
  /// Plays `source` when effects are on; false otherwise.
  bool PlayEffect(AudioSource& source);
  /// One-shots and sources sounding now, by the engine's real time.
  int effectsPlaying() const;

  // --- where the listener is -------------------------------------------------------------------
  /// The first active AudioListener, else the object tagged "MainCamera"; none: no roll-off.
  std::optional<Vec2> ListenerPosition() const;
  /// Full volume up to `minDistance`, silent from `maxDistance`, a straight line between.
  static float LinearRolloff(float distance, float minDistance, float maxDistance);

  bool deviceOpen() const { return audio::Device::Get().isOpen(); }

  /// Called by sources as they start and stop.
  void Track(AudioSource& source);

 private:
  struct OneShot {
    audio::Voice voice;
    double endsAt = 0;  ///< Real seconds.
  };
  void Refresh();

  World& world_;
  int phase_ = -1;
  std::set<std::string> reportedMissing_;
  std::string musicName_;
  std::shared_ptr<const SoundClip> music_;
  bool musicStarted_ = false;
  bool musicOn_ = true;
  bool deviceHasTune_ = false;  ///< The device plays, or holds paused, `music_`.
  float musicVolume_ = 1;
  bool effectsOn_ = true;
  float effectsVolume_ = 1;
  std::vector<OneShot> oneShots_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace eng
