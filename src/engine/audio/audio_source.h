// A sound on an object: a clip with a volume, looping or not, optionally positional with a linear
// roll-off between a near and a far distance from the listener. It reports playing from the frame
// it starts until its clip's length has passed, by the engine's real time, device or not.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// From the start. A missing clip is a logged error; nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  /// Seconds into the clip.
  double time() const;
  void SetClip(std::string_view name);
  const std::string& clipName() const { return clip.path; }
  /// Seconds; 0 without a clip.
  double clipLength();
  /// What the mixer is given: volume, roll-off and the effects volume.
  float AudibleVolume() const;

  SoundPath clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool positional = false;  ///< Attenuated by distance to the listener.
  float minDistance = 1;    ///< World units of full volume.
  float maxDistance = 500;  ///< World units from which it is silent.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  double Elapsed() const;
  void RefreshVolume();

  std::shared_ptr<const SoundClip> loaded_;
  audio::Voice voice_;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;  ///< Real seconds, moved on by pauses.
  double pausedAt_ = 0;
};

/// Where positional sounds are heard from; without one, the object tagged "MainCamera".
class AudioListener : public Component {
 public:
  static void Describe(Type<AudioListener>&) {}
};

}  // namespace eng
