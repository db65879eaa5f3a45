/*
 * Drives the room's character setting and its gift menu by taps, and compares the screen, the
 * room's figures and the local server's data. The journeys prepare ranks, items and placed
 * characters on the server between two Plays, so that the next entry into the room reads them.
 * Changes to the slots gather in the popup until Done sends them; a gift goes from the list over
 * the receiver and the count to the server and comes back as a reaction, a result and situation
 * cards. The helpers reach the popups through Room(), so they work only while the room stands.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/character/character_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "screens/cards/costume/costume_dialog.h"
#include "screens/cards/costume/costume_dialog_list_item.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_popup.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "server/vo/character_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/room_menus.h"

namespace tunora::journey {
namespace {

using LocalizationManager::GetText;
using Setting = CampChibiCharaSettingPopup;

// Asked of the room at each call, so no popup is carried over from one visit to the next.
Ref<Setting> SettingPopup() { return Room()->PopUpManager()->ChibiCharaSettingPopup(); }

/// The character codes of the ten slots, "" for an empty one.
std::vector<std::string> SlotCodes() {
  std::vector<std::string> codes;
  // An empty slot gives "" instead of being left out, so index i stays slot i + 1 and a comparison
  // covers the empty slots too.
  for (const auto& slot : SettingPopup()->ChibiCharaSetting()->ChibiCharaSettingContents())
    codes.push_back(slot->GetInfo() ? slot->GetInfo()->CharacterCode() : "");
  return codes;
}

/// The characters that the server keeps in the first room, in their order.
std::vector<std::string> StoredCharacters(Player& player) {
  // The list is built on the server's side and handed back by value, so the journey holds no
  // reference into the player's state.
  return player.OnServer([](local::LocalServer& server) {
    std::vector<std::string> codes;
    // The state keeps one list with a room index in each entry, so the index has to pick out the
    // first room. The list's order is kept, because the journey compares it with the order of the
    // slots.
    server.WithPlayer([&](local::Player& me) {
      for (const auto& placed : me.State<local::RoomCharactersState>().characters)
        if (placed.room_index == 1) codes.push_back(placed.character_master_code);
    });
    return codes;
  });
}

/// The codes of the figures that stand in the room.
std::set<std::string> Standing() {
  // A figure knows its character by number, so the code is built from it with four digits: 101
  // becomes chara_0101. A set, because the order of the figures in the room does not matter to the
  // comparisons.
  std::set<std::string> codes;
  for (const auto& figure : Room()->GetCampChibiCharaManager()->GetUnits())
    codes.insert(fmt::format("chara_{:04}", figure->ChibiCharaBaseData()->ChibiCharaCode()));
  return codes;
}

/// The owned characters' codes in the order of the select list.
std::vector<std::string> Cards() {
  std::vector<std::string> codes;
  // Read from the grid's children, so the order is the one in which the cards are laid out. The
  // cards are there while the list itself is still closed, and the journeys pick codes before they
  // open it.
  const Ref<GameObject> grid = Below(SettingPopup()->Owner(), "CharacterSelect/Grid/Viewport/Content");
  for (const Ref<GameObject>& card : grid->Children())
    codes.push_back(card->GetComponent<CampChibiCharaMiniInfo>()->CharacterCode());
  return codes;
}

// Gives the first code in the list's order that stands in none of the slots, after passing over
// `skip` such codes. With the cards A, B, C and A in a slot, skip 0 gives B and skip 1 gives C.
// When too few are free it gives "", which is no character.
std::string Unplaced(const std::vector<std::string>& slots, int skip = 0) {
  for (const std::string& code : Cards()) {
    if (std::ranges::find(slots, code) != slots.end()) continue;
    // Only free codes reach this line, so placed ones do not use up the skip.
    if (skip-- == 0) return code;
  }
  return "";
}

void OpenSetting(Player& player) {
  player.Tap("MainMenu/Character");
  // The tenth slot, the last by number, serves as the sign that the popup is there.
  player.WaitFor("ChibiCharaSetting/Slots/Slot_10");
  player.Settle();
}

/// Opens the list for that slot (counted from 1) and taps that character's card.
void TapCardForSlot(Player& player, int slot, const std::string& code) {
  // The name takes two digits, slot 4 being Slot_04, while SlotCodes counts from 0: the same slot
  // is its index 3.
  player.Tap(fmt::format("Slot_{:02}/Choose", slot));
  player.WaitUntil("the list is open", [] { return SettingPopup()->IsSelectPopUpActove(); });
  player.Settle();
  // What follows depends on the character: a question for a free one or the slot's own, a warning
  // for one of another slot, a refusal for the room's last. So the answer is left to the caller to
  // wait for.
  player.Tap("CharacterSelect/" + code);
  player.Settle();
}

/// The try-on button of that costume's row in the picker.
void TapCostumeRow(Player& player, const std::string& costume) {
  Ref<GameObject> select;
  player.WaitUntil("the costume's row", [&] {
    // Cleared at each try, so that a button found earlier, whose row may be gone by now, is not
    // taken for a current one.
    select = nullptr;
    for (const auto& dialog : Sight::FindAll("CostumeDialog")) {
      for (const auto& row : dialog->GetComponentsInChildren<CostumeDialogListItem>()) {
        if (row->CostumeMaster() && row->CostumeMaster()->Code() == costume) select = row->Owner().FindDeep("Select");
      }
    }
    // Being found is not enough: the tap below goes to a point on the screen and would hit
    // whatever lies over the button.
    return select && Sight::IsTouchable(*select);
  });
  // Each row's button has the same name, and only the costume's code tells them apart, so the tap
  // goes to the found button's centre and not to a path.
  player.TapAt(Sight::CenterOf(*select));
}

// Serves adding, replacing and removing alike, since each of them asks through SelectCheck. It
// returns once the slots are shown again, so SlotCodes can be read right after it.
void Confirm(Player& player) {
  player.Tap("SelectCheck/Yes");
  player.WaitUntil("back at the slots", [] { return RoomPopupOpen(CampPopup::CharaSetting); });
  player.Settle();
}

// The way to the list, check and result popups, which the journeys ask for values such as
// AfterRank besides reading the texts.
Ref<CampGiftMenu> Gifts() { return Room()->PopUpManager()->GiftMenu(); }

// The rank as the server holds it, whatever the room shows. The code travels to the server as a
// copy. The player must hold the character, because FindCharacter's result is followed at once.
int ServerRank(Player& player, const std::string& code) {
  return player.OnServer(
      [](local::LocalServer& server, std::string code) {
        int rank = 0;
        server.WithPlayer([&](local::Player& me) { rank = local::FindCharacter(me, code)->rank; });
        return rank;
      },
      code);
}

// Takes the same way as ServerRank, for the quantity of an item; it shows which gifts were paid
// and which were left alone.
int ServerItems(Player& player, const std::string& code) {
  return player.OnServer(
      [](local::LocalServer& server, std::string code) {
        int count = 0;
        server.WithPlayer([&](local::Player& me) { count = local::ItemCount(me, code); });
        return count;
      },
      code);
}
}  // namespace

// One session in which each step starts from the slots that the step before has left: add,
// replace, refuse, remove, several at once, and the last one that must stay. The server's list is
// compared only after Done, and a second Play then enters the room again to see that the result
// was stored.
JOURNEY(room_characters, locked_slots_show_their_ranks_and_the_slots_take_changes_that_the_room_then_shows) {
  Play(EnterRoomFromHome);
  // At rank 10 a room holds four characters; three live in the first room.
  Server().WithPlayer([](local::Player& me) {
    me.State<local::UserState>().rank = 10;
    // Three of the four places are filled, which leaves the fourth slot open and empty for the
    // first addition. The list is only ever cut: resize on a shorter one would add entries without
    // a character.
    auto& placed = me.State<local::RoomCharactersState>().characters;
    if (placed.size() > 3) placed.resize(3);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenSetting(player);
    player.ShotAsItIs("slots");
    ExpectClearOfHeader(player, "chibichara_setting_popup/ChibiCharaSetting");
    const auto& slots = SettingPopup()->ChibiCharaSetting()->ChibiCharaSettingContents();
    const auto locked = [](const Ref<ChibiCharaSettingContent>& slot) {
      return slot->Owner().Find("Locked")->IsActiveSelf();
    };
    // The index counts from 0, so slots 1 to 4 have to be open and 5 to 10 locked.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(locked(slots[i]), i >= 4) << i;
    EXPECT_TRUE(player.SeesText("Opens at rank 20"));
    EXPECT_TRUE(player.SeesText("Opens at rank 70"));
    EXPECT_EQ(std::ranges::count_if(slots, [&](const auto& slot) { return !locked(slot); }), 4);
    // Kept for the steps below: first[0] has to be free once it is replaced, and first[1] comes
    // back at the end as the second figure of the room.
    const std::vector<std::string> first = SlotCodes();
    ASSERT_FALSE(first[0].empty());
    ASSERT_TRUE(first[3].empty()) << "the first room holds three at first";
    // The batch below takes the fifth card, Cards()[4].
    ASSERT_GE(Cards().size(), 5u);

    // Add into the empty fourth slot.
    const std::string added = Unplaced(first);
    TapCardForSlot(player, 4, added);
    player.ShotAsItIs("select list");
    ExpectClearOfHeader(player, "chibichara_setting_popup/CharacterSelect");
    player.WaitFor("SelectCheck/Yes");
    player.ShotAsItIs("add question");
    Confirm(player);
    EXPECT_EQ(SlotCodes()[3], added);

    // Replace the first slot's character by one more.
    const std::string other = Unplaced(SlotCodes());
    TapCardForSlot(player, 1, other);
    Confirm(player);
    EXPECT_EQ(SlotCodes()[0], other);
    EXPECT_FALSE(SettingPopup()->GetMiniInfoContent(first[0])->IsSelectedChara()) << "the replaced one is free";

    // A character of another slot is refused with the warning.
    TapCardForSlot(player, 1, SlotCodes()[1]);
    player.WaitFor("SelectWarning/Close");
    player.ShotAsItIs("warning");
    player.Tap("SelectWarning/Close");
    player.Settle();
    // Closing the warning leads back to the list and not to the slots, so the list has to be left
    // as well.
    player.Tap("CharacterSelect/Single/Back");
    player.Settle();

    // The second slot's character leaves; the third and fourth move up.
    const auto before = SlotCodes();
    TapCardForSlot(player, 2, before[1]);
    player.WaitFor("SelectCheck/Yes");
    player.ShotAsItIs("remove question");
    Confirm(player);
    EXPECT_EQ(SlotCodes(), (std::vector<std::string>{before[0], before[2], before[3], "", "", "", "", "", "", ""}));
    // Three characters are left at 0 to 2, so the first empty slot is index 3, the fourth.
    EXPECT_EQ(SettingPopup()->ChibiCharaSetting()->CurrentContentIndex(), 3) << "the first empty slot is current";

    // Several at once, in the order tapped: two of them.
    player.Tap("ChibiCharaSetting/Batch");
    player.WaitUntil("the list in batch mode", [] { return SettingPopup()->IsSelectPopUpActove(); });
    // Waiting for the mask also keeps the taps below from reaching the cards before batch mode
    // stands.
    player.WaitUntil("decide masked, with nothing numbered yet", [] { return Shown("Several/Decide/Mask"); });
    // The fifth card comes before the second, against the list's order, so the slots show whether
    // the order of the taps is kept.
    const std::vector<std::string> batch = {Cards()[4], Cards()[1]};
    for (const std::string& code : batch) player.Tap("CharacterSelect/" + code);
    player.Shot("batch");
    player.Tap("Several/Decide");
    player.WaitUntil("back at the slots", [] { return RoomPopupOpen(CampPopup::CharaSetting); });
    // A batch replaces the whole room and does not fill up the free slots: three characters stood
    // there before, and just these two are left.
    player.WaitUntil("the two in the first slots", [&] {
      return SlotCodes() == std::vector<std::string>{batch[0], batch[1], "", "", "", "", "", "", "", ""};
    });

    // The last one cannot leave.
    const std::string lastOne = batch[0];
    // Slot 2 is emptied first, so that batch[0] is the only one in the room when its removal is
    // tried.
    TapCardForSlot(player, 2, batch[1]);
    Confirm(player);
    TapCardForSlot(player, 1, lastOne);
    EXPECT_TRUE(player.SeesText("The room needs at least one character."));
    player.ShotAsItIs("last one refused");
    // The refusal comes in place of the question, so there is nothing to confirm; the list is
    // still open and is left by Back.
    EXPECT_FALSE(SettingPopup()->IsSelectCheckActive());
    player.Tap("CharacterSelect/Single/Back");
    player.Settle();
    TapCardForSlot(player, 2, first[1]);
    Confirm(player);

    // Done: one request, and the room's figures follow.
    const int sent = Calls(player, "/api/room_characters", "PUT");
    player.Tap("ChibiCharaSetting/Done");
    // The request and the figures are waited for together, since the old figures may still stand
    // when the request is already counted.
    player.WaitUntil("the figures are switched", [&] {
      return Calls(player, "/api/room_characters", "PUT") == sent + 1 &&
             Standing() == std::set<std::string>{lastOne, first[1]};
    });
    player.Shot("room with its new characters");
    EXPECT_EQ(StoredCharacters(player), (std::vector<std::string>{lastOne, first[1]}));
  });
  // And so they stand after a restart.
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("two figures", [] { return Standing().size() == 2; });
  });
}

// A card's mark and its frame are two things: SetIsSelectedChara changes the mark, and the frame
// follows only when SetSelectedCharacter goes over the list. The journey swaps the marks of a
// placed and a free character by hand and looks at both frames before and after that call.
JOURNEY(room_characters, the_select_list_shows_each_cards_frame_as_its_marks_stand_once_asked_to) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenSetting(player);
    const std::vector<std::string> slots = SlotCodes();
    ASSERT_FALSE(slots[1].empty());
    const auto placed = SettingPopup()->GetMiniInfoContent(slots[1]);
    const auto free = SettingPopup()->GetMiniInfoContent(Unplaced(slots));
    ASSERT_TRUE(placed && free);
    player.Tap("Slot_01/Choose");
    player.WaitUntil("the list is open", [] { return SettingPopup()->IsSelectPopUpActove(); });
    player.Settle();
    // Reads the frame's own active flag, so it does not matter whether the card is scrolled into
    // sight.
    const auto selectedFrame = [](const Ref<CampChibiCharaMiniInfo>& card) {
      return card->Owner().FindDeep("Frames")->Find("Selected")->IsActiveSelf();
    };
    ASSERT_TRUE(selectedFrame(placed));
    ASSERT_FALSE(selectedFrame(free));

    placed->SetIsSelectedChara(false);
    free->SetIsSelectedChara(true);
    EXPECT_TRUE(selectedFrame(placed)) << "a mark alone shows nothing";
    SettingPopup()->CharacterSelectPopup()->SetSelectedCharacter();
    EXPECT_FALSE(selectedFrame(placed));
    EXPECT_TRUE(selectedFrame(free));
  });
}

// Follows one costume from the picker over the preview and the slot's card to the server and the
// figure in the room. The count of GET requests shows along the way that the costumes are asked
// for once, even with two taps and a second opening. The last part skips the popup and dresses the
// figure through CampCharacters directly.
JOURNEY(room_characters, a_slot_tries_on_costumes_and_the_decided_one_dresses_its_figure) {
  Play(EnterRoomFromHome);
  // Each placed character gets a costume, because the one in slot 1 is read from the popup only
  // later. substr(6) drops "chara_", so chara_0101 gives costume_38_0101_0002.
  Server().WithPlayer([](local::Player& me) {
    for (const auto& placed : me.State<local::RoomCharactersState>().characters)
      local::AddPossession(me, local::Category::COSTUME,
                           fmt::format("costume_38_{}_0002", placed.character_master_code.substr(6)));
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenSetting(player);
    const std::string code = SlotCodes()[0];
    const std::string costume = fmt::format("costume_38_{}_0002", code.substr(6));
    // Counted with the popup already open, so requests made before do not enter the difference.
    const int asked = Calls(player, "/api/characters/costume", "GET");
    // Two taps as the picker opens open one picker.
    const Vec2 costumeButton = Sight::CenterOf(*player.WaitFor("Slot_01/Costume"));
    player.TapAt(costumeButton);
    player.TapAt(costumeButton);
    player.WaitUntil("the picker is open", [] { return SettingPopup()->IsCostumeChangeActive(); });
    // Time for a second request and picker, had the second tap asked for them.
    player.Wait(1);
    EXPECT_EQ(Calls(player, "/api/characters/costume", "GET"), asked + 1);
    EXPECT_EQ(Sight::FindAll("CostumeDialog").size(), 1u);
    player.ShotAsItIs("costume picker");
    TapCostumeRow(player, costume);
    // Until it is decided, the costume is only a reservation held by CampCharacters; after Ok the
    // reservation is "" again, as checked below.
    player.WaitUntil("the preview wears it",
                     [&] { return RoomPart<CampCharacters>()->ReservationCostumeCode() == costume; });
    player.Shot("costume preview");
    player.Tap("CostumeDialog/Ok");
    player.WaitUntil("the picker is closed", [] { return !SettingPopup()->IsCostumeChangeActive(); });
    // The icon's name carries the costume's code without "costume_", its first 8 characters:
    // costume_38_0101_0002 gives myspace_chibichara_38_0101_0002. A slot without a card counts as
    // not yet.
    player.WaitUntil("the slot shows the costume", [&] {
      const auto card = SettingPopup()->ChibiCharaSetting()->ChibiCharaSettingContents()[0]->GetInfo();
      return card && card->IconName() == "myspace_chibichara_" + costume.substr(8);
    });
    EXPECT_EQ(RoomPart<CampCharacters>()->ReservationCostumeCode(), "");
    // The costumes are known now: a second opening asks nothing.
    player.Tap("Slot_01/Costume");
    player.WaitUntil("the picker is open", [] { return SettingPopup()->IsCostumeChangeActive(); });
    player.Wait(0.5);  // time for a request, had the second opening asked again
    EXPECT_EQ(Calls(player, "/api/characters/costume", "GET"), asked + 1);
    player.Tap("CostumeDialog/Cancel");
    player.WaitUntil("the picker is closed", [] { return !SettingPopup()->IsCostumeChangeActive(); });
    player.Tap("ChibiCharaSetting/Done");
    // The server is asked again and again until it holds the costume for this character. Without a
    // match `worn` stays empty, which just keeps the wait going.
    player.WaitUntil("the costume is sent", [&] {
      return player.OnServer(
                 [](local::LocalServer& server, std::string code) {
                   std::string worn;
                   server.WithPlayer([&](local::Player& me) {
                     for (const auto& placed : me.State<local::RoomCharactersState>().characters)
                       if (placed.character_master_code == code) worn = placed.costume_master_code;
                   });
                   return worn;
                 },
                 code) == costume;
    });
    // The data could name the costume before the figure stands, so both are asked for; missing
    // data means not yet.
    player.WaitUntil("the figure wears it", [&] {
      const auto data = Room()->GetCampChibiCharaManager()->GetCampCharacterData(code);
      return data && data->GetCurrentCostumeCode() == costume && Standing().contains(code);
    });
    player.Shot("figure in its new costume");

    // The room can also dress a shown figure at once, which no screen asks of it: back in the jersey that its holder
    // still has; a costume that does not exist changes nothing, and its answer fails at once.
    const auto data = Room()->GetCampChibiCharaManager()->GetCampCharacterData(code);
    // The data is found by the character's code and the figure by its number, so the data has to
    // be fetched first.
    const Ref<CampChibiChara> figure = Room()->GetCampChibiCharaManager()->GetUnit(data->ChibiCharaCode());
    ASSERT_TRUE(figure);
    const Ref<ChibiCharaBase> body = figure->ChibiCharaBaseData();
    // One sprite stands for the whole costume: the change has to put another one on the torso.
    const auto torso = [&] { return body->Owner().FindDeep("torso")->GetComponent<SpriteRenderer>()->Sprite(); };
    const Shared<Sprite> uniform = torso();
    // No frame passes between the request and the check, so the answer has to be done already when
    // it is handed over, and its result is false.
    const Answer<> none = RoomPart<CampCharacters>()->RequestCostumeChange(body, "detail_no_such_costume");
    EXPECT_TRUE(none.IsDone() && !none.await_resume());
    const Answer<> jersey =
        RoomPart<CampCharacters>()->RequestCostumeChange(body, fmt::format("detail_{}_11", code.substr(6)));
    player.WaitUntil("the jersey is on", [&] { return jersey.IsDone(); });
    EXPECT_TRUE(jersey.await_resume());
    EXPECT_NE(torso(), uniform) << "the jersey is worn";
    player.ShotAsItIs("figure dressed by the room");
  });
}

// The room holds one character, whose friends have reached rank 8: three charms raise it from 1 to 8, which brings a
// voice, gems and a costume on the way, and the situation cards of ranks 2 and 8.
JOURNEY(room_gifts, a_gift_goes_to_the_chosen_figure_who_reacts_ranks_up_and_brings_its_rewards_and_cards) {
  // The other characters are taken out of the rooms below, so this is the one figure that can
  // receive the gift.
  constexpr char RECEIVER[] = "chara_0101";
  Play(EnterRoomFromHome);
  Server().WithPlayer([&](local::Player& me) {
    // Ten small gifts give the held Plus an end to run into. The three charms are 500 experience
    // each, the 1,500 that lead from rank 1 to 8.
    local::AddItem(me, "RANK_UP_S", 10);
    local::AddItem(me, "RANK_UP_L", 3);
    // A friend whom the player does not hold is passed over, and none is added.
    for (const char* friendCode : {"chara_0102", "chara_0103"}) {
      if (const auto known = local::FindCharacter(me, friendCode)) known->rank = 8;
    }
    auto& placed = me.State<local::RoomCharactersState>().characters;
    // Goes over the entries of all rooms, not just the first.
    std::erase_if(placed, [&](const auto& entry) { return entry.character_master_code != RECEIVER; });
  });
  // An ASSERT leaves only the function it stands in. Out here a wrong number of figures ends the
  // whole journey and not one Play of it.
  ASSERT_EQ(Play([&](Player& player) {
              EnterRoomFromHome(player);
              return static_cast<int>(Standing().size());
            }),
            1)
      << "the sample's first room holds its first character";
  Play([&](Player& player) {
    EnterRoomFromHome(player);
    player.Tap("MainMenu/Gift");
    player.WaitUntil("the gift list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    player.Shot("gift list");
    ExpectClearOfHeader(player, "camp_gift_popup/List");
    const auto& rows = Gifts()->SelectPopUp()->GiftContents();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], Gifts()->SelectPopUp()->GetGiftContent("RANK_UP_S")) << "the smaller gift first";

    TapInGiftRow(player, "RANK_UP_S", "Info");
    player.WaitUntil("what the gift is", [] { return RoomPopupOpen(CampPopup::GiftInfo); });
    player.Shot("gift info");
    player.Tap("Info/Close");
    player.WaitUntil("the gift list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    player.Settle();

    // Held, plus counts on after half a second and stops at what the player holds.
    TapInGiftRow(player, "RANK_UP_S", "Give");
    // The journeys tell the steps of the gift menu by number: 2 is the choice of the receiver, 4
    // the reaction, and below 0 the menu is closed.
    player.WaitUntil("the receiver is chosen in the room", [] { return GiftPage() == 2; });
    player.Shot("choose the receiver");
    ChooseGiftReceiver(player, RECEIVER);
    // Held on to over the way back to the list: the same popup is asked again for the charms.
    const auto check = Gifts()->GiftCheckPopUp();
    EXPECT_EQ(player.TextOf("Check/Count/Value"), "1");
    EXPECT_EQ(check->AfterRank(), 2) << "50 experience leave rank 1";
    player.Hold("Count/Plus", 1.5);
    EXPECT_EQ(player.TextOf("Check/Count/Value"), "10");
    EXPECT_TRUE(Player::Sees("Check/Count/Plus/Mask"));
    EXPECT_EQ(check->AfterRank(), 5) << "500 experience: 50, 100, 150 and 200 for ranks 1 to 4";
    // Nothing is left over: 10 × 50 and 50 + 100 + 150 + 200 both make 500, so rank 5 starts at 0.
    EXPECT_EQ(player.TextOf("Check/Exp/Now"), "0");
    player.ShotAsItIs("gift count held up");
    // Back to the choice of the receiver, and from there to the list by the back key, which the header, switched off
    // meanwhile, leaves to the choice's own Back.
    player.Tap("Check/Cancel");
    player.WaitUntil("the receiver is chosen in the room", [] { return GiftPage() == 2; });
    player.Settle();
    // The small gift is given up here without having been sent, which is why the server still
    // holds ten at the end.
    player.PressBack();
    player.WaitUntil("the gift list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    player.Settle();

    // Three charms.
    TapInGiftRow(player, "RANK_UP_L", "Give");
    player.WaitUntil("the receiver is chosen in the room", [] { return GiftPage() == 2; });
    player.Settle();
    ChooseGiftReceiver(player, RECEIVER);
    // The count starts at 1, so two taps make 3, all the charms that are held.
    player.Tap("Count/Plus");
    player.Tap("Count/Plus");
    EXPECT_EQ(player.TextOf("Check/Count/Value"), "3");
    // With needs that go on in steps of 50, ranks 1 to 7 take 50 + 100 + ... + 350 = 1,400; the
    // other 100 of the 1,500 stand in rank 8.
    EXPECT_EQ(check->AfterRank(), 8) << "1,500 experience reach rank 8 with 100 over";
    EXPECT_EQ(player.TextOf("Check/Exp/Now"), "100");
    player.ShotAsItIs("gift check");
    ExpectClearOfHeader(player, "camp_gift_popup/Check");
    player.Tap("Check/Give");
    player.WaitUntil("the receiver reacts", [] { return GiftPage() == 4; });
    player.ShotAsItIs("reaction");
    // Nothing is tapped during the reaction: it gives way to the result by itself.
    player.WaitUntil("the result", [] { return RoomPopupOpen(CampPopup::GiftRewardItem); });
    player.Shot("gift result");
    // The three charms go out together in one request, not one by one.
    EXPECT_EQ(Calls(player, "/api/characters/rank_up", "PUT"), 1);
    const std::vector<Ref<CampRewardContent>> resultRows =
        Gifts()->GiftResultPopUp()->GetComponentsInChildren<CampRewardContent>();
    // Also keeps the loop below from passing with no rows to look at.
    EXPECT_GE(resultRows.size(), 4u);
    // From left to right the order has to be the row's edge, the icon, the name. Child 0 of Icon
    // is measured, the picture itself and not the object that holds it.
    for (const Ref<CampRewardContent>& row : resultRows) {
      const Rect icon = ScreenRectOf(row->GetObject()->Find("Icon")->Child(0).GetTransform());
      const Rect text = ScreenRectOf(row->GetObject()->Find("Name")->GetTransform());
      EXPECT_GE(icon.min.x, ScreenRectOf(row->GetTransform()).min.x) << "the icon sticks out of its row";
      EXPECT_LE(icon.Max().x, text.min.x) << "the icon reaches into the name";
    }
    // The portrait stands inside the window, in line with the rewards under it.
    const Rect portrait =
        ScreenRectOf(player.WaitFor("camp_gift_popup/Result/Character/Icon")->Child(0).GetTransform());
    const Rect rewards = ScreenRectOf(player.WaitFor("camp_gift_popup/Result/Rewards")->GetTransform());
    EXPECT_GE(portrait.min.x, rewards.min.x) << "the portrait sticks out to the window's edge";
    // Screen heights grow upwards, so Max().y is the upper edge.
    EXPECT_LE(portrait.Max().y,
              ScreenRectOf(player.WaitFor("camp_gift_popup/Result/Character")->GetTransform()).Max().y)
        << "the portrait reaches out of the window's top";
    player.Tap("Result/Ok");
    for (const char* card : {"Walking Home", "Harbourlight at Dawn"}) {
      player.WaitUntil("a situation card", [] { return RoomPopupOpen(CampPopup::GiftRewardCard); });
      // Both cards use the same popup, so only the title tells that the second has taken the place
      // of the first.
      player.WaitForText(card);
      // The card's own picture, and the gems that came with it.
      player.WaitUntil("the card's picture", [] {
        // front() relies on the card's popup being open, which the wait above has seen to. The
        // thumbnail may come later, so a null one means not yet.
        const auto card =
            Sight::FindAll("camp_gift_popup/Card/Thumb").front()->GetComponentInChildren<SituationCardThumbnail>();
        return card && card->IsPictureShown();
      });
      EXPECT_TRUE(Player::SeesText("With 50 gems"));
      player.Shot(std::string("situation card ") + card);
      ExpectClearOfHeader(player, "camp_gift_popup/Card");
      player.Tap("Card/Ok");
      player.Settle();
    }
    player.WaitUntil("back at the list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    EXPECT_FALSE(RoomPopupOpen(CampPopup::GiftRewardCard)) << "two situation cards, and no more";
    EXPECT_EQ(Gifts()->SelectPopUp()->GetGiftContent("RANK_UP_L")->PossesionNum(), 0);
    player.Tap("List/Close");
    player.WaitUntil("the gift menu is closed", [] { return GiftPage() < 0; });
  });
  // Asked after the session that gave the gift has ended, so the numbers are the server's own: the
  // rank reached, all three charms paid and no small gift touched.
  EXPECT_EQ(Play([&](Player& player) { return ServerRank(player, RECEIVER); }), 8);
  EXPECT_EQ(Play([](Player& player) { return ServerItems(player, "RANK_UP_L"); }), 0);
  EXPECT_EQ(Play([](Player& player) { return ServerItems(player, "RANK_UP_S"); }), 10);
}

// While the receiver is chosen, a figure near the top of the room, in sight below the header, has its rank label in
// sight too: the label comes down from over its head to stay clear of the header.
JOURNEY(room_gifts, a_figure_below_the_header_shows_its_rank_label_clear_of_it) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "RANK_UP_S", 1); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // Leads up to the choice of the receiver, the state in which the rank labels are looked at.
    GiveFromGiftMenu(player, "RANK_UP_S");
    const float headerFoot = ScreenRectOf(player.WaitFor("Header/Bar")->GetTransform()).min.y;
    const auto figures = RoomPart<CampChibiCharaManager>()->GetUnits();
    ASSERT_FALSE(figures.empty());
    CampChibiChara& figure = *figures.front();
    Transform& place = figure.GetTransform();
    // The plate is a sprite in the world and not a part of the canvas. Its upper edge goes from
    // the sprite's own bounds to the world and through the room's camera to the screen, where it
    // can be compared with the header.
    const auto plateTop = [&] {
      const Ref<GameObject> plate = figure.RankPop()->GetObject()->FindDeep("Plate");
      const Vec3 top = plate->GetTransform().TransformPoint(
          Vec3(0, plate->GetComponent<SpriteRenderer>()->LocalBounds().Max().y, 0));
      return RoomCamera()->WorldToScreenPoint(top).y;
    };
    // Its feet a little way below the header, and then lower down, where the label stands over its head.
    for (const float below : {60.f, 160.f, 260.f}) {
      // The same checks run three times, so a failure has to say at which distance it happened.
      SCOPED_TRACE(below);
      // 40 percent across the screen and `below` under the header: with the header's foot at
      // 1,000, the feet stand at 940, 840 and 740.
      const Vec3 feet = RoomCamera()->ScreenToWorldPoint(Vec3(Screen::Size().x * 0.4f, headerFoot - below, 0));
      // Only x and y come from the screen point; the figure keeps its own depth.
      place.SetWorldPosition({feet.x, feet.y, place.WorldPosition().z});
      player.Step(1);
      // Set a second time because the figure may have moved during the step; the label then has
      // one more step to follow the feet to the measured place.
      place.SetWorldPosition({feet.x, feet.y, place.WorldPosition().z});
      player.Step(1);
      EXPECT_LE(plateTop(), headerFoot + 0.5f) << "the label reaches under the header";
      // The other bound: a label pushed down without end would stay clear of the header too.
      EXPECT_GT(plateTop(), RoomCamera()->WorldToScreenPoint(place.WorldPosition()).y) << "the label under the feet";
      if (below == 60.f) player.ShotAsItIs("rank_label_below_the_header");
    }
  });
}

// A player who holds no gift is told so in the list, and where gifts come from, rather than shown an empty box.
JOURNEY(room_gifts, with_no_gift_held_the_list_says_there_is_none_and_where_gifts_come_from) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    // Whatever the player holds is paid in full, and nothing is paid for a gift not held, so the
    // journey does not depend on what the player starts with.
    for (const char* gift : {"RANK_UP_S", "RANK_UP_L"})
      if (const int held = local::ItemCount(me, gift); held > 0) local::PayItem(me, gift, held);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Tap("MainMenu/Gift");
    player.WaitUntil("the gift list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    // The texts are fetched by their keys, so the journey holds for whatever wording stands behind
    // them.
    player.WaitForText(GetText("camp_gift_menu/empty_title"));
    EXPECT_TRUE(Player::SeesText(GetText("camp_gift_menu/empty")));
    EXPECT_TRUE(Gifts()->SelectPopUp()->GiftContents().empty());
    player.Shot("no_gifts_to_give");
    player.Tap("List/Close");
    player.WaitUntil("the gift menu is closed", [] { return GiftPage() < 0; });
  });
}

// A character two ranks below its cap: one charm would carry it past the cap, so the count stops there, and the
// character setting shows the rank it reached.
JOURNEY(room_gifts, the_count_stops_at_the_rank_cap_and_the_character_setting_shows_the_rank_reached) {
  constexpr char RECEIVER[] = "chara_0101";
  Play(EnterRoomFromHome);
  Server().WithPlayer([&](local::Player& me) {
    // Two charms, so that the quantity held would still allow a second one: what stops the count
    // at 1 can only be the cap.
    local::AddItem(me, "RANK_UP_L", 2);
    local::FindCharacter(me, RECEIVER)->rank_cap = 3;
    auto& placed = me.State<local::RoomCharactersState>().characters;
    std::erase_if(placed, [&](const auto& entry) { return entry.character_master_code != RECEIVER; });
  });
  Play([&](Player& player) {
    EnterRoomFromHome(player);
    GiveFromGiftMenu(player, "RANK_UP_L");
    ChooseGiftReceiver(player, RECEIVER);
    const auto check = Gifts()->GiftCheckPopUp();
    EXPECT_EQ(check->AfterRank(), 3) << "500 experience would reach rank 5";
    // The cover is not there from the start; it comes with the first tap on Plus, which leaves the
    // count alone.
    EXPECT_FALSE(Player::Sees("Check/Count/Plus/Mask"));
    player.Tap("Count/Plus");
    EXPECT_EQ(player.TextOf("Check/Count/Value"), "1") << "at the cap plus only shows its cover";
    EXPECT_TRUE(Player::Sees("Check/Count/Plus/Mask"));
    // At the cap the bar shows rank 2 as full, 100 of 100, and not an empty rank 3.
    for (const char* shown : {"Check/Exp/Now", "Check/Exp/Max"})
      EXPECT_EQ(Sight::TextsOf(*Sight::FindAll(shown).front()), "100") << "the need of the rank below the cap";
    player.ShotAsItIs("gift count at the rank cap");
    player.Tap("Check/Give");
    player.WaitUntil("the result", [] { return RoomPopupOpen(CampPopup::GiftRewardItem); });
    player.Settle();
    player.Tap("Result/Ok");
    player.WaitUntil("back at the list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    player.Tap("List/Close");
    player.WaitUntil("the gift menu is closed", [] { return GiftPage() < 0; });
    player.Settle();
    // Opened in the same visit, so the setting has to show the new rank without the room being
    // entered again.
    OpenSetting(player);
    // The receiver is the only character left in the room, so it stands in the first slot.
    const auto card = SettingPopup()->ChibiCharaSetting()->ChibiCharaSettingContents()[0]->GetInfo();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CharacterDTO()->Rank(), 3);
    player.ShotAsItIs("character setting after the gift");
  });
  // The card could show a rank that was never stored, so the server is asked as well.
  EXPECT_EQ(Play([&](Player& player) { return ServerRank(player, RECEIVER); }), 3);
}

}  // namespace tunora::journey
