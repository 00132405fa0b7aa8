// The hold-to-open room door: its dialogues, the cover and the panel.
#include "rooms/hub/hold_door.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/hub/hub_room.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/scene_effect_manager.h"

#include <algorithm>

namespace game {

// Brings two starts, a finished hold and a dialogue row that opens the room, onto one path:
// `PickUpOver` pauses the game, `ShowOutScreen` covers the screen and `ShowInScreen` builds the
// panel. `isShowWord` guards the door meanwhile: while it is set, walking in tells no new row and
// a finished hold is only remembered in `heldDuringWord_`, for `OnUpdate` to re-arm later.
void DoorRow::Describe(eng::Type<DoorRow>& type) {
  type.Field("mission", &DoorRow::mission)
      .Field("status", &DoorRow::status)
      .Field("run", &DoorRow::run)
      .Field("say", &DoorRow::say)
      .Field("guide", &DoorRow::guide)
      .Field("end", &DoorRow::end)
      .Enum("then", &DoorRow::then, {{"over", DoorThen::Over}, {"open", DoorThen::Open}, {"none", DoorThen::None}});
}

void HoldDoor::Describe(eng::Type<HoldDoor>& type) {
  type.Base<BaseProp>()
      .Field("tipFinger", &HoldDoor::tipFinger)
      .Field("tipFIngerPc", &HoldDoor::tipFIngerPc)
      .Field("shopRoomPanel", &HoldDoor::shopRoomPanel)
      .Field("rows", &HoldDoor::rows)
      .Action("ShowOver", &HoldDoor::ShowOver)
      .Action("ShowInScreen", &HoldDoor::ShowInScreen);
}

void HoldDoor::OnUpdate() {
  // A hold ignored during a dialogue: usable again once the dialogue's flag has cleared.
  if (heldDuringWord_ && !isShowWord) {
    heldDuringWord_ = false;
    ReArm();
  }
  BaseProp::OnUpdate();
}

void HoldDoor::SetShowWord(bool on) { isShowWord = on; }

// The door and its bar each carry an `isOpened` flag, so both are cleared; a door without a bar
// resets only its own.
void HoldDoor::ReArm() {
  isOpened = false;
  if (!openBar) return;
  openBar->isOpened = false;
  if (openBar->bar) openBar->bar->SetActive(true);
}

void HoldDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag && !isShowWord) ShowStory();
}

void HoldDoor::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag) isShowWord = false;
}

void HoldDoor::ShowStory() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  // The first match wins, so row order matters where spans overlap. With the two rows in the
  // header's example, 2/1 takes the first, 5/0 the second and 5/1 neither, which leaves the flag
  // clear and the door free to be held open.
  auto row = std::find_if(rows.begin(), rows.end(), [&](const DoorRow& r) {
    return r.mission.Holds(mission.missionId) && r.status.Holds(mission.missionStatus);
  });
  if (row == rows.end()) return;
  isShowWord = true;
  StartRoutine(Tell(*row));
}

// `row` refers into `rows`, so that vector must not change while this runs. With `None` nothing
// after the steps clears `isShowWord`; the end steps or the player's leaving must do it.
eng::Routine HoldDoor::Tell(const DoorRow& row) {
  co_await RunSteps(*this, row.run);
  if (row.guide) {
    const bool pc = ConfigManager::Instance()->isPc;
    if (tipFIngerPc) tipFIngerPc->SetActive(pc);
    if (tipFinger) tipFinger->SetActive(!pc);
    StartBlink();
  }
  co_await SayStory(*this, row.say);
  co_await RunSteps(*this, row.end);
  if (row.then == DoorThen::Open) PickUpOver();
  else if (row.then == DoorThen::Over) ShowOver();
}

// Alpha takes 1 s up from 0 and 1 s back, a 2 s cycle that loops without end, so `PickUpOver` has
// to kill it. It finds the tween by its target, this object.
void HoldDoor::StartBlink() {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sprite) return;
  sprite->SetEnabled(true);
  eng::Ref<eng::SpriteRenderer> look(sprite);
  sprite->color.a = 0;
  blink_ = world().scheduler()
               .Value(0, 1, kBlinkSeconds, [look](float a) {
                 if (look) look->color.a = a;
               }, &gameObject())
               .SetLoops(-1, eng::LoopType::PingPong);
}

bool HoldDoor::blinking() const { return blink_.active(); }

void HoldDoor::ShowOver() { isShowWord = false; }

void HoldDoor::PickUpProp() {
  if (isShowWord) {
    heldDuringWord_ = true;
    return;
  }
  PickUpOver();
}

void HoldDoor::PickUpOver() {
  isOpened = true;  // used while the room is open, also when a dialogue opened it
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  if (tipFinger) tipFinger->SetActive(false);
  if (tipFIngerPc) tipFIngerPc->SetActive(false);
  if (blink_.active() || world().scheduler().IsTweening(&gameObject())) {
    // Killing by target stops the object's other tweens along with the blink; the sprite that the
    // blink switched on is then hidden.
    world().scheduler().KillTarget(&gameObject());
    blink_ = {};
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(false);
  }
  ShowOutScreen();
}

void HoldDoor::ShowOutScreen() {
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayOutEffect();
  eng::Ref<HoldDoor> self(this);
  // The door may be destroyed while the screen is covered, so the callback checks a reference
  // instead of using a bare `this`.
  world().scheduler().DelayedCall(*this, kCoverSeconds, [self] {
    if (self) self->ShowInScreen();
  });
}

void HoldDoor::ShowInScreen() {
  eng::GameObject* panel = shopRoomPanel.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(shopRoomPanel.path);
  // Without a panel there is no room to leave later, so the pause made in `PickUpOver` is undone
  // here and the door can be held again. The uncover below runs either way, or the screen would
  // stay covered.
  if (!panel) {
    eng::log::Error("{}: no room panel \"{}\" to open", Path(), shopRoomPanel.path);
    ReArm();
    if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  } else if (auto* room = panel->GetComponentInChildren<HubRoom>(true)) {
    room->SetDoor(this);
  }
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  isShowWord = false;
}

}  // namespace game
