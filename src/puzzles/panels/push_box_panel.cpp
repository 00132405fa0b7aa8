/*
 * Moves a token over a grid whose occupancy is the object tree itself: what stands on a square is
 * its first child, and a move is a change of parent. Key presses and the bound actions reach
 * CheckCanMove, which ends in the target test CheckOpen. Once the targets are filled, isCorrect is
 * set, which blocks further moves, tests and the back action, and SolvedAnimation blinks a
 * picture, calls the hosts and shrinks the panel away. Callbacks that run later hold a Ref to the
 * panel and test it before use.
 */
#include "puzzles/panels/push_box_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "puzzles/hosts/puzzle_host.h"

namespace game {

void PushBase::Describe(eng::Type<PushBase>& type) {
  type.Field("colNum", &PushBase::colNum).Field("rowNum", &PushBase::rowNum);
}

void PushBoxPanel::Describe(eng::Type<PushBoxPanel>& type) {
  type.Base<PuzzlePanel>()
      .Implements<ILaserPuzzlePanel>()
      .Field("panelGirds", &PushBoxPanel::panelGirds)
      .Field("targetGirds", &PushBoxPanel::targetGirds)
      .Field("pp", &PushBoxPanel::pp)
      .Field("rightBoxSp", &PushBoxPanel::rightBoxSp)
      .Field("rightAnimTarget", &PushBoxPanel::rightAnimTarget)
      .Field("pushSound", &PushBoxPanel::pushSound)
      .Field("linkLaserOnOff", &PushBoxPanel::linkLaserOnOff)
      .Field("isCoreect", &PushBoxPanel::isCoreect)
      .Action("CheckCanMove", &PushBoxPanel::CheckCanMove)
      .Action("CheckOpen", &PushBoxPanel::CheckOpen)
      .Action("GoBack", &PushBoxPanel::GoBack);
}

// A linear search that skips unset entries and objects without a PushBase. Walls and the grid's
// edge need no data of their own: no square has their coordinates.
PushBase* PushBoxPanel::SquareAt(int col, int row) const {
  for (const auto& square : panelGirds)
    if (PushBase* base = square ? square->GetComponent<PushBase>() : nullptr)
      if (base->colNum == col && base->rowNum == row) return base;
  return nullptr;
}

namespace {
eng::GameObject* FirstChild(const eng::GameObject& o) {
  return o.children().empty() ? nullptr : o.children().front().get();
}
// The parent is changed first, so the zero offset is measured from the new square.
void StandOn(eng::GameObject& o, eng::GameObject& square) {
  o.transform().SetParent(&square.transform(), false);
  o.transform().SetLocalPosition(eng::Vec3(0, 0, 0));
}
}  // namespace

void PushBoxPanel::CheckCanMove(int moveType) {
  // Once solved the grid stays as it is: another move would run the solved sequence again.
  if (isCorrect || !pp) return;
  // The token's position is stored nowhere else: the square it is parented to gives its column and
  // row.
  eng::GameObject* here = pp->transform().parent() ? &pp->transform().parent()->gameObject() : nullptr;
  const PushBase* from = here ? here->GetComponent<PushBase>() : nullptr;
  if (!from) {
    eng::log::Error("{}: the token stands on no square", gameObject().Path());
    return;
  }
  int dc = 0, dr = 0;
  switch (moveType) {
    case kUp: dr = -1; break;
    case kDown: dr = 1; break;
    case kLeft: dc = -1; break;
    case kRight: dc = 1; break;
    default: break;  // no move
  }
  // From column 2, row 3, kUp gives dr = -1 and looks at (2, 2); the square behind a box there is
  // (2, 1). An unknown move type leaves both steps 0 and finds no square.
  PushBase* next = (dc || dr) ? SquareAt(from->colNum + dc, from->rowNum + dr) : nullptr;
  if (next) {
    eng::GameObject* blocker = FirstChild(next->gameObject());
    if (!blocker) {
      StandOn(*pp, next->gameObject());
    } else {
      eng::log::Info("{}", blocker->name());
      eng::log::Info("前方和阻挡");
      PushBase* behind = SquareAt(from->colNum + 2 * dc, from->rowNum + 2 * dr);
      if (behind && FirstChild(behind->gameObject()))
        eng::log::Info("第二种情况={}", blocker->name());
      // The square behind must exist and be empty, so one box moves at a time: two in a row, or a
      // box against a wall, block the token.
      if (behind && !FirstChild(behind->gameObject())) {
        StandOn(*blocker, behind->gameObject());
        StandOn(*pp, next->gameObject());
        if (pushSound)
          if (auto* source = pushSound->GetComponent<eng::AudioSource>()) source->Play();
      }
    }
  }
  CheckOpen();
}

void PushBoxPanel::CheckOpen() {
  if (isCorrect) return;
  // Starts true and is only lowered. The loop does not stop at the first failing target, because
  // boxes on later targets must still take their picture.
  isCoreect = true;
  for (const auto& target : targetGirds) {
    eng::GameObject* box = target ? FirstChild(*target) : nullptr;
    if (box && box->name() == kBoxName) {
      // Never switched back: a box pushed off a target again keeps the picture.
      if (auto* image = box->GetComponent<eng::ui::Image>(); image && !rightBoxSp.empty()) image->sprite = rightBoxSp;
    } else {
      isCoreect = false;
    }
  }
  if (!isCoreect) return;
  // Set before the animation starts, since moves and the back action must already be refused while
  // it plays.
  isCorrect = true;
  SolvedAnimation();
}

void PushBoxPanel::SolvedAnimation() {
  if (returnBtn) returnBtn->interactable = false;
  eng::Ref<PushBoxPanel> self(this);
  auto done = [self] {
    if (!self) return;
    if (self->linkLaserOnOff) self->linkLaserOnOff->OpenPuzzle();
    if (self->linkOnOff) self->linkOnOff->PanelSolved();
    // Noted before the shrink, so the choice at its end does not depend on the hosts still being
    // there.
    const bool hosted = self->linkLaserOnOff || self->linkOnOff;
    self->ShrinkAway([self, hosted] {
      if (!self) return;
      // A host resumes the game itself at the end of its camera sequence.
      if (hosted)
        self->world().Destroy(&self->gameObject(), kDestroySeconds);
      else
        self->Close(kDestroySeconds);
    });
  };
  // Without a picture to blink the closing sequence runs at once, so the puzzle still reaches its
  // host.
  eng::ui::Image* image = rightAnimTarget ? rightAnimTarget->GetComponent<eng::ui::Image>() : nullptr;
  if (!image) {
    done();
    return;
  }
  eng::Ref<eng::ui::Image> ref(image);
  auto fade = [this, ref](float alpha, double seconds) {
    eng::Color to = ref->color;
    to.a = alpha;
    return world().scheduler().To<eng::Color>(
        ref.get(), [ref] { return ref ? ref->color : eng::Color::White(); },
        [ref](const eng::Color& c) {
          if (ref) ref->color = c;
        },
        to, seconds);
  };
  // The fade back to full alpha starts when the blinking completes, and the hosts are called when
  // that ends. Testing self here also protects the bare this that fade uses to reach the
  // scheduler.
  fade(0, kBlinkSeconds).SetLoops(kBlinks, eng::LoopType::PingPong).OnComplete([self, ref, fade, done] {
    if (!self || !ref) return;
    fade(1, kBlinkBackSeconds).OnComplete(done);
  });
}

// The switches are handed back at once, while the game resumes only after the shrink, in Close.
// After a solve this does nothing, as the solved sequence closes the panel itself.
void PushBoxPanel::GoBack() {
  if (isCorrect) return;
  if (linkLaserOnOff) linkLaserOnOff->PuzzleGivenUp();
  if (linkOnOff) linkOnOff->ReArm();
  eng::Ref<PushBoxPanel> self(this);
  ShrinkAway([self] {
    if (self) self->Close(kDestroySeconds);
  });
}

void PushBoxPanel::OnUpdate() {
  eng::Input& input = world().input();
  using eng::Key;
  // The four tests are independent: keys for two directions in one frame make two moves, in the
  // order up, down, left, right.
  if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::W)) CheckCanMove(kUp);
  if (input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::S)) CheckCanMove(kDown);
  if (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::A)) CheckCanMove(kLeft);
  if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::D)) CheckCanMove(kRight);
}

}  // namespace game
