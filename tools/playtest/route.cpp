#include "route.h"

#include "frame_stats.h"

#include "engine/content/scenes.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace playtest {
namespace {
using eng::Value;
using Status = Goal::Status;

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

/// Checks the state of the world, waiting up to `timeout` for it to become true.
class ExpectGoal final : public Goal {
 public:
  explicit ExpectGoal(const Value& v) : spec_(v) { timeout = Number(v, "within", 0.5); }
  Status Update(Runner& r, std::string& why) override {
    why.clear();
    if (const Value* scene = spec_.Find("scene")) {
      const std::string& now = r.world().Service<eng::Scenes>().current();
      if (now != scene->AsString()) why = "the scene is '" + now + "', not '" + scene->AsString() + "'";
    }
    if (const Value* object = spec_.Find("object"); object && why.empty()) {
      if (!r.world().Find(object->AsString())) why = "no active object '" + object->AsString() + "'";
    }
    if (const Value* gone = spec_.Find("missing"); gone && why.empty()) {
      if (r.world().Find(gone->AsString())) why = "object '" + gone->AsString() + "' is still there";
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
    return why.empty() ? Status::Done : Status::Running;
  }

 private:
  Value spec_;
};

/// Walks the player to an x position with the movement keys.
class WalkToGoal final : public Goal {
 public:
  explicit WalkToGoal(const Value& v)
      : x_(static_cast<float>(Field(v, "x").AsNumber())),
        within_(static_cast<float>(Number(v, "within", 4))),
        who_(v.Find("who") ? v.Find("who")->AsString() : "") {
    timeout = Number(v, "timeout", 20);
  }
  Status Update(Runner& r, std::string& why) override {
    eng::GameObject* p = r.Player(who_);
    if (!p) {
      why = "there is no player to walk";
      return Status::Running;
    }
    const float dx = x_ - p->transform().position().x;
    why = "the player stands at x " + std::to_string(p->transform().position().x);
    const eng::Key want = dx > 0 ? eng::Key::D : eng::Key::A;
    if (std::abs(dx) <= within_) {
      Release(r);
      return Status::Done;
    }
    if (held_ != want) {
      Release(r);
      r.KeyDown(want);
      held_ = want;
    }
    return Status::Running;
  }
  void End(Runner& r) override { Release(r); }

 private:
  void Release(Runner& r) {
    if (held_ != eng::Key::None) r.KeyUp(held_);
    held_ = eng::Key::None;
  }
  float x_, within_;
  std::string who_;
  eng::Key held_ = eng::Key::None;
};

/// Runs a number of frames.
class FramesGoal final : public Goal {
 public:
  explicit FramesGoal(long long n) : n_(n) { timeout = static_cast<double>(n) / 30 + 1; }
  Status Update(Runner&, std::string&) override { return n_-- > 0 ? Status::Running : Status::Done; }

 private:
  long long n_;
};

/// Clicks a UI control by its path, at its centre, as a player's pointer would.
class ClickGoal final : public Goal {
 public:
  explicit ClickGoal(std::string path) : path_(std::move(path)) { timeout = 5; }
  Status Update(Runner& r, std::string& why) override {
    if (step_ <= 1) {  // found, then placed after a frame's layout
      eng::GameObject* o = UiObjectAt(r.world(), path_);
      auto* rect = o ? o->GetComponent<eng::ui::RectTransform>() : nullptr;
      if (!rect || !o->activeInHierarchy()) {
        why = "no shown UI control '" + path_ + "'";
        step_ = 0;
        return Status::Running;
      }
      const auto corners = rect->WorldCorners();
      at_ = r.world().Service<eng::ui::UiSystem>().WorldToScreen((corners[0] + corners[2]) * 0.5f);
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

void AddBuiltInGoals(std::map<std::string, GoalFactory>& g) {
  g["wait"] = [](const Value& v) { return std::make_unique<WaitGoal>(v.AsNumber()); };
  g["frames"] = [](const Value& v) { return std::make_unique<FramesGoal>(v.AsInt()); };
  g["press"] = [](const Value& v) { return std::make_unique<HoldGoal>(KeyArg(v), 0); };
  g["hold"] = [](const Value& v) {
    return std::make_unique<HoldGoal>(KeyArg(Field(v, "key")), Field(v, "seconds").AsNumber());
  };
  g["tap"] = [](const Value& v) {
    eng::Vec2 at;
    eng::LoadContext ctx;
    eng::FieldCodec<eng::Vec2>::Load(at, v, ctx);
    return std::make_unique<TapGoal>(at);
  };
  g["expect"] = [](const Value& v) {
    if (!v.IsMap()) throw eng::LoadError(v.mark(), "expect takes a map such as {scene: Level_1}");
    for (auto& [k, x] : v.Entries())
      if (k != "scene" && k != "object" && k != "missing" && k != "text" && k != "within")
        throw eng::LoadError(x.mark(), "expect cannot check '" + k + "'");
    return std::make_unique<ExpectGoal>(v);
  };
  g["walk_to"] = [](const Value& v) { return std::make_unique<WalkToGoal>(v); };
  g["click"] = [](const Value& v) { return std::make_unique<ClickGoal>(v.AsString()); };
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

Runner::Runner(eng::World& world, std::function<void()> afterFrame, FrameStats* stats)
    : world_(world), afterFrame_(std::move(afterFrame)), stats_(stats) {}

void Runner::Frame() {
  if (stats_) stats_->Begin();
  world_.Step();
  if (stats_) stats_->End();
  ++frames_;
  if (afterFrame_) afterFrame_();
}

void Runner::KeyDown(eng::Key key) { world_.input().Queue({eng::InputEvent::Type::KeyDown, key}); }
void Runner::KeyUp(eng::Key key) { world_.input().Queue({eng::InputEvent::Type::KeyUp, key}); }

void Runner::PointerDown(eng::Vec2 at) {
  eng::InputEvent e{eng::InputEvent::Type::MouseDown};
  e.position = at;
  world_.input().Queue(e);
}
void Runner::PointerUp(eng::Vec2 at) {
  eng::InputEvent e{eng::InputEvent::Type::MouseUp};
  e.position = at;
  world_.input().Queue(e);
}
void Runner::PointerMove(eng::Vec2 at) {
  eng::InputEvent e{eng::InputEvent::Type::MouseMove};
  e.position = at;
  world_.input().Queue(e);
}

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
      if (!step.IsMap() || step.size() != 1) throw eng::LoadError(step.mark(), "a step is one goal, such as '- wait: 1'");
      const auto& [name, argument] = step.Entries().front();
      auto it = Goals().find(name);
      if (it == Goals().end()) throw eng::LoadError(step.mark(), "unknown goal '" + name + "'");
      goal = it->second(argument);
      goal->text = name;
      if (argument.IsScalar()) goal->text += " " + argument.AsString();
    } catch (const eng::LoadError& e) {
      result.failedStep = index;
      result.frame = frames_;
      result.message = e.what();
      return result;
    }
    goal->Begin(*this);
    const double deadline = world_.time().unscaledTime + goal->timeout;
    std::string why;
    Goal::Status status;
    for (;;) {
      status = goal->Update(*this, why);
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

Route LoadRoute(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw eng::LoadError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  Value doc = eng::ParseYaml(ss.str(), file.string());
  Route r;
  r.scene = Field(doc, "scene").AsString();
  r.steps = Field(doc, "steps");
  if (!r.steps.IsList()) throw eng::LoadError(r.steps.mark(), "steps must be a list of goals");
  for (auto& [k, v] : doc.Entries())
    if (k != "scene" && k != "steps") throw eng::LoadError(v.mark(), "a route has only 'scene' and 'steps'");
  return r;
}

}  // namespace playtest
