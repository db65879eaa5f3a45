/*
 * Puts the room's panels through their states one at a time, in a scene that holds them ready, so
 * that each can be pictured and checked without playing up to it. A journey starts that scene,
 * takes the panels it needs from the gallery component, and hands them records and funds made
 * here. It then waits for the panel to settle, compares texts, masks and active states, and takes
 * shots. Several panels are reused within one journey, so closing and settling one before it is
 * handed its next data is part of the order.
 */
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/objects/camp_object_info.h"
#include "screens/room/popups/objects/camp_object_levelup_menu.h"
#include "screens/room/popups/objects/camp_object_sell_popup.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_shop_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_shop_purchase_result.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"
#include "screens/room/popups/tips/camp_tips.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room_menus.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/fake_masters.h"

namespace tunora::journey {

/// Holds the room's command bar, purchase check, upgrade pages and sale popups, which the placement of a later step
/// opens.
class RoomUiGallery : public UISceneBase {
  COMPONENT(RoomUiGallery, UISceneBase);

 public:
  // Finds the one panel of that type below the gallery. Inactive objects are searched too, since a
  // closed panel may be switched off. The result is dereferenced at once, so the scene must hold a
  // T.
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
};

DESCRIBE(RoomUiGallery) {}

namespace {

using LocalizationManager::GetText;

// The scene's name is also the name of the object that each journey waits for before it takes the
// component from it.
const PlayOptions IN_GALLERY{.firstScene = "RoomUiGallery"};

using Edit = std::function<void(RoomObjectMasterVO&)>;

/// `edit` changes the master row before the record is set up from it; the master finds its levels in `masters`.
Shared<CampObjectData> Record(const std::string& name, int gold, int gems = 0, const Edit& edit = {},
                              FakeMasters* masters = nullptr) {
  // Later checks lean on these defaults: the info's "2×1" is size_x by size_y, and the Study Desk
  // is bought out because its 5 purchases reach limit_quantity. A price left at 0 is one the
  // object is not sold for.
  RoomObjectMasterVO row{.code = "room_" + name,
                         .name = name,
                         .target_type = 1,
                         .size_x = 2,
                         .size_y = 1,
                         .buy_gold_price = gold,
                         .buy_pulse_gem_price = gems,
                         .limit_quantity = 5};
  // Runs while the row is still a plain value, so the record is built from the changed fields. The
  // default Edit is empty and tests false, which skips the call.
  if (edit) edit(row);
  FakeMasters none;
  return RecordOf(row, masters ? *masters : none);
}

/// Two levels of the objects of that work: an object stands at the first, and the second costs what is given.
void GiveLevels(FakeMasters& masters, const std::string& work, int gold, int seconds, int gems) {
  // The first level's cost, time, gems and rank are all 0; the second carries the numbers given
  // and asks for rank 5. The upgrade journey's players of rank 8 and rank 2 stand on either side
  // of that.
  for (const int level : {1, 2}) {
    masters.Add(RoomObjectGrowthMasterVO{.code = fmt::format("{}_{}", work, level),
                                         .work_category = work,
                                         .description = fmt::format("Lifts the deck's spirit by {}%.", level * 2),
                                         .level = level,
                                         .required_user_rank = level == 2 ? 5 : 0,
                                         .required_gold = level == 2 ? gold : 0,
                                         .build_sec = level == 2 ? seconds : 0,
                                         .complete_pulse_gem_num = level == 2 ? gems : 0,
                                         .grade = level});
  }
}

// Names the buttons that are switched on, in the order of the list, which ElementsAre then
// compares as well. It asks for each button's own flag, so it gives the right answer even while
// the popup around them is closed.
std::vector<std::string> Shown(const std::vector<Ref<GameObject>>& buttons) {
  std::vector<std::string> names;
  for (const auto& button : buttons)
    if (button->IsActiveSelf()) names.push_back(button->Name());
  return names;
}

JOURNEY(room_gallery, the_command_bar_lays_out_each_step_and_the_alerts_say_why) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampObjectControlMenu& bar = scene.The<CampObjectControlMenu>();
    CampMainMenu& menu = scene.The<CampMainMenu>();
    auto desk = Record("Oak Desk", 800);
    bar.SetActive(true);
    bar.SetObjectData(desk);
    // Each command state is paired with the name of its shot. The states are set one after another
    // on the same bar with the same desk, so each is laid out over what the one before it left.
    const std::pair<int, const char*> steps[] = {
        {CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1, "bar_selected"},
        {CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP, "bar_selected_upgradable"},
        {CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2, "bar_moving"},
        {CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP, "bar_upgrading"},
        {CampObjectControlMenu::COMMAND_WALL_OBJECT_STEP_2, "bar_wall_moving"},
        {CampObjectControlMenu::COMMAND_SHOP_NORMAL_STEP, "bar_shop_preview"},
        {CampObjectControlMenu::COMMAND_SHOP_FLOOR_STEP, "bar_shop_floor"},
        {CampObjectControlMenu::COMMAND_BG_CHANGE_STEP_1, "bar_background"},
    };
    for (const auto& [step, shot] : steps) {
      bar.SetCommandState(step);
      player.Shot(shot);
    }
    // Read after the last of the states, so the name given by SetObjectData has to last through
    // all the changes of state.
    EXPECT_EQ(player.TextOf("camp_object_control_menu/Name/Label"), "Oak Desk");

    // The 2 is the reason for the refusal, and must bring up the text for an object that is too
    // large.
    menu.ObjectSetAlart(true, 2, false);
    player.WaitForTextOf("ObjectSetAlart/Text", GetText("camp_set_alert/out_of_hold_size"));
    player.Settle();
    // Puts up the message that the upgrade alert has to displace. Without it, the check that
    // FloorAndWallMessage is out of sight would pass without proving anything.
    menu.SetMessage(true, false);
    player.ShotAsItIs("alert_too_large");
    menu.LevelupObjectAlart(true);
    player.WaitForTextOf("ObjectSetAlart/Text", GetText("camp_set_alert/levelup"));
    player.Settle();
    EXPECT_FALSE(Player::Sees("FloorAndWallMessage")) << "the upgrade alert takes the message's place";
    player.ShotAsItIs("alert_upgrading");
  });
}

JOURNEY(room_gallery, the_purchase_check_shows_the_buttons_that_the_funds_allow_and_the_result) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampShopPurchaseCheck& check = scene.The<CampShopPurchaseCheck>();
    // Opens the check just for its picture and closes it again, so the next Initialize or Setup
    // works on a closed popup. The buttons are compared outside this helper, while the popup is
    // closed.
    const auto open = [&](const char* shot) {
      check.GetComponent<PopUpController>()->Open({}, true);
      player.Shot(shot);
      check.GetComponent<PopUpController>()->Close({}, true);
      player.Settle();
    };

    check.Initialize(Record("Oak Desk", 800), nullptr);
    // A purchase with gold: 300 held against a price of 800 leaves no remainder to show, so the
    // funds line carries the error text instead.
    check.Setup(true, 300, 0, nullptr);
    EXPECT_THAT(Shown(check.TypeButtons()), testing::ElementsAre("Gold", "GoldMore"))
        << "gold is offered even when short; the server decides";
    EXPECT_EQ(player.TextOf("PurchaseCheck/Funds/After"), GetText("camp_shop_purchase_check/fund_error"));
    // Being switched on and being covered are separate: GoldMore is among the buttons shown above
    // and still has its mask over it.
    EXPECT_TRUE(ShownBelow(check, "Buttons/GoldMore/Mask"));
    open("purchase_gold_short");

    // A lamp for 30 gems and no gold. The 100 gems of the first set-up cover it; the 10 of the
    // second do not, and there a single GemShort button replaces the pair, where gold keeps both
    // of its own.
    check.Initialize(Record("Star Lamp", 0, 30), nullptr);
    check.Setup(false, 0, 100, nullptr);
    EXPECT_THAT(Shown(check.TypeButtons()), testing::ElementsAre("Gem", "GemMore"));
    open("purchase_gems");
    check.Setup(false, 0, 10, nullptr);
    EXPECT_THAT(Shown(check.TypeButtons()), testing::ElementsAre("GemShort"));
    open("purchase_gems_short");

    // Nothing is handed to the result in this journey: it is opened as it stands, and its owned
    // count has to come to 1.
    auto& result = *scene.GetComponentInChildren<CampShopPurchaseResult>(Search::IncludeInactive);
    result.GetComponent<PopUpController>()->Open({}, true);
    player.WaitForTextOf("PurchaseResult/Owned/Count", "1");
    player.Shot("purchase_result");
  });
}

JOURNEY(room_gallery, the_upgrade_pages_weigh_the_cost_and_time) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampObjectLevelupMenu& pages = scene.The<CampObjectLevelupMenu>();
    // Filled before the desk is built and declared ahead of it, because the desk's master looks up
    // its levels here.
    FakeMasters masters;
    // The second level's figures feed all the pages: 101 gold is odd, so its half shows the
    // rounding; 3,725 seconds are 1 hour, 2 minutes and 5 seconds; 40 gems are more than the 10
    // held on each page.
    GiveLevels(masters, "DESK", 101, 3725, 40);
    // The work category is what ties the desk to the two level rows, so it must be the same word
    // that GiveLevels was given.
    auto desk = Record("Oak Desk", 800, 0, [](RoomObjectMasterVO& row) { row.work_category = "DESK"; }, &masters);
    desk->isLimitedEffectActive = true;

    // Page 0 starts an upgrade. The player can afford it and has the rank, so the button is
    // uncovered and the gold left is 5,000 - 101 = 4,899.
    pages.OpenPage(desk, 0, {.gold = 5000, .pulseGem = 10, .rank = 8});
    player.WaitForTextOf("Check/Time/Value", "1h 02m 05s to go");
    player.Settle();
    EXPECT_EQ(player.TextOf("Check/Gold/After"), "4,899");
    EXPECT_FALSE(ShownBelow(pages, "Check/Buttons/Upgrade/Mask"));
    player.ShotAsItIs("upgrade_start");
    pages.Close();
    player.Settle();

    // Gold of 30 is below 101 and rank 2 is below 5, so both conditions fail together; the mask
    // alone does not tell which of them put it there.
    pages.OpenPage(desk, 0, {.gold = 30, .pulseGem = 10, .rank = 2});
    player.WaitForTextOf("Check/Gold/After", GetText("common/insufficient_item"));
    player.Settle();
    EXPECT_TRUE(ShownBelow(pages, "Check/Buttons/Upgrade/Mask")) << "short of gold and of rank";
    player.ShotAsItIs("upgrade_start_short");
    pages.Close();
    player.Settle();

    // Page 1 gives an upgrade up. Here the gold moves the other way: the refund is added to what
    // is held, 5,000 + 50 = 5,050.
    pages.OpenPage(desk, 1, {.gold = 5000, .pulseGem = 10, .rank = 8});
    // Half of an odd cost, rounded down.
    player.WaitForTextOf("Abort/Refund/Value", "50");
    player.Settle();
    EXPECT_EQ(player.TextOf("Abort/Gold/After"), "5,050");
    player.ShotAsItIs("upgrade_abort");
    pages.Close();
    player.Settle();

    // Page 2 finishes at once for gems. The 10 held fall short of the 40 asked, so the button is
    // covered however much gold there is.
    pages.OpenPage(desk, 2, {.gold = 5000, .pulseGem = 10, .rank = 8});
    player.WaitForTextOf("Complete/Gems/After", GetText("common/insufficient_item"));
    player.Settle();
    EXPECT_TRUE(ShownBelow(pages, "Complete/Buttons/Finish/Mask"));
    player.ShotAsItIs("upgrade_finish_now");
  });
}

JOURNEY(room_gallery, the_sale_counts_what_is_free_and_says_what_was_sold) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampObjectSellPopup& sale = scene.The<CampObjectSellPopup>();
    auto vase = Record("Blue Vase", 300, 0, [](RoomObjectMasterVO& row) { row.sell_price = 150; });
    // Five owned and two standing in the room leave 5 - 2 = 3 that can be sold.
    vase->roomObjectQuantity = 5;
    vase->roomObjectUseQuantity = 2;
    sale.SetSellObjectData(vase);
    sale.SellCheckPopup()->Setup(1200, {});
    sale.SellCheckPopup()->GetComponent<PopUpController>()->Open({}, true);
    player.Settle();
    player.Tap("SellCheck/Count/Plus");
    player.Tap("SellCheck/Count/Plus");
    player.Tap("SellCheck/Count/Plus");
    EXPECT_EQ(player.TextOf("SellCheck/Count/Value"), "3") << "only the pieces not placed";
    // The three chosen pieces at the sell price of 150 each; the buying price of 300 plays no
    // part.
    EXPECT_EQ(player.TextOf("SellCheck/Get/Value"), "450");
    player.ShotAsItIs("sale_check");
    // The journey changes from one popup to the other by itself: no sale is confirmed by a tap,
    // and the result is told just the name that it has to put into its sentence.
    sale.SellResultPopup()->Setup(vase->Master().Name());
    sale.SellCheckPopup()->GetComponent<PopUpController>()->Close({}, true);
    sale.SellResultPopup()->GetComponent<PopUpController>()->Open({}, true);
    player.WaitForTextOf("SellResult/Said", GetText("camp_object_sell_result_popup/name", "Blue Vase"));
    player.Shot("sale_result");
  });
}

JOURNEY(room_gallery, the_shop_and_storage_cover_what_cannot_be_had_and_the_info_explains_one) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampShopMenu& shop = scene.The<CampShopMenu>();
    std::vector<Shared<CampObjectData>> goods;
    const char* names[] = {"Oak Desk", "Pine Desk", "Study Desk", "Low Table", "Tea Table", "Wide Desk"};
    for (int i = 0; i < 6; ++i) {
      // The goods share one category and differ by index: 1 is locked, 3 is new and described, and
      // 4 costs 40 gems in place of its 500 gold. The order index falls from 100 to 95 as the list
      // goes on, so an ascending sort would turn the list round.
      goods.push_back(Record(names[i], 100 * (i + 1), 0, [i](RoomObjectMasterVO& row) {
        row.category_1 = "1";
        row.category_2 = "10";
        row.file_name = fmt::format("11_110{:02}0_00", i + 1);
        row.order_index = 100 - i;
        if (i == 1) {
          row.is_lock = true;
          row.unlock_description = "Opens at rank 10";
        }
        if (i == 3) {
          row.is_new_item = true;
          row.description = "A low table for tea.";
        }
        if (i == 4) {
          row.buy_gold_price = 0;
          row.buy_pulse_gem_price = 40;
        }
      }));
    }
    // Five bought of a limit of five: this desk has to show as one that can't be bought again.
    goods[2]->roomObjectPurchaseQuantity = 5;
    shop.ContentSetup(goods);
    shop.SelectedMainCategory(CampObjectListBase::MAIN_CATEGORY_FURNITURE, true);
    shop.OpenMenu({});
    // Tab10 is the tab of the goods' category_2, "10", so the wait ends once that sub-category is
    // the current one.
    player.WaitUntil("the shop open on its desks", [] { return Player::Sees("ShopMenu/SubCategory/Tab10/Current"); });
    player.Shot("shop_desks");
    shop.CloseMenu({});
    player.Settle();

    CampWarehouseMenu& storage = scene.The<CampWarehouseMenu>();
    // The first four goods get two pieces each, gained at 0, 10, 20 and 30, so the Low Table is
    // the newest. The records are changed in place and then handed to the storage by ContentSetup.
    for (int i = 0; i < 4; ++i) {
      goods[i]->roomObjectQuantity = 2;
      goods[i]->roomObjectLastGainAt = 10 * i;
    }
    goods[0]->roomObjectUseQuantity = 2;
    storage.ContentSetup(goods);
    storage.ContentOpen(true);
    storage.OpenMenu({});
    // The desk whose pieces all stand in the room has none free.
    player.WaitUntil("three free in the storage", [&] {
      // Cards that are switched off or hold no object are passed over, as they too would lack the
      // NoneLeft cover and raise the count.
      return std::ranges::count_if(storage.GetAllContent(), [](const Ref<CampObjectContent>& card) {
               return card->IsActiveSelf() && card->ObjectData() && !ShownBelow(*card, "NoneLeft");
             }) == 3;
    });
    player.Shot("storage_newest");
    storage.CloseMenu({});
    player.Settle();

    CampObjectInfo& info = scene.The<CampObjectInfo>();
    goods[3]->roomObjectQuantity = 3;
    // The true marks the object as a good of the shop, which is what brings up the Try button. The
    // quantity was raised from 2 to 3 just before, so the count read below comes from this call's
    // data.
    info.SetObjectData(true, goods[3], {});
    info.GetComponent<PopUpController>()->Open({}, true);
    player.WaitForTextOf("Size/Value", "2×1");
    player.Settle();
    EXPECT_EQ(player.TextOf("Own/Count"), "×3");
    EXPECT_TRUE(Player::Sees("Try")) << "a good of the shop can be tried in the room";
    player.ShotAsItIs("object_info");
  });
}

JOURNEY(room_gallery, the_main_menu_hides_what_it_is_handed_once_the_frame_has_ended) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampMainMenu& menu = scene.The<CampMainMenu>();
    const Ref<GameObject> shop = player.WaitFor("MainMenu/Shop");
    const Ref<GameObject> gift = player.WaitFor("MainMenu/Gift");
    // Two requests within one frame: both have to be kept until it ends, and the second must not
    // push out the first.
    menu.SetInvisible(shop);
    menu.SetInvisible(gift);
    EXPECT_TRUE(shop->IsActiveSelf()) << "until the frame has ended";
    player.Step(1);
    EXPECT_FALSE(shop->IsActiveSelf());
    EXPECT_FALSE(gift->IsActiveSelf());
    // Switched on again by hand and left for two frames. A request that was still held after being
    // served would hide the button once more.
    shop->SetActive(true);
    player.Step(2);
    EXPECT_TRUE(shop->IsActiveSelf()) << "hidden once, and not asked again";
  });
}

/// A picture of one colour, as a page of the tips.
Shared<Texture> Page(Pixel colour) { return MakeShared<Texture>(Bitmap(64, 36, colour)); }

// The room's tips viewer, which nothing in the game opens yet: a tap closes the page and opens the next, through the
// main menu's tips state, and the tap on the last tells the end once.
JOURNEY(room_gallery, the_tips_show_a_page_a_tap_and_tell_their_end_once_their_pages_are_used_up) {
  Play(IN_GALLERY, [](Player& player) {
    RoomUiGallery& scene = *player.WaitFor("RoomUiGallery")->GetComponent<RoomUiGallery>();
    CampTips& tips = scene.The<CampTips>();
    // The popups below hand every request to this one controller, whichever popup is named, as the
    // tips are the only popup that this journey opens.
    const Ref<PopUpController> controller = tips.GetComponent<PopUpController>();
    CampPopups popups{.open = [controller](CampPopup, Action<> finish) { controller->Open(std::move(finish)); },
                      .close = [controller](CampPopup, Action<> finish) { controller->Close(std::move(finish)); },
                      .isOpen = [controller](CampPopup) { return controller->IsActive(); }};
    int opened = 0;
    // Plays the main menu's part: asked for the tips state, it counts the request and opens the
    // popup again. Openings made directly through popups are not counted, so `opened` tells just
    // how often the tips moved themselves on.
    tips.Initialize(popups, [&](CampMenuType type, int) {
      if (type != CampMenuType::CAMP_MENU_TIPS) return;
      ++opened;
      popups.Open(CampPopup::Tips);
    });
    const auto shown = [&] { return tips.GetComponentInChildren<RawImage>()->Texture(); };
    // The table is shared with the tips and not copied, so the journey can watch the lists shrink
    // as pages are shown.
    const auto table = std::make_shared<CampTips::Table>();
    const Shared<Texture> red = Page({230, 60, 60, 255}), green = Page({60, 190, 90, 255}),
                          blue = Page({60, 110, 230, 255}), gold = Page({240, 190, 40, 255});
    (*table)["chairs"] = {red, green, blue};
    (*table)["lamps"] = {gold};
    int ended = 0;

    tips.SetUp("tables", table, [&] { ++ended; });
    EXPECT_FALSE(shown()) << "a key that the table lacks shows nothing";
    // The set-up alone puts up the first page, before the popup is opened.
    tips.SetUp("chairs", table, [&] { ++ended; });
    EXPECT_EQ(shown(), red);
    EXPECT_EQ((*table)["chairs"].size(), 2u) << "a page shown is taken off its key's list";
    popups.Open(CampPopup::Tips);
    player.Shot("tips_first_page");

    player.Tap("Tips/TapArea");
    // Waits for the request as well as the open popup, since before the tap takes effect the popup
    // is still open on the old page.
    player.WaitUntil("the next page", [&] { return opened == 1 && controller->IsActive(); });
    EXPECT_EQ(shown(), green);
    // Another key of the same table goes on from its first page, and its end is the first key's.
    tips.SetKey("lamps", [&] { ADD_FAILURE() << "the end is told to the set-up's callback"; });
    // Showing this page empties the list of "lamps", so the next tap ends the tips, although
    // "chairs" still has its blue page.
    EXPECT_EQ(shown(), gold);
    player.Settle();
    player.Tap("Tips/TapArea");
    player.WaitUntil("the end", [&] { return ended == 1; });
    // The last tap closes the popup without asking the menu for another page.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ((*table)["chairs"], std::vector{blue}) << "the page not shown stays for that key";

    // Shown again, a used-up key keeps the last page and ends at the first tap.
    tips.SetUp("lamps", table, [&] { ++ended; });
    // The list is empty, so there is no page to take and the picture stays as it was.
    EXPECT_EQ(shown(), gold);
    popups.Open(CampPopup::Tips);
    player.Settle();
    player.Tap("Tips/TapArea");
    player.WaitUntil("the end again", [&] { return ended == 2; });
    EXPECT_EQ(opened, 1);
  });
}

}  // namespace
}  // namespace tunora::journey
