// The one sound manager: level music by clip name with a short fade-in, one-shot effects by clip
// name, and the callers' own sources (shots, steps, cries, alarms), so that the settings layer's
// two switches, sound and music, govern every sound of the game.
//
//   SoundManager::Instance()->PlayBGaudio("Sui_Dao_Bg");
//   SoundManager::Instance()->PlayAudioEffect(*fireSound);   // the caller's own source
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class AudioSystem;
}

namespace game {

class SoundManager final : public eng::Component {
 public:
  static constexpr float kMusicStartVolume = 0.8f;  ///< Where every tune starts, 0..1.
  static constexpr float kMusicFullVolume = 1.0f;
  static constexpr double kMusicFadeSeconds = 5;  ///< Game seconds from start to full volume.
  static constexpr float kAlarmVolume = 1.0f;
  static constexpr float kPositionalNear = 1;    ///< World units of full volume.
  static constexpr float kPositionalFar = 707;   ///< World units from which it is silent.
  /// The button click every menu, pop-up and shop plays.
  static constexpr const char* kClickClip = "AnNiuYinXiao";

  static void Describe(eng::Type<SoundManager>& type);

  /// The sound manager made last in this world; made on its own object when there is none,
  /// so that every scene has one. Null only without a world.
  static SoundManager* Instance();
  /// The one made last, without making one.
  static SoundManager* Existing();

  // --- music ---------------------------------------------------------------------------------
  /// Starts the tune from its beginning at 0.8, rising to full volume over 5 s. An unknown name
  /// leaves the music as it is. With music off the tune waits for MusicRemuse.
  void PlayBGaudio(const std::string& name);
  void StopBGaudio();
  void MusicPause();
  /// Resumes the music, or starts the tune set last from its beginning.
  void MusicRemuse();
  /// Sets the music's volume (each step of the fade).
  void ChangeVolume(float volume);
  /// The tune set last; empty before the first.
  const std::string& musicName() const { return musicName_; }

  // --- effects -------------------------------------------------------------------------------
  /// A one-shot on an object of its own named after the clip, gone when the clip ends.
  void PlayAudio2dEffect(const std::string& name);
  /// On the UI source: a new UI clip cuts the one before.
  void PlayeUIAudioEffect(const std::string& name);
  /// Plays the caller's source when sound is on.
  void PlayAudioEffect(eng::AudioSource& source);
  /// A positional sound on a child of `at` named after the clip. Unless `isOver`, a sound still
  /// playing there is not restarted.
  void PlayAudio3DEffect(eng::Transform& at, const std::string& name, bool isOver);
  /// The laboratory alarm, looping at full volume; stopped instead while sound is off.
  void PlayLabJingBao(eng::AudioSource& source);
  void StopLabJingBao(eng::AudioSource& source);
  /// Called after sound is switched off: new effects stay silent, those sounding play to their end.
  void SoundPause();

  // --- the settings layer's switches, as it flips them ----------------------------------------
  /// Sound on plays the click; off lets sounding effects end.
  void SwitchSound(bool on);
  /// Music on plays the click and resumes the music; off pauses it.
  void SwitchMusic(bool on);

  bool isSoundOn = true;  ///< Effects switch; in memory only, on at every start.
  bool isMusicOn = true;  ///< Music switch; in memory only, on at every start.

  eng::AudioSource* uiAudioSource() const { return uiAudioSource_.get(); }

 protected:
  void OnCreate() override;
  /// The click of a button pressed, unless its handler clicked or switched a sound off.
  void OnLateUpdate() override;

 private:
  eng::AudioSystem& audio() const;
  /// Hands the effects switch to the engine, so one-shots and sources obey it alike.
  void ApplySoundSwitch();
  /// The button click sounds once per press: a button's own click stands for the one every
  /// button plays. True when `name` is the click and it already sounded in this frame.
  bool ClickSoundedThisFrame(const std::string& name);

  eng::Ref<eng::AudioSource> uiAudioSource_;  ///< The first source on this object (made if none).
  std::string musicName_;
  eng::Tween musicFade_;
  std::optional<uint64_t> clickFrame_;  ///< The frame the click last sounded in.
  bool pressClickDue_ = false;  ///< A button was pressed and neither clicked itself nor went silent.
};

/// An effect through the sound manager of the current world (made when there is none), so that
/// its effect switch decides: the caller's own source, or a one-shot by clip name.
void PlaySoundEffect(eng::AudioSource& source);
void PlaySoundEffect(const std::string& clip);

}  // namespace game
