#pragma once

#include "screens/room/common/camp_answer.h"
#include "screens/room/common/camp_popup.h"
#include "tests/journeys/routes/common.h"

namespace engine {
class Camera;
}

namespace tunora {
class CampArea;
class CampChibiChara;
class CampManager;
class CampObject;
class CampOjbectTimeLimitReceiveItemPopup;
namespace local {
class LocalServer;
}
}  // namespace tunora

namespace tunora::journey {

/// The room scene shown now, own or visited, or none.
Ref<CampManager> Room();
/// The object of the room scene shown now, or none.
Ref<GameObject> RoomObject();
/// The part of the room shown now that is a `Part`, shown or hidden: a manager of its world or its interface, a part
/// of the scene, a popup's view. None without a room.
template <class Part>
Ref<Part> RoomPart() {
  const Ref<GameObject> room = RoomObject();
  return room ? room->GetComponentInChildren<Part>(Search::IncludeInactive) : nullptr;
}
/// Waits until a request of the room's parts has been answered and taken in, and gives its outcome.
template <class T>
auto AwaitRoomAnswer(Player& player, const std::string& what, const CampAnswer<T>& answer) {
  player.WaitUntil(what, [&answer] { return answer.await_ready(); });
  return answer.await_resume();
}
/// Whether that popup of the room shown now is open.
bool RoomPopupOpen(CampPopup popup);
/// Until the room scene is set up and past its first-time tip. `scene` is "Camp" or "OtherCamp".
void WaitForRoom(Player& player, const std::string& scene = "Camp");
/// SettleAtHome, then the room button.
void EnterRoomFromHome(Player& player);
/// The calls of that path with that method (any method when empty) since the server's calls were last cleared.
int Calls(Player& player, const std::string& path, const std::string& method = "");
/// Whether the first object of the path is active in its hierarchy.
bool Shown(const std::string& path);
/// The card of that object in the shop's or the storage's list ("ShopMenu", "WarehouseMenu"), by the name that a fill
/// gives it.
std::string ListEntry(const std::string& list, const std::string& code);

/// Expects the window of the room pop-up at that path ("camp_friend_list/List"), open, to stand wholly below the
/// header's bar, its title and close button in sight, and its dimmer over the header, whose buttons take no tap.
void ExpectClearOfHeader(Player& player, const std::string& popup);

/// The camera that shows the room's world.
Ref<engine::Camera> RoomCamera();
/// The middle of a figure's tap area on the screen.
Vec2 ScreenPointOfFigure(const CampChibiChara& figure);
/// Where the figure's body is drawn on the screen: the bounds of its pictures' opaque parts, its rank label aside.
Rect DrawnRectOfFigure(const CampChibiChara& figure);
/// Waits for the figure nearest the middle of the screen, within its middle half, that `usable` takes.
Ref<CampChibiChara> FigureNearTheMiddle(Player& player, const std::string& what,
                                        const std::function<bool(const CampChibiChara&)>& usable);

// The ball machine, an object that grows and produces.
inline constexpr char BALL_MACHINE[] = "room_12_220030_00";
/// The machine stands at (12, 12) of room 1 with no figures about, and the player has that much gold.
void SeedBallMachine(local::LocalServer& server, int gold);
/// The machine in the room shown now, or none.
Ref<CampObject> BallMachine();
/// Where a point of the room's world is on the screen.
Vec2 RoomScreenPoint(const Ref<GameObject>& node, Vec3 offset = {});
/// Taps the machine and waits until it is selected, with its bar open unless its finished build waits for a tap.
void TakeBallMachine(Player& player);
/// The balloon of an object's gift of the day, shown or hidden; none until it is made.
Ref<CampOjbectTimeLimitReceiveItemPopup> GiftOfTheDayBalloon(const CampObject& object);
/// The piece of a new floor that the area shows in place of its own, or none.
Ref<GameObject> NewFloorShownOn(const CampArea& area);
/// Whether the piece in hand is drawn reddened, as where it cannot be set.
bool PieceInHandRefused();
/// How much of the piece in hand a player sees, from 0 to 1: the share of its picture that shows on the screen as the
/// frame is drawn now, neither beyond the screen's edges nor under the pieces, figures or panels drawn over it.
float ShareOfPieceInHandSeen();

// The thing in hand, as the room shows it: the command bar under it, the panels of its size, the floor or wallpaper
// in hand, the set alert and the purchase check.
enum class Handling {
  /// No bar, no panels, no floor or wallpaper and no purchase check: the room's own menus are the player's.
  Nothing,
  /// A placed piece marked with its panels, its bar offering its information (and to move it, or its upgrade's
  /// commands while it builds).
  Chosen,
  /// A piece marked, its bar offering to set it: moved, or tried from the shop.
  Carried,
  /// A piece marked while its bar is put away, as for its upgrade.
  Aside,
  /// A floor or a wallpaper in hand, and no alert asking whether to lay it.
  Floor,
  Wallpaper,
  /// A shop piece set where it stands, the purchase check open.
  Bought,
  /// The bar up with none of those: an upgrade's commands.
  Other,
};
/// What the room shown now shows of the thing in hand.
Handling HandlingShown();
/// Until the room shown now shows that of the thing in hand.
void WaitForHandling(Player& player, Handling handling);
/// The colours of the panels that show the size of the piece in hand under it, one a cell; none without them.
std::vector<Color> SizePanels();

// Gifts.
/// The gift menu's page now: below 0 closed, 2 while the receiver is chosen, 3 at the count.
int GiftPage();
/// Taps a button ("Give", "Info") of the gift list's row of that item.
void TapInGiftRow(Player& player, const std::string& item, const std::string& button);
/// Opens the gift menu from the room's main menu and gives that item from its row, until the receiver is chosen in
/// the room.
void GiveFromGiftMenu(Player& player, const std::string& item);
/// Taps the figure of that character ("chara_0101"), or any when the code is empty, while the receiver is chosen, and
/// waits for the count; gives the receiver's code.
std::string ChooseGiftReceiver(Player& player, const std::string& code = "");

}  // namespace tunora::journey
