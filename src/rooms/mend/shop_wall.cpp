// The mend wall's build routine, its build control and its loss.
#include "rooms/mend/shop_wall.h"

#include "enemies/spawners/screen_spawner.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "services/config_manager.h"
#include "ui/game_over_layer.h"

namespace game {
namespace {

bool IsPc() {
  // Without a config the answer is false, so the E key is not read.
  ConfigManager* config = ConfigManager::Instance();
  return config && config->isPc;
}

eng::Vec2 At(const eng::Ref<eng::GameObject>& point) {
  // Does not test the point; CheckReachOpenArea makes sure of both before it calls.
  const eng::Vec3 p = point->transform().position();
  return {p.x, p.y};
}

void SetFill(const eng::Ref<eng::ui::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

}  // namespace

void ShopWall::Describe(eng::Type<ShopWall>& type) {
  type.Implements<IBeAttatck>();
  type.Base<GamePause>()
      .Field("needBuildTime", &ShopWall::needBuildTime)
      .Field("tempBuildTime", &ShopWall::tempBuildTime)
      .Field("addRate", &ShopWall::addRate)
      .Field("hp", &ShopWall::hp)
      .Field("curHp", &ShopWall::curHp)
      .Required("buildBar", &ShopWall::buildBar)
      .Required("hpBar", &ShopWall::hpBar)
      .Required("hpBg", &ShopWall::hpBg)
      .Field("isGood", &ShopWall::isGood)
      .Field("isDie", &ShopWall::isDie)
      .Required("wall", &ShopWall::wall)
      .Field("wallStartPosY", &ShopWall::wallStartPosY)
      .Field("wallEndPosY", &ShopWall::wallEndPosY)
      .Required("pointA", &ShopWall::pointA)
      .Required("pointB", &ShopWall::pointB)
      .Field("buildBtn", &ShopWall::buildBtn)
      .Required("gameOverPrefab", &ShopWall::gameOverPrefab)
      .Action("Init", &ShopWall::Init)
      .Action("AddBuilding", &ShopWall::AddBuilding)
      .Action("ChanelAddBuilding", &ShopWall::ChanelAddBuilding)
      .Routine("BuildWall", &ShopWall::BuildWall);
}

void ShopWall::OnCreate() {
  // Fetched here because Init, which OnStart or the mission may call, switches this collider.
  coll = eng::Ref<eng::Collider>(gameObject().GetComponent<eng::Collider>());
  curHp = hp;
}

void ShopWall::OnStart() { Init(); }

void ShopWall::Init() {
  // One routine per wall: a wall started after the mission began is set up twice.
  StopRoutine("BuildWall");
  // isGood is the input that chooses the branch: the mission clears it and calls Init to break the
  // wall.
  if (isGood) {
    SetPiece(1);
    ShowBars(false);
    SetFill(buildBar, 1);
    if (coll) coll->SetEnabled(false);
    HidePiece();
    if (buildBtn) buildBtn->SetActive(false);
    return;
  }
  if (coll) coll->SetEnabled(true);
  curHp = hp;
  // Work from an earlier build is dropped, so the new routine counts from zero.
  tempBuildTime = 0;
  SetFill(hpBar, 1);
  SetPiece(0);
  // The player sees the piece rise, how far it has come and the health it has left.
  if (wall) wall->SetActive(true);
  if (buildBar) buildBar->gameObject().SetActive(true);
  ShowBars(true);
  if (buildBtn) buildBtn->SetActive(true);
  StartRoutine("BuildWall");
}

eng::Routine ShopWall::BuildWall() {
  for (;;) {
    // The rate is read at the start of each wait, so a press or release counts from the next unit
    // on. 60 units take 60 seconds untouched and about 6 seconds at the held rate of 0.9. addRate
    // must stay below 1, or no wait is left.
    co_await eng::Seconds(1 - addRate);
    // Under a pause the loop keeps turning but the unit is not counted.
    if (!paused) tempBuildTime += 1;
    // needBuildTime is a divisor and must be above zero.
    SetPiece(tempBuildTime / needBuildTime);
    if (tempBuildTime >= needBuildTime) {
      Finish();
      co_return;
    }
  }
}

void ShopWall::SetPiece(float progress) {
  SetFill(buildBar, progress);
  if (!wall) return;
  const eng::Vec3 at = wall->transform().localPosition();
  // Moves in a straight line from start to end: from -40 to 0, a progress of 0.25 puts the piece
  // at -30. The x stays as placed and z is set to 0.
  wall->transform().SetLocalPosition(eng::Vec3(at.x, wallStartPosY + progress * (wallEndPosY - wallStartPosY), 0));
}

void ShopWall::Finish() {
  SetFill(buildBar, 1);
  ShowBars(false);
  // ShopRoomSpawner polls this flag on both walls to find the mission won. The piece stays visible
  // until the spawner hides it, so a wall finished first still stands while the other is being
  // built.
  isGood = true;
  if (coll) coll->SetEnabled(false);
  if (buildBtn) buildBtn->SetActive(false);
}

void ShopWall::HidePiece() {
  // The build bar goes with the piece: no bar floats where no wall is drawn.
  if (wall) wall->SetActive(false);
  if (buildBar) buildBar->gameObject().SetActive(false);
}

void ShopWall::ShowBars(bool shown) {
  for (const auto* bar : {&hpBar, &hpBg})
    if (*bar) (*bar)->gameObject().SetActive(shown);
}

bool ShopWall::CheckReachOpenArea() {
  return pointA && pointB && TaggedInArea(world(), At(pointA), At(pointB), kPlayerLayer, kPlayerTag);
}

void ShopWall::OnUpdate() {
  if (IsPc()) PcCheck();
}

void ShopWall::PcCheck() {
  // The area is tested before either key event, so a press outside it starts nothing.
  if (!CheckReachOpenArea()) return;  // a release outside the area keeps the rate it had
  const eng::Input& input = world().input();
  if (input.GetKeyDown(eng::Key::E)) addRate = kHeldRate;
  if (input.GetKeyUp(eng::Key::E)) addRate = 0;
}

void ShopWall::BeAttack(float attNum) {
  if (isDie) return;
  curHp -= attNum;
  // hp is the full health and the divisor, so it must not be zero: 75 off 300 leaves 225, a bar of
  // 0.75.
  SetFill(hpBar, curHp / hp);
  if (curHp <= 0) Die();
}

void ShopWall::Die() {
  if (isDie) return;
  // Set before the pop-up opens, so further blows or a second call cannot open it again.
  isDie = true;
  if (auto* spawner = world().FindObjectOfType<ScreenSpawner>()) spawner->SetEnabled(false);
  OpenMissionFailed(world(), gameOverPrefab, Path());
}

}  // namespace game
