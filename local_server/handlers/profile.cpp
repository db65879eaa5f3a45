/*
 * Shows a player's profile to themselves and to others, and lets them choose the card, costume and
 * titles on it. Both choices are checked in full before they are stored in ProfileState, then
 * raise the same deed and answer through GetProfile, so the client gets the profile as it now
 * stands. The event handler adds the profile's card and titles to a UserVO when one is raised.
 */
#include "local_server/rules/profile.h"

#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr size_t DECORATION_SLOTS = 5;
/// The kind of costume that the profile's figure wears.
constexpr int FIGURE_COSTUME = 2;

const On<UserVO> ADD_PROFILE([](Player& player, UserVO& user) {
  user.profile_cards = {ProfileCard(player).card_id};
  for (const auto& title : WornDecorations(player)) user.profile_decorations.push_back(title->id);
});

ProfileVO GetProfile(Call& call) {
  Player& player = call.Me();
  return {.user = PublicProfile(player).user,
          .card_info = MakeShared<ProfileCardInfoVO>(ProfileCard(player)),
          .decorations = WornDecorations(player),
          .all_decorations = OwnedDecorations(player)};
}

// Starts from what anyone may see of the other player and adds the relation as seen from the
// caller.
ShowProfileVO ShowProfile(Call& call) {
  Player* other = FindByDisplayCode(call.world, call.Text("display_code"));
  Require(other != nullptr, "There is no such player.");
  ShowProfileVO profile = PublicProfile(*other);
  profile.friend_status = RelationTo(call.Me(), *other);
  return profile;
}

ProfileVO ChooseCard(Call& call) {
  Player& player = call.Me();
  const auto chosen = call.Value<ProfileCardInfoVO>("card_info");
  const auto owned = OwnedCard(player, chosen.card_id);
  const auto& card = call.masters.Get<CardMasterVO>(owned->card_master_code);
  // Showing the plain picture is open to any owned card; only a request for the awakened one needs
  // the card to have been awakened.
  Require(chosen.is_awake == 0 || owned->is_awake > 0, "That card has not been awakened.");
  const auto& costume = call.masters.Get<CostumeMasterVO>(chosen.costume_master_code);
  // The costume must be of the figure's kind, belong to the same character as the card, and be
  // either free or owned.
  Require(costume.set_type == FIGURE_COSTUME && costume.character_master_code == card.character_master_code &&
              (!costume.is_lock || Owns(player, Category::COSTUME, costume.code)),
          "That costume is not theirs to wear.");
  player.State<ProfileState>().card = chosen;
  Raise(player, Deed{Deed::EDIT_PROFILE});
  return GetProfile(call);
}

ProfileVO ChooseDecorations(Call& call) {
  Player& player = call.Me();
  const auto ids = call.Value<std::vector<int64_t>>("decoration_ids");
  Require(ids.size() <= DECORATION_SLOTS, "That is too many titles.");
  for (const int64_t id : ids) {
    // The ids are those of the player's possessions, not master codes. Counting each id within the
    // list catches repeats: in {7, 7} the count for 7 is 2, which is refused. An empty list passes
    // and takes off every title.
    const bool isOwned = std::ranges::count(Possessions(player, Category::DECORATION), id, &Possession::id) > 0;
    Require(isOwned && std::ranges::count(ids, id) == 1, "You can wear only your own titles, and each once.");
  }
  player.State<ProfileState>().decorationIds = ids;
  Raise(player, Deed{Deed::EDIT_PROFILE});
  return GetProfile(call);
}

const Routes ROUTES{
    Get("/api/user_profile", GetProfile),
    Get("/api/user_profile/show_profile", ShowProfile),
    Post("/api/user_profile/update_cards", ChooseCard),
    Post("/api/user_profile/update_decorations", ChooseDecorations),
};

}  // namespace
}  // namespace tunora::local
