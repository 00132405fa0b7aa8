// The lift switches and the shaft's drum.
#include "mechanisms/switches/lift_switches.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "mechanisms/lifts/gear_electrical_lift.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "mechanisms/lifts/moving_floors.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"

namespace game {
namespace {

// Four legs (white, back, white, back): two round trips of the engine's ping-pong.
constexpr int kBlinkRoundTrips = 2;

void FlipSprite(eng::GameObject& o) {
  if (auto* sprite = o.GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
}

}  // namespace

// Runs the follow-up in either case: at once when there is no image, otherwise after the blink.
// Sequences that depend on it therefore do not stall on a lift without a button.
void BlinkLiftButton(eng::Component& owner, eng::ui::Image* image, double seconds, std::function<void()> then,
                     eng::Color to) {
  if (!image) {
    if (then) then();
    return;
  }
  // The image may vanish during the blink. The handle then makes the getter answer white and the
  // setter do nothing.
  eng::Ref<eng::ui::Image> img(image);
  eng::Tween t = owner.world().scheduler().To<eng::Color>(
      image, [img] { return img ? img->color : eng::Color::White(); },
      [img](const eng::Color& c) {
        if (img) img->color = c;
      },
      to, seconds);
  t.SetLoops(kBlinkRoundTrips, eng::LoopType::PingPong);
  if (then) t.OnComplete(std::move(then));
}

// --- the electric lift's wall switch --------------------------------------------------------------

void GearOpenLift::Describe(eng::Type<GearOpenLift>& type) {
  type.Base<SwitchSequence>()
      .Field("lift", &GearOpenLift::lift)
      .Field("tipUi", &GearOpenLift::tipUi)
      .Field("camerTarget", &GearOpenLift::camerTarget);
}

void GearOpenLift::OnStart() {
  // FlipSprite toggles, so a switch that starts opened needs this one flip to show its worked
  // side.
  if (isOpened) FlipSprite(gameObject());
}

// Looked up afresh at each step instead of being kept, because the lift may be gone by the time a
// delayed step runs.
GearElectricalLift* GearOpenLift::Lift() const { return lift ? lift->GetComponent<GearElectricalLift>() : nullptr; }

void GearOpenLift::OpenGear() {
  FlipSprite(gameObject());
  HideHud();
  GearElectricalLift* electric = Lift();
  // Without an electric lift there is nothing to show, so the fade and the blink are skipped for
  // the way home.
  if (!electric) {
    eng::log::Error("{}: no electric lift to open", Path());
    UncoverHome();
    return;
  }
  Cover([this] {
    if (lift) UncoverAt(*lift);
    // Waits for the picture to clear, so that the blink is not spent behind the cover.
    After(kUncoverSeconds, [this] {
      GearElectricalLift* l = Lift();
      // A missing lift or button passes null, and the next step then follows without a blink.
      BlinkLiftButton(*this, l ? l->downImg.get() : nullptr, kBlinkSeconds, [this] {
        Cover([this] {
          if (GearElectricalLift* l = Lift()) {
            // The way down is opened while the screen is covered, before the view returns to the
            // hero.
            l->isOpenDown = true;
            if (l->downImg) l->downImg->color = eng::Color::White();
          }
          UncoverHome();
        });
      });
    });
  });
}

// --- the five-floor lift's floor switch -----------------------------------------------------------

void GearLiftOnOff::Describe(eng::Type<GearLiftOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("floor", &GearLiftOnOff::floor)
      .Field("lift", &GearLiftOnOff::lift)
      .Field("tipUi", &GearLiftOnOff::tipUi)
      .Field("camerTarget", &GearLiftOnOff::camerTarget);
}

void GearLiftOnOff::OnStart() {
  if (isOpened) FlipSprite(gameObject());
}

void GearLiftOnOff::OnUpdate() {
  // Works straight from the hold bar and skips the camera sequence, so play goes on while the
  // button blinks.
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  Open();
}

void GearLiftOnOff::Open() {
  // Latched before the lift is looked for, so a missing lift is logged once and not on every
  // frame.
  isOpened = true;
  FlipSprite(gameObject());
  GearTriggerLift* five = lift ? lift->GetComponent<GearTriggerLift>() : nullptr;
  if (!five) {
    eng::log::Error("{}: no five-floor lift to open", Path());
    return;
  }
  // The callback holds the lift's handle and a copy of the floor number, not this switch, and so
  // does not read the switch when the blink ends.
  eng::Ref<GearTriggerLift> target(five);
  const int opens = floor;
  BlinkLiftButton(*this, five->downImg.get(), kBlinkSeconds, [target, opens] {
    if (!target) return;
    bool* gate = target->Gate(opens);
    if (!gate) return;  // a floor outside 1 to 5 opens nothing
    *gate = true;
    if (target->downImg) target->downImg->color = eng::Color::White();
  });
}

// --- the lift shaft's drum ------------------------------------------------------------------------

void GearLiftPetrol::Describe(eng::Type<GearLiftPetrol>& type) {
  type.Implements<IGearLiftPetrol>();
  type.Base<SwitchSequence>()
      .Field("bombPs", &GearLiftPetrol::bombPs)
      .Field("lift", &GearLiftPetrol::lift)
      .Field("stone", &GearLiftPetrol::stone)
      .Field("playerWall", &GearLiftPetrol::playerWall)
      .Action("BombPetrol", &GearLiftPetrol::BombPetrol);
}

void GearLiftPetrol::OnTriggerEnter(eng::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  eng::log::Info("{}", tag);
  // Any tag containing "bullet" in any case sets it off, "EnemyBullet" for example. isBomb_ keeps
  // a second hit from starting the sequence again.
  if (!isBomb_ && eng::ToLower(tag).find("bullet") != std::string::npos) BombPetrol();
}

void GearLiftPetrol::BombPetrol() {
  HideHud();
  isBomb_ = true;
  gameObject().SetActive(false);  // no later shot or contact reaches it
  // The blast effect is optional; the shake event goes out either way.
  if (!bombPs.empty()) world().Service<eng::Templates>().Instantiate(bombPs.path, transform().position(), 0);
  EventService::Instance().GetEvent<GearLiftTntShakeEvent>().Publish();
  After(kStairDelay, [this] {
    auto* stair = stone ? stone->GetComponent<GearLaGanStone>() : nullptr;
    // Without a stair the sequence goes on to the lift, because its last step is what clears the
    // wall and removes the drum.
    if (!stair) {
      eng::log::Error("{}: no stone stair to lower", Path());
      ShowLift();
      return;
    }
    // The stair reports back after its own move, by which time the drum may be gone, hence the
    // handle.
    eng::Ref<GearLiftPetrol> self(this);
    stair->MoveDown(static_cast<float>(kStairSeconds), [self] {
      if (self) self->ShowLift();
    });
  });
}

// Delayed calls run while the drum's object is hidden.
void GearLiftPetrol::ShowLift() {
  Cover([this] {
    // Tested again because the lift may have gone while the cover closed.
    if (lift) UncoverAt(*lift);
    After(kUncoverSeconds, [this] {
      GearElectricalLift* electric = lift ? lift->GetComponent<GearElectricalLift>() : nullptr;
      // No follow-up is given, so the lift starts upward as the button begins to blink, not after
      // it. A missing lift skips both, and the timed steps still run.
      BlinkLiftButton(*this, electric ? electric->upImg.get() : nullptr, kBlinkSeconds, {});
      if (electric) electric->CallMoveUp();
      After(kLiftShownSeconds, [this] {
        Cover([this] {
          UncoverHome();  // resumes although the drum never paused the game
          // The delayed steps above use this object, so it is destroyed only here, in the last
          // one, after the wall has been opened.
          After(kWallSeconds, [this] {
            if (playerWall) playerWall->SetActive(false);
            world().Destroy(&gameObject());
          });
        });
      });
    });
  });
}

}  // namespace game
