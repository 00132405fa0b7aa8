// The switches that act at once.
#include "mechanisms/switches/instant_switches.h"

#include "engine/content/templates.h"
#include "engine/core/call.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "mechanisms/hazards/blade_movers.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/happenings.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/player_bag_manager.h"
#include "ui/tip_canvas.h"

#include <cstdio>

namespace game {
namespace {

// Five switches that act with no camera sequence: two watch a hold bar each frame, one times a
// laying action from touch or the E key, and two react to a collider entering them. The slow-time
// lever spreads its work over three callbacks: the update arms it, the physics step imposes the
// slow clock, and a routine counted in real seconds ends it. The bottle and the trap spot destroy
// their own object as their last act. Tips are optional throughout, so a missing template does not
// hold up a switch's effect.
constexpr eng::Color kTipRed{1, 0, 0, 1};

bool IsPc() {
  ConfigManager* config = ConfigManager::Instance();
  return config && config->isPc;
}

// A hero without a rigid body still gets the speed; just the gravity is skipped.
void SetSpeedAndGravity(BasePlayer& player, float speed, float gravity) {
  player.moveSpeed = speed;
  if (auto* body = player.gameObject().GetComponent<eng::Rigidbody2D>()) body->gravityScale = gravity;
}

// Gives null for an empty path, a failed instantiation or a template without a TipCanvas, so
// callers must test the result before showing words.
TipCanvas* MakeTip(eng::World& world, const eng::TemplatePath& path, eng::Vec3 at) {
  if (path.empty()) return nullptr;
  eng::GameObject* tip = world.Service<eng::Templates>().Instantiate(path.path, at, 0);
  return tip ? tip->GetComponent<TipCanvas>() : nullptr;
}

// Drops z for the 2D query. The reference is used untested, so the caller must check it first, as
// InReach does.
eng::Vec2 At(const eng::Ref<eng::GameObject>& point) {
  const eng::Vec3 p = point->transform().position();
  return {p.x, p.y};
}

}  // namespace

// --- slow time -------------------------------------------------------------------------------

void GearTimeOnOff::Describe(eng::Type<GearTimeOnOff>& type) {
  type.Field("needTime", &GearTimeOnOff::needTime)
      .Field("isOpened", &GearTimeOnOff::isOpened)
      .Field("openBar", &GearTimeOnOff::openBar)
      .Field("onSp", &GearTimeOnOff::onSp)
      .Field("offSp", &GearTimeOnOff::offSp)
      .Field("delayTime", &GearTimeOnOff::delayTime);
}

void GearTimeOnOff::OnStart() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    // A lever that starts opened shows the on look but slows nothing, because OnUpdate returns at
    // once for it.
    const eng::PicturePath& look = isOpened ? onSp : offSp;
    if (!look.empty()) sprite->SetPicture(look.path);
  }
}

void GearTimeOnOff::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  // Latched before the routine starts, so one lever gives one slow spell. isSlow is what lets the
  // next physics step change the clock.
  isOpened = true;
  isSlow = true;
  StartRoutine(SlowTime(), "SlowTime");
}

void GearTimeOnOff::OnPhysicsStep() {
  if (!isSlow) return;
  // Kept for SlowTime, which needs the hero again when the spell ends.
  if (!bp) bp.Reset(world().FindObjectOfType<BasePlayer>());
  // Set again at every step: a floating tip's 1 lasts one step at most. A modal's 0 stops the
  // steps, so it stands until the modal gives 1 back.
  if (world().timeScale() == kSlowScale) return;
  world().SetTimeScale(kSlowScale);
  if (BasePlayer* player = world().FindObjectOfType<BasePlayer>()) {
    SetSpeedAndGravity(*player, kSlowMoveSpeed, kSlowGravity);
  } else {
    // With no hero to speed up, the slowing is dropped and the clock returned to 1. The routine
    // still waits out its delay.
    isSlow = false;
    world().SetTimeScale(1);
  }
}

eng::Routine GearTimeOnOff::SlowTime() {
  // Counted in real time because the clock itself is slowed: 10 game seconds at scale 0.3 would
  // last about 33 real ones.
  co_await eng::RealSeconds(delayTime);
  eng::log::Info("Stop == slow");
  isStop = true;
  // Cleared before the clock is released, or the next physics step would set the slow scale again.
  isSlow = false;
  // Only our own slowing is ended: a modal open now keeps its stopped clock.
  if (world().timeScale() == kSlowScale) world().SetTimeScale(1);
  // Restores the fixed 100 and 30, not values remembered from before the spell.
  if (bp) SetSpeedAndGravity(*bp, kMoveSpeed, kGravity);
}

// --- oxygen bottle ---------------------------------------------------------------------------

void GearO2Bottle::Describe(eng::Type<GearO2Bottle>& type) {
  type.Field("addTimeNum", &GearO2Bottle::addTimeNum)
      .Field("needTime", &GearO2Bottle::needTime)
      .Field("isOpened", &GearO2Bottle::isOpened)
      .Field("tipUi", &GearO2Bottle::tipUi)
      .Field("openBar", &GearO2Bottle::openBar)
      .Field("triggerObje", &GearO2Bottle::triggerObje);
}

std::string GearO2Bottle::TipWords(float seconds) {
  char number[32];
  // %g keeps six significant digits: 10 prints as 10 and 2.5 as 2.5. Even its exponent form fits
  // easily in 32 characters.
  std::snprintf(number, sizeof number, "%g", static_cast<double>(seconds));
  const LangText prefix{"获得时间:", "Get time:", "獲得時間:"};
  return prefix.CurrentOrEmpty() + number + "s";
}

void GearO2Bottle::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  Open();
}

void GearO2Bottle::Open() {
  // Set before anything else, so the bottle cannot be counted twice.
  isOpened = true;
  const eng::Vec3 at = transform().position();
  if (TipCanvas* tip = MakeTip(world(), tipUi, at))
    tip->ShowTip(at, TipWords(addTimeNum), kTipRed, kTipFontSize, kTipSeconds, false, kTipRise);
  // A scene without a countdown is logged and nothing more: the floor still breaks and the bottle
  // is still used up.
  if (ICountdownLevel* level = world().FindObjectOfType<ICountdownLevel>())
    level->AddTime(addTimeNum);
  else
    eng::log::Error("oxygen bottle '{}': the scene has no countdown level", gameObject().name());
  // The floor is reached by the action's name, not its type, so renaming StartBroken there would
  // cut this link without a compile error.
  if (triggerObje) {
    eng::Call breakFloor;
    breakFloor.target = triggerObje;
    breakFloor.action = "StartBroken";
    breakFloor.Invoke();
  }
  // Comes last because the steps above still read this object's fields, position and name.
  world().Destroy(&gameObject());
}

// --- trap spot -------------------------------------------------------------------------------

void GearTrapAnim::Describe(eng::Type<GearTrapAnim>& type) {
  type.Field("pointA", &GearTrapAnim::pointA)
      .Field("pointB", &GearTrapAnim::pointB)
      .Field("tool", &GearTrapAnim::tool)
      .Field("tip", &GearTrapAnim::tip)
      .Field("layUp", &GearTrapAnim::layUp)
      .Field("anim", &GearTrapAnim::anim)
      .Field("trapNeedTime", &GearTrapAnim::trapNeedTime)
      .Field("layUpNeedTime", &GearTrapAnim::layUpNeedTime)
      .Field("layUpBar", &GearTrapAnim::layUpBar)
      .Field("tipLayer", &GearTrapAnim::tipLayer)
      .Action("PointDown", &GearTrapAnim::PointDown)
      .Action("PointUp", &GearTrapAnim::PointUp);
}

std::string GearTrapAnim::MissingTip(const std::string& name) {
  std::string plain;
  // Just the two bracket characters are dropped. The letters between them stay, so a tag inside a
  // name turns into plain text.
  for (char c : name)
    if (c != '<' && c != '>') plain += c;
  return "缺少【<color=#00ffffff><b> " + plain + "</b></color> 】";
}

void GearTrapAnim::OnStart() { Fill(0); }

bool GearTrapAnim::InReach() {
  // A missing corner counts as out of reach, which silences the E key. The touch control does not
  // ask for reach.
  if (!pointA || !pointB) return false;
  // The two points are opposite corners of a rectangle, and the mask limits the search to the
  // player layer.
  return eng::Physics2D::Of(world()).OverlapArea(At(pointA), At(pointB), eng::Layers::Mask({"player"})) != nullptr;
}

void GearTrapAnim::TryStart() {
  // Behind a modal the clock stands: no tip may set it going again.
  if (world().timeScale() == 0) return;
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
  // No bag at all is treated like a bag without the tool: the tip shows and laying does not begin.
  if (!bag || !bag->Contains(kToolItem)) {
    const eng::Vec3 at = transform().position();
    if (TipCanvas* canvas = MakeTip(world(), tipLayer, at)) {
      // An item absent from the tables gives a tip with an empty name instead of no tip.
      const Item* item = ConfigManager::Instance()->tables().FindItem(kToolItemId);
      canvas->ShowTip(at, MissingTip(item ? item->CN_Name : ""), kTipRed, kTipFontSize, kTipSeconds, false,
                      kTipRise);
    }
    return;
  }
  isStartLayUp = true;
  // Progress is measured from this stamp, so a new press starts again from zero.
  startLayupTime = world().time().time;
}

void GearTrapAnim::PointDown() { TryStart(); }

// Letting go early cancels the laying and empties the bar. Once the tool is laid, isTrapStart is
// untouched and the trap still fires.
void GearTrapAnim::PointUp() {
  isStartLayUp = false;
  Fill(0);
}

void GearTrapAnim::Fill(float amount) {
  if (layUpBar) layUpBar->SetFillAmount(amount);
}

void GearTrapAnim::OnUpdate() {
  if (IsPc() && !isTrapStart && InReach()) {
    const eng::Input& input = world().input();
    if (input.GetKeyDown(eng::Key::E)) TryStart();
    if (input.GetKeyUp(eng::Key::E)) PointUp();
  }
  const double now = world().time().time;
  if (isStartLayUp) {
    // Started at 12.0 with 3 s needed, the bar is at 0.5 at 13.5 and full at 15.0. A need of zero
    // or less counts as full at once, which also avoids dividing by zero.
    const float fill = layUpNeedTime > 0 ? static_cast<float>((now - startLayupTime) / layUpNeedTime) : 1.0f;
    Fill(std::min(fill, 1.0f));
    if (fill >= 1) {
      isStartLayUp = false;
      if (layUp) layUp->SetActive(false);
      if (tool) tool->SetActive(true);
      // Takes the same reading as the test below, so the difference is 0 in this frame. Even with
      // trapNeedTime 0 the trap fires in a later frame.
      trapStartTime = now;
      isTrapStart = true;
    }
  }
  if (isTrapStart && now - trapStartTime > trapNeedTime) {
    isTrapStart = false;
    if (anim) anim->SetActive(true);
    // The tool is paid for when the trap fires, not when laying starts, so a cancelled hold costs
    // nothing.
    if (PlayerBagManager* bag = PlayerBagManager::Instance()) bag->UseItem(kToolItem, 1);
    world().Destroy(&gameObject());
  }
}

// --- obstacle switch -------------------------------------------------------------------------

void GearObstacleOnOff::Describe(eng::Type<GearObstacleOnOff>& type) {
  type.Field("spOn", &GearObstacleOnOff::spOn)
      .Field("spOff", &GearObstacleOnOff::spOff)
      .Field("obstacle", &GearObstacleOnOff::obstacle)
      .Field("ps", &GearObstacleOnOff::ps)
      .Field("isOpen", &GearObstacleOnOff::isOpen)
      .Field("gmc", &GearObstacleOnOff::gmc);
}

void GearObstacleOnOff::OnTriggerEnter(eng::Collider& other) {
  // The tag is lower-cased first, so "Player" matches too. isOpen makes the switch work once, and
  // setting it in the level's data disables it.
  if (isOpen || eng::ToLower(other.gameObject().tag()) != "player") return;
  isOpen = true;
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>(); sprite && !spOn.empty())
    sprite->SetPicture(spOn.path);
  if (obstacle) world().Destroy(obstacle.get());
  if (ps) ps->SetActive(true);
  // Raises a flag and no more; changing the route is left to the blade.
  if (gmc) gmc->isChange = true;
}

// --- ladder door -----------------------------------------------------------------------------

void GearTriggerDoor::Describe(eng::Type<GearTriggerDoor>& type) { type.Field("door", &GearTriggerDoor::door); }

void GearTriggerDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player") return;
  const auto* controller = other.gameObject().GetComponent<PlayerController>();
  // Both conditions must hold: status 1 alone, or being in the ladder's area alone, counts as
  // walking in.
  const bool climbing = controller && controller->playerStaus == 1 && controller->inLabber;
  // Decided anew on each entry, so a door shown to a climber is hidden again when he next walks
  // in.
  if (door) door->SetActive(climbing);
  if (!climbing) return;
  // Raised on every climbing entry. What limits the side mission to one completion is the result
  // of AcceptSide.
  MissionService::Raise(happening::kLadderDoorClimbed);
  // Recorded done at once, with no tip, the first time only.
  if (MissionService::AcceptSide(kSideMission, MissionTip::Quiet))
    MissionService::CompleteSide(kSideMission, MissionTip::Quiet);
}

}  // namespace game
