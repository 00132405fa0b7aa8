// The pickup base's reward grant and the story pickups, with the real item and gun tables.
#include "../mechanisms/level_fixture.h"

#include "engine/core/world.h"
#include "services/event_service.h"
#include "story/props/story_props.h"
#include "story/registrations.h"
#include "ui/tip_layer.h"

namespace game::testing {
namespace {

// Opens pickups beside the hero and checks what they leave in the save, in the pop-up text and in
// the published events. MakeProp builds a prop with its hold control and runs one frame, and Open
// then presses the control and lets the prop poll it. Rewards are looked up in the real tables,
// and the `curLan` preference, set before opening, picks the language of the text. A pop-up holds
// game time, so tests that go on afterwards have to remove it and get time running again.
struct Counter : EventOwner {
  int n = 0;
  void Hit() { ++n; }
  void HitUi(const UIEventName&) { ++n; }
};

class PropTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterStoryComponents();
    SetPc(false);
    // Gold and general UI events go to separate counters, so other UI traffic cannot raise the
    // gold count.
    EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(&goldEvents, &Counter::Hit);
    EventService::Instance().GetEvent<UIEvent>().Subscribe(&uiEvents, &Counter::HitUi);
  }
  /// A prop of kind T beside the hero with its hold control, already started.
  template <class T>
  T* MakeProp(std::vector<int> ids, std::vector<int> nums, int gold = 0, int diamonds = 0, bool withLook = false,
               std::function<void(T*)> before = {}) {
    GearOpenBar* control = MakeOpenBar(-30, 30);
    eng::GameObject* o = world->CreateObject("prop");
    control->gameObject().transform().SetParent(&o->transform(), true);
    if (withLook) o->AddComponent<eng::SpriteRenderer>();
    auto* prop = o->AddComponent<T>();
    prop->openBar.Reset(control);
    prop->itemIds = std::move(ids);
    prop->itemNums = std::move(nums);
    prop->goldNum = gold;
    prop->diamondNum = diamonds;
    prop->tipUi = eng::TemplatePath{"ui/tipLayer"};
    // Runs after the defaults are filled in and before the first frame, so a test can override any
    // field that the prop reads when it starts.
    if (before) before(prop);
    Frames(1);
    return prop;
  }
  /// Presses and holds its control through the base polling.
  void Open(BaseProp* prop) {
    prop->openBar->StartOpen();
    // The press alone grants nothing; the prop has to see it while polling in the frames that
    // follow.
    Frames(2);
  }
  int Bag(const char* id) {
    // Gives -1 both when there is no bag and when the item is not in it, which keeps "never
    // granted" apart from a quantity of 0.
    const PlayerBagItemSave* e = Data().playerBag ? Data().playerBag->Find(id) : nullptr;
    return e ? e->Qty.Get() : -1;
  }
  std::string PopUpText() {
    auto layers = world->FindObjectsOfType<TipLayer>();
    return layers.empty() ? "<none>" : layers.front()->tipText->text;
  }
  Counter goldEvents, uiEvents;
};

TEST_F(PropTest, EachKindOfItemIsGrantedByTheRule) {
  eng::Preferences::SetString("curLan", "en");
  struct Case {
    const char* what;
    std::vector<int> ids, nums;
    std::function<void()> before;
    std::function<void()> check;
  };
  // The cap comes from the gun table, so the ammunition case still holds if the table's number
  // changes.
  const int cap15 = ConfigManager::Instance()->tables().FindGun(15).Bullet_Num.Get();
  const Case cases[] = {
      {"a new gun enters the owned guns with the bag's rounds", {15}, {3},
       [&] { Data().playerBag->Set("1500", [] { PlayerBagItemSave s; s.Item_Id = 1500; s.Qty.Set(150); return s; }()); },
       [this] {
         // The crate offers three, but a gun is owned once. Its 150 rounds come from item 1500 in
         // the bag, and the clip starts empty.
         EXPECT_EQ(Bag("15"), 1);
         const Weapon_Gun* g = Data().playerGuns->Find("15");
         ASSERT_NE(g, nullptr);
         EXPECT_EQ(g->CurBulletNum.Get(), 150);
         EXPECT_EQ(g->CurClipNum.Get(), 0);
         EXPECT_EQ(g->Level, 1);
         EXPECT_NE(ConfigManager::Instance()->tables().FindGun(15).CurBulletNum.Get(), 150) << "the table itself stays untouched";
       }},
      {"ammunition is capped at the gun's count", {1500}, {cap15}, [&] {},
       [this, cap15] { EXPECT_EQ(Bag("1500"), cap15); }},
      {"armour is owned once", {60}, {2}, [] {},
       [this] {
         EXPECT_EQ(Bag("60"), 1);
         EXPECT_NE(Data().PlayerAmmor->Find("60"), nullptr);
       }},
      {"the first medicine becomes the current one", {127}, {2}, [] {},
       [this] {
         EXPECT_EQ(Bag("127"), 2);
         ASSERT_TRUE(Data().curMedicine);
         EXPECT_EQ(Data().curMedicine->Item_Id, 127);
       }},
      {"the first bomb becomes the current one", {117}, {4}, [] {},
       [this] {
         ASSERT_TRUE(Data().waponBomb);
         EXPECT_EQ(Data().waponBomb->Item_Id, 117);
       }},
      {"a formula is had once", {162}, {5}, [] {}, [this] { EXPECT_EQ(Bag("162"), 1); }},
      {"a material just adds up", {150}, {7}, [] {}, [this] { EXPECT_EQ(Bag("150"), 7); }},
      {"an id the table lacks adds nothing and breaks nothing", {99999, 150}, {1, 2}, [] {},
       [this] {
         EXPECT_EQ(Bag("99999"), -1);
         EXPECT_EQ(Bag("150"), 2);
       }},
      {"an id without a count is left out", {150, 151}, {2}, [] {},
       [this] {
         EXPECT_EQ(Bag("150"), 2);
         EXPECT_EQ(Bag("151"), -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts with an empty bag and nothing owned. The cases about a first medicine or
    // bomb depend on this, since an item becomes the current one there because none is set.
    Data().playerBag.emplace();
    Data().playerGuns.reset();
    Data().PlayerAmmor.reset();
    Data().curMedicine.reset();
    Data().waponBomb.reset();
    // Runs after the resets, or the rounds that the gun case puts in the bag would be wiped again.
    c.before();
    const int boxes = Data().pickupBoxNum;
    auto* prop = MakeProp<BaseProp>(c.ids, c.nums);
    // Opening destroys the prop, so this reference is taken first; the plain `prop` pointer must
    // not be used after Open.
    eng::Ref<eng::GameObject> object(&prop->gameObject());
    Open(prop);
    c.check();
    EXPECT_EQ(Data().pickupBoxNum, boxes + 1);
    EXPECT_FALSE(object) << "the prop is gone";
    for (auto* layer : world->FindObjectsOfType<TipLayer>()) world->Destroy(&layer->gameObject());
    // The layers were destroyed rather than closed, so the time scale is put back by hand for the
    // next case.
    world->SetTimeScale(1);
    Frames(1);
  }
}

TEST_F(PropTest, TheTextListsItemsThenMoneyAndOnlyGoldPublishes) {
  eng::Preferences::SetString("curLan", "en");
  // Read beforehand so that the checks measure the change and do not depend on what the save
  // starts with.
  const int gold = Saved().Gold.Get(), diamonds = Saved().diamond;
  Open(MakeProp<BaseProp>({150, 151}, {1, 3}, 50, 7));
  const Item* a = ConfigManager::Instance()->tables().FindItem(150);
  const Item* b = ConfigManager::Instance()->tables().FindItem(151);
  // One line for each item in the order of the ids, then gold, then diamonds, all inside a single
  // colour and bold tag.
  EXPECT_EQ(PopUpText(), "COLLECT\n<color=#00ffffff><b> " + a->EN_Name + " X 1\n" + b->EN_Name +
                             " X 3\nGold X 50\nDIAMOND X 7</b></color>");
  EXPECT_EQ(Saved().Gold.Get(), gold + 50);
  EXPECT_EQ(Saved().diamond, diamonds + 7);
  // Both currencies were granted, yet there is one event, the one for gold.
  EXPECT_EQ(goldEvents.n, 1);
}

TEST_F(PropTest, DiamondsAlonePublishNothing) {
  Open(MakeProp<BaseProp>({}, {}, 0, 3));
  EXPECT_EQ(goldEvents.n, 0);
}

TEST_F(PropTest, AnUnknownLanguageStillGrantsAndKeepsThePropsText) {
  eng::Preferences::SetString("curLan", "fr");
  const int gold = Saved().Gold.Get();
  auto* prop = MakeProp<BaseProp>({150}, {2}, 10, 0);
  prop->propName = "crate";
  Open(prop);
  EXPECT_EQ(Bag("150"), 2);
  EXPECT_EQ(Saved().Gold.Get(), gold + 10);
  auto layers = world->FindObjectsOfType<TipLayer>();
  // The pop-up must still open although no text exists for this language.
  ASSERT_EQ(layers.size(), 1u);
}

TEST_F(PropTest, AKeyCrateKeepsTheKeyInTheLanguageOfTheMoment) {
  eng::Preferences::SetString("curLan", "tw");
  auto* box = MakeProp<BoxProp>({8001}, {1});
  box->isMemery = true;
  box->propName = "钥匙";
  const int boxes = Data().pickupBoxNum;
  Open(box);
  const PropItem* key = MemeryManager::Instance().GetPropItem("8001");
  ASSERT_NE(key, nullptr);
  // The crate's own name is in simplified characters, while the kept key has the traditional form
  // because the language is "tw" when it is opened.
  EXPECT_EQ(key->name, "鑰匙");
  EXPECT_EQ(Data().pickupBoxNum, boxes) << "a kept key is no opened box";
  EXPECT_NE(PopUpText().find("鑰匙"), std::string::npos);
}

TEST_F(PropTest, AMissionCrateMarksOnlyItsOwnStep) {
  for (int status : {0, 1}) {
    SCOPED_TRACE(status);
    Data().curMissionId = 6;
    MainMission mm = MemeryManager::Instance().GetMainMission(6);
    mm.missionStatus = status;
    mm.pickBox = false;
    // GetMainMission gave a copy, so the edit counts only once it is written back. Clearing
    // pickBox here also removes the mark left by the first round.
    MemeryManager::Instance().UpdateMainMissionStatus(mm);
    auto* box = MakeProp<FixedBox>({150}, {1});
    box->missionId = 6;
    box->missionStatus = 0;
    box->tipLayer = eng::TemplatePath{"ui/tipLayer"};
    Open(box);
    // The box belongs to step 0 of mission 6. With status 0 it sets the mark, and with status 1
    // the mark stays clear although the box is opened all the same.
    EXPECT_EQ(MemeryManager::Instance().GetMainMission(6).pickBox, status == 0);
    for (auto* layer : world->FindObjectsOfType<TipLayer>()) world->Destroy(&layer->gameObject());
    world->SetTimeScale(1);
    Frames(1);
  }
}

TEST_F(PropTest, TheShoeWithoutADialogueBoxLeavesNothingPausedAndOffersTheNextMission) {
  SysMission found;
  // Side mission 4 is put in the save first, so the shoe has something to finish.
  found.missionId = 4;
  MemeryManager::Instance().UpdateSysMission(found);
  Open(MakeProp<Shoe>({150}, {1}));
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(3).missionStatus, 1);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(4)->missionStatus, 1) << "side mission 4 done";
  // Closed through the layer itself, because the delay before mission 5 is offered needs running
  // time.
  for (auto* layer : world->FindObjectsOfType<TipLayer>()) layer->CloseLayer();  // Time runs again.
  Frames(200);  // More than 3 s.
  ASSERT_NE(MemeryManager::Instance().GetSysMission(5), nullptr) << "side mission 5 offered 3 s later";
}

TEST_F(PropTest, TheRandomBoxBlinksAndGoesAfterItsTime) {
  // As the spawner does: its time set before its first frame.
  auto* box = MakeProp<TimeRandomBox>({150}, {1}, 0, 0, true, [](TimeRandomBox* b) { b->exitTime = 1; });
  auto* look = box->gameObject().GetComponent<eng::SpriteRenderer>();
  EXPECT_LT(look->color.a, 0.1f) << "it fades in";
  eng::Ref<eng::GameObject> object(&box->gameObject());
  // Out of reach: nobody opens it.
  box->openBar->pointA->transform().SetPosition(eng::Vec3(300, 0, 0));
  box->openBar->pointB->transform().SetPosition(eng::Vec3(340, 40, 0));
  Frames(30);
  EXPECT_FALSE(box->destorying);
  EXPECT_GT(look->color.a, 0.1f);
  // About 70 frames have passed by now, a little over the exit time of 1 s, so the blinking has
  // only just begun.
  Frames(40);
  ASSERT_TRUE(object);
  EXPECT_TRUE(box->destorying) << "blinking after its time";
  Frames(60 * 9);  // Not yet through five round trips of 2 s.
  EXPECT_TRUE(object);
  // The five round trips take 10 s; 9 s were too few, and with these 2 s more the box must be
  // gone.
  Frames(60 * 2);
  EXPECT_FALSE(object) << "gone after the blinks";
}

}  // namespace
}  // namespace game::testing
