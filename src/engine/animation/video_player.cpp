// Playing a picture clip to its end.
#include "engine/animation/video_player.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace eng {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  RegisterAnimationResources();
  type.Field("clip", &VideoPlayer::clip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Enum("updateMode", &VideoPlayer::updateMode,
            {{"normal", AnimationUpdateMode::Normal}, {"unscaledTime", AnimationUpdateMode::UnscaledTime}})
      .Field("endMessage", &VideoPlayer::endMessage)
      .Action("Play", &VideoPlayer::Play)
      .Action("Pause", &VideoPlayer::Pause)
      .Action("Stop", &VideoPlayer::Stop);
}

// Binds on first need and again whenever clip.path has changed, so the public field can be
// assigned at any time. Curves that fail to bind are only logged and the rest still play; a clip
// that fails to load leaves no binding, and the next call tries again.
bool VideoPlayer::EnsureBound() {
  if (binding_ && boundPath_ == clip.path) return true;
  binding_.reset();
  boundPath_ = clip.path;
  if (clip.path.empty()) return false;
  try {
    std::vector<std::string> errors;
    binding_ = std::make_unique<ClipBinding>(LoadClip(clip.path), gameObject(), errors);
    for (auto& e : errors) log::Error("{}", e);
  } catch (const LoadError& e) {
    log::Error("{}: {}", Path(), e.what());
  }
  return binding_ != nullptr;
}

void VideoPlayer::Play() {
  if (!EnsureBound()) return;
  if (!playing_ && loopsNoticed_ > 0 && !isLooping) Stop();  // played to its end: from the start again
  // The event range excludes its lower bound, so starting just below zero lets an event at 0
  // seconds fire. After a pause elapsed_ is above 0 and firedUntil_ is kept, so earlier events are
  // not repeated.
  if (elapsed_ == 0) firedUntil_ = std::nextafter(0.0, -1.0);
  playing_ = true;
  binding_->Apply(binding_->ClipTime(elapsed_, isLooping));
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  elapsed_ = 0;
  loopsNoticed_ = 0;
  firedUntil_ = std::nextafter(0.0, -1.0);
  if (binding_) binding_->ForgetDiscrete();
}

double VideoPlayer::time() const { return binding_ ? binding_->ClipTime(elapsed_, isLooping) : 0.0; }

double VideoPlayer::length() { return EnsureBound() ? binding_->length() : 0.0; }

void VideoPlayer::OnLoopPointReached(Component& owner, std::function<void(VideoPlayer&)> f) {
  listeners_.push_back({Ref<Component>(&owner), std::move(f)});
}

void VideoPlayer::OnEnable() {
  world().Service<AnimationSystem>().Add(*this);
  if (playOnAwake) {
    // Rewinds first, because OnDisable keeps the position and Play alone would resume from there.
    Stop();
    Play();
  }
}

void VideoPlayer::OnDisable() {
  if (auto* s = world().FindService<AnimationSystem>()) s->Remove(*this);
  playing_ = false;
}

void VideoPlayer::AnimateFrame(const TimeState& time) {
  if (!playing_ || !EnsureBound()) return;
  elapsed_ += AnimationSystem::FrameSeconds(time, updateMode) * playbackSpeed;
  const double length = binding_->length();
  // Holding the time at the length keeps a long frame from running past the end.
  if (!isLooping) elapsed_ = std::min(elapsed_, length);
  firedUntil_ = binding_->FireEvents(firedUntil_, elapsed_, isLooping, [&] { return playing_ && isActiveAndEnabled(); });
  // An event may have paused or stopped the player, in which case no further pose is written and
  // no end is announced.
  if (!playing_) return;
  binding_->Apply(binding_->ClipTime(elapsed_, isLooping));
  // Within a hair of the end counts as the end, so many small frames are not a frame late.
  constexpr double kEndSlack = 1e-6;
  // Counts ends since the start, not in this frame: a looping clip of 2 seconds at 5 seconds gives
  // 2. If none was noticed yet, the loop below announces both.
  const long ends = static_cast<long>(std::floor((elapsed_ + kEndSlack) / length));
  while (loopsNoticed_ < ends && playing_) {
    ++loopsNoticed_;
    // Cleared before the notice so that a listener sees the player as finished and may call Play,
    // which then rewinds.
    if (!isLooping) playing_ = false;
    ReachedEnd();
    // Needed when a listener has restarted the clip: loopsNoticed_ is 0 and playing_ true again,
    // so the loop would announce the same end twice.
    if (!isLooping) break;
  }
}

void VideoPlayer::ReachedEnd() {
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  // Works on a copy, since a listener may add others and move the vector's storage. Each owner is
  // looked up again just before its call, as an earlier listener may have destroyed it.
  const std::vector<Listener> now = listeners_;
  for (const Listener& l : now)
    if (Component* owner = l.owner.get()) world().Guard(owner, "loopPointReached", [&] { l.call(*this); });
  // The message is written in content: somebody there must answer it.
  if (!endMessage.empty()) gameObject().SendMessage(endMessage, {}, GameObject::Answer::Required);
}

}  // namespace eng
