#include "route.h"

#include "frame_stats.h"
#include "stop_signal.h"

#include "engine/content/scenes.h"
#include "engine/core/clock.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "player/i_enemy.h"
#include "services/application_quit.h"
#include "ui/touch/touch_target_size.h"
#include "world/daynight/day_time_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace playtest {
namespace {
using eng::Value;
using Status = Goal::Status;

/// Why the main camera does not stand where the route says ({x, y, ahead}: world units, `ahead` its x
/// less the hero's, each within kCameraSlack); empty when it does.
std::string CameraMismatch(eng::World& world, const Value& expected) {
  constexpr float kCameraSlack = 3;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return "there is no camera";
  const eng::Vec3 at = camera->transform().position();
  for (auto& [k, want] : expected.Entries()) {
    float seen = k == "x" ? at.x : at.y;
    if (k == "ahead") {
      eng::GameObject* hero = world.FindWithTag("player");
      if (!hero) return "there is no hero to look ahead of";
      seen = at.x - hero->transform().position().x;
    }
    if (std::abs(seen - static_cast<float>(want.AsNumber())) > kCameraSlack)
      return fmt::format("the camera's {} is {:.1f}, not {}", k, seen, want.AsString());
  }
  return {};
}

/// A checked value as the route wrote it, for messages: "1300" or "[>= 1180, <= 1280]".
std::string Shown(const Value& v) {
  if (!v.IsList()) return v.AsString();
  std::string all;
  for (const Value& one : v.Items()) all += (all.empty() ? "" : ", ") + one.AsString();
  return "[" + all + "]";
}

/// Whether `seen` meets what a route wrote: a number (within `slack`), a bound ">= N" / "<= N", or
/// a list of them that must all hold ([">= 1180", "<= 1280"]: a stretch of floor).
bool Meets(double seen, const Value& want, double slack) {
  if (want.IsList()) {
    for (const Value& one : want.Items())
      if (!Meets(seen, one, slack)) return false;
    return true;
  }
  const std::string& text = want.AsString();
  if (text.starts_with(">=") || text.starts_with("<=")) {
    double bound = 0;
    try {
      bound = std::stod(text.substr(2));
    } catch (const std::exception&) {
      throw eng::LoadError(want.mark(), "'" + text + "' is no bound such as '>= 10'");
    }
    return text[0] == '>' ? seen >= bound : seen <= bound;
  }
  return std::abs(seen - want.AsNumber()) <= slack;
}

// Where the hero stands, to tell one storey from another (a lift ridden, a floor outrun).
std::string PlayerMismatch(eng::World& world, const Value& expected) {
  constexpr float kPlayerSlack = 4;
  eng::GameObject* hero = world.FindWithTag("player");
  if (!hero) return "there is no hero";
  const eng::Vec3 at = hero->transform().position();
  for (auto& [k, want] : expected.Entries()) {
    const float seen = k == "x" ? at.x : at.y;
    if (!Meets(seen, want, kPlayerSlack)) return fmt::format("the hero's {} is {:.1f}, not {}", k, seen, Shown(want));
  }
  return {};
}

// Where a world object stands ({PATH: {x: ">= 1390"}}): which side of the arena a boss is on.
std::string PlaceMismatch(eng::World& world, const Value& expected) {
  constexpr double kPlaceSlack = 4;
  for (auto& [path, where] : expected.Entries()) {
    eng::GameObject* o = world.Find(path);
    if (!o || !o->activeInHierarchy()) return "no active object '" + path + "'";
    const eng::Vec3 at = o->transform().position();
    for (auto& [k, want] : where.Entries()) {
      const double seen = k == "x" ? at.x : at.y;
      if (!Meets(seen, want, kPlaceSlack))
        return fmt::format("'{}' stands at {} {:.1f}, not {}", path, k, seen, Shown(want));
    }
  }
  return {};
}

eng::Key KeyArg(const Value& v) {
  const eng::Key k = eng::KeyFromName(v.AsString());
  if (k == eng::Key::None) throw eng::LoadError(v.mark(), "unknown key '" + v.AsString() + "'");
  return k;
}

const Value& Field(const Value& map, const char* name) {
  const Value* v = map.Find(name);
  if (!v) throw eng::LoadError(map.mark(), std::string("missing '") + name + "'");
  return *v;
}

double Number(const Value& map, const char* name, double fallback) {
  const Value* v = map.Find(name);
  return v ? v->AsNumber() : fallback;
}

/// Lets game time pass.
class WaitGoal final : public Goal {
 public:
  explicit WaitGoal(double seconds) : seconds_(seconds) { timeout = seconds + 1; }
  void Begin(Runner& r) override { until_ = r.world().time().unscaledTime + seconds_; }
  Status Update(Runner& r, std::string&) override {
    return r.world().time().unscaledTime + 1e-9 >= until_ ? Status::Done : Status::Running;
  }

 private:
  double seconds_, until_ = 0;
};

/// Holds a key for some time (a tap: one frame).
class HoldGoal final : public Goal {
 public:
  HoldGoal(eng::Key key, double seconds) : key_(key), seconds_(seconds) { timeout = seconds + 1; }
  void Begin(Runner& r) override {
    r.KeyDown(key_);
    until_ = r.world().time().unscaledTime + seconds_;
  }
  Status Update(Runner& r, std::string&) override {
    if (!pressed_) {  // the press must reach one frame first
      pressed_ = true;
      return Status::Running;
    }
    return r.world().time().unscaledTime + 1e-9 >= until_ ? Status::Done : Status::Running;
  }
  void End(Runner& r) override { r.KeyUp(key_); }

 private:
  eng::Key key_;
  double seconds_, until_ = 0;
  bool pressed_ = false;
};

/// A tap or click at a window point.
class TapGoal final : public Goal {
 public:
  explicit TapGoal(eng::Vec2 at) : at_(at) { timeout = 1; }
  void Begin(Runner& r) override {
    r.PointerMove(at_);
    r.PointerDown(at_);
  }
  Status Update(Runner& r, std::string&) override {
    if (frames_++ == 0) return Status::Running;
    r.PointerUp(at_);
    return Status::Done;
  }

 private:
  eng::Vec2 at_;
  int frames_ = 0;
};

/// The UI object at `path`: its first part names an active root (a copy of a template, named
/// "X(Clone)", answers to "X"), the rest a child below it.
eng::GameObject* UiObjectAt(eng::World& world, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  eng::GameObject* root = world.Find(rootName);
  if (!root)
    for (const auto& r : world.roots())
      if (r->activeInHierarchy() && r->name() == rootName + "(Clone)") root = r.get();
  if (!root || slash == std::string::npos) return root;
  return root->FindChild(path.substr(slash + 1));
}

/// An active object by path, where the copy of a template ("X(Clone)") answers to "X" too.
eng::GameObject* ShownObject(eng::World& world, const std::string& path) {
  if (eng::GameObject* o = world.Find(path)) return o;
  eng::GameObject* o = UiObjectAt(world, path);
  return o && o->activeInHierarchy() ? o : nullptr;
}

/// The window point at the centre of the shown UI control at `path`; false when it is not shown.
bool UiCentre(eng::World& world, const std::string& path, eng::Vec2& at) {
  eng::GameObject* o = UiObjectAt(world, path);
  auto* rect = o ? o->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect || !o->activeInHierarchy()) return false;
  // A HUD made this frame (a scene just loaded) is laid out first, so the finger lands where the
  // control will be drawn rather than where it was made.
  world.Service<eng::ui::UiSystem>().UpdateLayout();
  const auto corners = rect->WorldCorners();
  const eng::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  // A canvas in the world (a use button over a crate) is seen through the game camera.
  auto* canvas = o->GetComponentInParent<eng::ui::Canvas>();
  if (canvas && canvas->mode == eng::ui::CanvasMode::World) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    at = camera->WorldToScreenPoint(centre);
  } else {
    at = world.Service<eng::ui::UiSystem>().WorldToScreen(centre);
  }
  return true;
}

/// Whether the game's picture covers the whole window (`fills: true`) or leaves bars beside it.
std::string FillsMismatch(eng::World& world, bool wanted) {
  const eng::View v = world.Service<eng::Renderer>().view();
  const bool fills = v.viewportX <= 0 && v.viewportY <= 0 && v.viewportW >= static_cast<float>(v.windowWidth) &&
                     v.viewportH >= static_cast<float>(v.windowHeight);
  if (fills == wanted) return {};
  return fmt::format("the picture is {:.0f} x {:.0f} at {:.0f}, {:.0f} in a {} x {} window", v.viewportW, v.viewportH,
                     v.viewportX, v.viewportY, v.windowWidth, v.windowHeight);
}

/// `touchTargets: {MainUI: 48}`: every shown control under each path that takes a finger covers
/// at least that many dp on its shorter side.
std::string TouchTargetsMismatch(eng::World& world, const Value& expected) {
  for (auto& [path, least] : expected.Entries()) {
    eng::GameObject* root = UiObjectAt(world, path);
    if (!root || !root->activeInHierarchy()) return "no shown UI object '" + path + "'";
    const auto targets = game::TouchTargetsUnder(*root);
    if (targets.empty()) return "nothing under '" + path + "' takes a finger";
    for (const game::TouchTarget& t : targets)
      if (t.shortDp + 1e-3 < least.AsNumber())
        return fmt::format("'{}/{}' is {:.1f} dp across, below {}", path, t.path, t.shortDp, least.AsString());
  }
  return {};
}

/// Checks the state of the world, waiting up to `timeout` for it to become true.
class ExpectGoal final : public Goal {
 public:
  explicit ExpectGoal(const Value& v) : spec_(v) {
    timeout = Number(v, "within", 0.5);
    if (const Value* any = v.Find("any"))
      for (const Value& option : any->Items()) any_.push_back(std::make_unique<ExpectGoal>(option));
  }
  Status Update(Runner& r, std::string& why) override {
    why.clear();
    // One of several outcomes: the boss's next throw, or its death.
    if (!any_.empty()) {
      std::string reasons;
      bool held = false;
      for (auto& option : any_) {
        std::string because;
        if (option->Update(r, because) == Status::Done) {
          held = true;
          break;
        }
        reasons += (reasons.empty() ? "" : "; and ") + because;
      }
      if (!held) {
        why = "none of 'any' holds: " + reasons;
        return Status::Running;
      }
    }
    if (const Value* scene = spec_.Find("scene")) {
      const std::string& now = r.world().Service<eng::Scenes>().current();
      if (now != scene->AsString()) why = "the scene is '" + now + "', not '" + scene->AsString() + "'";
    }
    if (const Value* object = spec_.Find("object"); object && why.empty()) {
      // One path, or a list of them.
      for (const Value& path : object->IsList() ? object->Items() : std::vector<Value>{*object})
        if (!ShownObject(r.world(), path.AsString())) {
          why = "no active object '" + path.AsString() + "'";
          break;
        }
    }
    if (const Value* gone = spec_.Find("missing"); gone && why.empty()) {
      // One path, or a list of them.
      for (const Value& path : gone->IsList() ? gone->Items() : std::vector<Value>{*gone})
        if (ShownObject(r.world(), path.AsString())) {
          why = "object '" + path.AsString() + "' is still there";
          break;
        }
    }
    if (const Value* texts = spec_.Find("text"); texts && why.empty()) {
      for (auto& [path, wanted] : texts->Entries()) {
        eng::GameObject* o = UiObjectAt(r.world(), path);
        auto* text = o && o->activeInHierarchy() ? o->GetComponent<eng::ui::Text>() : nullptr;
        if (!text) why = "no shown text '" + path + "'";
        else if (text->text.find(wanted.AsString()) == std::string::npos)
          why = "text '" + path + "' reads '" + text->text + "', without '" + wanted.AsString() + "'";
        if (!why.empty()) break;
      }
    }
    // What a player sees of a lamp or a plate: the picture its sprite shows.
    if (const Value* pictures = spec_.Find("picture"); pictures && why.empty()) {
      for (auto& [path, wanted] : pictures->Entries()) {
        eng::GameObject* o = r.world().Find(path);
        auto* sprite = o && o->activeInHierarchy() ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        if (!sprite) why = "no shown sprite '" + path + "'";
        else if (sprite->picture.path != wanted.AsString())
          why = "sprite '" + path + "' shows '" + sprite->picture.path + "', not '" + wanted.AsString() + "'";
        if (!why.empty()) break;
      }
    }
    // An enemy that stays when it dies (the hive's husk) is checked by its health.
    if (const Value* healths = spec_.Find("health"); healths && why.empty()) {
      for (auto& [path, wanted] : healths->Entries()) {
        eng::GameObject* o = ShownObject(r.world(), path);
        auto* enemy = o ? o->GetComponent<game::IEnemy>() : nullptr;
        if (!enemy) why = "no enemy '" + path + "'";
        else if (std::abs(enemy->GetCurrentHealth() - wanted.AsNumber()) > 1e-3)
          why = "enemy '" + path + "' has " + fmt::format("{:g}", enemy->GetCurrentHealth()) + " health, not " +
                wanted.AsString();
        if (!why.empty()) break;
      }
    }
    // Whether game time stands still (a pause layer) or runs.
    if (const Value* scale = spec_.Find("timeScale"); scale && why.empty())
      if (std::abs(r.world().timeScale() - scale->AsNumber()) > 1e-6)
        why = fmt::format("the time scale is {:g}, not {}", r.world().timeScale(), scale->AsString());
    if (const Value* save = spec_.Find("save"); save && why.empty()) why = SaveMismatch(*save, false);
    if (const Value* saved = spec_.Find("saved"); saved && why.empty()) why = SaveMismatch(*saved, true);
    if (const Value* camera = spec_.Find("camera"); camera && why.empty()) why = CameraMismatch(r.world(), *camera);
    if (const Value* fills = spec_.Find("fills"); fills && why.empty()) why = FillsMismatch(r.world(), fills->AsBool());
    if (const Value* targets = spec_.Find("touchTargets"); targets && why.empty())
      why = TouchTargetsMismatch(r.world(), *targets);
    if (const Value* player = spec_.Find("player"); player && why.empty()) why = PlayerMismatch(r.world(), *player);
    if (const Value* place = spec_.Find("place"); place && why.empty()) why = PlaceMismatch(r.world(), *place);
    if (const Value* hour = spec_.Find("hour"); hour && why.empty()) {
      const game::DayTimeManager* clock = game::DayTimeManager::Instance();
      if (!clock) why = "there is no hour clock";
      else if (clock->curHour != hour->AsInt())
        why = fmt::format("the hour is {}, not {}", clock->curHour, hour->AsInt());
    }
    return why.empty() ? Status::Done : Status::Running;
  }

 private:
  Value spec_;
  std::vector<std::unique_ptr<ExpectGoal>> any_;
};

/// Holds a key until the checks of `until` (as `expect` takes them) hold, failing when `seconds`
/// pass first: fire until an enemy is gone.
class HoldUntilGoal final : public Goal {
 public:
  HoldUntilGoal(eng::Key key, double seconds, const Value& until) : key_(key), checks_(until) { timeout = seconds; }
  void Begin(Runner& r) override { r.KeyDown(key_); }
  Status Update(Runner& r, std::string& why) override {
    if (!pressed_) {  // the press must reach one frame first
      pressed_ = true;
      return Status::Running;
    }
    return checks_.Update(r, why);
  }
  void End(Runner& r) override { r.KeyUp(key_); }

 private:
  eng::Key key_;
  ExpectGoal checks_;
  bool pressed_ = false;
};

/// Walks the player to an x position with the movement keys.
class WalkToGoal final : public Goal {
 public:
  explicit WalkToGoal(const Value& v)
      : to_(v.Find("to") ? v.Find("to")->AsString() : ""),
        x_(to_.empty() ? static_cast<float>(Field(v, "x").AsNumber()) : 0),
        within_(static_cast<float>(Number(v, "within", 4))),
        who_(v.Find("who") ? v.Find("who")->AsString() : ""),
        left_(v.Find("left") ? v.Find("left")->AsString() : ""),
        right_(v.Find("right") ? v.Find("right")->AsString() : "") {
    if (left_.empty() != right_.empty()) throw eng::LoadError(v.mark(), "walk_to by touch needs both 'left' and 'right'");
    if (!to_.empty() && v.Find("x")) throw eng::LoadError(v.mark(), "walk_to takes 'x' or 'to', not both");
    if (const Value* keys = v.Find("holding")) {
      if (keys->IsList())
        for (const Value& k : keys->Items()) holding_.push_back(KeyArg(k));
      else
        holding_.push_back(KeyArg(*keys));
    }
    if (const Value* touching = v.Find("touching")) touching_ = touching->AsString();
    if (const Value* until = v.Find("until")) until_ = std::make_unique<ExpectGoal>(*until);
    timeout = Number(v, "timeout", 20);
  }
  // Keys held all the way (fire while walking), down before the first step and up at the end.
  void Begin(Runner& r) override {
    for (eng::Key k : holding_) r.KeyDown(k);
  }
  Status Update(Runner& r, std::string& why) override {
    // First: a door or an exit that takes the player away on the way may be what `until` waits for.
    std::string because;
    if (until_ && until_->Update(r, because) == Status::Done) {
      Release(r);
      return Status::Done;
    }
    eng::GameObject* p = r.Player(who_);
    if (!p) {
      why = "there is no player to walk";
      return Status::Running;
    }
    // A second finger held on a control all the way (the fire button while the arrows walk).
    if (!touching_.empty() && !touchingDown_) {
      if (!UiCentre(r.world(), touching_, touchingAt_)) {
        why = "no shown touch button '" + touching_ + "'";
        return Status::Running;
      }
      r.TouchDown(kHoldFinger, touchingAt_);
      touchingDown_ = true;
    }
    float x = x_;
    // Something whose place the fight decides (a dropped box): walk to where it is now.
    if (!to_.empty()) {
      eng::GameObject* target = ShownObject(r.world(), to_);
      if (!target) {
        Release(r);
        why = "no active object '" + to_ + "' to walk to";
        return Status::Running;
      }
      x = target->transform().position().x;
    }
    const float dx = x - p->transform().position().x;
    why = "the player stands at x " + std::to_string(p->transform().position().x);
    if (std::abs(dx) <= within_) {
      Release(r);
      return Status::Done;
    }
    const int want = dx > 0 ? 1 : -1;
    if (held_ != want) {
      Release(r);
      if (left_.empty()) {
        r.KeyDown(want > 0 ? eng::Key::D : eng::Key::A);
      } else {
        if (!UiCentre(r.world(), want > 0 ? right_ : left_, touchAt_)) {
          why = "no shown touch button '" + (want > 0 ? right_ : left_) + "'";
          return Status::Running;
        }
        r.TouchDown(kFinger, touchAt_);
      }
      held_ = want;
    }
    return Status::Running;
  }
  void End(Runner& r) override {
    Release(r);
    for (eng::Key k : holding_) r.KeyUp(k);
    if (touchingDown_) r.TouchUp(kHoldFinger, touchingAt_);
    touchingDown_ = false;
  }

 private:
  static constexpr int kFinger = 1, kHoldFinger = 5;
  void Release(Runner& r) {
    if (held_ == 0) return;
    if (left_.empty())
      r.KeyUp(held_ > 0 ? eng::Key::D : eng::Key::A);
    else
      r.TouchUp(kFinger, touchAt_);
    held_ = 0;
  }
  std::string to_;  ///< The object walked to, in place of a fixed x.
  float x_, within_;
  std::unique_ptr<ExpectGoal> until_;  ///< Checks that end the walk early (the boss has moved on).
  std::string who_, left_, right_;
  std::vector<eng::Key> holding_;
  std::string touching_;  ///< The control a second finger holds down, if any.
  bool touchingDown_ = false;
  int held_ = 0;  ///< -1 walking left, 1 right.
  eng::Vec2 touchAt_{0, 0}, touchingAt_{0, 0};
};

/// Moves the mouse pointer over a world object (plus `offset` world units), as a player aims.
class AimGoal final : public Goal {
 public:
  explicit AimGoal(const Value& v) : path_(v.IsScalar() ? v.AsString() : Field(v, "at").AsString()) {
    if (v.IsMap())
      if (const Value* off = v.Find("offset")) {
        eng::LoadContext ctx;
        eng::FieldCodec<eng::Vec2>::Load(offset_, *off, ctx);
      }
    timeout = 5;
  }
  Status Update(Runner& r, std::string& why) override {
    eng::GameObject* o = ShownObject(r.world(), path_);
    eng::Camera* camera = eng::Camera::main();
    if (!o || !camera) {
      why = o ? "there is no camera" : "no active object '" + path_ + "'";
      return Status::Running;
    }
    const eng::Vec3 p = o->transform().position();
    r.PointerMove(camera->WorldToScreenPoint(eng::Vec2(p.x, p.y) + offset_));
    return ++frames_ >= 2 ? Status::Done : Status::Running;
  }

 private:
  std::string path_;
  eng::Vec2 offset_{0, 0};
  int frames_ = 0;
};

/// Holds a finger on a shown UI control (`touch: PATH` is a tap). The finger is lifted inside the
/// goal, a frame before it ends, so the lift is seen before whatever comes next.
class TouchGoal final : public Goal {
 public:
  TouchGoal(std::string path, double seconds) : path_(std::move(path)), seconds_(seconds) { timeout = seconds + 5; }
  /// Held until the checks of `until` hold (as `hold` takes them), failing when `seconds` pass first.
  TouchGoal(std::string path, double seconds, const Value& until)
      : path_(std::move(path)), seconds_(seconds), checks_(std::make_unique<ExpectGoal>(until)) {
    timeout = seconds;
  }
  Status Update(Runner& r, std::string& why) override {
    if (lifted_) return Status::Done;
    if (!down_) {
      if (!UiCentre(r.world(), path_, at_)) {
        why = "no shown UI control '" + path_ + "'";
        return Status::Running;
      }
      r.TouchDown(kFinger, at_);
      down_ = true;
      until_ = r.world().time().unscaledTime + seconds_;
      return Status::Running;
    }
    if (checks_) {
      if (checks_->Update(r, why) != Status::Done) return Status::Running;
    } else if (r.world().time().unscaledTime + 1e-9 < until_) {
      return Status::Running;
    }
    r.TouchUp(kFinger, at_);
    lifted_ = true;
    return Status::Running;
  }
  void End(Runner& r) override {
    if (down_ && !lifted_) r.TouchUp(kFinger, at_);
  }

 private:
  static constexpr int kFinger = 2;
  std::string path_;
  double seconds_, until_ = 0;
  std::unique_ptr<ExpectGoal> checks_;
  bool down_ = false, lifted_ = false;
  eng::Vec2 at_{0, 0};
};

/// Reads a dialogue on: presses a key (or taps a UI control) every `every` seconds until the
/// object `box` is gone.
class ReadGoal final : public Goal {
 public:
  explicit ReadGoal(const Value& v)
      : box_(v.Find("box") ? v.Find("box")->AsString() : "GameDialog/box"),
        touch_(v.Find("touch") ? v.Find("touch")->AsString() : ""),
        key_(v.Find("key") ? KeyArg(*v.Find("key")) : eng::Key::Space),
        every_(Number(v, "every", 0.3)) {
    timeout = Number(v, "within", 40);
  }
  Status Update(Runner& r, std::string& why) override {
    const double now = r.world().time().unscaledTime;
    if (down_) {  // lift after one frame
      Lift(r);
      return Status::Running;
    }
    if (!ShownObject(r.world(), box_)) return seen_ ? Status::Done : Status::Running;
    seen_ = true;
    why = "the dialogue '" + box_ + "' is still open";
    if (now < next_) return Status::Running;
    next_ = now + every_;
    if (touch_.empty()) {
      r.KeyDown(key_);
    } else {
      if (!UiCentre(r.world(), touch_, at_)) return Status::Running;
      r.TouchDown(kFinger, at_);
    }
    down_ = true;
    return Status::Running;
  }
  void End(Runner& r) override {
    if (down_) Lift(r);
  }

 private:
  static constexpr int kFinger = 3;
  void Lift(Runner& r) {
    if (touch_.empty())
      r.KeyUp(key_);
    else
      r.TouchUp(kFinger, at_);
    down_ = false;
  }
  std::string box_, touch_;
  eng::Key key_;
  double every_, next_ = 0;
  bool down_ = false, seen_ = false;
  eng::Vec2 at_{0, 0};
};

/// Runs a number of frames.
class FramesGoal final : public Goal {
 public:
  explicit FramesGoal(long long n) : n_(n) { timeout = static_cast<double>(n) / 30 + 1; }
  Status Update(Runner&, std::string&) override { return n_-- > 0 ? Status::Running : Status::Done; }

 private:
  long long n_;
};

/// The game asked to end (the start menu's exit); a route ends with it.
class QuitGoal final : public Goal {
 public:
  explicit QuitGoal(double within) { timeout = within; }
  Status Update(Runner& r, std::string& why) override {
    why = "the game did not ask to quit";
    return game::ApplicationQuit::AskedIn(r.world()) ? Status::Done : Status::Running;
  }
};

/// Clicks a UI control by its path, at its centre, as a player's pointer would.
class ClickGoal final : public Goal {
 public:
  explicit ClickGoal(std::string path) : path_(std::move(path)) { timeout = 5; }
  Status Update(Runner& r, std::string& why) override {
    if (step_ <= 1) {  // found, then placed after a frame's layout
      if (!UiCentre(r.world(), path_, at_)) {
        why = "no shown UI control '" + path_ + "'";
        step_ = 0;
        return Status::Running;
      }
      if (step_ == 1) r.PointerMove(at_);
    } else if (step_ == 2) {
      r.PointerDown(at_);
    } else if (step_ == 3) {
      r.PointerUp(at_);
    } else {
      return Status::Done;
    }
    ++step_;
    return Status::Running;
  }

 private:
  std::string path_;
  eng::Vec2 at_{0, 0};
  int step_ = 0;
};

/// Drags a shown UI object by its centre onto another one's centre, or `by: [x, y]` window
/// pixels from where it began (a swipe): with the mouse (a press, a move a frame, a release), or
/// with a finger (`touch: true`) as a phone reports it.
class DragGoal final : public Goal {
 public:
  explicit DragGoal(const Value& v)
      : from_(Field(v, "from").AsString()),
        to_(v.Find("by") ? std::string() : Field(v, "to").AsString()),
        touch_(v.Find("touch") && v.Find("touch")->AsBool()),
        moves_(static_cast<int>(Number(v, "moves", 8))) {
    if (const Value* by = v.Find("by")) {
      if (v.Find("to")) throw eng::LoadError(v.mark(), "drag takes 'to' or 'by', not both");
      eng::LoadContext ctx;
      eng::FieldCodec<eng::Vec2>::Load(by_, *by, ctx);
    }
    timeout = 5;
  }
  Status Update(Runner& r, std::string& why) override {
    if (step_ == 0) {  // both found, after a frame's layout
      const bool found = UiCentre(r.world(), from_, from_at_) && (to_.empty() || UiCentre(r.world(), to_, to_at_));
      if (!found) {
        why = to_.empty() ? "no shown UI object '" + from_ + "'" : "no shown UI objects '" + from_ + "' and '" + to_ + "'";
        return Status::Running;
      }
      if (to_.empty()) to_at_ = from_at_ + by_;
      if (touch_)
        r.TouchDown(kFinger, from_at_);
      else
        r.PointerMove(from_at_);
    } else if (step_ == 1 && !touch_) {
      r.PointerDown(from_at_);
    } else if (move_ < moves_) {
      ++move_;
      const eng::Vec2 at = from_at_ + (to_at_ - from_at_) * (static_cast<float>(move_) / moves_);
      if (touch_)
        r.TouchMove(kFinger, at);
      else
        r.PointerMove(at);
    } else if (!released_) {
      if (touch_)
        r.TouchUp(kFinger, to_at_);
      else
        r.PointerUp(to_at_);
      released_ = true;
    } else {
      return Status::Done;
    }
    ++step_;
    return Status::Running;
  }
  void End(Runner& r) override {
    if (step_ > 0 && !released_) {
      if (touch_)
        r.TouchUp(kFinger, to_at_);
      else
        r.PointerUp(to_at_);
    }
  }

 private:
  static constexpr int kFinger = 4;
  std::string from_, to_;
  bool touch_;
  int moves_, move_ = 0, step_ = 0;
  bool released_ = false;
  eng::Vec2 from_at_{0, 0}, to_at_{0, 0}, by_{0, 0};
};

void CheckExpectKeys(const Value& v) {
  if (const Value* camera = v.IsMap() ? v.Find("camera") : nullptr) {
    if (!camera->IsMap()) throw eng::LoadError(camera->mark(), "camera takes a map such as {x: 750, ahead: 60}");
    for (auto& [k, x] : camera->Entries())
      if (k != "x" && k != "y" && k != "ahead") throw eng::LoadError(x.mark(), "camera cannot check '" + k + "'");
  }
  if (const Value* player = v.IsMap() ? v.Find("player") : nullptr) {
    if (!player->IsMap()) throw eng::LoadError(player->mark(), "player takes a map such as {y: -560}");
    for (auto& [k, x] : player->Entries())
      if (k != "x" && k != "y") throw eng::LoadError(x.mark(), "player cannot check '" + k + "'");
  }
  if (const Value* place = v.IsMap() ? v.Find("place") : nullptr) {
    if (!place->IsMap()) throw eng::LoadError(place->mark(), "place takes a map such as {Arena/boss: {x: \">= 1390\"}}");
    for (auto& [path, where] : place->Entries()) {
      if (!where.IsMap()) throw eng::LoadError(where.mark(), "place takes {x: N, y: N} for '" + path + "'");
      for (auto& [k, x] : where.Entries())
        if (k != "x" && k != "y") throw eng::LoadError(x.mark(), "place cannot check '" + k + "'");
    }
  }
  if (const Value* targets = v.IsMap() ? v.Find("touchTargets") : nullptr) {
    if (!targets->IsMap()) throw eng::LoadError(targets->mark(), "touchTargets takes a map such as {MainUI: 48}");
    for (auto& [path, least] : targets->Entries()) (void)least.AsNumber();  // a number, or a load error here
  }
  if (!v.IsMap()) throw eng::LoadError(v.mark(), "expect takes a map such as {scene: Level_1}");
  for (auto& [k, x] : v.Entries())
    if (k != "scene" && k != "object" && k != "missing" && k != "text" && k != "health" && k != "within" &&
        k != "save" && k != "saved" && k != "camera" && k != "timeScale" && k != "hour" && k != "picture" &&
        k != "player" && k != "place" && k != "any" && k != "fills" && k != "touchTargets")
      throw eng::LoadError(x.mark(), "expect cannot check '" + k + "'");
  if (const Value* any = v.Find("any")) {
    if (!any->IsList() || any->Items().empty())
      throw eng::LoadError(any->mark(), "any takes a list of checks such as [{object: arm}, {missing: boss}]");
    for (const Value& option : any->Items()) {
      if (option.IsMap() && option.Find("within"))
        throw eng::LoadError(option.Find("within")->mark(), "the checks of 'any' wait as long as the expect around them");
      CheckExpectKeys(option);
    }
  }
}

/// The goal of one step (`- walk_to: {...}`); throws eng::LoadError for one it cannot make.
std::unique_ptr<Goal> MakeGoal(const Value& step) {
  if (!step.IsMap() || step.size() != 1) throw eng::LoadError(step.mark(), "a step is one goal, such as '- wait: 1'");
  const auto& [name, argument] = step.Entries().front();
  auto it = Goals().find(name);
  if (it == Goals().end()) throw eng::LoadError(step.mark(), "unknown goal '" + name + "'");
  std::unique_ptr<Goal> goal = it->second(argument);
  goal->text = name;
  if (argument.IsScalar()) goal->text += " " + argument.AsString();
  return goal;
}

/// Plays a list of steps inside one goal (a branch of `choose`, a pass of `repeat`), each step with
/// its own timeout, as the route's own steps are played.
class Steps {
 public:
  explicit Steps(const Value& steps) {
    if (!steps.IsList() || steps.Items().empty()) throw eng::LoadError(steps.mark(), "steps must be a list of goals");
    for (const Value& step : steps.Items()) {
      longest_ += MakeGoal(step)->timeout;  // made once here, so a bad step fails on loading
      steps_.push_back(step);
    }
  }
  /// The longest the steps may take together, in seconds.
  double longest() const { return longest_; }
  /// Runs the current step for this frame; Done once the last step is done.
  Goal::Status Update(Runner& r, std::string& why) {
    for (;;) {
      if (!current_) {
        if (next_ == steps_.size()) return Goal::Status::Done;
        current_ = MakeGoal(steps_[next_++]);
        current_->Begin(r);
        deadline_ = r.world().time().unscaledTime + current_->timeout;
      }
      std::string because;
      Goal::Status status = current_->Update(r, because);
      if (status == Goal::Status::Running && r.world().time().unscaledTime > deadline_) {
        status = Goal::Status::Failed;
        if (because.empty()) because = "it did not happen in " + std::to_string(current_->timeout) + " s";
      }
      if (status == Goal::Status::Running) {
        why = because;
        return status;
      }
      current_->End(r);
      if (status == Goal::Status::Failed) {
        why = "its step " + std::to_string(next_) + " (" + current_->text + ", " + steps_[next_ - 1].mark().Where() +
              "): " + because;
        current_.reset();
        return status;
      }
      current_.reset();
    }
  }
  /// Lets go of whatever the current step holds and starts again from the first step.
  void Reset(Runner& r) {
    if (current_) current_->End(r);
    current_.reset();
    next_ = 0;
  }

 private:
  std::vector<Value> steps_;
  double longest_ = 0;
  size_t next_ = 0;
  std::unique_ptr<Goal> current_;
  double deadline_ = 0;
};

/// Plays the steps of the first option whose `if` checks hold when it begins (an option without
/// `if` always holds), as a player picks what to do by what he sees: the floor that beats the
/// boss's colour.
class ChooseGoal final : public Goal {
 public:
  explicit ChooseGoal(const Value& v) {
    if (!v.IsList() || v.Items().empty())
      throw eng::LoadError(v.mark(), "choose takes a list of options such as [{if: {object: boss}, steps: [...]}]");
    for (const Value& option : v.Items()) {
      if (!option.IsMap()) throw eng::LoadError(option.mark(), "an option of choose is {if: {checks}, steps: [...]}");
      for (auto& [k, x] : option.Entries())
        if (k != "if" && k != "steps") throw eng::LoadError(x.mark(), "an option of choose has no '" + k + "'");
      Option o{nullptr, std::make_unique<Steps>(Field(option, "steps"))};
      if (const Value* checks = option.Find("if")) {
        CheckExpectKeys(*checks);
        if (checks->Find("within")) throw eng::LoadError(checks->Find("within")->mark(), "the checks of 'if' do not wait");
        o.checks = std::make_unique<ExpectGoal>(*checks);
      }
      timeout = std::max(timeout, o.steps->longest() + 1);
      options_.push_back(std::move(o));
    }
  }
  Status Update(Runner& r, std::string& why) override {
    if (!chosen_) {
      std::string reasons;
      for (Option& o : options_) {
        std::string because;
        if (!o.checks || o.checks->Update(r, because) == Status::Done) {
          chosen_ = o.steps.get();
          break;
        }
        reasons += (reasons.empty() ? "" : "; and ") + because;
      }
      if (!chosen_) {
        why = "no option of 'choose' holds: " + reasons;
        return Status::Failed;
      }
    }
    return chosen_->Update(r, why);
  }
  void End(Runner& r) override {
    if (chosen_) chosen_->Reset(r);
  }

 private:
  struct Option {
    std::unique_ptr<ExpectGoal> checks;
    std::unique_ptr<Steps> steps;
  };
  std::vector<Option> options_;
  Steps* chosen_ = nullptr;
};

/// Plays its steps over and over until the checks of `until` hold (looked at every frame, also in
/// the middle of a step), failing when `seconds` pass first or a step fails: fight a boss until it
/// is gone.
class RepeatGoal final : public Goal {
 public:
  explicit RepeatGoal(const Value& v) : until_(Field(v, "until")), steps_(Field(v, "steps")) {
    const Value& until = Field(v, "until");
    CheckExpectKeys(until);
    if (until.Find("within")) throw eng::LoadError(until.Find("within")->mark(), "repeat waits 'seconds' in all");
    for (auto& [k, x] : v.Entries())
      if (k != "until" && k != "steps" && k != "seconds") throw eng::LoadError(x.mark(), "repeat has no '" + k + "'");
    timeout = Field(v, "seconds").AsNumber();
  }
  Status Update(Runner& r, std::string& why) override {
    std::string because;
    if (until_.Update(r, because) == Status::Done) return Status::Done;
    if (passDone_) {  // a new pass begins on the next frame, so steps that take no time cannot spin
      passDone_ = false;
      steps_.Reset(r);
    }
    const Status status = steps_.Update(r, why);
    if (status == Status::Failed) return status;
    if (status == Status::Done) passDone_ = true;
    if (why.empty()) why = because;
    return Status::Running;
  }
  void End(Runner& r) override { steps_.Reset(r); }

 private:
  ExpectGoal until_;
  Steps steps_;
  bool passDone_ = false;
};

void AddBuiltInGoals(std::map<std::string, GoalFactory>& g) {
  g["wait"] = [](const Value& v) { return std::make_unique<WaitGoal>(v.AsNumber()); };
  g["frames"] = [](const Value& v) { return std::make_unique<FramesGoal>(v.AsInt()); };
  g["press"] = [](const Value& v) { return std::make_unique<HoldGoal>(KeyArg(v), 0); };
  g["hold"] = [](const Value& v) -> std::unique_ptr<Goal> {
    if (const Value* until = v.Find("until")) {
      CheckExpectKeys(*until);
      return std::make_unique<HoldUntilGoal>(KeyArg(Field(v, "key")), Field(v, "seconds").AsNumber(), *until);
    }
    return std::make_unique<HoldGoal>(KeyArg(Field(v, "key")), Field(v, "seconds").AsNumber());
  };
  g["tap"] = [](const Value& v) {
    eng::Vec2 at;
    eng::LoadContext ctx;
    eng::FieldCodec<eng::Vec2>::Load(at, v, ctx);
    return std::make_unique<TapGoal>(at);
  };
  g["expect"] = [](const Value& v) {
    CheckExpectKeys(v);
    return std::make_unique<ExpectGoal>(v);
  };
  g["walk_to"] = [](const Value& v) {
    if (const Value* until = v.Find("until")) CheckExpectKeys(*until);
    return std::make_unique<WalkToGoal>(v);
  };
  g["click"] = [](const Value& v) { return std::make_unique<ClickGoal>(v.AsString()); };
  g["quit"] = [](const Value& v) { return std::make_unique<QuitGoal>(v.AsNumber()); };
  g["touch"] = [](const Value& v) {
    if (v.IsScalar()) return std::make_unique<TouchGoal>(v.AsString(), 0);
    if (const Value* until = v.Find("until")) {
      CheckExpectKeys(*until);
      return std::make_unique<TouchGoal>(Field(v, "at").AsString(), Field(v, "seconds").AsNumber(), *until);
    }
    return std::make_unique<TouchGoal>(Field(v, "at").AsString(), Number(v, "seconds", 0));
  };
  g["aim"] = [](const Value& v) { return std::make_unique<AimGoal>(v); };
  g["read"] = [](const Value& v) { return std::make_unique<ReadGoal>(v); };
  g["drag"] = [](const Value& v) { return std::make_unique<DragGoal>(v); };
  g["choose"] = [](const Value& v) { return std::make_unique<ChooseGoal>(v); };
  g["repeat"] = [](const Value& v) { return std::make_unique<RepeatGoal>(v); };
}
}  // namespace

std::map<std::string, GoalFactory>& Goals() {
  static std::map<std::string, GoalFactory> goals = [] {
    std::map<std::string, GoalFactory> g;
    AddBuiltInGoals(g);
    return g;
  }();
  return goals;
}

std::function<bool(eng::World&, const std::filesystem::path&)>& Runner::PictureTaker() {
  static std::function<bool(eng::World&, const std::filesystem::path&)> taker;
  return taker;
}

namespace {
/// The date a played route starts at, whenever and however slowly it runs: rules that read the
/// wall clock (the fallen tree's road lasts 360 s of it) then see the route's own time, so a run
/// and its kept end save agree on any machine and any day. 2027-01-01 00:00 UTC: later than the
/// dates the route saves hold, so a road mended in one of them has rotted again.
constexpr int64_t kRouteStartUnixSeconds = 1'798'761'600;
}  // namespace

Runner::Runner(eng::World& world, std::function<void()> afterFrame, FrameStats* stats)
    : world_(world), afterFrame_(std::move(afterFrame)), stats_(stats) {
  auto clock = std::make_unique<eng::ManualClock>(kRouteStartUnixSeconds);
  clock_ = clock.get();
  world_.SetClock(std::move(clock));
}

void Runner::Frame() {
  if (stats_) stats_->Begin();
  world_.Step();
  if (stats_) stats_->End();
  // A frame of real time passes with each frame played, as on a player's screen.
  clock_->Advance(world_.time().frameLength);
  ++frames_;
  if (afterFrame_) afterFrame_();
}

void Runner::KeyDown(eng::Key key) { world_.input().Queue({eng::InputEvent::Type::KeyDown, key}); }
void Runner::KeyUp(eng::Key key) { world_.input().Queue({eng::InputEvent::Type::KeyUp, key}); }

void Runner::QueueAt(eng::InputEvent::Type type, eng::Vec2 at, int finger) {
  eng::InputEvent e{type};
  e.fingerId = finger;
  e.position = at;
  world_.input().Queue(e);
}
void Runner::PointerDown(eng::Vec2 at) { QueueAt(eng::InputEvent::Type::MouseDown, at); }
void Runner::PointerUp(eng::Vec2 at) { QueueAt(eng::InputEvent::Type::MouseUp, at); }
void Runner::PointerMove(eng::Vec2 at) { QueueAt(eng::InputEvent::Type::MouseMove, at); }
void Runner::TouchDown(int finger, eng::Vec2 at) { QueueAt(eng::InputEvent::Type::TouchDown, at, finger); }
void Runner::TouchUp(int finger, eng::Vec2 at) { QueueAt(eng::InputEvent::Type::TouchUp, at, finger); }
void Runner::TouchMove(int finger, eng::Vec2 at) { QueueAt(eng::InputEvent::Type::TouchMove, at, finger); }

eng::GameObject* Runner::Player(const std::string& who) const {
  return who.empty() ? world_.FindWithTag("player") : world_.Find(who);
}

RouteResult Runner::Play(const Value& steps, const std::optional<std::filesystem::path>& shots) {
  RouteResult result;
  auto take = [&](const std::string& name) -> std::optional<std::filesystem::path> {
    auto& taker = PictureTaker();
    if (!taker) return std::nullopt;
    std::filesystem::path dir = shots ? *shots : std::filesystem::temp_directory_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto file = dir / (name + ".png");
    if (!taker(world_, file)) return std::nullopt;
    return file;
  };
  int index = 0;
  for (const Value& step : steps.Items()) {
    ++index;
    std::unique_ptr<Goal> goal;
    try {
      goal = MakeGoal(step);
    } catch (const eng::LoadError& e) {
      result.failedStep = index;
      result.frame = frames_;
      result.message = e.what();
      return result;
    }
    if (game::ApplicationQuit::AskedIn(world_) && !dynamic_cast<QuitGoal*>(goal.get())) {
      result.failedStep = index;
      result.frame = frames_;
      result.message = "step " + std::to_string(index) + " (" + goal->text + ", " + step.mark().Where() +
                       "): the game had quit before it";
      return result;
    }
    goal->Begin(*this);
    const double deadline = world_.time().unscaledTime + goal->timeout;
    std::string why;
    Goal::Status status;
    for (;;) {
      status = goal->Update(*this, why);
      if (status == Goal::Status::Running && game::ApplicationQuit::AskedIn(world_)) {
        status = Goal::Status::Failed;
        why = "the game quit";
      }
      if (status == Goal::Status::Running && StopAsked()) {
        status = Goal::Status::Failed;
        why = "stopped by a signal";
      }
      if (status != Goal::Status::Running) break;
      if (world_.time().unscaledTime > deadline) {
        status = Goal::Status::Failed;
        if (why.empty()) why = "it did not happen in " + std::to_string(goal->timeout) + " s";
        break;
      }
      Frame();
    }
    goal->End(*this);
    if (status == Goal::Status::Failed) {
      result.failedStep = index;
      result.frame = frames_;
      result.message = "step " + std::to_string(index) + " (" + goal->text + ", " + step.mark().Where() +
                       ") failed at frame " + std::to_string(frames_) + ": " + why;
      result.picture = take("failed-step-" + std::to_string(index));
      return result;
    }
    if (shots) take("step-" + std::to_string(index));
  }
  result.passed = true;
  result.frame = frames_;
  return result;
}

namespace {
Value ParseRouteFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw eng::LoadError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return eng::ParseYaml(ss.str(), file.string());
}
}  // namespace

std::map<std::string, std::string> RouteHeader(const std::filesystem::path& file) {
  std::map<std::string, std::string> options;
  Value doc = ParseRouteFile(file);
  if (const Value* run = doc.Find("run"); run && run->IsMap())
    for (auto& [k, v] : run->Entries())
      if (v.IsScalar()) options[k] = v.AsString();
  return options;
}

std::filesystem::path HeaderPath(const std::filesystem::path& route, const std::string& value) {
  const std::filesystem::path relative(value);
  if (relative.is_absolute()) return relative;
  for (auto dir = std::filesystem::absolute(route).parent_path();; dir = dir.parent_path()) {
    const auto candidate = dir / relative;
    if (std::filesystem::exists(candidate) || std::filesystem::is_directory(candidate.parent_path()))
      return candidate;
    if (dir == dir.parent_path()) break;
  }
  return route.parent_path() / relative;
}

Route LoadRoute(const std::filesystem::path& file) {
  Value doc = ParseRouteFile(file);
  Route r;
  r.scene = Field(doc, "scene").AsString();
  r.steps = Field(doc, "steps");
  if (!r.steps.IsList()) throw eng::LoadError(r.steps.mark(), "steps must be a list of goals");
  for (auto& [k, v] : doc.Entries())
    if (k != "scene" && k != "steps" && k != "run")
      throw eng::LoadError(v.mark(), "a route has only 'run', 'scene' and 'steps'");
  // How the tests run it (tests/routes/CMakeLists.txt reads it): checked here, so that a misspelt
  // option fails the route instead of being dropped.
  if (const Value* run = doc.Find("run")) {
    if (!run->IsMap()) throw eng::LoadError(run->mark(), "run must be a map of options");
    static constexpr const char* kOptions[] = {"save", "language", "platform", "seed", "stats",
                                               "endSave", "timeout", "locale", "online", "windows"};
    for (auto& [k, v] : run->Entries())
      if (std::find(std::begin(kOptions), std::end(kOptions), k) == std::end(kOptions))
        throw eng::LoadError(v.mark(), "unknown run option '" + k +
                                           "' (one of: save, language, platform, seed, stats, endSave, timeout, locale, online, windows)");
  }
  return r;
}

}  // namespace playtest
