/*
 * Drives the room setting page by taps and checks its changes in up to three places: the labels on
 * the page, the room data the client holds and the rooms stored on the local server. Helpers above
 * the journey read the stored rooms, make a path refuse or accept changes, and wait for popups.
 * The journey is one chain in which later parts build on earlier ones: the room made and named
 * first becomes the main room and is entered at the end through the selector. A refusal on a path
 * has to be lifted before a later change there can pass.
 */
#include "local_server/local_server.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_param_dto.h"
#include "screens/room/menus/camp_selector.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/scene/camp_thumbnails.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

// Names, locks and the visiting range all go to this one path, so a refusal set on it hits
// whichever of them is sent next.
constexpr char SETTINGS[] = "/api/rooms/change_room_settings";

/// That room as the server keeps it; an index of 0 when it has not been made.
CampParamVO Stored(Player& player, int roomIndex) {
  return player.OnServer(
      [](local::LocalServer& server, int roomIndex) {
        CampParamVO room;
        server.WithPlayer([&](local::Player& me) {
          // The room is copied inside the callback, so FindRoom's pointer into the player's state
          // does not leave it.
          if (const CampParamVO* found = local::FindRoom(me, roomIndex)) room = *found;
        });
        return room;
      },
      roomIndex);
}

// Finds the range by the main flag instead of an index, as the main room changes during the
// journey; -1 means no room has the flag.
int StoredRange(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int range = -1;
    server.WithPlayer([&](local::Player& me) {
      for (const auto& room : local::RoomsOf(me).rooms)
        if (room->is_main) range = room->public_status;
    });
    return range;
  });
}

// Makes the path answer with an error object: the doubled braces stand for single ones, so the
// text Try again later. becomes {"error": "Try again later."}. The text goes in unescaped and must
// hold no quotes or backslashes.
void Refuse(Player& player, const std::string& path, const std::string& error) {
  player.OnServer([](local::LocalServer& server, std::string path,
                     std::string error) { server.Serve(path, fmt::format(R"({{"error": "{}"}})", error)); },
                  path, error);
}

void Accept(Player& player, const std::string& path) {
  player.OnServer([](local::LocalServer& server, std::string path) { server.StopServing(path); }, path);
}

using Query = std::function<bool(const PopUpManager&)>;

/// Asks the popups' table after one popup.
Query Shown(CampPopup popup) {
  return [popup](const PopUpManager& popups) { return popups.IsOpen(popup); };
}

/// Waits until the popup has opened, or closed, and stands still.
void WaitOpen(Player& player, Query isOpen, bool open = true) {
  // Room() is asked anew at each poll. With no room there the condition is false for opening and
  // closing alike, so a missing room never counts as a closed popup.
  player.WaitUntil(open ? "the popup to open" : "the popup to close",
                   [isOpen, open] { return Room() && isOpen(*Room()->PopUpManager()) == open; });
  player.Settle();
}
void WaitShut(Player& player, Query isOpen) { WaitOpen(player, isOpen, false); }

// Toggle works both ways, so the menu panel has to be folded when this is called.
void OpenSettings(Player& player) {
  player.Tap("MySpaceMenu/Toggle");
  player.Settle();
  player.Tap("MySpaceMenu/Panel/Setting");
  WaitOpen(player, Shown(CampPopup::MyCampMenu));
}

// Needs the setting page open. The choice of visitors opens as the same ControlMenu popup, so the
// wait tells that it is open but not for which use.
void OpenRoomMenu(Player& player, int roomIndex) {
  player.Tap(fmt::format("Setting/MySpace{}/Edit", roomIndex));
  WaitOpen(player, Shown(CampPopup::ControlMenu));
}

std::string RowName(Player& player, int roomIndex) { return player.TextOf(fmt::format("MySpace{}/Name", roomIndex)); }

}  // namespace

// Three rooms open at rank 50: the player makes the second, names it, locks it, copies the first into the third, makes
// the second the main room and chooses who may visit; the server refuses a name, a lock and a range once each.
JOURNEY(room_rooms, the_setting_page_makes_names_locks_copies_and_chooses_rooms_and_the_server_keeps_them) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) { me.State<local::UserState>().rank = 50; });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenSettings(player);
    EXPECT_EQ(RowName(player, 2), "Room 2");
    EXPECT_TRUE(Player::Sees("MySpace2/Show/Modal")) << "an empty slot cannot be shown";
    EXPECT_TRUE(Player::Sees("MySpace4/Locked"));
    EXPECT_EQ(player.TextOf("MySpace2/Updated/Value"), "---");
    player.ShotAsItIs("setting_page");
    ExpectClearOfHeader(player, "camp_setting_menu_popup/Setting");

    // Making the second room.
    OpenRoomMenu(player, 2);
    EXPECT_TRUE(Player::Sees("ControlMenu/Actions/Create"));
    EXPECT_FALSE(Player::Sees("ControlMenu/Actions/Reset"));
    player.ShotAsItIs("room_menu_empty_slot");
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("ControlMenu/Actions/Create/Button");
    WaitOpen(player, Shown(CampPopup::ControlCheck));
    player.ShotAsItIs("room_check_create");
    player.Tap("ControlCheck/Buttons/Create");
    // The stored room is read right after the check closes, so the popup must stay open until the
    // server has answered. The naming, main room, copy and reset steps rely on the same order.
    WaitShut(player, Shown(CampPopup::ControlCheck));
    EXPECT_EQ(Calls(player, "/api/rooms", "POST"), 1);
    EXPECT_EQ(Stored(player, 2).room_index, 2);
    EXPECT_FALSE(Player::Sees("MySpace2/Show/Modal"));

    // Naming it: twenty letters keep twelve.
    OpenRoomMenu(player, 2);
    player.ShotAsItIs("room_menu");
    ExpectClearOfHeader(player, "camp_setting_menu_popup/ControlMenu");
    player.Tap("ControlMenu/Room/Rename");
    Enter(player, "NameEntry/Entry", "Practice Hall Number");
    // The space counts: 8 letters, a space and 3 more make 12, cut in the entry itself before
    // Decide is tapped.
    EXPECT_EQ(player.TextOf("NameEntry/Entry/Value"), "Practice Hal");
    player.ShotAsItIs("name_entry");
    player.Tap("NameEntry/Buttons/Decide");
    WaitShut(player, Shown(CampPopup::NameEntry));
    EXPECT_EQ(Stored(player, 2).name, "Practice Hal");
    EXPECT_EQ(player.TextOf("ControlMenu/Room/Name"), "Practice Hal");

    // A refused name: the server's word, and the old name back everywhere.
    Refuse(player, SETTINGS, "That name cannot be used.");
    player.Tap("ControlMenu/Room/Rename");
    Enter(player, "NameEntry/Entry", "Bad Name");
    player.Tap("NameEntry/Buttons/Decide");
    player.WaitForText("That name cannot be used.");
    player.Shot("name_refused");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    EXPECT_EQ(player.TextOf("ControlMenu/Room/Name"), "Practice Hal");
    EXPECT_EQ(Room()->Camp()->GetName(2), "Practice Hal");
    // The lock below uses the same path and would otherwise be refused too.
    Accept(player, SETTINGS);

    // Locking it; a refused unlock keeps it locked.
    player.Tap("ControlMenu/Lock/Button");
    // No popup closes after a lock, so the journey polls the server for the outcome and then waits
    // for the menu to show it.
    player.WaitUntil("the lock", [&player] { return Stored(player, 2).is_lock; });
    player.WaitFor("ControlMenu/Lock/Locked");
    // A locked room cannot be reset.
    player.WaitFor("ControlMenu/Actions/Reset/Modal");
    player.Shot("room_locked");
    Refuse(player, SETTINGS, "The room cannot be changed now.");
    player.Tap("ControlMenu/Lock/Button");
    player.WaitForText("The room cannot be changed now.");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    EXPECT_TRUE(Player::Sees("ControlMenu/Lock/Locked")) << "the server keeps it locked, and so does the menu";
    EXPECT_TRUE(Room()->Camp()->GetCampParam(2)->IsLock());
    EXPECT_TRUE(Stored(player, 2).is_lock);
    Accept(player, SETTINGS);
    player.Tap("ControlMenu/Lock/Button");
    player.WaitUntil("the unlock", [&player] { return !Stored(player, 2).is_lock; });

    // Making it the main room.
    player.Tap("ControlMenu/Actions/MakeMain/Button");
    WaitOpen(player, Shown(CampPopup::ControlCheck));
    EXPECT_TRUE(Player::Sees("ControlCheck/Main"));
    player.ShotAsItIs("room_check_main");
    player.Tap("ControlCheck/Buttons/MakeMain");
    WaitShut(player, Shown(CampPopup::ControlCheck));
    // The flag is kept on each room, so room 1 has to lose it as room 2 gets it.
    EXPECT_TRUE(Stored(player, 2).is_main);
    EXPECT_FALSE(Stored(player, 1).is_main);
    EXPECT_EQ(Room()->Camp()->MainMySpaceIndex, 2);
    EXPECT_TRUE(Player::Sees("MySpace2/Main"));
    EXPECT_FALSE(Player::Sees("MySpace1/Main"));

    // Copying the shown room into the third, moving its objects.
    OpenRoomMenu(player, 3);
    // Making room 2 the main room did not move the player, so the room copied is still room 1.
    player.Tap("ControlMenu/Actions/CopyNew/Button");
    WaitOpen(player, Shown(CampPopup::ControlCheck));
    EXPECT_TRUE(Player::Sees("ControlCheck/Move/Box/Unticked")) << "the option starts unticked";
    player.Tap("ControlCheck/Move/Box");
    EXPECT_TRUE(Player::Sees("ControlCheck/Move/Box/Ticked"));
    player.ShotAsItIs("room_check_copy");
    ExpectClearOfHeader(player, "camp_setting_menu_popup/ControlCheck");
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("ControlCheck/Buttons/CopyNew");
    WaitShut(player, Shown(CampPopup::ControlCheck));
    EXPECT_EQ(Calls(player, "/api/rooms/copy", "PUT"), 1);
    EXPECT_EQ(Stored(player, 3).room_index, 3);

    // Resetting the copy: its objects go back, and its picture is the reset one.
    OpenRoomMenu(player, 3);
    EXPECT_FALSE(Player::Sees("ControlMenu/Actions/Reset/Modal"));
    player.Tap("ControlMenu/Actions/Reset/Button");
    WaitOpen(player, Shown(CampPopup::ControlCheck));
    player.ShotAsItIs("room_check_reset");
    player.Tap("ControlCheck/Buttons/Reset");
    WaitShut(player, Shown(CampPopup::ControlCheck));
    EXPECT_TRUE(Stored(player, 3).room_data->set_objects.empty());
    EXPECT_EQ(Room()->Camp()->GetCampParam(3)->ThumbnailString(), "reset");
    // The client names the picture by the word reset, whereas the server's capture_data has to
    // equal the text CampThumbnails gives for room 3.
    EXPECT_EQ(Stored(player, 3).capture_data, RoomPart<CampThumbnails>()->TextOf(3));

    // Who may visit: friends; the same choice again sends nothing; a refused choice puts the old one back.
    player.Tap("Setting/Tools/Disclosure");
    WaitOpen(player, Shown(CampPopup::ControlMenu));
    player.Tap("ControlMenu/Disclosure/Choices/Friends");
    player.ShotAsItIs("disclosure");
    // Closing the window is what sends the choice, so the stored range is read after it has shut.
    player.Tap("ControlMenu/Window/Close");
    WaitShut(player, Shown(CampPopup::ControlMenu));
    EXPECT_EQ(StoredRange(player), local::RoomRules::PUBLIC_FRIENDS);
    // The choice of friends has just used this path, so its call is cleared before the window is
    // closed with nothing changed.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Setting/Tools/Disclosure");
    WaitOpen(player, Shown(CampPopup::ControlMenu));
    player.Tap("ControlMenu/Window/Close");
    WaitShut(player, Shown(CampPopup::ControlMenu));
    EXPECT_EQ(Calls(player, SETTINGS), 0) << "an unchanged range is not sent";
    Refuse(player, SETTINGS, "Try again later.");
    player.Tap("Setting/Tools/Disclosure");
    WaitOpen(player, Shown(CampPopup::ControlMenu));
    player.Tap("ControlMenu/Disclosure/Choices/Nobody");
    player.Tap("ControlMenu/Window/Close");
    player.WaitForText("Try again later.");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    WaitShut(player, Shown(CampPopup::ControlMenu));
    // The client holds the range in two places, and both must return to friends after the refusal.
    EXPECT_EQ(Room()->Camp()->CampStatus()->DisclosureType(), local::RoomRules::PUBLIC_FRIENDS);
    EXPECT_EQ(Room()->Camp()->GetMainCampParam()->PublicStatus(), local::RoomRules::PUBLIC_FRIENDS);
    Accept(player, SETTINGS);
    player.Tap("Setting/Tools/Disclosure");
    WaitOpen(player, Shown(CampPopup::ControlMenu));
    EXPECT_TRUE(player.WaitFor("ControlMenu/Disclosure/Choices/Friends/Face/Rim/Mark")->IsActiveInHierarchy());
    player.Tap("ControlMenu/Window/Close");
    WaitShut(player, Shown(CampPopup::ControlMenu));

    // The page closes, and the selector shows the second room.
    player.Tap("camp_setting_menu_popup/Setting/Window/Close");
    WaitShut(player, Shown(CampPopup::MyCampMenu));
    player.Tap("MySpaceMenu/Toggle");
    player.Settle();
    player.Tap("MySpaceSelector/Frame/Header");
    player.WaitFor("SelectRoom1/Current");
    player.WaitFor("SelectRoom4/Locked");
    player.Shot("selector_open");
    player.Tap("SelectRoom2");
    // The index alone could already be 2 while the room is being set up, so the end of the setup
    // is waited for too; Room() is tested first because there may be no room during the change.
    player.WaitUntil("the second room", [] { return Room() && Room()->RoomIndex() == 2 && Room()->IsSetupEnd(); });
    WaitForRoom(player);
    EXPECT_EQ(player.TextOf("MySpaceSelector/Frame/Header/Label"), "Practice Hal");
    player.ShotAsItIs("second_room");
  });
}

}  // namespace tunora::journey
