// A video: a clip of pictures (keyed on a sprite's or a UI image's picture field) played on its
// object, with a notice when it reaches its end, as the ending scene needs to return to the menu.
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_binding.h"
#include "engine/core/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class VideoPlayer : public Component, public IFrameAnimated {
 public:
  static void Describe(Type<VideoPlayer>& type);

  void Play();
  void Pause();
  /// Back to the start, not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Seconds into the clip.
  double time() const;
  double length();

  /// Calls `f` each time the clip reaches its end (at every loop when looping); dropped once `owner`
  /// is destroyed.
  void OnLoopPointReached(Component& owner, std::function<void(VideoPlayer&)> f);

  ClipPath clip;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1;
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;
  /// An action called on this object's components at the end, for content ("GoStartSence").
  std::string endMessage;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AnimateFrame(const TimeState& time) override;

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void(VideoPlayer&)> call;
  };
  bool EnsureBound();
  void ReachedEnd();

  std::unique_ptr<ClipBinding> binding_;
  std::string boundPath_;
  bool playing_ = false;
  double elapsed_ = 0;     ///< Seconds since the start, across loops.
  double firedUntil_ = 0;
  long loopsNoticed_ = 0;  ///< Ends already announced.
  std::vector<Listener> listeners_;
};

}  // namespace eng
