// The step language: reading steps from content, running them, checking what they name.
#include "rooms/steps/story_steps.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "enemies/spawners/pos_spawner.h"
#include "enemies/spawners/screen_spawner.h"
#include "services/base_net.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/tip_layer.h"
#include "ui/ui_controller.h"
#include "world/daynight/day_time_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using Verb = Step::Verb;

constexpr double kBoxBusyRetrySeconds = 0.1;  ///< Game seconds between looks at a busy dialogue box.
// Must equal the action name that SpawnerRandowBox registers, since the broadcast finds its
// receivers by this text.
constexpr const char* kStopBoxesAction = "StopShowBox";
// FlagHolds and StepWhen::Load cut this prefix off by its length of 5 characters, so a change here
// needs a change there.
constexpr const char* kSideFlag = "side:";
constexpr const char* kKeyHint = "prefabs/keyWordAnim";

// The reader looks verbs up here and messages take their names from here. A new verb needs an
// entry, a raised array size, and a case in both LoadArgument and RunSteps. A size larger than the
// list would leave entries with an empty name.
constexpr std::array<std::pair<Verb, std::string_view>, 29> kVerbs{{
    {Verb::After, "after"}, {Verb::Say, "say"}, {Verb::Pose, "pose"}, {Verb::Pan, "pan"}, {Verb::PanBack, "panBack"},
    {Verb::Dog, "dog"}, {Verb::Pause, "pause"}, {Verb::Resume, "resume"}, {Verb::AcceptSide, "acceptSide"},
    {Verb::CompleteSide, "completeSide"}, {Verb::SetStatus, "setStatus"}, {Verb::SetMission, "setMission"},
    {Verb::Grant, "grant"}, {Verb::Show, "show"}, {Verb::Hide, "hide"}, {Verb::Produce, "produce"},
    {Verb::StopProducing, "stopProducing"}, {Verb::StopRandomBoxes, "stopRandomBoxes"},
    {Verb::GuideArrow, "guideArrow"}, {Verb::Guide, "guide"}, {Verb::Hour, "hour"}, {Verb::Call, "call"},
    {Verb::Wait, "wait"}, {Verb::SaveContinue, "saveContinue"}, {Verb::Load, "load"}, {Verb::Run, "run"},
    {Verb::Take, "take"}, {Verb::SideCount, "sideCount"}, {Verb::Hero, "hero"},
}};

std::string VerbList() {
  std::string out;
  for (const auto& [verb, name] : kVerbs) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

const eng::Value& Need(const eng::Value& map, std::string_view key, std::string_view verb) {
  // A value that is no map fails the same way as a map without the key, with the position in the
  // content, so callers need not test for a map first.
  const eng::Value* v = map.IsMap() ? map.Find(key) : nullptr;
  if (!v) throw eng::LoadError(map.mark(), std::string(verb) + " needs '" + std::string(key) + "'");
  return *v;
}

int Int(const eng::Value& v) { return static_cast<int>(v.AsInt()); }

void LoadCalls(std::vector<eng::Call>& out, const eng::Value& v, eng::LoadContext& ctx) {
  // A single call may be written without a list around it and becomes a list of one.
  if (v.IsList()) {
    eng::FieldCodec<std::vector<eng::Call>>::Load(out, v, ctx);
  } else {
    out.reserve(1);
    out.emplace_back();
    eng::FieldCodec<eng::Call>::Load(out.back(), v, ctx);
  }
}

/// A side mission as `N` or `{id: N, quiet: true}`.
void LoadSide(Step& step, const eng::Value& v) {
  // The short form leaves quiet at its default; the long form must have an id.
  if (v.IsMap()) {
    step.id = Int(Need(v, "id", "a side-mission step"));
    if (const eng::Value* quiet = v.Find("quiet")) step.quiet = quiet->AsBool();
  } else {
    step.id = Int(v);
  }
}

void LoadDestination(Step& step, const eng::Value& v, std::string_view verb) {
  // Only the scene is required. Each key left out keeps the default the step was made with.
  step.name = Need(v, "scene", verb).AsString();
  if (const eng::Value* arrival = v.Find("arrival")) step.arrival = arrival->AsString();
  if (const eng::Value* pass = v.Find("pass")) step.pass = pass->AsBool();
  if (const eng::Value* cover = v.Find("cover")) step.cover = cover->AsBool();
  if (const eng::Value* later = v.Find("later")) step.later = later->AsBool();
}

void LoadArgument(Step& step, const eng::Value& v, eng::LoadContext& ctx) {
  const std::string_view verb = Step::VerbName(step.verb);
  switch (step.verb) {
    case Verb::After: step.seconds = v.AsNumber(); break;
    case Verb::Say: case Verb::Wait: step.name = v.AsString(); break;
    case Verb::Guide: {
      step.name = v.AsString();
      // Tested while the content loads, so a misspelt guide stops the load instead of falling into
      // the last branch of Guide, which opens the mission book.
      const auto& guides = HudGuides();
      if (std::none_of(guides.begin(), guides.end(), [&](const HudGuide& g) { return step.name == g.name; }))
        throw eng::LoadError(v.mark(), "no HUD guide '" + step.name + "'");
      break;
    }
    case Verb::Pose: step.on = v.AsBool(); break;
    case Verb::Pause: case Verb::Resume: {
      const std::string& what = v.AsString();
      if (what != "game" && what != "hero") throw eng::LoadError(v.mark(), std::string(verb) + " takes game or hero");
      // For pause and resume, on means the hero and off means the whole game; RunSteps reads it
      // that way.
      step.on = what == "hero";
      break;
    }
    case Verb::Pan:
    {
      const eng::Value& to = Need(v, "to", verb);
      // Two numbers are enough; further ones are ignored and z is 0.
      if (!to.IsList() || to.Items().size() < 2) throw eng::LoadError(to.mark(), "pan's 'to' is [x, y]");
      step.to = eng::Vec3(static_cast<float>(to.Items()[0].AsNumber()), static_cast<float>(to.Items()[1].AsNumber()), 0);
      step.seconds = Need(v, "seconds", verb).AsNumber();
      break;
    }
    case Verb::PanBack: step.seconds = v.AsNumber(); break;
    case Verb::Dog:
      // The form "dog: true" leaves x unset, while "dog: 120" sets it to 120, so the host can tell
      // a step with a place from one without.
      if (v.AsString() != "true") step.x = static_cast<float>(v.AsNumber());
      break;
    case Verb::AcceptSide: case Verb::CompleteSide: LoadSide(step, v); break;
    case Verb::SetStatus:
      // The map form names its mission. A bare number sets only the status, which then goes to the
      // mission current when the step runs.
      if (v.IsMap()) {
        step.mission = Int(Need(v, "mission", verb));
        step.status = Int(Need(v, "status", verb));
      } else {
        step.status = Int(v);
      }
      break;
    case Verb::SetMission: case Verb::Hour: step.id = Int(v); break;
    case Verb::SideCount:
      step.id = Int(Need(v, "id", verb));
      // The count travels in the status field; RunSteps hands it to SetSideCount from there.
      step.status = Int(Need(v, "count", verb));
      break;
    case Verb::Grant: case Verb::Take:
      for (const eng::Value& item : Need(v, "items", verb).Items()) {
        // Each item is a pair, so [[20, 1], [166, 3]] reads as one of item 20 and three of item
        // 166.
        if (!item.IsList() || item.Items().size() != 2) throw eng::LoadError(item.mark(), "an item is [id, count]");
        step.items.emplace_back(Int(item.Items()[0]), Int(item.Items()[1]));
      }
      if (const eng::Value* tip = v.Find("tip")) eng::FieldCodec<eng::TemplatePath>::Load(step.tip, *tip, ctx);
      break;
    case Verb::Show: case Verb::Hide: case Verb::Produce: case Verb::StopProducing:
      eng::FieldCodec<std::vector<eng::Ref<eng::GameObject>>>::Load(step.objects, v, ctx);
      break;
    case Verb::StopRandomBoxes: break;
    case Verb::GuideArrow:
      step.id = Int(Need(v, "direction", verb));
      step.x = static_cast<float>(Need(v, "stopX", verb).AsNumber());
      break;
    case Verb::Call:
      // Either key makes this a split call, and then both are required, so a step cannot leave one
      // platform without calls. A call without the split fills only the first list, which serves
      // both platforms.
      if (v.IsMap() && (v.Find("desktop") || v.Find("touch"))) {
        LoadCalls(step.calls, Need(v, "desktop", verb), ctx);
        LoadCalls(step.touchCalls, Need(v, "touch", verb), ctx);
      } else {
        LoadCalls(step.calls, v, ctx);
      }
      break;
    case Verb::SaveContinue: case Verb::Load: LoadDestination(step, v, verb); break;
    case Verb::Run: eng::FieldCodec<std::vector<Step>>::Load(step.run, v, ctx); break;
    case Verb::Hero:
      // The three keys are all optional. Without "at" the object list stays empty and the host
      // gets a null object; without "shown" the host gets an empty optional instead of true or
      // false.
      if (!v.IsMap()) throw eng::LoadError(v.mark(), "hero takes {at: PATH, camera: true, shown: false}");
      if (const eng::Value* at = v.Find("at")) {
        step.objects.reserve(1);
        eng::FieldCodec<eng::Ref<eng::GameObject>>::Load(step.objects.emplace_back(), *at, ctx);
      }
      if (const eng::Value* camera = v.Find("camera")) step.camera = camera->AsBool();
      if (const eng::Value* shown = v.Find("shown")) step.shown = shown->AsBool();
      break;
  }
}

bool FlagHolds(const std::string& flag) {
  const bool negated = flag.starts_with('!');
  const std::string_view name = std::string_view(flag).substr(negated ? 1 : 0);
  MemeryManager& save = MemeryManager::Instance();
  bool set = false;
  // A save without player data counts as the flag not being set.
  if (name == "treeIsDown") set = save.memeryData.player && save.memeryData.player->treeIsDown;
  else if (name == "pickBox") set = save.GetCurMainMission().pickBox;
  else if (name.starts_with(kSideFlag)) set = save.GetSysMission(std::stoi(std::string(name.substr(5)))) != nullptr;
  // With the ! the answer is turned round: "!side:31" holds as long as the save has no side
  // mission 31.
  return set != negated;
}

bool IsPc() { return ConfigManager::Instance()->isPc; }

// Shows the text at once if the box is idle, tries again later if it is busy, and without a box
// goes straight on to onClosed. The caller waits on onClosed, so a missing box must not swallow
// it.
void ShowStory(eng::Component& owner, TextAsset text, std::function<void()> onClosed) {
  GameDialog* box = GameDialog::share();
  if (!box) {
    // No box in the scene: the step must not be lost, nor the game left paused or the HUD hidden.
    eng::log::Error("{}: no dialogue box for '{}'", owner.Path(), text.name);
    if (eng::GameObject* hud = owner.world().Find(UIController::kRootName)) {
      if (auto* canvas = hud->GetComponent<eng::ui::Canvas>()) canvas->SetEnabled(true);
      else hud->SetActive(true);
    }
    if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
    if (onClosed) onClosed();
    return;
  }
  if (box->state() != GameDialog::State::Idle) {
    // The retry runs later, when the owner may be gone. The handle is tested then, and a vanished
    // owner ends the retries.
    eng::Ref<eng::Component> self(&owner);
    owner.world().scheduler().FreeDelayedCall(kBoxBusyRetrySeconds, [self, text = std::move(text), onClosed = std::move(onClosed)] {
      if (self) ShowStory(*self, text, onClosed);
    });
    return;
  }
  box->CreateDialogue(text, std::move(onClosed));
}

// --- mission steps: every write of mission state goes through these -------------------------------

void Grant(eng::World& world, const Step& step) {
  // Collects one line per named item, such as "Name X 3", for the pop-up. An id the item table
  // lacks is passed over, and an item without a name is still granted but not listed.
  std::string text;
  for (const auto& [id, count] : step.items) {
    const Item* item = ConfigManager::Instance()->tables().FindItem(id);
    if (!item) continue;
    if (auto name = MissionService::ItemName(*item)) text += (text.empty() ? "" : "\n") + *name + " X " + std::to_string(count);
    MissionService::Grant(id, count);  // ammunition keeps to its gun's cap
  }
  // Without a tip template the items are granted silently.
  if (step.tip.empty()) return;
  if (eng::GameObject* layer = world.Service<eng::Templates>().Instantiate(step.tip.path))
    if (auto* pop = layer->GetComponent<TipLayer>()) pop->InitText(text);
}

void SetStatus(const Step& step) {
  // A negative mission stands for the current one, looked up now and not when the content was
  // read.
  MissionService::SetStatus(step.mission >= 0 ? step.mission : MissionService::CurrentId(), step.status);
}

/// The continue point by the save route (at the scene's marker, remembered for the placement),
/// the current scene passed when asked; without a marker only the scene is stored. The store
/// ends in the saver's store-finished hook.
void SaveContinueTo(BaseNet& saver, eng::World& world, const Step& step) {
  MemeryData& data = MemeryManager::Instance().memeryData;
  // Added before either store below, so the passed scene is saved along with the continue point.
  if (step.pass) AddPassedSence(data, world.Service<eng::Scenes>().current());
  if (!step.arrival.empty()) {
    SaveContinue(saver, {step.name, step.arrival});
    return;
  }
  data.saveSenceName = step.name;
  saver.UpdateMemeryData();
}

void Load(eng::World& world, const Step& step, const std::string& who) {
  const Destination to{step.name, step.arrival};
  // The covered way takes the whole destination. The plain way loads by scene name alone, so the
  // arrival has to be remembered beforehand for the placement.
  if (step.cover) {
    GoTo(world, to);
    return;
  }
  if (!step.arrival.empty()) RememberArrival(to, who);
  world.Service<eng::Scenes>().Load(step.name);
}

eng::Routine Guide(eng::World& world, const std::string& name) {
  // Without a HUD the guide is logged and ends at once, so the steps after it still run.
  UIController* ui = world.FindObjectOfType<UIController>();
  if (!ui) {
    eng::log::Error("no HUD for the guide '{}'", name);
    co_return;
  }
  if (name == "status") ui->_guideWay = UIController::GuideWay::GuidStatus;
  else if (name == "fire" && !IsPc()) ui->GuideFire();
  else if (name == "fire") {
    // The desktop's fire guide starts with the hero turned to the enemies.
    EventService::Instance().GetEvent<ControlPlayerEvent>().Publish("MoveLeft");
    ui->GuidePcFire();
  }
  else if (name == "fireBomb") ui->GuideFireBomb();
  else if (name == "changeGun") IsPc() ? ui->GuidePcChangeGun() : ui->GuidChangeGun();
  else if (name == "changeWeapon") ui->GuidChangeWeapon();
  else if (name == "keyHint") {
    // The desktop's keys over the HUD, gone when the drum's guide begins.
    if (eng::GameObject* hint = world.Service<eng::Templates>().Instantiate(kKeyHint, &ui->gameObject())) {
      hint->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
      hint->transform().SetLocalScale(1);
      // Kept on the HUD so that a later dropKeyHint step can find and remove it.
      ui->keyWordtip = hint;
    }
  } else if (name == "dropKeyHint") {
    if (ui->keyWordtip) world.Destroy(ui->keyWordtip.get());
  }
  else {
    // Only these two guides hold the row until the player has finished them; the branches above
    // return in the same turn. The last else takes every remaining name for missionBook, so a new
    // guide needs its own branch before this one.
    eng::Signal done;
    if (name == "missionPanel") ui->GuideOpenMissionPanel([done] { done.Fire(); });
    else ui->GuideOpneMissonDr([done] { done.Fire(); });
    co_await done;
  }
}

}  // namespace

std::string_view Step::VerbName(Verb verb) {
  // Searches the table from the front; a verb without an entry gets "?", so a message can still be
  // written.
  for (const auto& [v, name] : kVerbs)
    if (v == verb) return name;
  return "?";
}

const std::vector<HudGuide>& HudGuides() {
  // The names a guide step may use. The flag is true for just the two guides whose end Guide waits
  // for, so keep it in step with the branches there.
  static const std::vector<HudGuide> guides{{"status", false},      {"fire", false},        {"fireBomb", false},
                                            {"changeGun", false},   {"changeWeapon", false}, {"missionPanel", true},
                                            {"missionBook", true},   {"keyHint", false},     {"dropKeyHint", false}};
  return guides;
}

bool StepWhen::Holds() const {
  const MainMission& current = MemeryManager::Instance().GetCurMainMission();
  // All conditions must hold together. The mission and status spans are both tested against the
  // current main mission.
  if (!mission.Holds(current.missionId) || !status.Holds(current.missionStatus)) return false;
  // A negative story means the step sets no such condition. Without a GameManager the game counts
  // as outside a story, so "story: false" holds and "story: true" does not.
  if (story >= 0) {
    const GameManager* game = GameManager::Instance();
    if ((game && game->isStory) != (story == 1)) return false;
  }
  if (platform != Platform::Any && IsPc() != (platform == Platform::Desktop)) return false;
  return flag.empty() || FlagHolds(flag);
}

bool StepWhen::Load(std::string_view key, const eng::Value& v) {
  // The span codec's signature asks for a context, but it reads plain numbers and makes no use of
  // it.
  eng::LoadContext unused;
  if (key == "mission") eng::FieldCodec<MissionSpan>::Load(mission, v, unused);
  else if (key == "status") eng::FieldCodec<MissionSpan>::Load(status, v, unused);
  else if (key == "story") story = v.AsBool() ? 1 : 0;
  else if (key == "platform") {
    const std::string& p = v.AsString();
    if (p != "desktop" && p != "touch") throw eng::LoadError(v.mark(), "platform is desktop or touch");
    platform = p == "desktop" ? Platform::Desktop : Platform::Touch;
  } else if (key == "flag") {
    flag = v.AsString();
    const std::string_view name = std::string_view(flag).substr(flag.starts_with('!') ? 1 : 0);
    // Demands at least one character after the prefix and nothing but digits, so "side:31" passes
    // while "side:" and "side:3a" are refused. FlagHolds relies on this when it turns the rest
    // into a number.
    bool side = name.starts_with(kSideFlag) && name.size() > 5 &&
                name.substr(5).find_first_not_of("0123456789") == std::string_view::npos;
    if (name != "treeIsDown" && name != "pickBox" && !side)
      throw eng::LoadError(v.mark(), "no save flag '" + flag + "' (treeIsDown, pickBox, side:N; ! before it negates)");
  } else {
    // Not a condition: the caller then tries the key as a verb or as "run". Conditions are tried
    // first, so a verb named like one of them would never be reached.
    return false;
  }
  return true;
}

// --- the host's defaults --------------------------------------------------------------------------

void StepHost::Unsupported(const Step& step) {
  eng::log::Error("{}: '{}' needs a level to run it", StepComponent().Path(), Step::VerbName(step.verb));
}

eng::Routine StepHost::StepPan(float, eng::Vec3) {
  // A host that cannot pan reports it and the coroutine ends at once, so the row goes on to its
  // next step and does not hang. The other defaults below behave the same way.
  eng::log::Error("{}: no camera to pan", StepComponent().Path());
  co_return;
}
eng::Routine StepHost::StepPanBack(float) {
  eng::log::Error("{}: no camera to lead back", StepComponent().Path());
  co_return;
}
void StepHost::StepPose(bool) { eng::log::Error("{}: no hero to pose", StepComponent().Path()); }
void StepHost::StepDog(std::optional<float>) { eng::log::Error("{}: no hero for the dog", StepComponent().Path()); }
void StepHost::StepGuideArrow(int, float) { eng::log::Error("{}: no guide arrow", StepComponent().Path()); }
void StepHost::StepPauseHero(bool) { eng::log::Error("{}: no hero to hold", StepComponent().Path()); }
void StepHost::StepHero(eng::GameObject*, bool, std::optional<bool>) {
  eng::log::Error("{}: no hero to move", StepComponent().Path());
}
eng::Routine StepHost::StepWait(const std::string& name) {
  eng::log::Error("{}: nothing called '{}' to wait for", StepComponent().Path(), name);
  co_return;
}
// CheckSteps asks this, so a host that supports waits must override it along with StepWait, or its
// wait steps are reported as unknown.
bool StepHost::KnowsWait(const std::string&) const { return false; }

void StepHost::StepSaved() {
  // Releases a SaveContinue step that is waiting in RunSteps. The host must call it when its store
  // has finished, or the row stays at that step. Before the first such step there is no signal and
  // the call does nothing.
  if (saved_) saved_->Fire();
}

void TakeFromBag(int itemId, int count) {
  MemeryData& data = MemeryManager::Instance().memeryData;
  const std::string key = std::to_string(itemId);
  PlayerBagItemSave* item = data.playerBag ? data.playerBag->Find(key) : nullptr;
  // An item the bag does not hold is passed over without a message.
  if (!item) return;
  item->Use(count);
  // An entry used up is removed, not kept at zero: taking 3 of 3 leaves no entry in the bag.
  if (item->Qty.Get() < 1) data.playerBag->Remove(key);
}

void SetSpawnersProducing(eng::GameObject* go, bool on) {
  if (!go) return;
  // Switches both kinds of spawner on the object itself, since one object may carry several.
  for (ScreenSpawner* spawner : go->GetComponents<ScreenSpawner>()) spawner->isProduceEnemy = on;
  for (PosSpawner* spawner : go->GetComponents<PosSpawner>()) spawner->isProduceEnemy = on;
}

// --- running ---------------------------------------------------------------------------------------

eng::Routine SayStory(eng::Component& owner, std::string resource) {
  // Signals, so the step after the wait runs inside the box's own close call.
  eng::Signal closed;
  // The closing of the box fires the signal awaited below, so the row stands still for as long as
  // the text is open.
  ShowStory(owner, LoadStoryText(resource), [closed] { closed.Fire(); });
  co_await closed;
}

eng::Routine AfterSeconds(eng::Component& owner, double seconds) {
  // A delayed call, so a pause holds it exactly as it holds the scene's other delayed steps.
  eng::Signal due;
  owner.world().scheduler().DelayedCall(owner, seconds, [due] { due.Fire(); });
  co_await due;
}

eng::Routine RunSteps(StepHost& host, const std::vector<Step>& steps) {
  // The step list is held by reference across the waits, so the list and its host must stay alive
  // and in place until the routine ends.
  eng::Component& owner = host.StepComponent();
  eng::World& world = owner.world();
  for (const Step& step : steps) {
    // Conditions are tested when a step's turn comes, not when the row starts. After a setStatus
    // to 3, a later step with "status: 3" in the same row runs.
    if (!step.when.Holds()) continue;
    switch (step.verb) {
      // Each co_await in this switch holds back the steps after it; steps without one are done
      // within the same turn.
      case Verb::After: co_await AfterSeconds(owner, step.seconds); break;
      case Verb::Say: co_await SayStory(owner, step.name); break;
      case Verb::Pose: host.StepPose(step.on); break;
      case Verb::Pan: co_await host.StepPan(static_cast<float>(step.seconds), step.to); break;
      case Verb::PanBack: co_await host.StepPanBack(static_cast<float>(step.seconds)); break;
      case Verb::Dog: host.StepDog(step.x); break;
      case Verb::Pause:
        if (step.on) host.StepPauseHero(true);
        else if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
        break;
      case Verb::Resume:
        if (step.on) host.StepPauseHero(false);
        else if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
        break;
      case Verb::AcceptSide: MissionService::AcceptSide(step.id, step.quiet ? MissionTip::Quiet : MissionTip::Show); break;
      case Verb::CompleteSide: MissionService::CompleteSide(step.id, step.quiet ? MissionTip::Quiet : MissionTip::Show); break;
      case Verb::SetStatus: SetStatus(step); break;
      case Verb::SetMission: MissionService::SetMission(step.id); break;
      case Verb::Grant: Grant(world, step); break;
      case Verb::Show: case Verb::Hide:
        for (const auto& go : step.objects)
          if (go) go->SetActive(step.verb == Verb::Show);
        break;
      case Verb::Produce: case Verb::StopProducing:
        for (const auto& go : step.objects) SetSpawnersProducing(go.get(), step.verb == Verb::Produce);
        break;
      case Verb::StopRandomBoxes: world.Broadcast(kStopBoxesAction); break;
      case Verb::GuideArrow: host.StepGuideArrow(step.id, step.x.value_or(0)); break;
      case Verb::Guide: co_await Guide(world, step.name); break;
      case Verb::Hour:
        if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = step.id;
        break;
      // The touch calls are used only when there are some and this is no desktop; otherwise the
      // first list runs on both platforms.
      case Verb::Call: eng::InvokeAll(!step.touchCalls.empty() && !IsPc() ? step.touchCalls : step.calls); break;
      case Verb::Wait: co_await host.StepWait(step.name); break;
      case Verb::SaveContinue: {
        BaseNet* saver = host.StepSaver();
        // With no saver nothing would ever fire the signal, so the step is left before the wait.
        if (!saver) {
          eng::log::Error("{}: nothing stores the continue point", owner.Path());
          break;
        }
        // A new signal for each store, in place before the store begins, so an earlier store's end
        // is not taken for this one and an end within the call itself is not missed.
        host.saved_ = eng::Signal();
        eng::Signal saved = *host.saved_;
        SaveContinueTo(*saver, world, step);
        co_await saved;
        break;
      }
      case Verb::Load: Load(world, step, owner.Path()); break;
      // The nested steps are awaited, so the step after this one starts when the whole group is
      // done. The group's own condition was tested once, above; its steps test theirs in turn.
      case Verb::Run: co_await RunSteps(host, step.run); break;
      case Verb::Take:
        for (const auto& [id, count] : step.items) TakeFromBag(id, count);
        break;
      case Verb::SideCount: MissionService::SetSideCount(step.id, step.status); break;
      case Verb::Hero: host.StepHero(step.objects.empty() ? nullptr : step.objects.front().get(), step.camera, step.shown); break;
    }
  }
}

void StartRows(StepHost& host, const std::vector<StepRow>& rows) {
  // Which rows hold is decided first: a row's own mission change must not start a later one.
  std::vector<const StepRow*> holding;
  for (const StepRow& row : rows)
    if (row.when.Holds()) holding.push_back(&row);
  // Each row gets a routine of its own, so a row that waits for a dialogue does not hold up the
  // next. The rows must outlive these routines, which read the steps in place.
  for (const StepRow* row : holding)
    if (!row->run.empty()) host.StepComponent().StartRoutine(RunSteps(host, row->run));
}

// --- checking --------------------------------------------------------------------------------------

std::vector<std::string> CheckSteps(const std::vector<Step>& steps, const std::string& where, const StepHost* host) {
  // Reports problems as text and runs nothing. The steps' conditions are not looked at, so steps
  // that do not hold at the moment are checked too.
  std::vector<std::string> problems;
  const ConfigTables& tables = ConfigManager::Instance()->tables();
  auto problem = [&](const Step& step, const std::string& what) {
    problems.push_back(where + " (" + step.mark.Where() + "): " + std::string(Step::VerbName(step.verb)) + " " + what);
  };
  for (const Step& step : steps) {
    switch (step.verb) {
      case Verb::Say: {
        // A dialogue needs three texts, the plain name and the two language suffixes. The missing
        // ones are gathered into one message.
        std::string missing;
        for (const char* suffix : {"", kEnglishSuffix, kTraditionalSuffix})
          if (!eng::Resources::Find(step.name + suffix, {".txt"})) missing += (missing.empty() ? "" : ", ") + step.name + suffix;
        if (!missing.empty()) problem(step, "names a missing text " + missing);
        break;
      }
      case Verb::Grant: case Verb::Take:
        // The id is compared as well as the pointer, so a lookup that answers with some other item
        // still counts as missing.
        for (const auto& [id, count] : step.items)
          if (const Item* item = tables.FindItem(id); !item || item->Item_Id != id)
            problem(step, "names item " + std::to_string(id) + ", which the item table lacks");
        break;
      case Verb::AcceptSide: case Verb::CompleteSide: case Verb::SideCount:
        if (const MissionAttribute* side = tables.FindMission(step.id); !side || side->MissionId != step.id)
          problem(step, "names side mission " + std::to_string(step.id) + ", which the side-mission table lacks");
        break;
      case Verb::SaveContinue: case Verb::Load:
        // A scene marked later must not exist yet, so the mark is reported as soon as the scene is
        // built. Otherwise the scene must exist, and only then is its arrival marker looked for.
        if (step.later && eng::Scenes::FindScene(step.name))
          problem(step, "names " + step.name + " as still to be built, but it exists: name its arrival instead");
        else if (!step.later && !eng::Scenes::FindScene(step.name)) problem(step, "names a missing scene " + step.name);
        else if (!step.arrival.empty() && !MarkerPosition(step.name, step.arrival))
          problem(step, "names a missing arrival marker '" + step.arrival + "' of " + step.name);
        break;
      case Verb::Wait:
        // Without a host no wait is known, so each wait step is reported.
        if (!host || !host->KnowsWait(step.name)) problem(step, "names '" + step.name + "', which its host does not know");
        break;
      case Verb::Call:
        for (const auto* list : {&step.calls, &step.touchCalls})
          for (const eng::Call& call : *list)
            if (!call.target) problem(step, "calls '" + call.action + "' on no object");
        break;
      case Verb::Run:
        // The same place and host are passed down, so a problem deep in nested steps is reported
        // with its own mark.
        for (std::string& p : CheckSteps(step.run, where, host)) problems.push_back(std::move(p));
        break;
      // The other verbs are not checked here; a guide's name, for one, was already tested when the
      // step was read.
      default: break;
    }
  }
  return problems;
}

std::vector<std::string> CheckRows(const std::vector<StepRow>& rows, const std::string& where, const StepHost* host) {
  std::vector<std::string> problems;
  for (const StepRow& row : rows)
    for (std::string& p : CheckSteps(row.run, where, host)) problems.push_back(std::move(p));
  return problems;
}

std::vector<std::string> ScenesNamed(const std::vector<Step>& steps) {
  std::vector<std::string> scenes;
  for (const Step& step : steps) {
    // Scenes marked later are left out, as they are not expected to exist. A scene named twice is
    // listed twice.
    if ((step.verb == Verb::Load || step.verb == Verb::SaveContinue) && !step.later) scenes.push_back(step.name);
    if (step.verb == Verb::Run)
      for (std::string& scene : ScenesNamed(step.run)) scenes.push_back(std::move(scene));
  }
  return scenes;
}

std::optional<int> SingleMission(const MissionSpan& span) {
  // A span from 7 to 7 gives 7; a span from 7 to 9 or an open "7+" gives nothing.
  return span.from == span.to ? std::optional<int>(span.from) : std::nullopt;
}

void CollectSetters(const std::vector<Step>& steps, std::optional<int> current, const std::string& where,
                    std::vector<ChainSetter>& out) {
  for (const Step& step : steps) {
    // A step's own single-mission condition goes before the mission carried along the list. With
    // neither, the mission is unknown and a bare setStatus is left out below.
    const std::optional<int> here = SingleMission(step.when.mission) ? SingleMission(step.when.mission) : current;
    const std::string at = where + " (" + step.mark.Where() + ")";
    if (step.verb == Verb::Run) CollectSetters(step.run, here, where, out);
    if (step.verb == Verb::SetStatus && (step.mission >= 0 || here))
      out.push_back({at, step.mission >= 0 ? step.mission : *here, step.status});
    if (step.verb == Verb::SetMission) {
      out.push_back({at, step.id, std::nullopt});
      // Later steps then count for the new mission. Starting at 7, the steps setStatus 5,
      // setMission 8, setStatus 1 give 7 at 5, then 8 without a status, then 8 at 1.
      current = step.id;
    }
  }
}

}  // namespace game

namespace eng {

void FieldCodec<game::MissionSpan>::Load(game::MissionSpan& f, const Value& v, LoadContext&) {
  // Three forms are read: [7, 9] is 7 to 9, "7+" is 7 up to INT_MAX, and a plain 7 is 7 to 7. Both
  // ends belong to the span.
  if (v.IsList()) {
    if (v.Items().size() != 2) throw LoadError(v.mark(), "a span is [from, to]");
    f.from = static_cast<int>(v.Items()[0].AsInt());
    f.to = static_cast<int>(v.Items()[1].AsInt());
  } else if (const std::string& text = v.AsString(); !text.empty() && text.back() == '+') {
    f.from = static_cast<int>(Value::Scalar(text.substr(0, text.size() - 1), v.mark()).AsInt());
    f.to = INT_MAX;
  } else {
    f.from = f.to = static_cast<int>(v.AsInt());
  }
  // Refuses a span such as [9, 7], which no number could satisfy.
  if (f.from > f.to) throw LoadError(v.mark(), "a span's start lies after its end");
}

void FieldCodec<game::Step>::Load(game::Step& f, const Value& v, LoadContext& ctx) {
  if (!v.IsMap()) throw LoadError(v.mark(), "a step is a map: one verb and its conditions");
  f.mark = v.mark();
  bool verbSeen = false;
  for (const auto& [key, value] : v.Entries()) {
    // Conditions and the verb may stand in any order. A key that StepWhen takes is done with; any
    // other must be a verb.
    if (f.when.Load(key, value)) continue;
    const auto verb = std::find_if(game::kVerbs.begin(), game::kVerbs.end(), [&](const auto& e) { return e.second == key; });
    if (verb == game::kVerbs.end())
      throw LoadError(value.mark(), "unknown step '" + key + "' (one of: " + game::VerbList() + ")");
    // A second verb would overwrite fields of the first, since all verbs share one Step; a
    // sequence is written as several steps or under "run".
    if (verbSeen) throw LoadError(value.mark(), "one verb a step: '" + key + "' follows another");
    verbSeen = true;
    // Must be set before LoadArgument, which chooses how to read the value by it.
    f.verb = verb->first;
    game::LoadArgument(f, value, ctx);
  }
  if (!verbSeen) throw LoadError(v.mark(), "a step without a verb (one of: " + game::VerbList() + ")");
}

void FieldCodec<game::Step>::Copy(game::Step& d, const game::Step& s, CloneContext& c) {
  // The assignment copies all fields, then the lists that hold objects or calls are copied again
  // with the clone's context. A new field that refers to objects needs a line here as well; nested
  // steps go through this same function.
  d = s;
  FieldCodec<std::vector<Ref<GameObject>>>::Copy(d.objects, s.objects, c);
  FieldCodec<std::vector<Call>>::Copy(d.calls, s.calls, c);
  FieldCodec<std::vector<Call>>::Copy(d.touchCalls, s.touchCalls, c);
  FieldCodec<std::vector<game::Step>>::Copy(d.run, s.run, c);
}

void FieldCodec<game::StepRow>::Load(game::StepRow& f, const Value& v, LoadContext& ctx) {
  if (!v.IsMap()) throw LoadError(v.mark(), "a row is a map: its conditions and run");
  for (const auto& [key, value] : v.Entries()) {
    if (f.when.Load(key, value)) continue;
    // A row without "run" is accepted and keeps an empty list, for which StartRows starts no
    // routine.
    if (key != "run") throw LoadError(value.mark(), "a row holds conditions and 'run', not '" + key + "'");
    FieldCodec<std::vector<game::Step>>::Load(f.run, value, ctx);
  }
}

void FieldCodec<game::StepRow>::Copy(game::StepRow& d, const game::StepRow& s, CloneContext& c) {
  // The conditions are numbers and text without object references, so plain assignment is enough;
  // the steps need the context.
  d.when = s.when;
  FieldCodec<std::vector<game::Step>>::Copy(d.run, s.run, c);
}

}  // namespace eng
