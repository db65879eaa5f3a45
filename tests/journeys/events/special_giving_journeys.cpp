#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/widgets/selectable.h"
#include "local_server/core/world.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/events/special/event_special_character_detail.h"
#include "screens/events/special/event_special_character_list_manager.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/valentine_character_list_base.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

// Giving the special event's points to its characters: the list in its remembered order, one character's page with
// its figure, the amount by buttons, holding, slider and number pad, and the gift with its count-up and rewards.
namespace tunora::journey {

/// Holds a valentine list of characters.
class ValentineListGallery : public UISceneBase {
  COMPONENT(ValentineListGallery, UISceneBase);

 public:
  void CountClicks(int& clicks) {
    AddViewEventHandler(EventValentineCharacterListPageEvent::EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK,
                        [&clicks](const Shared<EventValentineCharacterListPageEvent::ClickParam>&) { ++clicks; });
  }
  Ref<ValentineCharacterListBase> CreateList(const Ref<GameObject>& parent) {
    return Instantiate<ValentineCharacterListBase>(
        AssetsBinder()->LoadAsset<Prefab>("out_game/event/event_valentine/valentine_character_list.prefab"), parent);
  }
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
};

DESCRIBE(ValentineListGallery) {}

namespace {

constexpr char EVENT[] = "event_special_01";
constexpr int64_t EVENT_START = 1804636800;

/// From home, with that many points gathered in the event, to its list of characters.
void OpenList(Player& player, int points) {
  OpenEventTopWithPoints(player, EVENT, points);
  player.Tap("Gift");
  player.WaitForScene("EventSpecialCharacterList");
  player.WaitFor("CharacterIcon#6");
  player.Settle();
}

std::vector<std::string> ListedNames(Player& player) {
  std::vector<std::string> names;
  for (int n = 1; n <= 6; ++n) names.push_back(player.TextOf("CharacterIcon#" + std::to_string(n) + "/Name"));
  return names;
}

/// From the list, that character's page at rest.
void OpenDetail(Player& player, int place) {
  player.Tap("CharacterIcon#" + std::to_string(place));
  player.WaitForScene("EventSpecialCharacterDetail");
  player.WaitUntil("the page", [] { return Player::CanTap("Panel/Reward"); });
  player.Settle();
}

std::string Amount(Player& player) { return player.TextOf("Send/Number/Value"); }

void SetTimeInEvent(local::LocalServer& server) {
  server.SetTime(EVENT_START + 86400);
  PutEventBannerFirst(server, EVENT);
}

JOURNEY(special_giving, a_gift_across_ranks_counts_up_lists_every_reward_and_heads_the_list_after_a_restart) {
  SetTimeInEvent(Server());
  const auto names = Play([](Player& player) {
    OpenList(player, 1200);
    const std::vector<std::string> first = ListedNames(player);
    EXPECT_TRUE(player.Sees("Sort/Switch/Face/WhenOn")) << "a first visit shows the order of recent choice";
    EXPECT_EQ(player.TextOf("Possession/Total"), "1,200<size=20> pt</size>");
    player.ShotAsItIs("list");

    OpenDetail(player, 3);
    EXPECT_EQ(player.TextOf("Name/Value"), first[2]);
    EXPECT_EQ(player.TextOf("Status/Level"), "1");
    EXPECT_EQ(player.TextOf("Status/Exp"), "0/100");
    player.WaitFor("Figure/Shadow");  // under the figure, once it stands
    player.ShotAsItIs("detail");

    // A short tap changes the amount by one; holding repeats, faster the longer.
    player.Tap("Send/Plus");
    EXPECT_EQ(Amount(player), "1");
    player.Tap("Send/Minus");
    EXPECT_EQ(Amount(player), "0");
    player.Hold("Send/Plus", 1.5);
    const int held = std::stoi(Amount(player));
    EXPECT_GT(held, 20);
    EXPECT_LT(held, 200);
    // The slider's right end is all the points held; the pad takes only a whole number, up to the limit.
    player.Drag("Send/Slider/Face/Groove/Handle", {900, 0});
    EXPECT_EQ(Amount(player), "1,200");
    EnterSendAmount(player, "12ab");
    EXPECT_EQ(Amount(player), "0");
    EnterSendAmount(player, "99999999");
    EXPECT_EQ(Amount(player), "1,200");
    // 1,000 reach level 5: its preview shows in the change colour, with the way to the next.
    EnterSendAmount(player, "1000");
    EXPECT_EQ(player.TextOf("Status/Level"), "<color=#ff4388>5</color>");
    player.ShotAsItIs("amount");

    player.Tap("Panel/Give");
    player.WaitFor("ConfirmDialog/Window");
    player.Shot("confirm");
    player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
    player.WaitFor("RewardDialog/Window", 10);
    player.Shot("special_giving_rewards");
    // Levels 2, 3 and 5 pay; level 4 pays nothing.
    EXPECT_EQ(player.TextOf("RewardDialog/Achievement#1"), "Cheer Lv2 reached");
    EXPECT_EQ(player.TextOf("RewardDialog/Achievement#2"), "Cheer Lv3 reached");
    EXPECT_EQ(player.TextOf("RewardDialog/Achievement#3"), "Cheer Lv5 reached");
    EXPECT_FALSE(player.Sees("RewardDialog/Achievement#4"));
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");
    EXPECT_EQ(player.TextOf("Status/Level"), "5");
    EXPECT_EQ(player.TextOf("Status/Exp"), "0/500");
    EXPECT_EQ(player.TextOf("Possession/Total"), "200<size=20> pt</size>");
    EXPECT_EQ(Amount(player), "0");
    player.ShotAsItIs("given");

    player.Settle();
    player.PressBack();
    player.WaitForScene("EventSpecialCharacterList");
    player.WaitFor("CharacterIcon#6");
    EXPECT_EQ(ListedNames(player)[0], first[2]) << "the character chosen last heads the list";
    // The gems and gold of the levels reached are held at once, for every screen that shows them.
    const UserDTO& holdings = *Proxy<UserProxy>().LoginInfo()->User();
    EXPECT_EQ(holdings.PulseGemNum(), GemsOf(player));
    EXPECT_EQ(holdings.Gold(), ServerGold(player));
    return first;
  });
  const auto calls = Server().Calls("/api/events/use_point");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().payload.at("point"), Json("1000")) << "the points go as decimal text";
  EXPECT_EQ(Server().Calls("/api/events/character_list").size(), 2u);
  EXPECT_EQ(Server().Calls("/api/events/character_detail").size(), 2u) << "on entry and after the gift";

  Play([&names](Player& player) {
    OpenList(player, 1200);
    const auto listed = ListedNames(player);
    EXPECT_EQ(listed[0], names[2]) << "also after a restart";
    EXPECT_EQ(listed[1], names[0]);
    EXPECT_EQ(listed[2], names[1]);
    // The other order is the characters' own.
    player.Tap("Sort");
    player.WaitUntil("the characters' own order", [&] { return ListedNames(player) == names; });
    EXPECT_TRUE(player.Sees("Sort/Switch/Face/WhenOff"));
    player.Shot("own_order");
  });
}

JOURNEY(special_giving, on_a_squarer_screen_the_page_keeps_no_empty_lower_part) {
  SetTimeInEvent(Server());
  Play({.width = 960, .height = 720}, [](Player& player) {
    OpenList(player, 1200);
    OpenDetail(player, 1);
    // The panel lies in the middle of what the header leaves, rather than under the header with the room below it.
    const Rect panel = ScreenRectOf(player.WaitFor("Frame/Panel")->GetTransform());
    const float unit = static_cast<float>(Screen::Width()) / 1280;
    const float above = static_cast<float>(Screen::Height()) - 88 * unit - panel.Max().y;
    EXPECT_LE(panel.min.y, above) << "the room below the panel";
    player.ShotAsItIs("squarer_screen");
  });
}

JOURNEY(special_giving, a_refused_gift_keeps_the_question_and_a_second_yes_sends_nothing) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 300);
    OpenDetail(player, 1);
    EnterSendAmount(player, "200");
    player.Tap("Panel/Give");
    player.WaitFor("ConfirmDialog/Window");
    player.Settle();
    // Meanwhile the points were spent on another device.
    RefuseGiftWithTwoYeses(player, EVENT, 100, "2");
  });
  EXPECT_EQ(Server().Calls("/api/events/use_point").size(), 1u) << "the second yes sends nothing";
}

// Points that the server took are given, even when the character's detail does not come after them.
JOURNEY(special_giving, a_gift_whose_detail_does_not_come_is_applied_all_the_same) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 300);
    OpenDetail(player, 1);
    EnterSendAmount(player, "200");
    player.Tap("Panel/Give");
    player.WaitFor("ConfirmDialog/Window");
    player.Settle();
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/events/character_detail"); });
    player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
    player.WaitForText("return to the title");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    EXPECT_EQ(Proxy<EventProxy>().EventSpecialData()->UsablePoint(), 100) << "the page took in the gift";
  });
  EXPECT_EQ(Server().Calls("/api/events/use_point").size(), 1u);
}

JOURNEY(special_giving, the_story_and_reward_buttons_lead_to_the_characters_sub_pages_and_back) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 100);
    OpenDetail(player, 2);
    player.Tap("Panel/Reward");
    player.WaitForScene("EventSubPage");
    player.Shot("special_giving_rewards");
    player.PressBack();
    player.WaitForScene("EventSpecialCharacterDetail");
    player.WaitUntil("the page", [] { return Player::CanTap("Panel/Story"); });
    player.Tap("Panel/Story");
    player.WaitForScene("EventSubPage");
    player.Settle();
    player.PressBack();
    player.WaitForScene("EventSpecialCharacterDetail");
    player.WaitUntil("the page", [] { return Player::CanTap("Panel/Give"); });
    // The scene waits for no figure once it stands.
    bool isCalled = false;
    Sight::FindAll("EventSpecialCharacterDetail")[0]->GetComponent<EventSpecialCharacterDetail>()->WaitLoad(
        [&isCalled] { isCalled = true; });
    EXPECT_TRUE(isCalled);
  });
  EXPECT_EQ(Server().Calls("/api/events/character_detail").size(), 3u) << "fresh each time the page comes back";
}

JOURNEY(special_giving, a_sub_page_asked_for_while_the_page_slides_in_still_opens) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 100);
    player.Tap("CharacterIcon#1");
    player.WaitForScene("EventSpecialCharacterDetail");
    player.WaitUntil("the page to slide in", [] { return Player::Sees("Panel/Story"); });
    EXPECT_FALSE(Player::CanTap("Bar/BackButton")) << "the header rests while the page slides in";
    // The page's own buttons are live meanwhile; a quick finger reaches one.
    Sight::FindAll("EventSpecialCharacterDetailPage")[0]->GetComponent<EventSpecialCharacterDetailPage>()->OnStory();
    player.WaitForScene("EventSubPage");
  });
}

// What the screens never call of the header and the icons: the medal count, moving the header, and the new mark.
JOURNEY(special_giving, the_header_moves_and_counts_medals_and_an_icon_drops_its_new_mark) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 100);
    const auto header = player.WaitFor("Bar/Medals")->GetComponentInParent<EventSpecialHeader>();
    header->UpdateMedal(42);
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "42");
    const Vec3 at = header->GetTransform().LocalPosition();
    header->SetOffsetX(30);
    header->SetOffsetY(-20);
    EXPECT_EQ(header->GetTransform().LocalPosition(), Vec3(at.x - 30, at.y + 20, at.z));

    const auto icon = player.WaitFor("CharacterIcon#1")->GetComponent<EventSpecialCharacterIcon>();
    icon->GetObject()->Find("Face/New")->SetActive(true);
    EXPECT_TRUE(player.Sees("CharacterIcon#1/New"));
    icon->NewOff();
    EXPECT_FALSE(player.Sees("CharacterIcon#1/New"));
  });
}

// The valentine lists' view, which the valentine event's list and its choice at login build on: it lists, reorders
// and reports a tap.
JOURNEY(special_giving, the_valentine_list_view_lists_reorders_and_reports_a_tap) {
  Play({.firstScene = "ValentineListGallery"}, [](Player& player) {
    auto& scene = *player.WaitFor("ValentineListGallery")->GetComponent<ValentineListGallery>();
    std::vector<Shared<EventCharacterListDTO>> entries;
    std::vector<ValentineCharacterListBase::ListItemParam> items;
    PackPaths packs;
    for (const char* code : {"chara_0101", "chara_0102", "chara_0201"}) {
      const EventCharactertListVO vo{
          .rank = 3, .rank_exp = 150, .rank_cap = code[7] == '2' ? 3 : 6, .character_master_code = code};
      entries.push_back(MakeShared<EventCharacterListDTO>(vo, Proxy<MasterProxy>()));
      items.push_back({entries.back(), EventCharacterRankMasterDTO::GetEventCharacterRankMaster(
                                           Proxy<MasterProxy>(), "event_special_01", 3)});
      packs.push_back(entries.back()->CharacterMaster()->CharacterCardAssetBundleName());
    }
    scene.Load(player, packs);
    ValentineCharacterListBase& view = *scene.CreateList(player.WaitFor("Place"));
    view.UpdateList(items);
    player.Settle();
    const auto names = [&player] {
      std::vector<std::string> shown;
      for (int n = 1; n <= 3; ++n) shown.push_back(player.TextOf("CharacterIcon#" + std::to_string(n) + "/Name"));
      return shown;
    };
    const std::vector<std::string> first = names();
    EXPECT_EQ(player.TextOf("CharacterIcon#1/Rank"), "3");
    EXPECT_TRUE(player.Sees("CharacterIcon#3/Max")) << "at its cap";
    EXPECT_FALSE(player.Sees("CharacterIcon#1/Max"));
    player.ShotAsItIs("valentine_list");

    bool isSorted = false;
    view.Sort({entries[2], entries[0], entries[1]}, [&isSorted] { isSorted = true; });
    player.WaitUntil("the new order", [&] { return isSorted; });
    player.Step();
    EXPECT_EQ(names(), (std::vector<std::string>{first[2], first[0], first[1]}));

    int clicks = 0;
    scene.CountClicks(clicks);
    player.Tap("CharacterIcon#2");
    EXPECT_EQ(clicks, 1);
  });
}

// A gift up to the highest level takes no more than the character can, and then nothing more can be given.
JOURNEY(special_giving, at_the_highest_level_the_page_gives_nothing_more) {
  SetTimeInEvent(Server());
  Play([](Player& player) {
    OpenList(player, 2000);
    OpenDetail(player, 4);
    EnterSendAmount(player, "99999999");
    EXPECT_EQ(Amount(player), "1,500") << "what the character can take, not all that is held";
    player.Tap("Panel/Skip");  // the count-up jumps to its end
    player.Tap("Panel/Give");
    player.WaitFor("ConfirmDialog/Window");
    player.Settle();
    player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
    player.Wait(0.8);
    EXPECT_EQ(player.TextOf("Possession/Total"), "500<size=20> pt</size>") << "counted at once";
    player.WaitFor("RewardDialog/Window", 10);
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");
    EXPECT_EQ(player.TextOf("Send/HowMany"), "No more Cheers can be given");
    EXPECT_EQ(player.TextOf("Status/Level"), "6");
    EXPECT_EQ(player.TextOf("Status/Exp"), "");
    EXPECT_FALSE(player.Sees("Status/Next")) << "no reward lies ahead";
    for (const char* control : {"Panel/Give", "Send/Plus", "Send/Minus", "Send/Number"}) {
      EXPECT_FALSE(player.WaitFor(control)->GetComponent<Selectable>()->Interactable()) << control;
      EXPECT_TRUE(player.Sees(std::string(control) + "/Disable")) << control;
    }
    EXPECT_EQ(player.TextOf("Possession/Total"), "500<size=20> pt</size>");
    player.ShotAsItIs("highest_level");
  });
}

}  // namespace
}  // namespace tunora::journey
