/*
 * Plays the room's shop, storage, visitor counter and interface switch as a player would, by taps
 * and drags on named objects, and checks both the screen and the local server's books. The helpers
 * find a list afresh by its name, wait until it has slid open or shut, and read its bound entries
 * in the order of the strip. A journey makes one or more runs with Play, and its later runs meet
 * what the server kept from the earlier ones. Where a journey needs special gold, goods or
 * visitors, it writes them to the server ahead of the run that enters the room. Waits come before
 * checks, since lists slide, pictures load and requests are answered over several frames.
 */
#include "engine/graphics/raw_image.h"
#include "engine/widgets/scroll_view.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/widgets/multi_tap_prevention_button.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_shop_menu.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/room_menus.h"

namespace tunora::journey {
namespace {

constexpr char CHECK_NEW_GOODS[] = "/api/room_shops/check_new_shop_item";
/// A trim, above which objects hang on the walls.
constexpr char FURNISHED_WALLPAPER[] = "room_13_450030_00";

// Gives null when nothing has the name, and otherwise looks at the first match alone. List need
// not be a list: the picture journey asks for a single CampObjectContent by its entry's path.
template <class List>
Ref<List> ListOf(const std::string& name) {
  const auto found = Sight::FindAll(name);
  return found.empty() ? nullptr : found.front()->template GetComponent<List>();
}

// Searches anew on each call, so the function itself can be handed to WaitForSlide and polled
// before the menu exists.
Ref<CampShopMenu> Shop() { return ListOf<CampShopMenu>("ShopMenu"); }
Ref<CampWarehouseMenu> Storage() { return ListOf<CampWarehouseMenu>("WarehouseMenu"); }

/// The active entries in the order of the strip.
std::vector<Ref<CampObjectContent>> ActiveEntries(const CampObjectListBase& list) {
  std::vector<Ref<CampObjectContent>> active;
  // An entry without data is left out even when active, because the callers read ObjectData()
  // without a test of their own.
  for (const auto& entry : list.GetAllContent())
    if (entry->IsActiveSelf() && entry->ObjectData()) active.push_back(entry);
  // The checks compare whole lists in order, so the result must not hang on the order in which
  // GetAllContent gives the entries.
  std::ranges::sort(active, {}, [](const auto& entry) { return entry->ContentIndex(); });
  return active;
}

// Names only the goods that are bound to an entry at this moment. A tab with more goods than
// entries has to be scrolled to see them all, as ScrollThrough does.
std::vector<std::string> ShownNames(const CampObjectListBase& list) {
  std::vector<std::string> names;
  for (const auto& entry : ActiveEntries(list)) names.push_back(entry->ObjectData()->Master().Name());
  return names;
}

// Takes a way to find the list, not the list, because it may not be there when the wait starts; a
// null keeps the wait going. This holds for closing too: a list that cannot be found does not
// count as closed. IsOpen tells the direction and IsMoving that the slide has ended, so both are
// asked.
void WaitForSlide(Player& player, const std::function<Ref<CampObjectListBase>()>& list, bool open) {
  player.WaitUntil(open ? "the list is open" : "the list is closed",
                   [&] { return list() && list()->IsOpen() == open && !list()->IsMoving(); });
  player.Settle();
}

void OpenShop(Player& player) {
  player.Tap("MainMenu/Shop");
  WaitForSlide(player, Shop, true);
}

void OpenStorage(Player& player) {
  player.Tap("MainMenu/Warehouse");
  WaitForSlide(player, Storage, true);
}

// A tab is marked by its child "Current" being shown, which makes this cheap enough to poll in a
// wait.
bool TabMarked(const std::string& tab) { return Shown(tab + "/Current"); }

/// The names of the chairs that the server has on sale now, which the shop's chairs' tab lists.
std::vector<std::string> ChairsOnSale(Player& player) {
  // The server's own sale rule and clock decide, so the expected names follow the sales' dates.
  // They come in the order of the master rows, not of the strip, and so must be compared without
  // regard to order.
  return player.OnServer([](local::LocalServer& server) {
    std::vector<std::string> names;
    server.WithWorld([&](local::World& world) {
      for (const RoomObjectMasterVO& row : world.masters.All<RoomObjectMasterVO>())
        if (row.category_1 == "1" && row.category_2 == "11" && local::IsOnSale(row, world.now))
          names.push_back(row.name);
    });
    return names;
  });
}

/// Until the strip, let go of, has glided or sprung back to rest.
void WaitForStripAtRest(Player& player, const std::string& strip) {
  const Ref<ScrollView> view = player.WaitFor(strip)->GetComponentInParent<ScrollView>();
  // Both conditions count: a strip that is held can stand still for a moment, and one let go of
  // can still glide.
  player.WaitUntil(strip + " to come to rest", [&] { return !view->IsDragging() && view->Velocity() == Vec2(); });
}

/// Drags the strip from its start to its end, a few entries at a time, and gives each record that came into sight,
/// checking on the way that the entries in use are never more than the pool and that no record is shown twice.
std::multiset<std::string> ScrollThrough(Player& player, const std::string& strip, const CampObjectListBase& list) {
  // Two sets do the counting. `counted` holds record addresses, so a good that stays in sight over
  // several drags is added once; `seen` holds names with repeats, so two records of the same name
  // would show up as two and fail the caller's comparison.
  std::multiset<std::string> seen;
  std::set<const CampObjectData*> counted;
  // Takes the strip's point to be the middle of the screen: a point at x = 360 gives a width of
  // 720. A strip that is not centred would need another way to get the width.
  const float screenWidth = player.PointOf(strip).x * 2;
  // Each round reads the entries first and drags afterwards, so what the 24th drag brings in is
  // not read. The end must be reached within 23 drags, which is 23 x 400 = 9,200 of dragging plus
  // the glide; a much longer list needs a higher count.
  for (int drag = 0; drag < 24; ++drag) {
    const auto active = ActiveEntries(list);
    EXPECT_LE(active.size(), static_cast<size_t>(CampObjectListBase::CONTENTS_BOX_NUM));
    // Made new for each round, since a record may move to another entry between drags but must not
    // fill two at the same time.
    std::set<const CampObjectData*> bound;
    for (const auto& entry : active) {
      const CampObjectData* data = entry->ObjectData().Get();
      EXPECT_TRUE(bound.insert(data).second) << data->Master().Name() << " fills two entries";
      // The link is kept on both sides: the record remembers the index of its entry, and that must
      // be the index the entry has itself.
      EXPECT_EQ(entry->ContentIndex(), data->contentLinkIndex) << data->Master().Name() << " stands out of its place";
      // An entry can be bound while it waits beside the screen. Only one whose centre lies within
      // the screen's width counts as having come into sight.
      const float x = Sight::CenterOf(entry->Owner()).x;
      if (x > 0 && x < screenWidth && counted.insert(data).second) seen.insert(data->Master().Name());
    }
    player.Drag(strip, {-400, 0}, 0.5);
    WaitForStripAtRest(player, strip);
  }
  return seen;
}

/// The name of the texture that an icon's picture shows, or nothing while it has none.
std::string PictureOf(const GameObject& icon) {
  // The result is empty for an icon without a "Picture", for a picture without a RawImage and for
  // an image without a texture, so callers can poll it while the picture loads.
  const auto picture = icon.FindDeep("Picture");
  const auto image = picture ? picture->GetComponent<RawImage>() : nullptr;
  return image && image->Texture() ? image->Texture()->Name() : "";
}

}  // namespace

// The first run is a new player who has goods to see; the second is the same player coming back,
// for whom the mark must stay off and no request may go out.
JOURNEY(room_shop, opens_on_its_picks_marks_new_goods_seen_once_and_each_tab_shows_each_of_its_goods_once) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_TRUE(Shown("MainMenu/Shop/NewMark")) << "a new player has new goods to see";
    // Clears what was called on the way into the room, so the counts below start from the opening
    // of the shop.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    OpenShop(player);
    player.ShotAsItIs("shop_picks");
    // The reference is used again after the shop has been closed and reopened, so it relies on the
    // menu being kept while it is shut.
    const CampShopMenu& shop = *Shop();
    EXPECT_TRUE(TabMarked("ShopMenu/MainTabs/Tab1")) << "the picks' tab";
    EXPECT_FALSE(Shown("ShopMenu/SubCategory"));
    EXPECT_EQ(ShownNames(shop), (std::vector<std::string>{"Welcome Chair", "Potted Palm", "Television", "Court Tiles",
                                                          "Starry Night", "Study Desk"}))
        << "the picks, the highest pick first";
    // The request is not tied to the end of the slide, so it is waited for; the mark on the main
    // menu is checked only after it.
    player.WaitUntil("the new goods are marked seen", [&] { return Calls(player, CHECK_NEW_GOODS, "PUT") == 1; });
    EXPECT_FALSE(Shown("MainMenu/Shop/NewMark"));
    for (const auto& entry : ActiveEntries(shop))
      EXPECT_TRUE(entry->IconObject()) << entry->ObjectData()->Master().Name();

    player.Tap("ShopMenu/Close");
    WaitForSlide(player, Shop, false);
    OpenShop(player);
    // The calls were not cleared in between, so the count of one is still the first opening's, and
    // the second has added none.
    EXPECT_EQ(Calls(player, CHECK_NEW_GOODS), 1) << "seen once, the goods are not sent again";

    player.Tap("ShopMenu/MainTabs/Tab3");
    // No subcategory was tapped: choosing the main tab has to open its first one by itself.
    player.WaitUntil("furniture to open on its desks", [] { return TabMarked("ShopMenu/SubCategory/Tab10"); });
    player.Settle();
    EXPECT_TRUE(TabMarked("ShopMenu/MainTabs/Tab3"));
    EXPECT_TRUE(TabMarked("ShopMenu/SubCategory/Tab10"));
    EXPECT_EQ(ShownNames(shop), (std::vector<std::string>{"Meeting Table", "Study Desk"}));
    player.ShotAsItIs("shop_desks");

    player.Tap("ShopMenu/SubCategory/Tab11");
    player.WaitUntil("the chairs' tab marked", [] { return TabMarked("ShopMenu/SubCategory/Tab11"); });
    player.Settle();
    EXPECT_FALSE(TabMarked("ShopMenu/SubCategory/Tab10"));
    const std::vector<std::string> chairs = ChairsOnSale(player);
    // Fixes the size of the list before the scroll. Without it, an empty list on both sides would
    // pass the comparison below.
    ASSERT_EQ(chairs.size(), 19u) << "eleven chairs and eight stools";
    player.ShotAsItIs("shop_chairs");
    // Compared as multisets, because a good missing and a good seen twice must both fail, while
    // the order does not matter.
    const std::multiset<std::string> seen = ScrollThrough(player, "ShopMenu/Strip", shop);
    player.ShotAsItIs("shop_chairs_at_the_end");
    EXPECT_EQ(seen, std::multiset<std::string>(chairs.begin(), chairs.end()))
        << "scrolled to the end, every chair came into sight once";

    player.Tap("ShopMenu/MainTabs/Tab4");
    player.Tap("ShopMenu/SubCategory/Tab22");
    // A sale without an end is on, one that starts in years to come is not.
    player.WaitUntil("the odds on sale", [&] {
      return ShownNames(shop) ==
             std::vector<std::string>{"Practice Bench", "Starlight Lantern", "Festival Lantern", "Comfy Sofa"};
    });
    player.Shot("shop_odds");
    // Only the price row counts: the storage's clear tap mask lies over the whole screen.
    EXPECT_THAT(PaintedOver(ListEntry("ShopMenu", "room_12_222040_00") + "/Effect"),
                testing::Not(testing::Contains(testing::AnyOf("Gold", "Gem", "Value", "Bought", "Slash", "Limit"))))
        << "the lantern's effect line is clear of its price";

    player.Tap("ShopMenu/MainTabs/Tab6");
    player.Tap("ShopMenu/SubCategory/Tab60");
    player.WaitUntil("the stands' tab marked", [] { return TabMarked("ShopMenu/SubCategory/Tab60"); });
    player.Settle();
    EXPECT_EQ(ShownNames(shop), (std::vector<std::string>{"Timber Base"}));
    player.ShotAsItIs("shop_stands");
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_FALSE(Shown("MainMenu/Shop/NewMark")) << "nothing new since they were seen";
    // Cleared again so that the zero below speaks of this opening alone.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    OpenShop(player);
    EXPECT_EQ(Calls(player, CHECK_NEW_GOODS), 0);
  });
}

// The server's books are written between the two runs, so the run that enters the room starts with
// them.
JOURNEY(room_shop, covers_what_is_sold_out_locked_or_too_dear_and_buy_explains_the_object) {
  Play(SettleAtHome);
  // Lies between the prices that the journey looks at: 500 is within reach and 1,200 is not.
  SetGold(Server(), 1000);
  Server().WithPlayer([](local::Player& me) {
    // Pieces bought and pieces owned are separate records. Both are set to 2, as two purchases
    // would leave them; the bought count is the one that the price row shows against its limit.
    me.State<local::RoomShopState>().purchased["room_11_120010_00"] = 2;
    local::AddPossession(me, local::Category::ROOM_OBJECT, "room_11_120010_00", 2);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenShop(player);
    player.Tap("ShopMenu/MainTabs/Tab3");
    player.Settle();
    // Gives the name of the cover that lies over an entry, or an empty string when it is
    // uncovered.
    const auto cover = [](const std::string& code) { return CoverOf(ListEntry("ShopMenu", code)); };
    EXPECT_EQ(cover("room_11_100010_00"), "Short") << "1,200 gold of 1,000";
    EXPECT_EQ(cover("room_11_100020_00"), "Short");
    player.ShotAsItIs("shop_too_dear");
    player.Tap("ShopMenu/SubCategory/Tab12");
    // Both pieces bought.
    player.WaitUntil("the sold-out cover",
                     [] { return CoverOf(ListEntry("ShopMenu", "room_11_120010_00")) == "SoldOut"; });
    player.Settle();
    // The count is three lines of text: the pieces bought, a slash and the limit, here 2 of 2.
    EXPECT_EQ(player.TextOf(ListEntry("ShopMenu", "room_11_120010_00") + "/Price/Count"), "2\n/\n2");
    EXPECT_EQ(cover("room_11_120020_00"), "Locked");
    EXPECT_THAT(player.TextOf(ListEntry("ShopMenu", "room_11_120020_00") + "/Constraint"),
                testing::Not(testing::IsEmpty()))
        << "says how it unlocks";
    player.ShotAsItIs("shop_sold_out_and_locked");
    player.Tap("ShopMenu/MainTabs/Tab4");
    // 500 gold is within reach.
    player.WaitUntil("the basket uncovered", [] {
      return Player::Sees(ListEntry("ShopMenu", "room_12_220010_00")) &&
             CoverOf(ListEntry("ShopMenu", "room_12_220010_00")).empty();
    });
    EXPECT_EQ(cover("room_12_220020_00"), "") << "a gem price is never covered for gold";

    // Buy explains the object first; it cannot be tried in the room yet.
    player.Tap(ListEntry("ShopMenu", "room_12_220010_00") + "/Buy/Button");
    player.WaitForTextOf("object_info_popup/Name", "Ball Basket");
    player.Settle();
    EXPECT_EQ(player.TextOf("object_info_popup/Value/Amount"), "500");
    EXPECT_TRUE(Shown("object_info_popup/Value/Currency/Gold"));
    EXPECT_TRUE(Shown("object_info_popup/Try")) << "the good can be tried in the room";
    EXPECT_GT(player.WaitFor("object_info_popup/IconNode")->ChildCount(), 0u) << "the object's picture";
    player.ShotAsItIs("buy_explains");
    player.Tap("object_info_popup/Close");
    player.WaitUntil("the info closes", [] { return !Player::CanTap("object_info_popup/Close"); });
    EXPECT_TRUE(Shop()->IsOpen()) << "the shop stays behind the info";

    player.Tap(ListEntry("ShopMenu", "room_12_220020_00") + "/Picture/Info");
    player.WaitForTextOf("object_info_popup/Name", "Haru's Racket Stand");
    player.Settle();
    EXPECT_EQ(player.TextOf("object_info_popup/Value/Amount"), "30");
    EXPECT_TRUE(Shown("object_info_popup/Value/Currency/Gem"));
    player.ShotAsItIs("info_of_a_gem_price");
  });
}

// Opens the information of one object, then another, then the first again, so a picture left over
// from the object before would be noticed each time.
JOURNEY(room_shop, the_information_of_a_second_object_shows_its_own_picture) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenShop(player);
    player.Tap("ShopMenu/MainTabs/Tab4");
    player.Settle();
    const auto shopPicture = [](const std::string& code) {
      return PictureOf(*ListOf<CampObjectContent>(ListEntry("ShopMenu", code))->IconObject());
    };
    // Gives an empty string while the node or its icon is not there, so the wait below can poll
    // it. It reads the node's first child, so an old icon left in front of the new one would keep
    // the wait from ending.
    const auto infoPicture = [] {
      const auto found = Sight::FindAll("object_info_popup/IconNode");
      return !found.empty() && found.front()->ChildCount() > 0 ? PictureOf(found.front()->Child(0)) : std::string();
    };
    // Both names are read once and serve as the expected values, so they must not be taken before
    // both pictures have loaded.
    player.WaitUntil("the shop's pictures are in", [&] {
      return !shopPicture("room_12_220010_00").empty() && !shopPicture("room_12_220020_00").empty();
    });
    const std::string basket = shopPicture("room_12_220010_00");
    const std::string stand = shopPicture("room_12_220020_00");
    // If the two shared a picture, the loop below could not tell a right one from a leftover.
    ASSERT_NE(basket, stand) << "two objects with pictures of their own";

    for (const auto& [code, name, picture] : {std::tuple{"room_12_220010_00", "Ball Basket", basket},
                                              std::tuple{"room_12_220020_00", "Haru's Racket Stand", stand},
                                              std::tuple{"room_12_220010_00", "Ball Basket", basket}}) {
      player.Tap(ListEntry("ShopMenu", code) + "/Picture/Info");
      player.WaitForTextOf("object_info_popup/Name", name);
      player.WaitUntil(fmt::format("{} to be shown with the picture it has in the shop", name),
                       [&] { return infoPicture() == picture; });
      player.Tap("object_info_popup/Close");
      player.WaitUntil("the info closes", [] { return !Player::CanTap("object_info_popup/Close"); });
    }
  });
}

// An icon held in an object's own pack, which the room does not hold yet: the pack comes first, and the room keeps it.
JOURNEY(room_shop, an_icon_of_an_objects_own_pack_comes_with_the_pack_and_one_that_it_lacks_is_none) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampMainMenu& menu = *Room()->CanvasManager()->MainMenu();
    const Ref<CampObjectPacks> packs = Room()->ObjectManager()->Packs();
    const std::string sofa = Room()->ObjectManager()->GetCampObjectData("room_12_222010_00")->Master().file_name();
    // The pack must not be held yet, or the icon would come without the load that this journey is
    // about.
    ASSERT_FALSE(packs->GetAssetsBinder(sofa)) << "no sofa in the room";
    // Three states are told apart: no value means not answered yet, a null texture means answered
    // with no icon, and anything else is the icon.
    std::optional<Shared<Texture>> icon;
    menu.GetIconTexture(sofa, sofa, [&icon](Shared<Texture> texture) { icon = std::move(texture); });
    player.WaitUntil("the icon", [&icon] { return icon.has_value(); });
    ASSERT_TRUE(*icon);
    EXPECT_GT((*icon)->Width(), 0);
    EXPECT_TRUE(packs->GetAssetsBinder(sofa)) << "the room keeps the pack";

    std::optional<Shared<Texture>> missing;
    // No wait follows: the pack is held by now, so the callback has to run within the call itself,
    // and a missing icon is still answered, with null.
    menu.GetIconTexture(sofa, "no_such_icon", [&missing](Shared<Texture> texture) { missing = std::move(texture); });
    ASSERT_TRUE(missing.has_value()) << "from the pack held, at once";
    EXPECT_FALSE(*missing);
  });
}

// The first run adds the favourite and the second finds it again, which shows that the server
// keeps it, and then takes it off.
JOURNEY(room_shop, a_favourite_is_kept_shown_in_its_tab_and_leaves_it_when_taken_off) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenShop(player);
    const std::string palm = ListEntry("ShopMenu", "room_12_332010_00");
    player.Tap(palm + "/Favorite");
    player.WaitFor(palm + "/Favorite/On");
    EXPECT_EQ(Calls(player, "/api/room_shops/add_favorite_room_object", "POST"), 1);
    player.Tap("ShopMenu/MainTabs/Tab2");
    player.WaitUntil("the favourites' tab marked", [] { return TabMarked("ShopMenu/MainTabs/Tab2"); });
    player.Settle();
    EXPECT_EQ(ShownNames(*Shop()), (std::vector<std::string>{"Potted Palm"}));
    player.ShotAsItIs("shop_favourites");
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenShop(player);
    player.Tap("ShopMenu/MainTabs/Tab2");
    // Kept by the server.
    player.WaitUntil("the favourite palm",
                     [] { return ShownNames(*Shop()) == std::vector<std::string>{"Potted Palm"}; });
    const std::string palm = ListEntry("ShopMenu", "room_12_332010_00");
    player.Tap(palm + "/Favorite");
    // The entry goes from the open tab itself, without a change of tab.
    player.WaitUntilGone(palm);
    EXPECT_EQ(Calls(player, "/api/room_shops/remove_favorite_room_object", "POST"), 1);
    // Leaves the tab and comes back, so the empty notice is checked on a tab that is opened with
    // no favourites.
    player.Tap("ShopMenu/MainTabs/Tab1");
    player.Tap("ShopMenu/MainTabs/Tab2");
    player.WaitUntil("the favourites' empty notice", [] { return Shown("ShopMenu/Empty"); });
    player.Settle();
    EXPECT_TRUE(ShownNames(*Shop()).empty());
    player.ShotAsItIs("shop_no_favourites");
  });
}

JOURNEY(room_shop, storage_shows_the_newest_first_what_is_free_and_what_is_in_use) {
  // Set ahead of RoomsOf, which gives the furnished first room, so that this wallpaper is the one
  // on its walls.
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, FURNISHED_WALLPAPER);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) {
    // Called for its effect, and it has to come first: the sofa and the television looked up below
    // are not given here but come with the furnished room, and the lookups are dereferenced
    // without a test.
    local::RoomsOf(me);  // the first room, furnished, and what stands in it
    local::AddPossession(me, local::Category::ROOM_OBJECT, "room_11_100010_00", 2);
    const int64_t now = me.world.now;
    // Times ahead of the clock put these two before anything acquired up to now, and in a known
    // order: now + 200 for the sofa comes before now + 100 for the television.
    local::FindPossession(me, local::Category::ROOM_OBJECT, "room_12_222010_00")->acquiredAt = now + 200;
    local::FindPossession(me, local::Category::ROOM_OBJECT, "room_12_221010_00")->acquiredAt = now + 100;
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenStorage(player);
    player.ShotAsItIs("storage_newest");
    const CampWarehouseMenu& storage = *Storage();
    EXPECT_TRUE(TabMarked("WarehouseMenu/MainTabs/Tab1")) << "the newest first";
    const std::vector<std::string> names = ShownNames(storage);
    // Stops here if there are fewer than two names, since the next lines read the first two by
    // index.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "Comfy Sofa");
    EXPECT_EQ(names[1], "Television");

    player.Tap("WarehouseMenu/MainTabs/Tab3");
    player.Settle();
    const auto free = [&](const std::string& code) {
      return player.TextOf(ListEntry("WarehouseMenu", code) + "/Free/Count");
    };
    // The furnished room brings one desk, which stands in it, and two were added: 1 + 2 = 3 owned,
    // 3 - 1 = 2 free.
    EXPECT_EQ(free("room_11_100010_00"), "2") << "three owned, one placed";
    EXPECT_EQ(CoverOf(ListEntry("WarehouseMenu", "room_11_100010_00")), "");
    EXPECT_EQ(free("room_11_100020_00"), "0");
    EXPECT_EQ(CoverOf(ListEntry("WarehouseMenu", "room_11_100020_00")), "NoneLeft") << "all placed";
    EXPECT_EQ(player.TextOf(ListEntry("WarehouseMenu", "room_11_100010_00") + "/Free/Count"), "2");
    EXPECT_TRUE(Shown(ListEntry("WarehouseMenu", "room_11_100010_00") + "/Set")) << "a free piece can be placed";
    EXPECT_THAT(PaintedOver(ListEntry("WarehouseMenu", "room_11_100010_00") + "/Free/Count"), testing::IsEmpty())
        << "the free count is in sight";
    player.ShotAsItIs("storage_desks");

    player.Tap("WarehouseMenu/MainTabs/Tab6");
    player.Tap("WarehouseMenu/SubCategory/Tab50");
    player.WaitUntil("the trim in use",
                     [] { return Shown(ListEntry("WarehouseMenu", FURNISHED_WALLPAPER) + "/InUse"); });
    player.Settle();
    EXPECT_FALSE(Shown(ListEntry("WarehouseMenu", "room_13_450010_00") + "/InUse")) << "owned, not on the walls";
    EXPECT_FALSE(Shown(ListEntry("WarehouseMenu", FURNISHED_WALLPAPER) + "/Free")) << "a wallpaper is not counted";
    player.ShotAsItIs("storage_wallpapers");

    player.Tap(ListEntry("WarehouseMenu", FURNISHED_WALLPAPER) + "/Picture/Info");
    player.WaitForTextOf("object_info_popup/Name", "Wainscot Trim");
    player.Settle();
    EXPECT_FALSE(Shown("object_info_popup/Own")) << "a room's wallpaper has no count";
    EXPECT_FALSE(Shown("object_info_popup/Value")) << "no price outside the shop";
    player.ShotAsItIs("storage_info");
    player.Tap("object_info_popup/Close");
    player.WaitUntil("the info closes", [] { return !Player::CanTap("object_info_popup/Close"); });
    // The storage is shut and at rest before the main menu is used again to open the shop.
    player.Tap("WarehouseMenu/Close");
    WaitForSlide(player, Storage, false);

    OpenShop(player);
    player.Tap(ListEntry("ShopMenu", "room_12_332010_00") + "/Picture/Info");
    player.WaitFor("object_info_popup/Name");
    // The shop knows what stands in the room.
    player.WaitForTextOf("object_info_popup/Own/Count", "×1");
  });
}

// The storage's information of an object sells the pieces of it that are free: the check counts them and pays their
// price, and the storage counts one fewer.
JOURNEY(room_shop, the_storage_sells_free_pieces_from_their_information) {
  constexpr char DESK[] = "room_11_100010_00";
  Play(SettleAtHome);
  // With one desk standing in the room and two added, two are free to sell; the gold is fixed so
  // that the sums in the check are known.
  Server().WithPlayer([&](local::Player& me) {
    local::RoomsOf(me);  // the first room, furnished, and what stands in it
    local::AddPossession(me, local::Category::ROOM_OBJECT, DESK, 2);
    SetGold(me, 1000);
  });
  Play([&](Player& player) {
    EnterRoomFromHome(player);
    OpenStorage(player);
    player.Tap("WarehouseMenu/MainTabs/Tab3");
    player.Settle();
    player.Tap(ListEntry("WarehouseMenu", DESK) + "/Picture/Info");
    player.WaitUntil("the info opens", [] { return RoomPopupOpen(CampPopup::ObjectInfo); });
    player.Shot("storage_info_offers_the_sale");
    player.Tap("object_info_popup/Sell");
    player.WaitUntil("the sale's check opens", [] { return RoomPopupOpen(CampPopup::SellCheck); });
    player.Settle();
    EXPECT_FALSE(RoomPopupOpen(CampPopup::ObjectInfo)) << "the check takes the information's place";
    EXPECT_EQ(player.TextOf("SellCheck/Free/Value"), "2");
    EXPECT_EQ(player.TextOf("SellCheck/Gold/Before"), "1,000");
    // Read from the master record, so the journey goes on holding when the desk's price changes.
    const int price = Room()->ObjectManager()->GetCampObjectData(DESK)->Master().sell_price();
    // Uses the game's own formatting, which sets thousands apart as in "1,000", so the texts can
    // be compared as they are.
    EXPECT_EQ(player.TextOf("SellCheck/Gold/After"), CampMainMenu::GetValueText(1000 + price));
    player.Shot("the_sale_of_a_free_desk");
    player.Tap("SellCheck/Buttons/Sell");
    player.WaitUntil("the sale's word", [] { return RoomPopupOpen(CampPopup::SellResult); });
    // The server's books are checked apart from the screen, which could show the right sum without
    // the sale having been made.
    EXPECT_EQ(ServerGold(player), 1000 + price);
    player.Tap("SellResult/Ok");
    player.WaitUntil("the word closes", [] { return !RoomPopupOpen(CampPopup::SellResult); });
    player.Settle();
    // Two were free and one was sold, so 2 - 1 = 1.
    EXPECT_EQ(player.TextOf(ListEntry("WarehouseMenu", DESK) + "/Free/Count"), "1") << "one fewer to place";
    player.ShotAsItIs("the_storage_after_the_sale");
  });
}

JOURNEY(room, the_visitor_counter_cycles_and_stays_off_after_coming_back) {
  Play(SettleAtHome);
  // The total is over a thousand, so the text also shows whether thousands are set apart: 1234
  // becomes "1,234".
  Server().WithPlayer([](local::Player& me) { local::RoomsOf(me).visitedCount = 1234; });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_EQ(player.TextOf("VisiterInfo/Panel/What"), "Visitors this week");
    // The panel starts on the week, so the first tap leads to the month, the second to the total
    // and the third back to the week: one full round.
    for (const char* label : {"Visitors this month", "Visitors in all", "Visitors this week"}) {
      player.Tap("VisiterInfo/Panel/Period");
      player.WaitForTextOf("VisiterInfo/Panel/What", label);
      // Made a string because comparing two `const char*` would compare addresses, not text.
      if (std::string(label) == "Visitors in all") {
        player.Settle();
        EXPECT_EQ(player.TextOf("VisiterInfo/Panel/Count"), "1,234");
        player.ShotAsItIs("visitors_in_all");
      }
    }
    player.Tap("VisiterInfo/Toggle");
    player.WaitUntil("the panel folded away", [] {
      const auto panel = Sight::FindAll("VisiterInfo/Panel");
      // The panel folds by shrinking to scale zero and can still be found then, so its scale is
      // what tells that the fold is over. A panel that cannot be found does not count as folded.
      return !panel.empty() && panel.front()->GetTransform().LocalScale() == Vec3(0);
    });
    player.Settle();
    EXPECT_FALSE(Player::Sees("VisiterInfo/Panel/Period"));
    player.ShotAsItIs("visitors_off");
    player.PressBack();
    player.WaitForScene("Home");
  });
  // A new run enters the room again, so the choice has to outlast both leaving the room and the
  // end of the run before.
  Play([](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_FALSE(Player::Sees("VisiterInfo/Panel/Period")) << "still off";
    player.Tap("VisiterInfo/Toggle");
    // On again, from the week.
    player.WaitForTextOf("VisiterInfo/Panel/What", "Visitors this week");
    player.Shot("visitors_on_again");
  });
}

JOURNEY(room, the_interface_switch_hides_the_menus_and_header_until_a_release_but_not_over_the_shop) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_TRUE(Player::Sees("Header/MenuButton"));
    player.Tap("UISwitcher");
    player.Step(2);
    EXPECT_FALSE(Player::Sees("MainMenu/Shop"));
    EXPECT_FALSE(Player::Sees("VisiterInfo/Toggle"));
    EXPECT_FALSE(Player::Sees("UISwitcher"));
    EXPECT_FALSE(Player::Sees("Header/MenuButton"));
    player.Shot("interface_off");
    // A tap on an open part of the room, not on a button: any release is to bring the menus back.
    player.TapAt({200, 500});
    player.Step(2);
    EXPECT_TRUE(Player::Sees("MainMenu/Shop"));
    EXPECT_TRUE(Player::Sees("UISwitcher"));
    EXPECT_TRUE(Player::Sees("Header/MenuButton"));

    OpenShop(player);
    // The shop's shade lies over the switch, which a key can still press.
    player.WaitFor("UISwitcher")->GetComponent<MultiTapPreventionButton>()->OnSubmit();
    player.Step(3);
    EXPECT_TRUE(Player::Sees("Header/MenuButton")) << "not over the shop";
    player.Tap("ShopMenu/Close");
    WaitForSlide(player, Shop, false);
    // Gives a request that was wrongly kept time to take effect once the shop no longer stands in
    // its way.
    player.Step(3);
    EXPECT_TRUE(Player::Sees("MainMenu/Shop")) << "the refused request is not kept for later";
    player.ShotAsItIs("interface_on_after_the_shop");
  });
}

// What the room asks of its interface as the player's switch would: off at the end of the frame, on at once.
JOURNEY(room, the_interface_asked_off_goes_at_the_frames_end_and_asked_on_comes_back_at_once) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampCanvasManager> canvas = RoomPart<CampCanvasManager>();
    // Asks the canvas directly, with no tap, so the frame in which the menus go can be checked
    // exactly.
    canvas->SetUIEnableState(false);
    EXPECT_TRUE(Shown("MainMenu/Shop")) << "until the frame has ended";
    player.Step(1);
    EXPECT_FALSE(Shown("MainMenu/Shop"));
    EXPECT_FALSE(Shown("UISwitcher"));
    // This button is the reverse of the menus: shown while they are off and gone once they are
    // back.
    EXPECT_TRUE(Shown("FullScreenButton"));
    canvas->SetUIEnableState(true);
    // No step lies between the request and these checks, so the menus must be back within the
    // call. The header is looked at only after settling.
    EXPECT_TRUE(Shown("MainMenu/Shop"));
    EXPECT_TRUE(Shown("UISwitcher"));
    EXPECT_FALSE(Shown("FullScreenButton"));
    player.Settle();
    EXPECT_TRUE(Player::Sees("Header/MenuButton"));
  });
}

}  // namespace tunora::journey
