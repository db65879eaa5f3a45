/*
 * Tries the sort dialog on its own, in a gallery scene that clones it from a prefab. Each journey
 * hands a sort three made-up players and checks the order that comes back, the options on show and
 * the text stored under the list's key. Sorts share nothing but that stored setting, read and
 * written through the MasterProxy, so a fresh clone shows what an earlier one saved. The steps of
 * a journey therefore depend on their order.
 */
#include "proxies/root/root_proxy.h"
#include "records/friend/friend_dto.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/player/friend/friend_sort.h"
#include "server/master/master_proxy.h"
#include "server/master/writable_master_dto.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds sort dialogs as the event ranking and the room's friend list use them; neither screen is built yet.
class FriendSortGallery : public UISceneBase {
  COMPONENT(FriendSortGallery, UISceneBase);

 public:
  // Each call adds another sort and leaves the earlier ones in place. The reference is to the sort
  // itself, not to the vector's element, so it stays good when the vector grows.
  FriendSort& NewSort() {
    m_sorts.push_back(Clone(m_sortPrefab, GetObject()));
    m_sorts.back()->GetTransform().SetLocalPosition(Vec2{0, 0});
    m_sorts.back()->GetTransform().SetLocalScale(1);
    return *m_sorts.back();
  }

 private:
  Ref<FriendSort> m_sortPrefab;
  std::vector<Ref<FriendSort>> m_sorts;
};

// NewSort clones the prefab without checking it, so the scene has to supply it.
DESCRIBE(FriendSortGallery) { REQUIRED_FIELDS(m_sortPrefab); }

namespace {

using FriendSortSaveKeys::KEY_LIST;
using Sort = FriendSort::Sort;
using Type = FriendSort::Type;
using Codes = std::vector<std::string>;

const PlayOptions IN_GALLERY{.firstScene = "FriendSortGallery"};

MasterProxy& Masters() { return Root::Get().Proxy().GetProxy<MasterProxy>(); }

// Gives the raw stored text, even one that does not parse, and an empty string when there is none.
std::string StoredSort(const std::string& key) {
  const auto stored = Masters().FindMaster<WritableMasterDTO>(key);
  return stored ? stored->Value() : "";
}

std::vector<Shared<FriendDTO>> Players() {
  std::vector<Shared<FriendDTO>> players;
  // code, rank, last active, friends since
  for (const auto& [code, rank, activeAt, since] : std::vector<std::tuple<std::string, int, int64_t, int64_t>>{
           {"rank50", 50, 2000, 300}, {"rank1", 1, 1000, 100}, {"rank20", 20, 3000, 200}}) {
    FriendVO vo{.display_code = code, .name = code};
    vo.rank = rank;
    vo.last_actived_at = activeAt;
    vo.replied_at = since;
    vo.decoration_master_codes.push_back("deco_rookie");
    players.push_back(MakeShared<FriendDTO>(MakeShared<FriendVO>(vo), Masters()));
  }
  return players;
}

// Reduces the players to their codes, so that a whole order is compared in one check.
Codes CodesOf(const std::vector<Shared<FriendDTO>>& players) {
  Codes codes;
  for (const auto& player : players) codes.push_back(player->DisplayCode());
  return codes;
}

// Follows one ranking from no stored setting through a new choice and a flipped order, then opens
// a second sort to see that both were kept.
JOURNEY(friend_sort_gallery, the_event_ranking_shows_its_options_and_keeps_its_own_order) {
  Play(IN_GALLERY, [](Player& player) {
    auto& scene = *player.WaitFor("FriendSortGallery")->GetComponent<FriendSortGallery>();
    FriendSort& ranking = scene.NewSort();

    // An empty ranking reads the short form: last login, lowest first, until something is stored.
    ranking.SetData(KEY_LIST::FRIEND_RANKING, Type::FRIEND_RANKING);
    EXPECT_EQ(static_cast<int>(ranking.SortNumber()), static_cast<int>(Sort::LOGIN));
    EXPECT_FALSE(ranking.OrderUp());

    int resorts = 0;
    // The sorted list is the return value; the callback is for later changes only, as the count of
    // exactly one after Ok shows.
    const auto sorted =
        ranking.SetData(Players(), [&resorts] { ++resorts; }, KEY_LIST::FRIEND_RANKING, Type::FRIEND_RANKING);
    EXPECT_EQ(CodesOf(sorted), (Codes{"rank20", "rank50", "rank1"})) << "latest login first";
    ranking.onOpen();
    // Waiting for an option that the ranking does offer ensures the dialog is open before the
    // missing ones are checked.
    player.WaitFor("FriendSortDialog/FriendSince");
    EXPECT_TRUE(Player::Sees("FriendSortDialog/Login"));
    EXPECT_FALSE(Player::Sees("FriendSortDialog/Rank"));
    EXPECT_FALSE(Player::Sees("FriendSortDialog/RequestedAt"));
    player.Shot("event_ranking_sort");

    player.Tap("FriendSortDialog/FriendSince");
    player.Tap("FriendSortDialog/Ok");
    player.WaitUntil("the ranking's re-sort", [&resorts] { return resorts == 1; });
    EXPECT_EQ(StoredSort("Friend_ranking"), R"({"sort_type":2,"sort_order":true})");
    // Flips the direction and stores it at once, with no dialog or Ok.
    ranking.onOrder();
    EXPECT_EQ(StoredSort("Friend_ranking"), R"({"sort_type":2,"sort_order":false})");
    EXPECT_EQ(StoredSort("Friend_list"), "") << "the friend tab keeps its own setting";
    EXPECT_EQ(StoredSort("CampFriendSort"), "");

    // The next ranking opens as it was left.
    FriendSort& again = scene.NewSort();
    // This clone has never been touched, so its choice and direction can come only from the stored
    // text.
    again.SetData(KEY_LIST::FRIEND_RANKING, Type::FRIEND_RANKING);
    EXPECT_EQ(static_cast<int>(again.SortNumber()), static_cast<int>(Sort::FRIEND));
    EXPECT_FALSE(again.OrderUp());
  });
}

// Runs one key through an unreadable value, a cancelled choice and a confirmed one, then reads the
// result through an unknown key.
JOURNEY(friend_sort_gallery, the_rooms_friend_list_sorts_by_its_key_text_and_unknown_keys_share_it) {
  Play(IN_GALLERY, [](Player& player) {
    auto& scene = *player.WaitFor("FriendSortGallery")->GetComponent<FriendSortGallery>();
    // A stored value that does not read counts as none.
    MakeShared<WritableMasterDTO>()->UpdateKeyValue({"The friends' sort"}, "CampFriendSort", "{sort_type", Masters());

    FriendSort& room = scene.NewSort();
    int resorts = 0;
    auto sorted = room.SetData(Players(), [&resorts] { ++resorts; }, false, FriendSortSaveKeys::CampFriendSort);
    EXPECT_EQ(static_cast<int>(room.SortNumber()), static_cast<int>(Sort::LOGIN));
    // The players come out in the same order as in the ranking, although OrderUp is true here and
    // false there.
    EXPECT_TRUE(room.OrderUp());
    EXPECT_EQ(CodesOf(sorted), (Codes{"rank20", "rank50", "rank1"}));
    room.onOpen();
    player.WaitFor("FriendSortDialog/Rank");
    EXPECT_TRUE(Player::Sees("FriendSortDialog/FriendSince"));
    EXPECT_FALSE(Player::Sees("FriendSortDialog/RequestedAt"));
    player.Shot("room_friend_sort");

    // Cancel puts the choice back and writes nothing.
    player.Tap("FriendSortDialog/Rank");
    player.Tap("FriendSortDialog/Cancel");
    player.WaitUntilGone("FriendSortDialog/Window");
    EXPECT_EQ(static_cast<int>(room.SortNumber()), static_cast<int>(Sort::LOGIN));
    // The unreadable text is still in place, which shows that neither opening, choosing nor
    // cancelling wrote over it.
    EXPECT_EQ(StoredSort("CampFriendSort"), "{sort_type");
    EXPECT_EQ(resorts, 0);

    room.onOpen();
    player.Tap("FriendSortDialog/Rank");
    player.Tap("FriendSortDialog/Ok");
    player.WaitUntil("the room list's re-sort", [&resorts] { return resorts == 1; });
    // Ok replaces the unreadable text with a whole setting, which the unknown key reads next.
    EXPECT_EQ(StoredSort("CampFriendSort"), R"({"sort_type":1,"sort_order":true})");

    // A key text outside the table reads the room's setting.
    FriendSort& unknown = scene.NewSort();
    sorted = unknown.SetData(Players(), [] {}, false, "camp_friend_sort");
    // Friends since would give the same order for these players, so this check is what shows that
    // the sort is by rank.
    EXPECT_EQ(static_cast<int>(unknown.SortNumber()), static_cast<int>(Sort::RANK));
    EXPECT_EQ(CodesOf(sorted), (Codes{"rank1", "rank20", "rank50"})) << "lowest rank first";
  });
}

}  // namespace
}  // namespace tunora::journey
