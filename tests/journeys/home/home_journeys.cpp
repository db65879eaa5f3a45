#include "engine/audio/audio.h"
#include "engine/format/date_time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "presentation/model/live2d_view.h"
#include "proxies/home/home_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/banner_dto.h"
#include "records/home/home_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "screens/home/home/home_banner.h"
#include "screens/home/popups/home_info_manager.h"
#include "server/master/master_proxy.h"
#include "server/vo/character_vo.h"
#include "server/vo/home_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// The scene that the banner in view leads to; "" for the one that opens an announcement.
std::string ShownBanner() {
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  return top->GetComponentInParent<HomeBanner>()->Banner()->LinkTarget();
}

SceneBase& HomeScene(Player& player) { return *player.WaitFor("Home")->GetComponent<SceneBase>(); }

JOURNEY(home, a_new_player_gets_tips_then_news_and_a_character_who_speaks) {
  Play([](Player& player) {
    ReachHome(player);
    player.WaitForText("1/3");
    EXPECT_FALSE(player.Sees("WebViewManager"));
    SettleAtHome(player);
    // The characters' appearance, which answers no tap until it has ended.
    player.Shot("home");
    EXPECT_EQ(player.TextOf("Left/Mission/Count"), "2") << "the day's login and the Club Cup's";

    player.Tap("Touch1");
    // The leader of the first deck, the lessons' card of Milo.
    player.WaitUntil("Milo's voice",
                     [] { return testing::Value(Audio::PlayingCues(), Contains(StartsWith("cv_26_0102"))); });
    EXPECT_THAT(player.TextOf("Subtitle"), HasSubstr("Milo"));
    player.Shot("speaking");
    player.WaitUntilGone("Subtitle");
    player.Tap("Touch1");
    player.WaitFor("Subtitle", 1);

    const Vec2 place = player.PointOf("Touch1");
    player.Tap("HideAll");
    player.Settle();
    EXPECT_FALSE(player.CanTap("MainButtons/Game") || player.CanTap("MenuButton"));
    player.ShotAsItIs("without_interface");
    player.TapAt({Screen::Size().x - 80, 300});
    player.Settle();
    EXPECT_NEAR(player.PointOf("Touch1").x, place.x, 0.1);

    player.Tap("Left/Notice");
    player.Tap("WebViewManager/Close");
    player.WaitUntilGone("WebViewManager");
    player.PressBack();
    player.Tap("SystemDialog/No");
    player.WaitUntilGone("SystemDialog");
    player.PressBack();
    player.Tap("SystemDialog/Yes");
    player.WaitForScene("Title");
    ReachHome(player);
    // The cover stays while the tips and the news come, and goes once they have.
    player.WaitUntilGone("HomeManager/Cover");
    EXPECT_TRUE(player.CanTap("MainButtons/Game")) << "neither the tips nor the news come again";
    EXPECT_FALSE(player.Sees("Notice/New"));
  });
}

JOURNEY(home, the_news_read_in_its_pop_up_loses_its_mark_for_good) {
  Play([](Player& player) {
    // The news opens by itself on the way.
    SettleAtHome(player);
    player.Shot("news_read_in_its_pop_up");
    EXPECT_FALSE(player.Sees("Notice/New"));
  });
  Play([](Player& player) {
    SettleAtHome(player);
    player.Settle();
    EXPECT_FALSE(player.Sees("Notice/New")) << "the news was read before this start";
  });
}

JOURNEY(home, every_button_goes_and_comes_back) {
  Play([](Player& player) {
    SettleAtHome(player);
    const std::pair<const char*, const char*> ways[] = {
        {"MainButtons/Game", "MusicSelect"},   {"MainButtons/Story", "Story"}, {"Bottom/Card", "CardMenu"},
        {"Bottom/Character", "CharacterList"}, {"Bottom/Camp", "Camp"},        {"Bottom/Gacha", "Gacha"},
        {"Left/PresentBox", "PresentBox"},     {"Left/Mission", "Mission"},    {"Left/Setting", "HomeSetting"},
        {"Parade", "MusicSelectParade"},
    };
    for (const auto& [button, scene] : ways) {
      player.Tap(button);
      player.WaitForScene(scene);
      // The scene's first-time tips come before its back button.
      CloseFirstVisitTips(player, ParseEnum<SceneName>(scene).value());
      player.Settle();
      for (int presses = 0; presses < 20 && CurrentScene() != "Home"; ++presses) {
        player.CanTap("Tip/Next") ? player.Tap("Tip/Next") : player.PressBack();
        player.Settle();
      }
      player.WaitForScene("Home");
    }
  });
}

JOURNEY(home, banners_turn_round_and_lead_somewhere) {
  KeepBannersOfNoEvent(Server());
  Play({.width = 1024, .height = 768}, [](Player& player) {
    SettleAtHome(player);
    player.WaitUntil("the last banner", [] { return ShownBanner() == "ChibiCharaCostumeShop"; });
    player.Wait(4.5);
    EXPECT_EQ(ShownBanner(), "ChibiCharaCostumeShop");
    player.ShotAsItIs("narrow");
    // Past the banners' next turn, which brings the first round again.
    player.Wait(1.6);
    const std::pair<float, const char*> drags[] = {{0, ""},   {25, ""},          {60, "ChibiCharaCostumeShop"},
                                                   {-60, ""}, {-400, "Mission"}, {60, "Gacha"}};
    for (const auto& [distance, shown] : drags) {
      if (distance != 0) player.Drag("Banners", {distance, 0});
      player.Settle();
      EXPECT_EQ(ShownBanner(), shown) << "after a drag of " << distance;
    }
    player.Drag("Banners", {60, 0});
    player.Settle();
    player.Tap("Banners");
    player.Tap("WebViewManager/Close");
    player.WaitUntil("the gacha's banner", [] { return !Player::Sees("WebViewManager") && ShownBanner() == "Gacha"; });
    player.Settle();
    player.Tap("Banners");
    player.WaitForScene("Gacha");
  });
}

JOURNEY(home, after_a_week_movies_and_pop_ups_come_in_order_and_only_once) {
  Play(SettleAtHome);
  AdvanceDate(7 * TimeSpan::DAY);
  Play([](Player& player) {
    ReachScene(player, "Movie");
    player.WaitForText("The rivals have arrived");
    player.WaitUntil(
        "the movie's voice", [] { return std::ranges::count(Audio::PlayingCues(), "cv_26_0201_0001") > 0; }, 5);
    // A moment of the movie, as it speaks.
    player.Wait(0.4);
    player.ShotAsItIs("movie");
    player.WaitForText("Confetti March");
    player.Tap("TapArea");
    player.WaitFor("Introduction", 1);
    player.Shot("introduction");
    player.Tap("Introduction/Next");

    player.Tap("WebViewManager/Close");
    player.WaitForText("1/2");
    player.Shot("information");
    EXPECT_FALSE(player.Sees("HomeInfo/Done") || player.Sees("HomeRewardDialog"));
    player.Tap("HomeInfo/Next");
    player.Tap("HomeInfo/Done");
    player.WaitForText("One Week on the Court");
    player.Shot("one_time_bonus");
    EXPECT_THAT(player.TextOf("HomeRewardDialog/Reward"), HasSubstr("×250"));
    SettleAtHome(player);
  });
  Play([](Player& player) {
    ReachScene(player, "Home");
    player.Tap("WebViewManager/Close");
    player.WaitUntilGone("HomeManager/Cover", 2);
  });
}

JOURNEY(home, missing_voices_pictures_and_backgrounds_hold_nothing_up) {
  Play([](Player& player) {
    SettleAtHome(player);
    // The characters answer no touch until their appearance has ended.
    player.Settle();
    SceneBase& scene = HomeScene(player);
    HomeDTO& home = *scene.GetProxy<HomeProxy>().Home();
    auto& voices = home.FindHomeSetting(HomeDTO::CategoryTypes::Chara1)->play_voice_master_code;
    std::remove_reference_t<decltype(voices)> others;
    player.ExpectError("voiceName is empty");
    for (const bool hasVoices : {false, true}) {
      std::swap(voices, others);
      home.UpdateHomeSettings(*scene.GetProxy<UserProxy>().LoginInfo(), scene.GetProxy<MasterProxy>());
      player.Tap("Touch1");
      if (hasVoices) {
        player.WaitForText("Milo");
      } else {
        player.Wait(0.2);
        EXPECT_FALSE(player.SeesText("Milo")) << "no line without a voice";
      }
    }

    const auto panels = HomeInfoManager::Create(*scene.AssetsBinder(), scene.GetObject());
    const auto blank = MakeShared<HomeInfomationVO>(HomeInfomationVO{"Blank", "blank"});
    panels->Setup(*scene.AssetsBinder(), {MakeShared<HomeInfomationDTO>(blank, HomeDTO::AssetPath)});
    player.ExpectError("has no pictures");
    EXPECT_FALSE(panels->StartTask(panels->Open(0)).IsRunning()) << "a panel without pictures ends at once";

    home.BgList().at(1)->code = "bg_withdrawn";
    player.Tap("Left/Setting");
    player.Tap("NextBackground");
    EXPECT_EQ(player.TextOf("BgName"), "The Pier at Dawn");
  });
}

JOURNEY(home, follows_the_window_to_another_shape_and_back) {
  Play({.width = 1280, .height = 720}, [](Player& player) {
    SettleAtHome(player);
    player.Settle();
    const auto characterScale = [] {
      return Sight::FindAll("Models").front()->GetComponentInChildren<Live2dView>()->GetTransform().LocalScale().x;
    };
    const float usualScale = characterScale();
    // The characters stand larger on a squarer screen.
    for (const auto& [width, height, isSquarer] :
         {std::tuple{960, 720, true}, {1440, 720, false}, {1280, 720, false}}) {
      Screen::SetSize(width, height);
      player.Step(2);
      const Rect background = ScreenRectOf(player.WaitFor("Background")->GetTransform());
      EXPECT_TRUE(background.min.x <= 0 && background.min.y <= 0 && background.Max().x >= static_cast<float>(width) &&
                  background.Max().y >= static_cast<float>(height))
          << "the background covers " << width << "x" << height;
      EXPECT_EQ(characterScale() > usualScale, isSquarer) << "at " << width << "x" << height;
      if (isSquarer) player.ShotAsItIs("resized_squarer");
    }
    EXPECT_TRUE(player.CanTap("Touch1")) << "a character can still be touched";
  });
}

JOURNEY(home, the_menus_backdrop_fills_a_wide_window_and_a_squarer_one) {
  Play({.width = 1440, .height = 720}, [](Player& player) {
    SettleAtHome(player);
    const auto openPresents = [&player] {
      OpenPresentBox(player);
      // The menus' backdrop has a camera of its own, which is off while the home screen is shown.
      return player.WaitFor("BackCamera")->GetComponent<Camera>()->Viewport();
    };
    Rect viewport = openPresents();
    EXPECT_EQ(viewport.min.x, 0) << "the backdrop lies beside the menus on a wide window";
    EXPECT_EQ(viewport.size.x, 1);
    player.ShotAsItIs("wide_window");
    player.PressBack();
    player.WaitForScene("Home");

    Screen::SetSize(960, 720);
    player.Step(2);
    viewport = openPresents();
    EXPECT_EQ(viewport.min.x, 0);
    EXPECT_EQ(viewport.size.x, 1);
    player.ShotAsItIs("after_a_wide_window");
  });
}

JOURNEY(home, a_song_that_was_cut_off_is_given_up_only_at_the_second_question) {
  Play([](Player& player) {
    SettleAtHome(player);
    auto& play = HomeScene(player).GetProxy<MusicalProxy>();
    play.SetMusicMasterCode("music_30_0101_0001_1", "", 1, "", false, false, false, 1, "");
    const auto start = play.StartApi(HomeScene(player).GetProxy<UserProxy>().LoginInfo());
    player.WaitUntil("the song's start", [&] { return start.IsDone(); });
    play.SaveResumeData("");
  });
  Play([](Player& player) {
    ReachHome(player);
    const std::pair<const char*, const char*> answers[] = {
        {"Go on from", "No"}, {"Give the song up", "No"}, {"Go on from", "No"}, {"Give the song up", "Yes"}};
    for (const auto& [question, answer] : answers) {
      player.WaitForText(question);
      EXPECT_FALSE(player.Sees("WebViewManager"));
      player.Tap(std::string("SystemDialog/") + answer);
    }
    player.WaitFor("WebViewManager");
    EXPECT_FALSE(HomeScene(player).GetProxy<MusicalProxy>().HasResumeData());
  });
}

JOURNEY(home, a_return_to_the_title_is_not_cut_short_by_home_coming_in) {
  // As when the box of a failed call is closed while Home is still coming in: Home's own fade in would end the
  // return's fade out early, and so tear Home down from within its own coming in.
  Play([](Player& player) {
    ReachHome(player);
    SceneBase& home = HomeScene(player);
    home.ReturnTop();
    player.Step(2);
    home.ExecuteSceneIn();
    player.WaitForScene("Title");
  });
}

/// Taps the header's menu button at every moment while Home's pop-ups come, reading each for a moment before going
/// on, and fails if the menu opens or Home is left before the last has gone; returns the pop-ups in the order shown.
std::vector<std::string> TapTheMenuWhilePopUpsCome(Player& player) {
  player.WaitForScene("Home");
  const Vec2 menuButton = Sight::CenterOf(*player.WaitFor("MenuButton"));
  std::vector<std::string> shown;
  for (int tap = 0; tap < 600 && Player::Sees("HomeManager/Cover"); ++tap) {
    for (const HomePopUp& popUp : HOME_POP_UPS) {
      if (Player::Sees(popUp.kind) && (shown.empty() || shown.back() != popUp.kind)) shown.push_back(popUp.kind);
      if (tap % 20 == 19 && Player::CanTap(popUp.wayOn)) {
        player.Tap(popUp.wayOn);
        break;
      }
    }
    player.TapAt(menuButton);
    EXPECT_FALSE(Player::Sees("MenuDialog")) << "the menu opened after " << fmt::to_string(fmt::join(shown, ", "));
    if (Player::Sees("MenuDialog") || CurrentScene() != "Home") break;
  }
  return shown;
}

/// Home left for the item box by the menu comes back with none of its pop-ups again.
void LeaveAndComeBack(Player& player) {
  // The last tap, after the last pop-up, may have opened the menu already.
  player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); });
  if (!player.Sees("MenuDialog")) player.Tap("MenuButton");
  player.Tap("MenuDialog/ItemBox");
  player.WaitForScene("ItemBox");
  player.PressBack();
  player.WaitForScene("Home");
  // The cover stays while pop-ups come, and goes once they have.
  player.WaitUntilGone("HomeManager/Cover");
  for (const HomePopUp& popUp : HOME_POP_UPS) EXPECT_FALSE(player.Sees(popUp.kind)) << popUp.kind << " came again";
  EXPECT_TRUE(player.CanTap("MainButtons/Game"));
}

/// Home's pop-ups, one after the other, against a player who taps the header's menu button at every moment while they
/// come, on the first day and a week later: each covers the header from its first frame (the loading view while it
/// opens, its dimmer once it stands) and the next opens on the frame after the last one closes, so neither the menu
/// nor any other scene can come before the last has gone, and none of them is caught opening by Home going away.
JOURNEY(home, the_menu_opens_only_once_the_pop_ups_have_gone_and_home_comes_back_without_them) {
  const auto first = Play([](Player& player) {
    ReachHome(player);
    const std::vector<std::string> shown = TapTheMenuWhilePopUpsCome(player);
    LeaveAndComeBack(player);
    return shown;
  });
  EXPECT_THAT(first, testing::ElementsAre("Tip", "WebViewManager"));
  AdvanceDate(7 * TimeSpan::DAY);
  const auto aWeekLater = Play([](Player& player) {
    ReachScene(player, "Movie");
    player.WaitForText("Confetti March");
    player.Tap("TapArea");
    player.WaitFor("Introduction", 1);
    player.Settle();
    player.Tap("Introduction/Next");
    const std::vector<std::string> shown = TapTheMenuWhilePopUpsCome(player);
    LeaveAndComeBack(player);
    return shown;
  });
  EXPECT_THAT(aWeekLater, testing::ElementsAre("WebViewManager", "HomeInfo", "HomeRewardDialog"));
}

}  // namespace
}  // namespace tunora::journey
