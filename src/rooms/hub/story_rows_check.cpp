/*
 * Feeds the story rows of the doors and hub rooms under one root into the step language's own
 * checks. Steps are checked as they stand, while a row's plain dialogue and a room's award sets
 * are first wrapped as Say and Grant steps, so both meet the same tests. A second pass over the
 * same rows gathers the steps that change the main mission. Neither pass runs a step.
 */
#include "rooms/hub/story_rows_check.h"

#include "engine/core/game_object.h"
#include "rooms/hub/hold_door.h"
#include "rooms/hub/hub_room.h"

namespace game {
namespace {

/// A row's dialogue and award items, checked as the steps that would say and grant them.
std::vector<Step> Named(const std::string& say, const std::vector<AwardItem>& items) {
  // Either half may be empty and then adds no step, so a caller passes {} for the half it does not
  // have.
  std::vector<Step> steps;
  if (!say.empty()) {
    steps.emplace_back().verb = Step::Verb::Say;
    steps.back().name = say;
  }
  if (!items.empty()) {
    steps.emplace_back().verb = Step::Verb::Grant;
    for (const AwardItem& item : items) steps.back().items.emplace_back(item.item, item.count);
  }
  return steps;
}

void Add(std::vector<std::string>& out, std::vector<std::string> more) {
  for (std::string& p : more) out.push_back(std::move(p));
}

}  // namespace

std::vector<std::string> CheckStoryRows(eng::GameObject& root, const std::string& where) {
  std::vector<std::string> problems;
  for (HoldDoor* door : root.GetComponentsInChildren<HoldDoor>(true)) {
    const std::string at = where + ": " + door->gameObject().Path();
    for (const DoorRow& row : door->rows)
      for (const auto* steps : {&row.run, &row.end}) Add(problems, CheckSteps(*steps, at, door));
    for (const DoorRow& row : door->rows) Add(problems, CheckSteps(Named(row.say, {}), at, door));
  }
  for (HubRoom* room : root.GetComponentsInChildren<HubRoom>(true)) {
    const std::string at = where + ": " + room->gameObject().Path();
    for (const RoomRow& row : room->rows) {
      for (const auto* steps : {&row.run, &row.told}) Add(problems, CheckSteps(*steps, at, room));
      Add(problems, CheckSteps(Named(row.say, {}), at, room));
    }
    for (const AwardSet& set : room->awards) Add(problems, CheckSteps(Named({}, set.items), at, room));
  }
  return problems;
}

void CollectRowSetters(eng::GameObject& root, const std::string& where, std::vector<ChainSetter>& out) {
  // A row for exactly one mission hands that number on as the current mission. A row over a span
  // such as 7 to 9 hands on none, so its bare setStatus steps are collected only where the mission
  // is known some other way.
  for (HoldDoor* door : root.GetComponentsInChildren<HoldDoor>(true))
    for (const DoorRow& row : door->rows)
      for (const auto* steps : {&row.run, &row.end}) CollectSetters(*steps, SingleMission(row.mission), where, out);
  for (HubRoom* room : root.GetComponentsInChildren<HubRoom>(true))
    for (const RoomRow& row : room->rows)
      for (const auto* steps : {&row.run, &row.told}) CollectSetters(*steps, SingleMission(row.mission), where, out);
}

}  // namespace game
