/*
 * These journeys open dialogs and reward rows one by one in an icon gallery, without the scenes
 * that normally surround them. Each enters the gallery, finds a dialog, sets it up with data from
 * the gallery's masters or its user, and taps it as a player would. What a dialog reports is
 * caught by event handlers or callbacks that write to local variables, which are then compared
 * with the expected choices. Texts on screen are checked against amounts worked out from the same
 * data.
 */
#include "proxies/user/user_proxy.h"
#include "records/profile/school_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/feature_dialogs/common_title_dialog.h"
#include "scenes/feature_dialogs/download_dialog.h"
#include "scenes/feature_dialogs/item_contents.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "scenes/feature_dialogs/reward_dialogs.h"
#include "scenes/feature_dialogs/school_filter_dialog.h"
#include "scenes/feature_dialogs/sort_dialog.h"
#include "scenes/view/music_select_event.h"
#include "server/vo/item_vo.h"
#include "tests/journeys/icons/icon_gallery.h"

namespace tunora::journey {
namespace {

/// Each restores 10 action points.
Shared<ItemDTO> Drinks(IconGallery& gallery, int quantity) {
  const auto vo = MakeShared<ItemVO>();
  vo->item_master_code = "AP_DRINK_S";
  vo->quantity = quantity;
  return MakeShared<ItemDTO>(vo, gallery.Masters());
}

JOURNEY(feature_dialogs, filters_report_only_what_was_confirmed) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto sort = gallery.Find<SortDialog>();
    int changes = 0;
    bool isShot = false;
    gallery.AddViewEventHandler(MusicSelectEvent::ChangeFilterAndSort, [&](Ref<SortDialog>) { ++changes; });
    // Opens the dialog on Red and Level, makes the taps and returns the choices with the running
    // count of change events. Starting from the same choices each time keeps one case from leaking
    // into the next; only the count carries over.
    const auto choose = [&](std::initializer_list<const char*> taps) {
      sort->Open(MusicDTO::Filter::Red, MusicDTO::Sort::Level);
      player.Settle();
      // It opens on the same choices each time.
      if (!std::exchange(isShot, true)) player.ShotAsItIs("sort");
      for (const char* tap : taps) player.Tap(tap);
      player.WaitUntilGone("Sort");
      return std::tuple(sort->SelectedFilter(), sort->SelectedSort(), changes);
    };
    // The tap on OnlyBlue is dropped by Cancel, so the filter reads Red again. Ok without a new
    // choice reports nothing either, and the count first rises when Ok confirms a different filter
    // and sort.
    EXPECT_EQ(choose({"OnlyBlue", "Cancel"}), std::tuple(MusicDTO::Filter::Red, MusicDTO::Sort::Level, 0));
    EXPECT_EQ(choose({"Ok"}), std::tuple(MusicDTO::Filter::Red, MusicDTO::Sort::Level, 0));
    EXPECT_EQ(choose({"OnlyUnit", "ByTitle", "Ok"}), std::tuple(MusicDTO::Filter::Unit, MusicDTO::Sort::Title, 1));

    FilterTable table;
    for (const auto& school : gallery.Masters().FindAllMasters<SchoolMasterDTO>()) {
      // The size is read before the entry goes in, so the keys run from 1 in the order of the
      // masters. Harbourlight is the second school, hence the {2} expected below.
      table.emplace(table.size() + 1, MakeShared<SchoolFilterValue>(school));
    }
    std::vector<int> decided;
    gallery.AddViewEventHandler(
        SchoolFilterDialogEvent::EVENT_SCHOOLFILTERDIALOG_DECIDE,
        [&](SchoolFilterDialogEvent::SchoolFilterDialogParam param) { decided = param.filters; });
    const auto schools = gallery.Find<SchoolFilterDialog>();
    schools->Setup(std::nullopt, table);
    schools->Open();
    player.TapText("Harbourlight");
    player.Tap("Ok");
    EXPECT_EQ(decided, std::vector{2});
    player.ShotAsItIs("schools");
    // The list still holds 2 from the first Ok, so finding it empty shows that a second event came
    // and carried no schools.
    player.Tap("AllOff");
    player.Tap("Ok");
    EXPECT_TRUE(decided.empty());
  });
}

JOURNEY(feature_dialogs, recoveries_stop_at_twice_the_maximum) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto user = gallery.GetProxy<UserProxy>().LoginInfo()->User();
    const int max = user->UserRankMaster()->ActionPointMax();
    std::vector<std::string> events;
    for (const auto event : {RecoveryEvent::UsePulseGem, RecoveryEvent::ShowSelectUseItem}) {
      // The event is captured by value because the loop variable is gone by the time a dialog
      // raises it. UseItem has a handler of its own below, since it passes the item along.
      gallery.AddViewEventHandler(event, [&, event] { events.emplace_back(event.name); });
    }
    gallery.AddViewEventHandler(RecoveryEvent::UseItem,
                                [&](Shared<ItemDTO>) { events.emplace_back(RecoveryEvent::UseItem.name); });

    user->SetCurrentActionPoint(3);
    gallery.Find<UsePulseGemDialog>()->Open(user, 0);
    // Pulse Gems add one full maximum to what is left: 3 points become max + 3, which is still
    // under the limit of twice the maximum.
    EXPECT_EQ(player.TextOf("Gems/Ap/After"), fmt::format("{}/{}", max + 3, max));
    player.Tap("Ok");
    player.WaitUntilGone("Gems");

    // Five points below the limit, a drink worth 10 would end at 2 * max + 5, so the dialog has to
    // show 2 * max. One of the four drinks is used, which leaves 3.
    user->SetCurrentActionPoint(2 * max - 5);
    gallery.Find<UseItemDialog>()->Open(Drinks(gallery, 4), user);
    EXPECT_EQ(player.TextOf("UseItem/Ap/After"), fmt::format("{}/{}", 2 * max, max));
    EXPECT_EQ(player.TextOf("UseItem/Item/After"), "3");
    player.Tap("Ok");
    player.ShotAsItIs("use_item");
    // Ok has raised UseItem but left the dialog open. The back button closes it and asks for the
    // item selection, which is the last of the three events.
    player.PressBack();
    player.WaitUntilGone("UseItem");
    EXPECT_THAT(events, testing::ElementsAre("UsePulseGem", "UseItem", "ShowSelectUseItem"));
  });
}

JOURNEY(feature_dialogs, an_item_row_repeats_until_a_limit_and_rewards_are_named) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    gallery.Owner().FindDeep("Rows")->SetActive(true);
    const auto row = gallery.Find<ItemContents>();
    constexpr int LIMIT = 100;
    int total = 50;
    // The row asks here before it changes its quantity, passing the change in action points. False
    // refuses the step; true means the total has been moved already, so the total and the row's
    // quantity stay in step.
    row->SetCheckAP([&](int change) {
      if (total + change > LIMIT) return false;
      total += change;
      row->DisablePlusButton(total);
      return true;
    });
    const auto used = [&] { return std::pair(row->GetUseItem().quantity, total); };
    row->SetItem(Drinks(gallery, 2), false, total, LIMIT);
    // Minus does nothing at zero, two taps on Plus lead from 50 to 70, and the third is refused
    // because there are only two drinks.
    for (const char* tap : {"Minus", "Plus", "Plus", "Plus"}) player.Tap(tap);
    EXPECT_EQ(used(), std::pair(2, 70));
    player.Hold("Minus", 1);
    EXPECT_EQ(used(), std::pair(0, 50));
    // With nine drinks the limit on points stops the row first: five drinks of 10 take the total
    // from 50 to 100, and four stay unused.
    row->SetItem(Drinks(gallery, 9), false, total, LIMIT);
    player.Hold("Plus", 1);
    EXPECT_EQ(used(), std::pair(5, 100));

    const auto drinks = gallery.Reward("ItemMaster", "AP_DRINK_S", 3);
    const auto costume = gallery.Reward("CostumeMaster", "costume_0101_02", 1);
    // The icons' assets are loaded before the rows are set up with them.
    gallery.Load(player, {drinks->AssetName(), costume->AssetName()});
    gallery.Find<SimpleRewardDialogItemBase>()->Setup(drinks, gallery.IconBuilder());
    gallery.Find<AchievementRewardDialogItemBase>()->Setup("Level 5", costume, gallery.IconBuilder(), "Haru");
    EXPECT_EQ(player.TextOf("Simple/Name"), "Lemon Drink×3");
    EXPECT_THAT(player.TextOf("Description#2"), testing::HasSubstr("Haru"));
    player.Step(2);
    player.ShotAsItIs("rows");

    const auto titled = gallery.Find<CommonTitleDialog>();
    Action<> close;
    // The dialog hands its own closing action to the callback, which keeps it instead of calling
    // it. The dialog therefore stays open after the tap, until close() is called below.
    titled->Setup(CommonTitleDialog::OkButtonType::Red, "Remove", "Are you sure?", "Remove",
                  [&](Action<> closeDialog) { close = std::move(closeDialog); });
    titled->ShowAndOpen();
    player.Tap("Red");
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("Red")) << "the caller decides when it closes";
    player.ShotAsItIs("titled");
    close();
    player.WaitUntilGone("Titled");

    const auto extra = gallery.Find<ExtraRewardDialog>();
    // The ×3 awaited under Extra belongs to the drinks, the last argument; the costume has a
    // quantity of 1.
    extra->Setup(gallery.IconBuilder(), costume, drinks);
    extra->Open();
    player.WaitForTextOf("Extra/Extra/Count", "×3");
    player.Shot("extra");
  });
}

JOURNEY(feature_dialogs, downloads_are_confirmed_or_cancelled) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    // The button is a std::string so that == compares the text and not two pointers.
    for (const std::string button : {"Ok", "Cancel"}) {
      gallery.Find<DownloadDialog>()->Open();
      player.Settle();
      if (button == "Ok") player.ShotAsItIs("song_download");
      player.Tap(button);
      player.WaitUntilGone("SongDownload");
    }

    // Each callback adds one letter, so "yn" shows that Download and Cancel each called their own
    // callback, once and in that order.
    std::string answers;
    for (const std::string label : {"Download", "Cancel"}) {
      DialogBuilder::OpenDownloadDialog(
          "Game data", "12.00 MB", true, [&] { answers += 'y'; }, [&] { answers += 'n'; });
      player.Settle();
      if (label == "Download") player.ShotAsItIs("data_download");
      player.TapText(label);
      player.Settle();
    }
    EXPECT_EQ(answers, "yn");
  });
}

}  // namespace
}  // namespace tunora::journey
