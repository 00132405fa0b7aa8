// The cage's lamp pads.
#include "puzzles/pads/cage_pads.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// Gives null both for an object that is gone and for one without a pad component, so callers test
// one pointer for either case.
GearCageLightTrigger* PadOf(const eng::Ref<eng::GameObject>& o) {
  return o ? o->GetComponent<GearCageLightTrigger>() : nullptr;
}

// Reads the lamp's flag, not the pad's: the pad's own `isTrigger` only says that the present step
// has been handled. A missing pad or lamp counts as dark, so one broken entry keeps the puzzle
// unsolved.
bool Lit(const GearCageLightTrigger* pad) { return pad && pad->lightShow && pad->lightShow->isTrigger; }

}  // namespace

// --- lamp ----------------------------------------------------------------------------------------

void GearLightShow::Describe(eng::Type<GearLightShow>& type) {
  type.Field("isTrigger", &GearLightShow::isTrigger).Field("sp", &GearLightShow::sp);
}

void GearLightShow::OnStart() {
  if (!sp) sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (!sp) eng::log::Error("{}: a cage lamp without a picture shows nothing", Path());
  Show(false);
}

// Changes the picture only; whoever calls it keeps the lamp's `isTrigger` in step.
void GearLightShow::Show(bool shown) {
  if (sp) sp->SetEnabled(shown);
}

// --- puzzle --------------------------------------------------------------------------------------

void GearSurvivorCage::Describe(eng::Type<GearSurvivorCage>& type) {
  type.Implements<ICagePuzzle>()
      .Field("survivorCage", &GearSurvivorCage::survivorCage)
      .Field("gearLights", &GearSurvivorCage::gearLights)
      .Field("isOpened", &GearSurvivorCage::isOpened)
      .Action("CheckOpened", &GearSurvivorCage::CheckOpened);
}

void GearSurvivorCage::OnStart() {
  if (gearLights.empty()) eng::log::Error("{}: a cage puzzle without pads can never be solved", Path());
  for (const auto& o : gearLights)
    if (!PadOf(o) || !PadOf(o)->lightShow)
      eng::log::Error("{}: '{}' is no pad with a lamp; the cage can never open", Path(), o ? o->name() : "(gone)");
  if (!survivorCage) eng::log::Error("{}: no cage named; the pads light nothing", Path());
}

bool GearSurvivorCage::CheckAllRight() const {
  for (const auto& o : gearLights)
    if (!Lit(PadOf(o))) return false;
  return true;
}

// A latch: lamps that change later do not clear it here, only ResetAll does.
void GearSurvivorCage::CheckOpened() {
  if (!isOpened && CheckAllRight()) isOpened = true;
}

// Leaves each pad's own `isTrigger` alone. The pad under the hero therefore stays marked as
// handled and cannot fire again until he steps off.
void GearSurvivorCage::ResetAll() {
  for (const auto& o : gearLights) {
    GearCageLightTrigger* pad = PadOf(o);
    if (!pad) continue;
    if (pad->lightShow) {
      pad->lightShow->isTrigger = false;
      pad->lightShow->Show(false);
    }
    pad->SetLook(pad->spOff);
  }
  isOpened = false;
}

// With pads A, B, C and only A lit, a step on C lights C, but the walk meets dark B and puts
// everything out. A step on B instead finds A and B lit and passes without looking at C.
bool GearSurvivorCage::CheckOrderIsRight(GearCageLightTrigger& judged) {
  // Walk the order: every pad before the judged one must be lit, and the judged one too (its
  // lamp has just been flipped on, or stays lit when the hero steps off).
  for (const auto& o : gearLights) {
    GearCageLightTrigger* pad = PadOf(o);
    if (!Lit(pad)) {
      ResetAll();
      return false;
    }
    // Later pads are not looked at. A judged pad that is not in the list never matches, so it
    // passes only if every listed pad is lit.
    if (pad == &judged) break;
  }
  CheckOpened();
  // Already set when a step is judged; when a leave is judged, OnTriggerExit clears it again
  // straight after.
  judged.isTrigger = true;
  if (judged.lightShow) judged.lightShow->Show(true);
  return true;
}

// --- pad -----------------------------------------------------------------------------------------

void GearCageLightTrigger::Describe(eng::Type<GearCageLightTrigger>& type) {
  type.Field("gsc", &GearCageLightTrigger::gsc)
      .Field("spOn", &GearCageLightTrigger::spOn)
      .Field("spOff", &GearCageLightTrigger::spOff)
      .Field("lightShow", &GearCageLightTrigger::lightShow)
      .Field("isTrigger", &GearCageLightTrigger::isTrigger)
      .Field("sp", &GearCageLightTrigger::sp)
      .Action("TriggerGearLight", &GearCageLightTrigger::TriggerGearLight);
}

void GearCageLightTrigger::OnStart() {
  if (!sp) sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (!gsc) eng::log::Error("{}: a cage pad that belongs to no puzzle", Path());
}

// An empty path keeps the present picture.
void GearCageLightTrigger::SetLook(const eng::PicturePath& picture) {
  if (sp && !picture.empty()) sp->SetPicture(picture.path);
}

void GearCageLightTrigger::TriggerGearLight() {
  // OnTriggerStay calls this again and again while the hero stands here, so `isTrigger` lets one
  // step count once. A fully lit set ignores further steps, which keeps a solved puzzle solved.
  if (!gsc || isTrigger || gsc->CheckAllRight()) return;
  isTrigger = true;
  // Once the cage is gone the pads only mark the step.
  if (!gsc->survivorCage || !lightShow) return;
  // Must come before the judging, which reads this lamp. It is a flip, not a set: stepping again
  // on a lit pad darkens it, so the walk fails at this very pad and all lamps go out.
  lightShow->isTrigger = !lightShow->isTrigger;
  if (gsc->CheckOrderIsRight(*this)) {
    SetLook(spOn);
    lightShow->Show(true);
  } else {
    SetLook(spOff);
  }
}

void GearCageLightTrigger::OnTriggerStay(eng::Collider& other) {
  if (other.gameObject().tag() == kHeroTag) TriggerGearLight();
}

void GearCageLightTrigger::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() != kHeroTag || !isTrigger) return;
  // Judged before the flag is cleared, because a right verdict sets `isTrigger` to true. In the
  // other order the pad would stay marked and ignore the next step.
  if (gsc && gsc->survivorCage) gsc->CheckOrderIsRight(*this);
  isTrigger = false;
}

}  // namespace game
