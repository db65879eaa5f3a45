/*
 * Stages the exchange's confirmation and completion pop-ups on a scene of their own and checks
 * what they show. Each journey starts on that scene, builds shop rows and held quantities from the
 * master data, hands them to a pop-up through Confirm or Complete, then taps and reads the screen
 * as a player would. Ok in the confirmation raises an Exchange event, which the scene only
 * records, so the chosen code and count can be checked directly. The same two pop-ups serve case
 * after case, so each is closed before it is set up again.
 */
#include "engine/graphics/raycast.h"
#include "proxies/root/root_proxy.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/item/exchange_pop_ups.h"
#include "server/master/master_proxy.h"
#include "server/vo/event_ranking_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the exchange's confirmation and completion pop-ups, with rows of the seaside fair's shop.
class ExchangeGallery : public UISceneBase {
  COMPONENT(ExchangeGallery, UISceneBase);

 public:
  struct Exchanged {
    std::string code;
    int count;
  };

  void OnStart() override {
    Super::OnStart();
    AddViewEventHandler(EventSubMessage::Exchange,
                        [this](const std::string& code, int count) { exchanged.push_back({code, count}); });
  }

  /// The icons of the seaside fair's items and of every reward of its shop.
  void Load(Player& player) {
    PackPaths packs;
    for (const auto& item : Held(0, 0, 0)) packs.push_back(item->ItemMaster()->AssetBundleName());
    for (const auto* code : {"ev_shop_01_drink", "ev_shop_01_ticket", "ev_shop_01_story_1", "ev_shop_01_voice",
                             "ev_shop_01_costume", "ev_shop_01_chibi", "ev_shop_01_bg"})
      packs.push_back(Row(code)->ShopItem()->Reward()->AssetName());
    std::erase(packs, "");
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }

  IMasterFinder& Finder() { return Root::Get().Proxy().GetProxy<MasterProxy>(); }

  // Builds the row from a code and a count already exchanged, with no server answer; the rest
  // comes from the master data, so the code must exist there.
  Shared<EventShopItemDTO> Row(const std::string& code, int exchanged = 0) {
    return MakeShared<EventShopItemDTO>(MakeShared<EventShopItemVO>(EventShopItemVO{code, exchanged, true}), Finder());
  }

  /// The held items of the seaside fair.
  MaterialInfos Held(int shells, int glass, int suns) {
    // All three materials are listed even at quantity zero, so the pop-up itself has to pick out
    // those that the row costs.
    MaterialInfos held;
    for (const auto& [code, quantity] :
         {std::pair{"EV_ITEM_01_SHELL", shells}, {"EV_ITEM_01_GLASS", glass}, {"EV_ITEM_01_SUN", suns}})
      held.push_back(MakeShared<MaterialInfo>(Finder().FindMaster<ItemMasterDTO>(code), quantity));
    return held;
  }

  // What is left to exchange is passed beside the row, not worked out from it, so a case can set
  // stock and materials independently.
  void Confirm(const Shared<EventShopItemDTO>& row, const MaterialInfos& held, int remain) {
    m_confirm->SetUp(row, held, remain, Finder(), *IconBuilder(), false);
  }

  // The name lookup ignores its reward and gives back the same name, held by value because the
  // pop-up may call it after this method has returned.
  void Complete(const std::string& code, int count, int remain, const std::string& characterName) {
    m_done->SetUp(Row(code)->ShopItem()->Reward(), *IconBuilder(), count, remain,
                  [characterName](const RewardDTO&) { return characterName; });
  }

  ConfirExchangePopUp& Confirmation() { return *m_confirm; }
  // Grows with each Exchange event and is never cleared, so a second Ok in one journey would add
  // to the first.
  std::vector<Exchanged> exchanged;

 private:
  Ref<ConfirExchangePopUp> m_confirm;
  Ref<CompExchangePopUp> m_done;
};

// The methods above dereference both pop-ups without a check, so the scene has to supply them.
DESCRIBE(ExchangeGallery) { REQUIRED_FIELDS(m_confirm, m_done); }

namespace {

const PlayOptions IN_GALLERY{.firstScene = "ExchangeGallery"};

ExchangeGallery& Gallery(Player& player) { return *player.WaitFor("ExchangeGallery")->GetComponent<ExchangeGallery>(); }

// A button counts as blocked while its Disable child is seen; the button itself can still be
// tapped, which the count's journey does with plus.
bool IsCovered(Player& player, const std::string& button) { return player.Sees(button + "/Disable"); }

// Waits for the window to go, or the next WaitFor could find the old one still closing.
void Cancel(Player& player) {
  player.Tap("Confirm/Window/Body/Buttons/Cancel");
  player.WaitUntilGone("Confirm/Window");
}

JOURNEY(exchange_gallery, the_count_stops_where_the_materials_end_and_the_shortfall_shows_red) {
  Play(IN_GALLERY, [](Player& player) {
    ExchangeGallery& scene = Gallery(player);

    // 25 shells pay for two drinks at 10 each, although ten are left to exchange.
    scene.Confirm(scene.Row("ev_shop_01_drink"), scene.Held(25, 0, 0), 10);
    player.WaitFor("Confirm/Window");
    player.Settle();
    // 25 / 10 gives 2 whole drinks, fewer than the 10 left, so the materials set the limit.
    EXPECT_EQ(scene.Confirmation().LimitValue(), 2);
    EXPECT_EQ(player.TextOf("Count/Value"), "1");
    // Both figures already take off the count of one: 10 - 1 = 9 left and 25 - 10 = 15 shells.
    EXPECT_EQ(player.TextOf("Remain/Value"), "9");
    EXPECT_EQ(player.TextOf("Slot1/Have/Value"), "15");
    EXPECT_TRUE(IsCovered(player, "Count/Minus"));
    EXPECT_FALSE(IsCovered(player, "Count/Plus"));
    player.ShotAsItIs("confirm");

    player.Tap("Count/Plus");
    player.WaitForTextOf("Count/Value", "2");
    EXPECT_EQ(player.TextOf("Slot1/Have/Value"), "5");
    EXPECT_TRUE(IsCovered(player, "Count/Plus")) << "a third drink is not paid for";
    EXPECT_FALSE(IsCovered(player, "Count/Minus"));
    EXPECT_TRUE(player.SeesText("You do not have enough materials for more."));
    player.Tap("Count/Plus");
    // The tap should change nothing, so there is no text to wait for; a short pause gives a wrong
    // third step time to show.
    player.Wait(0.2);
    EXPECT_EQ(scene.Confirmation().ExchangeCount(), 2);
    player.ShotAsItIs("confirm_at_the_limit");
    player.Tap("Confirm/Window/Body/Buttons/Ok");
    // An assertion that ends the journey here, since the next lines index the first entry.
    ASSERT_EQ(scene.exchanged.size(), 1);
    EXPECT_EQ(scene.exchanged[0].code, "ev_shop_01_drink");
    EXPECT_EQ(scene.exchanged[0].count, 2);
    // Recording the event leaves the pop-up open after Ok, so it still has to be cancelled.
    Cancel(player);

    // A tap halfway along the track asks for about five, more than the shells pay for: the count stops at two.
    scene.Confirm(scene.Row("ev_shop_01_drink"), scene.Held(25, 0, 0), 10);
    player.WaitFor("Confirm/Window");
    player.Settle();
    const Rect track = ScreenRectOf(player.WaitFor("Count/Slider")->GetTransform());
    player.TapAt(track.PointAt({0.45f, 0.5f}));
    player.WaitForTextOf("Count/Value", "2");
    // The shells follow the held-back count: 25 - 20 = 5, where five drinks would need 50.
    EXPECT_EQ(player.TextOf("Slot1/Have/Value"), "5");
    EXPECT_EQ(scene.Confirmation().ExchangeCount(), 2);
    player.ShotAsItIs("confirm_tapped_past_the_limit");
    Cancel(player);

    // A ticket costs 30 shells and 10 glass: 25 shells pay for none, and the scarcer material sets the limit.
    scene.Confirm(scene.Row("ev_shop_01_ticket"), scene.Held(25, 40, 0), 3);
    player.WaitFor("Confirm/Window");
    player.Settle();
    // The limit stays at one although 25 / 30 pays for no ticket, so it cannot tell whether the
    // exchange is affordable; the covered Ok does.
    EXPECT_EQ(scene.Confirmation().LimitValue(), 1);
    EXPECT_TRUE(IsCovered(player, "Buttons/Ok"));
    EXPECT_TRUE(IsCovered(player, "Count/Plus"));
    EXPECT_TRUE(player.SeesText("25"));
    player.ShotAsItIs("confirm_shortage");
    Cancel(player);

    // One exchange left: neither plus nor minus.
    scene.Confirm(scene.Row("ev_shop_01_story_1"), scene.Held(0, 9, 0), 1);
    player.WaitFor("Confirm/Window");
    player.Settle();
    EXPECT_TRUE(IsCovered(player, "Count/Plus"));
    EXPECT_TRUE(IsCovered(player, "Count/Minus"));
    // One is both the lowest count and all that is left: 1 - 1 = 0.
    EXPECT_EQ(player.TextOf("Remain/Value"), "0");
    Cancel(player);
  });
}

JOURNEY(exchange_gallery, the_completion_is_worded_by_the_kind_of_reward) {
  Play(IN_GALLERY, [](Player& player) {
    ExchangeGallery& scene = Gallery(player);
    // Only the voice and costume wordings carry the character's name, and only the item's carries
    // the count.
    const struct {
      std::string row;
      int count;
      int remain;
      std::string says;
      std::string shot;
    } cases[] = {
        {"ev_shop_01_drink", 2, 8, "Item received: 2 pcs", "item"},
        {"ev_shop_01_story_1", 1, 0, "You got a new story!", "story"},
        {"ev_shop_01_voice", 1, 0, "You got a new voice of Soren Kai!", "voice"},
        {"ev_shop_01_costume", 1, 0, "Soren Kai has a new costume!", "costume"},
        {"ev_shop_01_chibi", 1, 0, "Soren Kai has a new chibi costume!", "chibi_costume"},
        {"ev_shop_01_bg", 1, 0, "You got a new background!", "background"},
    };
    for (const auto& exchange : cases) {
      SCOPED_TRACE(exchange.row);
      scene.Complete(exchange.row, exchange.count, exchange.remain, "Soren Kai");
      player.WaitFor("Done/Window");
      player.Settle();
      EXPECT_TRUE(player.SeesText(exchange.says));
      // The 8 is fixed in the text, so a new case with some left must also have 8 or change this
      // line.
      EXPECT_TRUE(player.SeesText(exchange.remain > 0 ? "You can exchange it 8 more times."
                                                      : "You cannot exchange it any more."));
      player.ShotAsItIs("completion_" + exchange.shot);
      player.Tap("Done/Window/Body/Ok");
      player.WaitUntilGone("Done/Window");
    }
  });
}

}  // namespace
}  // namespace tunora::journey
