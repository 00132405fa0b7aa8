// Binding clips to rigs and calling their events.
#include "engine/animation/clip_binding.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace eng {
namespace {
/// Events within this many seconds past the frame's time count as reached, so that float
/// rounding of many small frames never pushes an event at a clip's very end into the next frame.
constexpr double kEventSlack = 1e-6;
/// A frame that jumps over more loops than this (an absurd speed) calls only the last ones.
constexpr long kMostLoopsPerFrame = 256;

std::string Where(const SourceMark& mark, const AnimationClip& clip) {
  return mark.Where() + ": clip '" + clip.name + "'";
}
}  // namespace

// Climbs the base types of each component, so naming a base type also finds a component derived
// from it. The first match in component order wins; null when there is none.
Component* FindComponentByTypeName(const GameObject& o, std::string_view typeName) {
  for (auto& c : o.components())
    for (const TypeInfo* t = &c->type(); t; t = t->base)
      if (t->name == typeName) return c.get();
  return nullptr;
}

// Resolves names once, so that Apply works from stored references. Problems are added to `errors`
// instead of thrown: a curve that fails is left out and the rest still play. Events are only
// checked here; Call looks up their actions again each time.
ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root, std::vector<std::string>& errors)
    : clip_(std::move(clip)), root_(&root) {
  for (const ClipCurve& curve : clip_->curves) {
    const std::string where = Where(curve.mark, *clip_);
    GameObject* object = curve.path.empty() ? &root : root.FindChild(curve.path);
    if (!object) {
      errors.push_back(where + ": no child '" + curve.path + "' under '" + root.Path() + "'");
      continue;
    }
    Bound b;
    // Points into the clip's own curve list, which stays valid because `clip_` shares ownership of
    // the clip.
    b.curve = &curve;
    b.object.Reset(object);
    if (curve.target == CurveTarget::Enabled || curve.target == CurveTarget::Field) {
      Component* c = FindComponentByTypeName(*object, curve.component);
      if (!c) {
        errors.push_back(where + ": '" + object->Path() + "' has no component " + curve.component);
        continue;
      }
      b.component.Reset(c);
      if (curve.target == CurveTarget::Field) {
        b.field = c->type().FindField(curve.field);
        if (!b.field) {
          errors.push_back(where + ": " + curve.component + " has no field '" + curve.field + "'");
          continue;
        }
        // One key that is not a number makes the entire curve discrete, even on a numeric field,
        // since there is nothing to interpolate towards.
        bool numeric = static_cast<bool>(b.field->setNumber);
        for (const ClipKey& k : curve.keys) numeric = numeric && k.numeric;
        float probe = 0;
        if (numeric) {
          // Reading is used as the probe because it leaves the live component unchanged. Three
          // values on a field with two channels report that channel 2 is missing.
          for (int ch = 0; ch < curve.channels; ++ch)
            if (!b.field->getNumber(c, curve.firstChannel + ch, probe)) {
              errors.push_back(where + ": " + curve.component + "." + curve.field + " has no channel " +
                               std::to_string(curve.firstChannel + ch));
              numeric = false;
            }
          if (!numeric) continue;
        } else {
          // A discrete key loads the field as a whole, so it cannot drive a single channel.
          if (curve.channelNamed) {
            errors.push_back(where + ": " + curve.component + "." + curve.field + " is not a number or vector");
            continue;
          }
          b.discrete = true;
          // Each key is tried on a scratch copy of the type, so a bad picture name or value is
          // reported now, by file and line, rather than when the frame comes.
          if (c->type().create) {
            std::unique_ptr<Component> scratch = c->type().create();
            LoadContext ctx;
            ctx.object = object;
            ctx.checkResource = [](std::string_view kind, const std::string& p, const SourceMark& m, LoadContext& lc) {
              if (!Resources::Exists(kind, p)) lc.Error(m, "unknown " + std::string(kind) + " '" + p + "'");
            };
            for (const ClipKey& k : curve.keys) {
              // Caught per key, so one bad key does not hide errors in later ones. Missing
              // resources arrive in the same list through the callback above.
              try {
                b.field->load(scratch.get(), k.raw, ctx);
              } catch (const LoadError& e) {
                ctx.errors.push_back(e.what());
              }
            }
            for (auto& e : ctx.errors) errors.push_back(where + ": " + e);
            if (!ctx.errors.empty()) continue;
          }
        }
      }
    }
    bound_.push_back(std::move(b));
  }
  for (const ClipEvent& e : clip_->events) {
    // Only the root's own components are searched, not its children's. The first one with the
    // action checks the argument.
    const ActionInfo* action = nullptr;
    for (auto& c : root.components())
      if ((action = c->type().FindAction(e.action))) break;
    if (!action) {
      errors.push_back(Where(e.mark, *clip_) + ": event '" + e.action + "': no component of '" + root.Path() +
                       "' has this action");
      continue;
    }
    if (!e.arg.IsNull()) {
      try {
        action->ParseArg(e.arg);
      } catch (const LoadError& err) {
        errors.push_back(Where(e.mark, *clip_) + ": event '" + e.action + "': " + err.what());
      }
    }
  }
}

// Maps seconds in a state to a time within the clip. With length 2, elapsed 5 gives 1 when looping
// and 2 when not; exactly 2 gives 0 when looping, the start of the next pass.
float ClipBinding::ClipTime(double elapsed, bool loop) const {
  const double length = clip_->length;
  if (elapsed <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(elapsed, length));
  return static_cast<float>(std::fmod(elapsed, length));
}

// KeyAt never yields -1, so the next Apply loads the current key again even if it is the one
// loaded last. Without this, a field changed by something else in between would keep that change
// until the next key.
void ClipBinding::ForgetDiscrete() {
  for (Bound& b : bound_) b.lastKey = -1;
}

// Writes the pose at clip time `t`, as given by ClipTime. Curves run in file order, so the later
// of two curves on the same value wins. Objects and components that are gone are skipped.
void ClipBinding::Apply(float t) {
  for (Bound& b : bound_) {
    GameObject* o = b.object.get();
    if (!o) continue;
    const ClipCurve& c = *b.curve;
    switch (c.target) {
      case CurveTarget::Position:
      case CurveTarget::Scale: {
        Transform& tr = o->transform();
        const bool position = c.target == CurveTarget::Position;
        Vec3 v = position ? tr.localPosition() : tr.localScale();
        const Vec3 before = v;
        // Starts from the current vector and replaces only the keyed channels, so a `position.y`
        // curve leaves x and z to whatever else moves the object.
        for (int ch = 0; ch < c.channels; ++ch) v[c.firstChannel + ch] = c.Sample(t, ch);
        if (v == before) break;
        if (position) tr.SetLocalPosition(v);
        else tr.SetLocalScale(v);
        break;
      }
      case CurveTarget::Rotation: {
        // Wrapping comes after interpolation, so the turn follows the numbers as written: a linear
        // curve from 350 to 10 passes through 180, while 350 to 370 turns 20 degrees forward.
        const float r = WrapDegrees(c.Sample(t, 0));
        if (r != o->transform().localRotation()) o->transform().SetLocalRotation(r);
        break;
      }
      case CurveTarget::Active: {
        // With a linear or smooth curve from 0 to 1 the switch happens just past halfway; exactly
        // 0.5 is still off.
        const bool on = c.Sample(t, 0) > 0.5f;
        if (o->activeSelf() != on) o->SetActive(on);
        break;
      }
      case CurveTarget::Enabled: {
        const bool on = c.Sample(t, 0) > 0.5f;
        if (Component* comp = b.component.get(); comp && comp->enabled() != on) comp->SetEnabled(on);
        break;
      }
      case CurveTarget::Field: {
        Component* comp = b.component.get();
        if (!comp) break;
        if (b.discrete) {
          const long key = static_cast<long>(c.KeyAt(t));
          if (key == b.lastKey) break;
          // Recorded before loading, so a key that fails is logged once and not on every frame.
          b.lastKey = key;
          LoadContext ctx;
          ctx.object = o;
          try {
            b.field->load(comp, c.keys[key].raw, ctx);
          } catch (const LoadError& e) {
            ctx.errors.push_back(e.what());
          }
          for (auto& e : ctx.errors) log::Error("{}: {}", Where(c.mark, *clip_), e);
        } else {
          for (int ch = 0; ch < c.channels; ++ch) b.field->setNumber(comp, c.firstChannel + ch, c.Sample(t, ch));
        }
        break;
      }
    }
  }
}

// Calls the action on every root component that has it, not just the first. A target that is gone
// by its turn is skipped.
void ClipBinding::Call(const ClipEvent& e) {
  GameObject* root = root_.get();
  if (!root) return;
  // A snapshot: an action may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : root->components())
    if (c->type().FindAction(e.action)) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c) continue;
    const ActionInfo* action = c->type().FindAction(e.action);
    ActionArg arg;
    if (!e.arg.IsNull()) {
      try {
        // Parsed separately for each target, because components may declare the same action with
        // different argument kinds. A failure skips that target only.
        arg = action->ParseArg(e.arg);
      } catch (const LoadError& err) {
        log::Error("{}: event '{}': {}", Where(e.mark, *clip_), e.action, err.what());
        continue;
      }
    }
    c->Call(e.action, arg);
  }
}

// Calls the events in the window after < time <= upTo, measured in seconds since the state began,
// so looping times keep growing past the clip's length. Passing the result as the next `after`
// avoids calling an event twice. An event at time 0 of the first pass is called only if `after` is
// below 0.
double ClipBinding::FireEvents(double after, double upTo, bool loop, const std::function<bool()>& keepGoing) {
  upTo += kEventSlack;
  // Never returns less than `after`, so the window's start cannot move backwards.
  if (clip_->events.empty() || upTo <= after) return std::max(after, upTo);
  const double length = clip_->length;
  long first = 0, last = 0;
  if (loop) {
    // An event at the very end of pass k and one at the start of pass k + 1 share a time; both are
    // called, the end first.
    first = std::max(0L, static_cast<long>(std::floor(after / length)) - 1);
    // With length 2, after 1.5 and upTo 4.5, passes 0 to 2 are visited: an event at 0.5 falls at
    // 0.5, 2.5 and 4.5, and the last two are called. Without looping only pass 0 is visited.
    last = static_cast<long>(std::floor(upTo / length));
    first = std::max(first, last - kMostLoopsPerFrame);
  }
  for (long pass = first; pass <= last; ++pass) {
    for (const ClipEvent& e : clip_->events) {
      const double at = e.time + static_cast<double>(pass) * length;
      if (at <= after || at > upTo) continue;
      Call(e);
      // Asked after each call because an action may itself change what is playing; the remaining
      // events are then dropped.
      if (!keepGoing()) return upTo;
    }
  }
  return upTo;
}

}  // namespace eng
