// Scenes and templates from YAML: overrides, references, strict errors with file and line,
// background loads, roots kept across loads, and the object pool.
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Runs the content loaders against real files of a fixture root, which the suite sets up once
// along with the Mover type and the template kind. A test takes the service it needs from its own
// World, loads or spawns something, and then steps the world, because starts, destruction and
// background activation happen inside a step. Mover serves both sides: its described fields
// receive values from YAML, and its counters show which hooks have run. Failed loads are judged by
// the error list, where the text has to lead to the file, line and column.
class Mover : public Component {
 public:
  static void Describe(Type<Mover>& t) {
    // These names are the keys a document may set on a Mover; an unknown one such as 'sped' is
    // refused. The counters are left out, so no document can write them.
    t.Field("speed", &Mover::speed).Field("weapon", &Mover::weapon).Field("target", &Mover::target);
  }
  float speed = 0;
  Ref<GameObject> weapon;
  Ref<GameObject> target;
  int enables = 0, starts = 0, spawns = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnStart() override { ++starts; }
  void OnSpawn() override { ++spawns; }
};

class LoaderTest : public ::testing::Test {
 protected:
  // Registration and roots are static state shared by the whole suite, so they are set before the
  // first test loads a document that names Mover.
  static void SetUpTestSuite() {
    Register<Mover>();
    Resources::SetRoots({std::string(HOUNDFALL_TEST_DATA) + "/fixture"});
    Resources::RegisterKind("template", [](const std::string& p) { return Templates::Exists(p); });
  }
  World world;
  // Has to stay below world: members are initialised in the order of declaration, and this one
  // asks the world for its service.
  Scenes& scenes = world.Service<Scenes>();
};

TEST_F(LoaderTest, TemplatesWithOverridesEditsExtensionsAndReferences) {
  std::vector<std::string> errors;
  // The message tests for an empty list first, since front() on an empty vector is undefined.
  ASSERT_TRUE(scenes.LoadNow("Arena", &errors)) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(scenes.current(), "Arena");
  GameObject* walker = world.Find("Level/first walker");
  ASSERT_NE(walker, nullptr);
  auto* m = walker->GetComponent<Mover>();
  EXPECT_EQ(m->speed, 45);
  EXPECT_EQ(walker->tag(), "enemy");
  EXPECT_EQ(m->weapon.get(), walker->FindChild("gun"));  // the template's own reference, remapped
  // Unlike the weapon, this reference leaves the walker, so it depends on another object of the
  // same scene.
  EXPECT_EQ(m->target.get(), world.Find("Level/door"));
  EXPECT_EQ(walker->FindChild("gun")->transform().localPosition().x, 8);
  EXPECT_EQ(world.Find("Level/runner")->GetComponent<Mover>()->speed, 90);
  EXPECT_FALSE(world.Find("Level/door")->GetComponent<Mover>()->enabled());
  // Loading has already enabled the component, but its start waits for the next step; the counts
  // before and after Step() pin that order.
  EXPECT_EQ(m->enables, 1);
  EXPECT_EQ(m->starts, 0);
  world.Step();
  EXPECT_EQ(m->starts, 1);
}

TEST_F(LoaderTest, EveryProblemIsNamedWithFileAndLineAndTheOldSceneStays) {
  ASSERT_TRUE(scenes.LoadNow("Second"));
  std::vector<std::string> errors;
  EXPECT_FALSE(scenes.LoadNow("Broken", &errors));
  // Four mistakes give four errors in one load, so the loader has to carry on after the first. The
  // assertion prints the list when the count differs.
  ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
  // Looks for a part of the text in the whole list, so neither the order of the errors nor a
  // folder in front of the file name matters.
  auto has = [&](const std::string& text) {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Broken.yaml:4:22: expected a number, found 'fast'"));
  EXPECT_TRUE(has("Broken.yaml:6:16: unknown component 'Wobbler'"));
  EXPECT_TRUE(has("Broken.yaml:8:23: no object at '../nowhere'"));
  EXPECT_TRUE(has("Broken.yaml:10:17: unknown template 'no_such_thing'"));
  // The step gives a swap left pending by the failed load its chance to happen; without it the
  // checks below could pass too early.
  world.Step();
  EXPECT_EQ(scenes.current(), "Second");
  EXPECT_NE(world.Find("Other"), nullptr);
  EXPECT_EQ(world.Find("Level"), nullptr);
}

TEST_F(LoaderTest, AnIncludedKitsRootsStandInItsPlaceAndAMissingOrLoopingKitIsNamed) {
  std::vector<std::string> errors;
  // The text is parsed under the name kit.yaml, which is what its errors then show. The include
  // gives way to the roots of Second, here the single root Other, between First and Last.
  ASSERT_TRUE(scenes.LoadDocument(ParseYaml("- {name: First}\n- include: Second\n- {name: Last}\n", "kit.yaml"), "Kit", &errors))
      << (errors.empty() ? "" : errors.front());
  std::vector<std::string> names;
  for (const auto& root : world.roots()) names.push_back(root->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Other", "Last"}));

  // The successful load left the list empty, so the count of one belongs to this load. Column 12
  // is where 'Nowhere' begins, after the 11 characters of "- include: ".
  EXPECT_FALSE(scenes.LoadDocument(ParseYaml("- include: Nowhere\n", "kit.yaml"), "Kit", &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("kit.yaml:1:12: no scene 'Nowhere' to include"), std::string::npos) << errors[0];
  // Emptied so that the next count covers the looping scene alone.
  errors.clear();
  EXPECT_FALSE(scenes.LoadNow("Loop", &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("includes itself"), std::string::npos) << errors[0];
}

TEST_F(LoaderTest, BrokenTemplatesAreErrorsToo) {
  auto& templates = world.Service<Templates>();
  std::vector<std::string> errors;
  EXPECT_EQ(templates.Load("broken/unknown_field", &errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unknown_field.yaml:3:9: Mover has no field 'sped'"), std::string::npos) << errors[0];
  errors.clear();
  EXPECT_EQ(templates.Load("broken/loop_a", &errors), nullptr);
  // A loop may report more than one error, so just the last is held to name it.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("extends itself"), std::string::npos);
  // A repeated key is refused by the parser itself, which throws instead of filling a list.
  EXPECT_THROW(ParseYaml("a: 1\na: 2\n", "dup.yaml"), LoadError);
}

TEST_F(LoaderTest, AliasCyclesAndAliasBombsAreRefusedWithFileAndLine) {
  // Eight levels of ten aliases each: about 10^9 nodes once expanded.
  std::string bomb = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
  // Level 1 becomes "l1: &l1 [*l0, *l0, ...]" with ten aliases. With 10 leaves in l0, that makes
  // 100 in l1 and 10^9 in l8, from a text of nine short lines.
  for (int level = 1; level <= 8; ++level) {
    const std::string prev = "*l" + std::to_string(level - 1);
    bomb += "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [" + prev;
    // Starts at 1 because the first alias was written together with the bracket.
    for (int i = 1; i < 10; ++i) bomb += ", " + prev;
    bomb += "]\n";
  }
  // The positions point at the anchor of the collection, not at the alias inside it: "tag: " is
  // five characters, so &a stands in column 6.
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"a list holding itself", "tag: &a [*a]\n", "bad.yaml:1:6: an alias refers to a collection that contains it"},
      {"a map holding itself", "top:\n  inner: &m\n    again: *m\n", "bad.yaml:2:10: an alias refers"},
      {"an alias bomb", bomb, "expands to more than 250000 nodes"},
  };
  for (const auto& c : cases) {
    try {
      ParseYaml(c.text, "bad.yaml");
      // Reached only when the parser did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
      // The expected text for the bomb has no position in it, so this check makes sure that its
      // error names the file as well.
      EXPECT_NE(std::string(e.what()).find("bad.yaml:"), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // Aliases that only repeat a value still expand, each copy whole.
  const Value doc = ParseYaml("base: &b {speed: 4}\nfirst: *b\nsecond: [*b, *b]\n", "fine.yaml");
  // Repeating is not a cycle: the map b is closed before its first alias.
  EXPECT_EQ(doc.Find("second")->Items().size(), 2u);
}

TEST_F(LoaderTest, KeptRootsSurviveLoadsAndBackgroundLoadsWaitForActivation) {
  ASSERT_TRUE(scenes.LoadNow("Arena"));
  // Held as Refs rather than pointers, because the load destroys Level and a Ref then reads as
  // empty, while Managers has to stay.
  Ref<GameObject> managers(world.Find("Managers"));
  Ref<GameObject> level(world.Find("Level"));
  std::string loadedName;
  scenes.OnLoaded([&](const std::string& s) { loadedName = s; });
  auto load = scenes.LoadAsync("Second");
  // Set before the first step, or the load could activate as soon as it is ready.
  load->allowActivation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  world.Step();
  // 0.9 means loaded but held back; 1 is reached on activation.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  // Waiting longer changes nothing: the load is still not done and the old Level lives on.
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(level);
  load->allowActivation = true;
  // One step is enough for the swap, the callback and the end of the old roots.
  world.Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(loadedName, "Second");
  EXPECT_TRUE(managers);
  EXPECT_FALSE(level);
}

TEST_F(LoaderTest, PoolReenablesOnSpawnStartsOnceDestroysStrangersAndIgnoresASecondReturn) {
  auto& pool = world.Service<Pool>();
  GameObject* coin = pool.Spawn("coin", Vec3(5, 5, 0));
  ASSERT_NE(coin, nullptr);
  auto* m = coin->GetComponent<Mover>();
  world.Step();
  // Written to see whether a later spawn resets it; it does not, so a reused copy brings its old
  // values along.
  m->speed = 77;
  pool.Despawn(coin);
  // If the second return were counted, the same coin would be idle twice and could be handed to
  // two owners.
  pool.Despawn(coin);
  EXPECT_EQ(pool.Idle("coin"), 1);
  EXPECT_FALSE(coin->activeSelf());
  GameObject* again = pool.Spawn("coin", Vec3(1, 2, 0));
  EXPECT_EQ(again, coin);
  world.Step();
  // Enabled and spawned twice, once for each Spawn, but started once, in the first step.
  EXPECT_EQ(m->enables, 2);
  EXPECT_EQ(m->starts, 1);
  EXPECT_EQ(m->spawns, 2);
  EXPECT_EQ(m->speed, 77);  // fields persist
  EXPECT_EQ(coin->transform().position().x, 1);

  GameObject* stranger = world.CreateObject("stranger");
  // Taken before the despawn, so that the end of the object can still be observed: the pool did
  // not make it and destroys it instead of keeping it.
  Ref<GameObject> s(stranger);
  pool.Despawn(stranger);
  world.Step();
  EXPECT_FALSE(s);

  // Pooled copies go with their scene; the pool carries on.
  ASSERT_TRUE(scenes.LoadNow("Second"));
  // The load destroyed the idle coin, so the pool must not offer it again. From here on coin,
  // again and m point at a dead object and must not be used.
  EXPECT_EQ(pool.Idle("coin"), 0);
  EXPECT_NE(pool.Spawn("coin"), nullptr);
  // The pool takes no error list; an unknown template shows as null and a log entry, so the log is
  // captured first.
  log::Capture capture;
  EXPECT_EQ(pool.Spawn("no_such_template"), nullptr);
  EXPECT_NE(capture.errors.find("unknown template"), std::string::npos);
}

TEST_F(LoaderTest, PoolCopiesDestroyedOutsideThePoolAreForgottenSafely) {
  // Copies a level destroys itself (not taken back) pile up until the pool forgets them; its
  // record of each must outlive the object, or the forgetting reads freed memory.
  auto& pool = world.Service<Pool>();
  std::vector<Ref<GameObject>> out;
  for (int i = 0; i < 300; ++i) {
    GameObject* coin = pool.Spawn("coin");
    ASSERT_NE(coin, nullptr);
    out.emplace_back(coin);
    // Destruction waits for the step below, so all 300 copies exist side by side until then.
    world.Destroy(coin);
  }
  world.Step();
  // Drops the test's own handles, leaving the pool to rely on its own records of the dead copies.
  out.clear();
  // Nor does another object take a dead copy's place.
  std::vector<Ref<GameObject>> strangers;
  for (int i = 0; i < 300; ++i) {
    strangers.emplace_back(world.CreateObject("stranger"));
    // A new object may be allocated at the address of a dead coin, so comparing bare addresses
    // could take it for a pooled copy.
    EXPECT_FALSE(pool.IsSpawned(strangers.back().get())) << i;
  }
  for (int i = 0; i < 300; ++i) pool.Spawn("coin");
  GameObject* last = pool.Spawn("coin");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(pool.IsSpawned(last));
  pool.Despawn(last);
  // One copy was returned and 300 are still out, so a higher count would mean that dead coins are
  // counted as idle.
  EXPECT_EQ(pool.Idle("coin"), 1);
}

TEST_F(LoaderTest, APoolLimitGivesNoCopyPastItsCountUntilOneIsBackOrGone) {
  auto& pool = world.Service<Pool>();
  // The limit counts copies that are out, not copies ever made.
  pool.SetLimit("coin", 2);
  GameObject* a = pool.Spawn("coin");
  GameObject* b = pool.Spawn("coin");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(pool.Out("coin"), 2);
  EXPECT_TRUE(pool.AtLimit("coin"));
  EXPECT_EQ(pool.Spawn("coin"), nullptr) << "a pool of two is empty";
  pool.Despawn(a);
  // The returned copy makes room for this one, so two are out again: b and this.
  EXPECT_NE(pool.Spawn("coin"), nullptr) << "one taken back serves again";
  world.Destroy(b);
  world.Step();
  // Destroying b frees its place without a Despawn, but not before the step that removes it.
  EXPECT_EQ(pool.Out("coin"), 1) << "a destroyed copy is out no more";
  EXPECT_NE(pool.Spawn("coin"), nullptr);
  EXPECT_EQ(pool.Spawn("coin"), nullptr);
  // Zero means no limit, so a third copy is given while two are still out.
  pool.SetLimit("coin", 0);
  EXPECT_NE(pool.Spawn("coin"), nullptr) << "the limit lifted";
}

}  // namespace
}  // namespace eng
