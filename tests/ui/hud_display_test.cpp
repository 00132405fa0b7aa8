// The HUD's views: texts from the save data, the ammunition strip, the two health bars, the
// mission dot, the "Level_41" case and the shops' money bar.
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/yaml.h"
#include "engine/render/view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/top_money_bar.h"
#include "ui_fixture.h"

namespace game::testing {
namespace {

// Writes health, money, day and gun values into the save, then checks the texts, fill amounts,
// icon alphas and active flags of the HUD's children, found by path. A test either sets its values
// before the HUD is made, or sets them afterwards and publishes the matching event. The events
// carry no new amounts, so a value changed without its event is not expected on the screen. The
// mission dot is the exception and is checked after a plain step. The money bar test builds its
// own objects and needs no HUD.
constexpr int kRifle = 20;   // 30 rounds a clip
constexpr int kHeavyMachineGun = 25;  // 100 rounds a clip
constexpr int kPistol = 17;  // 7 rounds a clip
constexpr int kMelee = 1;

class HudDisplayTest : public HudTest {
 protected:
  // Touch mode is the starting point; a test that wants the desktop has to call SetPc itself
  // before it makes the HUD.
  void SetUp() override {
    HudTest::SetUp();
    SetPc(false);
  }
  // Fills a local copy of the gun's config row with the wanted rounds, stores it under the id
  // written as text and makes it the current weapon. It publishes nothing, so a HUD that already
  // exists needs UpdateBullet or SubBullet afterwards.
  void HoldGun(int id, int clip, int reserve) {
    Weapon_Gun gun = ConfigManager::Instance()->tables().FindGun(id);
    gun.CurClipNum.Set(clip);
    gun.CurBulletNum.Set(reserve);
    // The dictionary is optional and must exist before Set. It is created only once, so guns held
    // earlier stay in it: after the rifle and then the pistol, both are stored and the pistol is
    // current.
    if (!save().playerGuns) save().playerGuns.emplace();
    save().playerGuns->Set(std::to_string(id), gun);
    save().curWaponId = id;
  }
  void Event(const std::string& name) { EventService::Instance().GetEvent<UIEvent>().Publish(UIEventName(name)); }
  // The component is dereferenced unchecked, so the path must name an object that carries a Text;
  // ImageOf has the same rule for an Image.
  std::string TextOf(const char* path) { return Child(path)->GetComponent<eng::ui::Text>()->text; }
  eng::ui::Image& ImageOf(const char* path) { return *Child(path)->GetComponent<eng::ui::Image>(); }
  // Takes every child in order, active or not. The size therefore drops only when icons really
  // leave the strip, and index 0 is the strip's first icon.
  std::vector<float> StripAlphas() {
    std::vector<float> out;
    for (auto& icon : Child("ammo/strip")->children()) out.push_back(icon->GetComponent<eng::ui::Image>()->color.a);
    return out;
  }
  // Compares floats exactly: an icon counts as spent only when its alpha is the constant itself,
  // and one caught at a value in between counts as bright.
  static int Dimmed(const std::vector<float>& alphas) {
    return static_cast<int>(std::count(alphas.begin(), alphas.end(), UIController::kSpentIconAlpha));
  }
  void SetHealth(int cur, int max) {
    player().CurHp.Set(cur);
    player().Hp.Set(max);
  }
};

// One HUD per platform lives through all five aspects, so this also covers laying out an existing
// HUD again when the view changes shape.
TEST_F(HudDisplayTest, TheTopItemsKeepApartFromFourByThreeToTwentyOneByNine) {
  struct Box {
    std::string name;
    eng::Vec2 min, max;
    bool shown = true;  ///< A hidden button (its window not there) takes no room.
  };
  // What the player sees of an item: its own rectangle, or for a group the union of its shown
  // children's (the bullet icons of the strip, the icon and bar of health).
  auto boxOfObject = [&](eng::GameObject* o, const std::string& name, bool children) {
    // The box starts inside out, so the first corner replaces both min and max.
    Box b{name, {1e9f, 1e9f}, {-1e9f, -1e9f}, o->activeInHierarchy()};
    std::vector<eng::GameObject*> parts;
    if (children) {
      // Hidden children still have rectangles, which would stretch the union over room that looks
      // empty.
      for (auto& c : o->children())
        if (c->activeInHierarchy()) parts.push_back(c.get());
    } else {
      parts.push_back(o);
    }
    for (eng::GameObject* part : parts)
      for (eng::Vec2 corner : part->GetComponent<eng::ui::RectTransform>()->WorldCorners()) {
        b.min = {std::min(b.min.x, corner.x), std::min(b.min.y, corner.y)};
        b.max = {std::max(b.max.x, corner.x), std::max(b.max.y, corner.y)};
      }
    return b;
  };
  auto boxOf = [&](const char* path, bool children) { return boxOfObject(Child(path), path, children); };
  HoldGun(kHeavyMachineGun, 100, 200);  // the largest clip of all
  for (const bool pc : {false, true}) {
    SetPc(pc);
    MakeHud();
    // A boss fight's bar, as every boss makes it.
    eng::GameObject* bossBar = Instantiate("boss/BossHpBar");
    ASSERT_NE(bossBar, nullptr);
    for (const float aspect : {4.0f / 3, 16.0f / 10, 16.0f / 9, 2.0f, 21.0f / 9}) {
      SCOPED_TRACE(::testing::Message() << (pc ? "desktop" : "touch") << " at " << aspect << ":1");
      constexpr int kHeight = 640;
      // The width is cut to whole pixels: 4:3 gives 853 x 640 and 21:9 gives 1493 x 640.
      world->Service<eng::ui::UiSystem>().OverrideView(
          eng::View::Make({0, 0}, eng::View::kDefaultHalfHeight, static_cast<int>(kHeight * aspect), kHeight));
      if (pc) Child("btn_change")->SetActive(true);  // the dog along: the desktop shows who is played
      Step(2);
      // The checks below pick items by position: 6 is Missions, 7 is Bag, 8 is the pause control,
      // and the change button must stay last for back(). Add new items between the pause control
      // and the change button.
      std::vector<Box> boxes = {boxOf("hp", true),          boxOf("day", false),         boxOf("ammo/clip", false),
                                boxOf("ammo/reserve", false), boxOf("ammo/strip", true),   boxOf("money", true),
                                boxOf("btn_mission", false),  boxOf("btn_bag", false),     boxOf(pc ? "btn_pause_pc" : "btn_set", false),
                                boxOfObject(bossBar, "the boss bar", true), boxOf("btn_change", false)};
      ASSERT_EQ(bossBar->transform().parent(), &hud->transform());
      // The strip has to be at its fullest here, or the overlap check would measure a shorter one
      // than play can show.
      ASSERT_EQ(Child("ammo/strip")->children().size(), static_cast<size_t>(UIController::kMostStripIcons));
      // Everything stays on the screen: the strip once ran off its right edge.
      const eng::Vec2 cornerA = world->Service<eng::ui::UiSystem>().ScreenToWorld({0, 0});
      // Uses the same truncated width as the view above, so both agree on where the right edge is.
      const eng::Vec2 cornerB =
          world->Service<eng::ui::UiSystem>().ScreenToWorld({static_cast<float>(static_cast<int>(kHeight * aspect)), kHeight});
      // Taking min and max of the two corners makes the check independent of which way screen y
      // runs; the half unit absorbs rounding.
      const eng::Vec2 screenMin{std::min(cornerA.x, cornerB.x) - 0.5f, std::min(cornerA.y, cornerB.y) - 0.5f};
      const eng::Vec2 screenMax{std::max(cornerA.x, cornerB.x) + 0.5f, std::max(cornerA.y, cornerB.y) + 0.5f};
      for (const Box& b : boxes) {
        if (!b.shown) continue;
        EXPECT_TRUE(b.min.x >= screenMin.x && b.max.x <= screenMax.x && b.min.y >= screenMin.y && b.max.y <= screenMax.y)
            << b.name << " leaves the screen";
      }
      // The pills hang right under whichever pause control shows: on the desktop they once stood
      // a touch button's height lower, a gap as tall as the pause control itself.
      const Box& pause = boxes[8];
      const Box& missions = boxes[6];
      EXPECT_GE(pause.min.y, missions.max.y) << "Missions under the pause control";
      // World y grows upwards, so this is the gap between the pause control's lower edge and the
      // pill's upper edge. A control 80 units tall allows a gap of 20.
      EXPECT_LE(pause.min.y - missions.max.y, 0.25f * (pause.max.y - pause.min.y)) << "Missions right under the pause control";
      if (pc && boxes.back().shown) {
        // The picture of who is played hangs under Bag in the right column, out of the playfield.
        const Box& bag = boxes[7];
        const Box& who = boxes.back();
        EXPECT_LE(who.max.y, bag.min.y) << "under Bag";
        EXPECT_TRUE(who.min.x >= bag.min.x && who.max.x <= bag.max.x) << "in Bag's column";
      }
      // Starting j after i compares each pair once: 11 items give 55 pairs, less those with a
      // hidden member.
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const Box &a = boxes[i], &b = boxes[j];
          if (!a.shown || !b.shown) continue;
          EXPECT_FALSE(eng::ui::UiRect({a.min, a.max}).Overlaps({b.min, b.max})) << a.name << " overlaps " << b.name;
        }
    }
    // The boss bar is a child of the HUD and goes with it. The step lets the removal finish before
    // the other platform's HUD is made.
    world->Destroy(hud);
    Step();
  }
}

TEST_F(HudDisplayTest, TheTextsComeFromTheSaveAndRefreshOnTheirEvents) {
  player().liveDay = 7;
  player().Gold.Set(350);
  player().diamond = 12;
  SetHealth(80, 100);
  MakeHud();
  EXPECT_EQ(TextOf("day"), "第  7  天");
  EXPECT_EQ(TextOf("money/gold"), "350");
  EXPECT_EQ(TextOf("money/diamond"), "12");
  EXPECT_EQ(TextOf("hp/curHp"), "80");
  EXPECT_EQ(TextOf("hp/maxHp"), "/100");
  EXPECT_FLOAT_EQ(ImageOf("hp/bar").fillAmount(), 0.8f);
  // A new HUD starts both bars at the saved share, 80 / 100 = 0.8, with no move from full.
  EXPECT_FLOAT_EQ(ImageOf("hp/trail").fillAmount(), 0.8f);

  player().Gold.Set(355);
  // Gold and diamonds have event types of their own, while the day goes through the named UIEvent.
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  EXPECT_EQ(TextOf("money/gold"), "355");
  player().diamond = 13;
  EventService::Instance().GetEvent<UIDiamondEvent>().Publish();
  EXPECT_EQ(TextOf("money/diamond"), "13");
  player().liveDay = 8;
  Event(UIEventName::LiveDay);
  EXPECT_EQ(TextOf("day"), "第  8  天");
}

TEST_F(HudDisplayTest, TheDayCounterIsWrittenInThePlayersLanguage) {
  player().liveDay = 3;
  MakeHud();
  // The language is changed under a living HUD, so it must be read again at each LiveDay event.
  // The unknown code "xx" gets the Chinese wording.
  for (const auto& [lan, text] : std::vector<std::pair<std::string, std::string>>{
           {"en", "Day 3"}, {"tw", "第  3  天"}, {"xx", "第  3  天"}, {"cn", "第  3  天"}}) {
    eng::Preferences::SetString("curLan", lan);
    Event(UIEventName::LiveDay);
    EXPECT_EQ(TextOf("day"), text) << lan;
  }
}

TEST_F(HudDisplayTest, AThirtyRoundClipWithTwelveLeftDimsTheFirstEighteen) {
  HoldGun(kRifle, 12, 90);
  MakeHud();
  const auto alphas = StripAlphas();
  ASSERT_EQ(alphas.size(), 30u);
  EXPECT_EQ(Dimmed(alphas), 18);
  // The count alone would accept any 18 icons; this pins the spent ones to the front, 30 - 12 =
  // 18.
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(alphas[static_cast<size_t>(i)], UIController::kSpentIconAlpha);
  EXPECT_EQ(TextOf("ammo/clip"), "12");
  EXPECT_EQ(TextOf("ammo/reserve"), "/90");
  EXPECT_FLOAT_EQ(Child("ammo/strip")->children().front()->transform().localScale().x, UIController::kIconScale);
}

TEST_F(HudDisplayTest, AClipLargerThanTheStripShowsEachIconForItsShareOfTheRounds) {
  // With 100 rounds on 30 icons, 50 rounds left keep 50 * 30 / 100 = 15 icons bright. One round is
  // 0.3 of an icon and still keeps one bright, so 29 are dimmed.
  struct Case {
    int gun, inClip;
    size_t icons;
    int dimmed;
  };
  // 100 rounds on 30 icons: an icon stays bright while any of its rounds is left.
  for (const Case& c : {Case{kHeavyMachineGun, 100, 30, 0}, Case{kHeavyMachineGun, 50, 30, 15},
                        Case{kHeavyMachineGun, 1, 30, 29}, Case{kHeavyMachineGun, 0, 30, 30}, Case{kRifle, 12, 30, 18}}) {
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun << " with " << c.inClip << " in the clip");
    HoldGun(c.gun, c.inClip, 0);
    MakeHud();
    Step();
    EXPECT_EQ(StripAlphas().size(), c.icons);
    EXPECT_EQ(Dimmed(StripAlphas()), c.dimmed);
    EXPECT_EQ(TextOf("ammo/clip"), std::to_string(c.inClip));  // the count beside the strip
    // A shot: the gun publishes SubBullet after taking the round.
    if (c.inClip > 0) {
      const int before = Dimmed(StripAlphas());
      HoldGun(c.gun, c.inClip - 1, 0);
      Event(UIEventName::SubBullet);
      // One shot need not dim another icon. From 50 to 49 heavy rounds the bright share goes from
      // 15 to 14.7, which still rounds up to 15, while the rifle going from 12 to 11 dims a
      // nineteenth.
      EXPECT_GE(Dimmed(StripAlphas()), before);
      EXPECT_EQ(Dimmed(StripAlphas()), UIController::SpentIcons(c.gun == kRifle ? 30 : 100, c.inClip - 1));
    }
    world->Destroy(hud);
    Step();
  }
}

TEST_F(HudDisplayTest, ChangingGunsReplacesTheIconsAndOnlySubBulletDims) {
  HoldGun(kRifle, 30, 90);
  MakeHud();
  HoldGun(kPistol, 4, 20);
  Event(UIEventName::UpdateBullet);
  // UpdateBullet lays out a full bright strip for the new clip size, even with 4 of 7 rounds left.
  // The SubBullet that follows dims the 3 missing ones.
  auto alphas = StripAlphas();
  ASSERT_EQ(alphas.size(), 7u);
  EXPECT_EQ(Dimmed(alphas), 0);
  Event(UIEventName::SubBullet);
  EXPECT_EQ(Dimmed(StripAlphas()), 3);
  Event(UIEventName::UpdateBullet);  // same clip size: every icon bright again
  EXPECT_EQ(Dimmed(StripAlphas()), 0);
  EXPECT_EQ(StripAlphas().size(), 7u);
  // The 30 rifle rounds went back to the pool and 7 of them came out again.
  EXPECT_EQ(world->Service<eng::Pool>().Idle(UIController::kBulletIcon), 23);
}

TEST_F(HudDisplayTest, WithoutAGunTheStripAndAmmunitionHideOnEveryEvent) {
  HoldGun(kRifle, 30, 90);
  // The rifle and its rounds stay in the save, so it is the current weapon id alone that must hide
  // the ammunition.
  save().curWaponId = kMelee;
  MakeHud();
  for (const std::string& name : {UIEventName::UpdateHp, UIEventName::UpdateBullet, UIEventName::SubBullet}) {
    Event(name);
    for (const char* p : {"ammo/strip", "ammo/clip", "ammo/reserve"}) EXPECT_FALSE(Child(p)->activeSelf()) << name << p;
  }
}

TEST_F(HudDisplayTest, AHitShrinksTheBarAndTheTrailFollowsHalfASecondLater) {
  SetHealth(100, 100);
  MakeHud();
  Step();
  SetHealth(60, 100);
  Event(UIEventName::UpdateHp);
  eng::ui::Image& bar = ImageOf("hp/bar");
  eng::ui::Image& trail = ImageOf("hp/trail");
  // Each holds the first frame at which its event was seen. A value left at -1 fails the checks
  // after the loop.
  int barDone = -1, trailMoves = -1, trailDone = -1;
  for (int frame = 1; frame <= 2 * kFps; ++frame) {
    Step();
    // Exact equality is meant: the bar has to land on its target and not merely come near it.
    if (barDone < 0 && bar.fillAmount() == 0.6f) barDone = frame;
    if (trailMoves < 0 && trail.fillAmount() < 1) trailMoves = frame;
    if (trailDone < 0 && trail.fillAmount() == 0.6f) trailDone = frame;
    if (frame == kFps / 4) {
      EXPECT_GT(bar.fillAmount(), 0.6f);
    }
  }
  // Frames in one move. The bar takes the first such span and the trail waits through it, then
  // moves in the second, so it ends at about twice this number.
  const int half = static_cast<int>(UIController::kBarSeconds * kFps);
  EXPECT_NEAR(barDone, half, 1);
  EXPECT_GE(trailMoves, half);  // the trail keeps the old length for half a second
  EXPECT_NEAR(trailDone, 2 * half, 2);
}

TEST_F(HudDisplayTest, HealingGrowsTheTrailFirstAndQuickChangesEndTogether) {
  SetHealth(40, 100);
  MakeHud();
  Step();
  SetHealth(70, 100);
  Event(UIEventName::UpdateHp);
  // Just past the trail's move and at the very start of the bar's, hence the wider tolerance for
  // the bar.
  Step(31);
  EXPECT_FLOAT_EQ(ImageOf("hp/trail").fillAmount(), 0.7f);
  EXPECT_NEAR(ImageOf("hp/bar").fillAmount(), 0.4f, 0.02f);  // its move is just beginning
  // A hit while the health bar still waits: the older moves stop, so both bars end on 0.2.
  SetHealth(20, 100);
  Event(UIEventName::UpdateHp);
  // Room for both moves one after the other and four frames to spare. A move left over from the
  // healing would pull a bar back towards 0.7.
  Step(2 * UIController::kBarSeconds * kFps + 4);
  EXPECT_FLOAT_EQ(ImageOf("hp/bar").fillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(ImageOf("hp/trail").fillAmount(), 0.2f);
}

TEST_F(HudDisplayTest, AHiddenHudJumpsBothBars) {
  SetHealth(100, 100);
  UIController& c = MakeHud();
  Step();
  hud->SetActive(false);
  SetHealth(30, 100);
  Event(UIEventName::UpdateHp);  // a hidden HUD still hears its events
  // No step lies between the event and these checks, so the bars must be set within the event
  // itself.
  EXPECT_FLOAT_EQ(ImageOf("hp/bar").fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(ImageOf("hp/trail").fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(c.curPercent, 0.3f);
}

TEST_F(HudDisplayTest, TheMissionDotShowsWhileASideMissionIsOpen) {
  MakeHud();
  eng::GameObject* dot = Child("btn_mission/tipRed");
  EXPECT_FALSE(dot->activeSelf());
  struct Case {
    std::vector<int> statuses;
    bool shown;
  };
  // Status 0 is an open mission and one is enough: {1, 0} shows the dot, while {1, 1} and an empty
  // list do not.
  for (const Case& c : {Case{{}, false}, Case{{1, 1}, false}, Case{{1, 0}, true}, Case{{0}, true}, Case{{1}, false}}) {
    // Replaces the dictionary with an empty one, so missions of the case before do not count.
    save().sysMissionDic.emplace();
    int id = 0;
    for (int status : c.statuses) save().sysMissionDic->Set(std::to_string(++id), SysMission{id, status});
    Step();
    EXPECT_EQ(dot->activeSelf(), c.shown) << c.statuses.size();
  }
}

TEST_F(HudDisplayTest, InLevel41OnlyGoldAndHealthAreWrittenOnce) {
  player().Gold.Set(42);
  SetHealth(50, 100);
  // A gun with rounds is held, so the ammunition can be hidden only because of the scene.
  HoldGun(kRifle, 10, 10);
  auto doc = eng::ParseYaml("- name: MainUI\n  template: ui/MainUI\n", "Level_41.yaml");
  // The HUD has to come up inside a scene loaded under this name, so it is placed by a scene
  // document and then looked up for Child to use.
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadDocument(doc, UIController::kNoAmmoScene));
  hud = world->Find("MainUI");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(TextOf("money/gold"), "42");
  EXPECT_EQ(TextOf("hp/curHp"), "50");
  for (const char* p : {"ammo/strip", "ammo/clip", "ammo/reserve", "btn_jump", "btn_fire", "btn_change"})
    EXPECT_FALSE(Child(p)->activeSelf()) << p;
  player().Gold.Set(43);
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  // The gold event is ignored here: the text keeps the 42 written at the start.
  EXPECT_EQ(TextOf("money/gold"), "42");
}

TEST_F(HudDisplayTest, TheMoneyBarWritesOnEnableAndOnGold) {
  player().Gold.Set(5);
  player().diamond = 2;
  eng::GameObject* bar = world->CreateObject("bar");
  // Kept inactive until both texts are assigned, because the bar writes to them as soon as it is
  // enabled.
  bar->SetActive(false);
  auto* money = bar->AddComponent<TopMoneyBar>();
  money->Gold = world->CreateObject("gold", bar)->AddComponent<eng::ui::Text>();
  money->Diaomd = world->CreateObject("diamond", bar)->AddComponent<eng::ui::Text>();
  bar->SetActive(true);
  EXPECT_EQ(money->Gold->text, "5");
  EXPECT_EQ(money->Diaomd->text, "2");
  player().Gold.Set(9);
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  EXPECT_EQ(money->Gold->text, "9");
  bar->SetActive(false);
  player().Gold.Set(11);
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  // A hidden money bar no longer hears the gold event, unlike the HUD, whose bars follow even
  // while it is hidden.
  EXPECT_EQ(money->Gold->text, "9");
}

}  // namespace
}  // namespace game::testing
