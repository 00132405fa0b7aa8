// The pit's entrance, returns, win and save.
#include "bosses/snakes/snake_boss_continer.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/snakes/snake_attacks.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "mechanisms/exits/level_steps.h"
#include "services/mission_service.h"
#include "player/base_player.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "shop/entrances/machine_shop_time.h"

#include <vector>

namespace game {

void SnakeBossContiner::Describe(eng::Type<SnakeBossContiner>& type) {
  type.Implements<ISceneLink>();
  type.Base<BaseNet>()
      .Field("fireSnake", &SnakeBossContiner::fireSnake)
      .Field("frozenSnake", &SnakeBossContiner::frozenSnake)
      .Field("summonSnake", &SnakeBossContiner::summonSnake)
      .Field("posA", &SnakeBossContiner::posA)
      .Field("posB", &SnakeBossContiner::posB)
      .Field("posC", &SnakeBossContiner::posC)
      .Field("showNum", &SnakeBossContiner::showNum)
      .Action("StartBossShow", &SnakeBossContiner::StartBossShow)
      .Action("ShowFrozenSnake", &SnakeBossContiner::ShowFrozenSnake)
      .Action("ShowFireSnake", &SnakeBossContiner::ShowFireSnake)
      .Action("AginShow", &SnakeBossContiner::AginShow)
      .Action("ShowFightResult", &SnakeBossContiner::ShowFightResult)
      .Action("GoNextSence", &SnakeBossContiner::GoNextSence)
      .Routine("TryAginShowYellow", &SnakeBossContiner::TryAginShowYellow)
      .Routine("TryAgainShowRed", &SnakeBossContiner::TryAgainShowRed)
      .Routine("TryAginShowBlue", &SnakeBossContiner::TryAginShowBlue);
}

// The fight is not scheduled at all unless the three snakes and the three holes are set; the later
// steps still test their own references, since a snake can be gone by then.
void SnakeBossContiner::OnStart() {
  if (!fireSnake || !frozenSnake || !summonSnake || !posA || !posB || !posC) {
    eng::log::Error("{}: the snake pit needs its three snakes and its three holes", Path());
    return;
  }
  const eng::Ref<SnakeBossContiner> self(this);
  world().scheduler().DelayedCall(*this, kStartSeconds, [self] {
    if (self) self->StartBossShow();
  });
}

// Any number other than the summon and fire types yields the frozen snake, so callers must pass a
// valid type. The result is null when that snake no longer exists.
BaseSnake* SnakeBossContiner::Snake(int snakeType) const {
  switch (snakeType) {
    case BaseSnake::kSummonType: return summonSnake.get();
    case BaseSnake::kFireType: return fireSnake.get();
    default: return frozenSnake.get();
  }
}

// Parenting does more than place the snake: it is what makes Taken report the hole as occupied.
// The zero local position then sets the snake exactly on the hole's point.
void SnakeBossContiner::PutInHole(BaseSnake& snake, eng::GameObject& hole) {
  snake.transform().SetParent(&hole.transform(), false);
  snake.transform().SetLocalPosition(eng::Vec3(0, 0, 0));
}

// A hole that is not set counts as not taken, so code that wants to use a hole must also test that
// it exists.
bool SnakeBossContiner::Taken(const eng::Ref<eng::GameObject>& hole) { return hole && hole->transform().childCount() > 0; }

// All three bars appear at once, although just the fire snake comes out here. Counted from
// OnStart, the fire snake comes at 1 s, the frozen snake at 2 s and the summon snake at 6 s. A
// missing fight record is logged, but the entrance goes on.
void SnakeBossContiner::StartBossShow() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kMusic);
  for (BaseSnake* snake : {static_cast<BaseSnake*>(frozenSnake.get()), static_cast<BaseSnake*>(summonSnake.get()),
                           static_cast<BaseSnake*>(fireSnake.get())})
    if (snake && snake->bosshpBar) snake->bosshpBar->gameObject().SetActive(true);
  if (fireSnake && posA) {
    fireSnake->InitHp();
    PutInHole(*fireSnake, *posA);
    fireSnake->gameObject().SetActive(true);
  }
  const eng::Ref<SnakeBossContiner> self(this);
  world().scheduler().DelayedCall(*this, kFrozenSeconds, [self] {
    if (self) self->ShowFrozenSnake();
  });
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>()) {
    record->StartRecordFight();
  } else {
    eng::log::Error("{}: no fight record in the scene; the snake fight cannot end", Path());
  }
}

void SnakeBossContiner::ShowFrozenSnake() {
  if (frozenSnake && posB) {
    PutInHole(*frozenSnake, *posB);
    frozenSnake->gameObject().SetActive(true);
    frozenSnake->InitHp();
  }
  // The next step is scheduled even if the frozen snake or its hole is missing, so the entrance
  // chain does not stop here.
  const eng::Ref<SnakeBossContiner> self(this);
  world().scheduler().DelayedCall(*this, kSummonSeconds, [self] {
    if (self) self->ShowFireSnake();
  });
}

// The summon snake comes out here, in posC, as the last of the three. The countdown starts with
// this step and is optional: a scene without one just skips it.
void SnakeBossContiner::ShowFireSnake() {
  if (summonSnake && posC) {
    PutInHole(*summonSnake, *posC);
    summonSnake->gameObject().SetActive(true);
    summonSnake->InitHp();
  }
  if (auto* countdown = world().FindObjectOfType<MachineShopTime>()) countdown->StartTime();
}

void SnakeBossContiner::HideSnake(eng::GameObject* go) {
  if (go) go->transform().SetParent(&transform(), true);
}

// Starts a routine under a separate name for each type; a number outside the three types does
// nothing.
void SnakeBossContiner::AginShow(int snakeType) {
  switch (snakeType) {
    case BaseSnake::kSummonType: StartRoutine(TryAginShowYellow(), "TryAginShowYellow"); break;
    case BaseSnake::kFireType: StartRoutine(TryAgainShowRed(), "TryAgainShowRed"); break;
    case BaseSnake::kFrozenType: StartRoutine(TryAginShowBlue(), "TryAginShowBlue"); break;
    default: break;
  }
}

eng::Routine SnakeBossContiner::TryAginShowYellow() { return TryAgain(BaseSnake::kSummonType); }
eng::Routine SnakeBossContiner::TryAgainShowRed() { return TryAgain(BaseSnake::kFireType); }
eng::Routine SnakeBossContiner::TryAginShowBlue() { return TryAgain(BaseSnake::kFrozenType); }

// The first try is made at once and later ones 5 s apart. The loop ends on true, which ShowSnake
// also returns for a destroyed snake; otherwise the routine would go on retrying for a snake that
// cannot come back.
eng::Routine SnakeBossContiner::TryAgain(int snakeType) {
  while (!ShowSnake(snakeType)) co_await eng::Seconds(kRetrySeconds);
}

bool SnakeBossContiner::ShowSnake(int snakeType) {
  const bool a = Taken(posA), b = Taken(posB), c = Taken(posC);
  // With one hole taken this gives 2 and the snake may come out; with two taken it gives 3 and the
  // try is refused. After the entrance has filled all three holes, two must be freed before a
  // return succeeds. The value is written before the test, so refused tries change it too.
  showNum = static_cast<int>(a) + static_cast<int>(b) + static_cast<int>(c) + 1;
  if (showNum > 2) return false;
  BaseSnake* snake = Snake(snakeType);
  if (!snake) return true;  // destroyed: nothing is left to bring out
  if (snakeType == BaseSnake::kSummonType) {
    // The summon snake returns to posC and no other hole. The other two may be drawn into posC,
    // and then it has to wait until that hole is free.
    if (c || !posC) return false;
    PutInHole(*snake, *posC);
    snake->ShowSnake();
    return true;
  }
  std::vector<eng::GameObject*> free;
  for (const auto* hole : {&posA, &posB, &posC})
    if (*hole && !Taken(*hole)) free.push_back(hole->get());
  if (free.empty()) return false;
  // The draw gives each free hole a place in the list, and the index relies on the upper bound of
  // the range being exclusive. With posA taken the list is posB and posC, and the index is 0 or 1.
  eng::GameObject* drawn = free[static_cast<size_t>(world().random().Range(0, static_cast<int>(free.size())))];
  PutInHole(*snake, *drawn);
  snake->ShowSnake();
  return true;
}

// A destroyed snake counts as beaten, because its empty reference is passed over. The won_ flag
// lets the mission and the result be triggered once, even if another call arrives after the win.
void SnakeBossContiner::Die() {
  for (BaseSnake* snake : {static_cast<BaseSnake*>(fireSnake.get()), static_cast<BaseSnake*>(frozenSnake.get()),
                           static_cast<BaseSnake*>(summonSnake.get())})
    if (snake && snake->curHp > 0) return;
  if (won_) return;
  won_ = true;
  MissionService::CompleteSide(kSideMission);
  const eng::Ref<SnakeBossContiner> self(this);
  world().scheduler().DelayedCall(*this, kResultSeconds, [self] {
    if (self) self->ShowFightResult();
  });
}

// The move to the next scene hangs on the record's callback, so without a record the pit is not
// left this way.
void SnakeBossContiner::ShowFightResult() {
  auto* record = world().FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("{}: no fight record in the scene; the snake fight cannot end", Path());
    return;
  }
  const eng::Ref<SnakeBossContiner> self(this);
  record->StopRecordFight([self] {
    if (self) self->GoNextSence();
  });
}

// The hero is saved before either way out. Outside story mode, or without a game manager, the way
// leads to the menu scene and no progress is recorded. In story mode the passed scene is added
// before SaveContinue, so the memory data already holds it when that call runs.
void SnakeBossContiner::GoNextSence() {
  GameManager* game = GameManager::Instance();
  if (auto* hero = world().FindObjectOfType<BasePlayer>(); hero && game) game->SavePlayer(&hero->gameObject());
  if (!game || !game->isStory) {
    GoTo(world(), {kMenuScene, ""});
    return;
  }
  AddPassedSence(MemeryManager::Instance().memeryData, kThisScene);
  SaveContinue(*this, {kNextScene, kEntryMarker});
}

// Uses the same scene and marker that GoNextSence hands to SaveContinue; the two must stay equal,
// or the saved way on and the actual one would differ.
void SnakeBossContiner::UpdateMemeryDataOverCall() { GoTo(world(), {kNextScene, kEntryMarker}); }

}  // namespace game
