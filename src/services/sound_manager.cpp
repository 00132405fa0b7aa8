// Music, one-shots and the callers' sources behind the two switches of the settings layer.
#include "services/sound_manager.h"

#include "engine/ui/ui_system.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/singleton.h"

namespace game {
namespace {
constexpr const char* kObjectName = "SoundManager";
}  // namespace

void SoundManager::Describe(eng::Type<SoundManager>& type) {
  type.Field("isSoundOn", &SoundManager::isSoundOn)
      .Field("isMusicOn", &SoundManager::isMusicOn)
      .Action("PlayBGaudio", &SoundManager::PlayBGaudio)
      .Action("StopBGaudio", &SoundManager::StopBGaudio)
      .Action("MusicPause", &SoundManager::MusicPause)
      .Action("MusicRemuse", &SoundManager::MusicRemuse)
      .Action("ChangeVolume", &SoundManager::ChangeVolume)
      .Action("PlayAudio2dEffect", &SoundManager::PlayAudio2dEffect)
      .Action("PlayeUIAudioEffect", &SoundManager::PlayeUIAudioEffect)
      .Action("SoundPause", &SoundManager::SoundPause)
      .Action("SwitchSound", &SoundManager::SwitchSound)
      .Action("SwitchMusic", &SoundManager::SwitchMusic);
}

SoundManager* SoundManager::Existing() {
  eng::World* world = eng::World::Current();
  auto* registry = world ? world->FindService<SingletonRegistry>() : nullptr;
  return registry ? static_cast<SoundManager*>(registry->Get(typeid(SoundManager))) : nullptr;
}

SoundManager* SoundManager::Instance() {
  if (SoundManager* existing = Existing()) return existing;
  eng::World* world = eng::World::Current();
  if (!world) return nullptr;
  // A scene started without the manager template (a level opened directly) still has sound.
  eng::GameObject* object = world->CreateObject(kObjectName);
  world->KeepOnLoad(object);
  return object->AddComponent<SoundManager>();  // Its create step registers it.
}

void SoundManager::OnCreate() {
  // The newest is the living one; the registry lives in the world, so it empties with it.
  world().Service<SingletonRegistry>().Set(typeid(SoundManager), this);
  eng::AudioSource* ui = gameObject().GetComponent<eng::AudioSource>();
  if (!ui) ui = gameObject().AddComponent<eng::AudioSource>();
  uiAudioSource_ = ui;
  // Every button click sounds the same, whichever screen the button is on: at the frame's end,
  // so that a handler that clicks itself, or switches a sound off, has had its say.
  world().Service<eng::ui::UiSystem>().onAnyClick = [self = eng::Ref<SoundManager>(this)] {
    if (self) self->pressClickDue_ = true;
  };
}

void SoundManager::OnLateUpdate() {
  if (!pressClickDue_) return;
  PlayAudio2dEffect(kClickClip);
  pressClickDue_ = false;
}

eng::AudioSystem& SoundManager::audio() const { return world().Service<eng::AudioSystem>(); }

void SoundManager::ApplySoundSwitch() { audio().SetEffectsOn(isSoundOn); }

bool SoundManager::ClickSoundedThisFrame(const std::string& name) {
  if (name != kClickClip) return false;
  pressClickDue_ = false;  // This click is the press's.
  const uint64_t frame = world().time().frameCount;
  if (clickFrame_ == frame) return true;
  clickFrame_ = frame;
  return false;
}

// --- music ---------------------------------------------------------------------------------------

void SoundManager::PlayBGaudio(const std::string& name) {
  if (!eng::AudioSystem::HasClip(name)) return;
  eng::AudioSystem& a = audio();
  musicName_ = name;
  ChangeVolume(kMusicStartVolume);
  if (isMusicOn) {
    a.PlayMusic(name);
    a.SetMusicOn(true);  // After a MusicPause the set-up tune starts from its beginning.
  } else {
    a.SetMusicOn(false);
    a.PlayMusic(name);  // Set up only; MusicRemuse starts it.
  }
  // A fade still running from the tune before would fight this one.
  musicFade_.Kill();
  eng::Ref<SoundManager> self(this);
  musicFade_ = world().scheduler().Value(
      kMusicStartVolume, kMusicFullVolume, kMusicFadeSeconds,
      [self](float v) {
        if (self) self->ChangeVolume(v);
      },
      &gameObject());
}

void SoundManager::StopBGaudio() { audio().StopMusic(); }

void SoundManager::MusicPause() { audio().SetMusicOn(false); }

void SoundManager::MusicRemuse() {
  eng::AudioSystem& a = audio();
  a.SetMusicOn(true);
  if (!a.musicPlaying() && !musicName_.empty()) a.PlayMusic(musicName_);
}

void SoundManager::ChangeVolume(float volume) { audio().SetMusicVolume(volume); }

// --- effects -------------------------------------------------------------------------------------

void SoundManager::PlayAudio2dEffect(const std::string& name) {
  ApplySoundSwitch();
  if (!isSoundOn || !eng::AudioSystem::HasClip(name) || ClickSoundedThisFrame(name)) return;
  eng::GameObject* shot = world().CreateObject(name);
  auto* source = shot->AddComponent<eng::AudioSource>();
  source->SetClip(name);
  source->Play();
  world().Destroy(shot, source->clipLength());
}

void SoundManager::PlayeUIAudioEffect(const std::string& name) {
  ApplySoundSwitch();
  if (!isSoundOn || !uiAudioSource_ || !eng::AudioSystem::HasClip(name) || ClickSoundedThisFrame(name)) return;
  uiAudioSource_->SetClip(name);
  uiAudioSource_->Play();  // From the start: cuts the UI clip before.
}

void SoundManager::PlayAudioEffect(eng::AudioSource& source) {
  ApplySoundSwitch();
  if (isSoundOn) audio().PlayEffect(source);
}

void SoundManager::PlayAudio3DEffect(eng::Transform& at, const std::string& name, bool isOver) {
  ApplySoundSwitch();
  if (!isSoundOn) return;
  eng::GameObject* holder = nullptr;
  for (const auto& child : at.gameObject().children())
    if (child->name() == name && !child->isDestroyPending()) {
      holder = child.get();
      break;
    }
  eng::AudioSource* source = nullptr;
  if (!holder) {
    holder = world().CreateObject(name, &at.gameObject());
    holder->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
    source = holder->AddComponent<eng::AudioSource>();
    // An unknown clip still gets its child, without a clip: playing it plays nothing.
    if (eng::AudioSystem::HasClip(name)) {
      source->SetClip(name);
      source->playOnAwake = false;
      source->positional = true;
      source->minDistance = kPositionalNear;
      source->maxDistance = kPositionalFar;
    }
  } else {
    source = holder->GetComponent<eng::AudioSource>();
    if (!source) source = holder->AddComponent<eng::AudioSource>();
  }
  if (!isOver && source->isPlaying()) return;
  if (!source->clip.empty()) source->Play();
}

void SoundManager::PlayLabJingBao(eng::AudioSource& source) {
  ApplySoundSwitch();
  if (!isSoundOn) {
    source.Stop();
    return;
  }
  source.loop = true;
  source.volume = kAlarmVolume;
  source.Play();
}

void SoundManager::StopLabJingBao(eng::AudioSource& source) {
  source.loop = false;
  source.Stop();
}

void SoundManager::SoundPause() { ApplySoundSwitch(); }

void SoundManager::SwitchSound(bool on) {
  isSoundOn = on;
  if (!on) pressClickDue_ = false;  // a switch turned off plays no click, not even its button's
  if (on)
    PlayAudio2dEffect(kClickClip);
  else
    SoundPause();
}

void SoundManager::SwitchMusic(bool on) {
  isMusicOn = on;
  if (!on) {
    pressClickDue_ = false;  // a switch turned off plays no click, not even its button's
    MusicPause();
    return;
  }
  PlayAudio2dEffect(kClickClip);
  MusicRemuse();
}

void PlaySoundEffect(eng::AudioSource& source) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(source);
}

void PlaySoundEffect(const std::string& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(clip);
}

}  // namespace game
