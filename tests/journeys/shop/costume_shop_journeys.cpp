/*
 * Plays through the two costume shops of the game, chibi and model, against a local server whose
 * player and master tables a journey can change. Where a journey changes the account, it first
 * runs Play(SettleAtHome), then sets the gems or medals, then plays again; master tables are
 * replaced before the first Play. What the server holds lasts from one Play to the next within a
 * journey, so a later Play builds on what an earlier one bought. Inside a Play the path is home,
 * shop top, list of sets, one set's page, confirmation pop-up, completion in that same pop-up.
 * What the screen shows is checked inside the Play, and the server's calls, gems and possessions
 * mostly after it.
 */
#include <regex>

#include "engine/format/format.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/collection_icons.h"
#include "screens/home/home/home_banner.h"
#include "screens/shop/costume/chibi_chara_costume_select.h"
#include "server/vo/item_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/unstarted_tasks.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

// Takes the short character id: "0101" is looked up as "costume_38_0101_0003". The account is only
// handed to the callback, so the answer is carried out through `owns`.
bool OwnsChibiCostume(local::LocalServer& server, const std::string& id) {
  bool owns = false;
  server.WithPlayer([&](local::Player& account) {
    owns = local::Owns(account, local::Category::COSTUME, "costume_38_" + id + "_0003");
  });
  return owns;
}

/// The scene that the banner in view leads to.
std::string ShownBanner() {
  // Looks up what lies topmost at the middle of the banner area and climbs from there to its
  // HomeBanner. While nothing is there, or the banner has no data yet, the answer is empty, so
  // callers can poll this until the scene they want comes round.
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
  return banner && banner->Banner() ? banner->Banner()->LinkTarget() : "";
}

/// Whether one of these characters has not joined the player yet: the confirmation lists them in the warning colour.
bool AnyNotJoined(const std::vector<std::string>& ids) {
  const auto characters = Proxy<UserProxy>().LoginInfo()->Characters();
  // True as soon as one id has no match among the player's characters. With 0101 and 0103 joined
  // and 0102 not, the inner none_of holds for 0102 and the answer is true. An empty list of ids
  // gives false.
  return std::ranges::any_of(ids, [&](const std::string& id) {
    return std::ranges::none_of(characters, [&](const Shared<CharacterDTO>& character) {
      return character->CharacterMaster()->Code() == "chara_" + id;
    });
  });
}

// This waits for the button to exist and then reads whether it can be used. Where the page is
// expected to have no such button, ask with Sees("Buttons/Check") instead, as the sold-out check
// does.
bool CanCheck(Player& player) { return player.WaitFor("Buttons/Check")->GetComponent<Button>()->Interactable(); }

// Needs the list of sets on show. The currency names the price button in the set's row, so
// "PULSE_GEM" taps shop_chibi/PULSE_GEM, and the page that opens sells for that currency alone.
void OpenStageOutfit(Player& player, const std::string& currency) {
  player.Tap("shop_chibi/" + currency);
  player.WaitFor("Characters/product_chibi_0203");
  player.Settle();
}

JOURNEY(costume_shop, three_mini_outfits_are_bought_in_one_purchase_and_the_shop_shows_them_owned) {
  Play(SettleAtHome);
  // Enough for three outfits at 500 each, with 500 left over. That rest is too little for the
  // other three, which the end of this Play relies on.
  SetGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    player.Tap("Shops/ChibiCostumes");
    player.WaitForScene("ChibiCharaCostumeShop");
    player.WaitFor("Guide/Next");
    player.Shot("chibi_shop_guide");
    // The guide lies over the shop on a first visit, so it has to be closed before the list can be
    // tapped.
    CloseCostumeGuide(player);
    player.ShotAsItIs("chibi_shop_list");
    EXPECT_EQ(player.TextOf("ShopFunds/Gems/Label"), "2,000");

    // With no medals, the medals' price leads to a check that cannot be used, and the page says why.
    OpenStageOutfit(player, "COSTUME_MEDAL");
    // One outfit costs 5 medals and the player holds none, hence the "short by 5" below.
    TapCostumeCharacter(player, "chibi", "0101");
    EXPECT_FALSE(CanCheck(player));
    EXPECT_TRUE(Player::SeesText("Costume Medal short by 5.")) << "the check is held back without a word";
    player.ShotAsItIs("chibi_shop_short_of_medals");
    // The currency was chosen in the list, so paying with gems means going back there and opening
    // the set again.
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_chibi");
    player.Settle();

    OpenStageOutfit(player, "PULSE_GEM");
    player.ShotAsItIs("chibi_shop_characters");
    // Glasses and a cap, a cap alone: each is shown on a figure of its own kind.
    TapCostumeCharacter(player, "chibi", "0101");
    TapCostumeCharacter(player, "chibi", "0102");
    TapCostumeCharacter(player, "chibi", "0103");
    // Three ticks at 500 gems each. The amount is compared as shown, with its thousands separator.
    EXPECT_EQ(player.TextOf("Prices/Total/Amount"), "1,500");
    EXPECT_EQ(player.TextOf("Prices/Count/Amount"), "3");
    player.ShotAsItIs("chibi_shop_three_ticked");
    player.Tap("Preview/Left");
    player.Shot("chibi_shop_preview_cap_only");
    // The confirmation holds its list of names at its top as it opens, then again as the completion opens.
    const UnstartedTasks unstarted;
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Shot("chibi_shop_confirm");
    ExpectAllButTheDialogDimmed();
    // Compared with the login data rather than with a fixed answer, so the check holds in both
    // directions: the warning must be there when someone has not joined and must be absent when
    // all have.
    EXPECT_EQ(player.Sees("ConfirmPopup/NotOwned"), AnyNotJoined({"0101", "0102", "0103"}));
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("ConfirmPopup/Done");
    player.Settle();
    // The completion takes over the pop-up in which the purchase was confirmed. Ok has gone, so
    // the purchase cannot be sent again from here, and Cancel is what closes it.
    EXPECT_FALSE(player.Sees("ConfirmPopup/Buttons/Ok"));
    player.ShotAsItIs("chibi_shop_complete");
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    // Read only after the pop-up is gone, so that the watch, begun before the check was tapped,
    // covers the opening of both the confirmation and the completion.
    EXPECT_THAT(unstarted.lines, testing::IsEmpty());
    // 2,000 held less 3 x 500 leaves 500.
    EXPECT_EQ(player.TextOf("ShopFunds/Gems/Label"), "500");
    for (const char* id : {"0101", "0102", "0103"}) {
      EXPECT_TRUE(player.Sees(std::string("product_chibi_") + id + "/Owned")) << id;
    }
    // The bought outfits are no longer ticked, so the preview has nobody to show.
    EXPECT_TRUE(player.Sees("Preview/Placeholder"));
    player.ShotAsItIs("chibi_shop_owned");
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_chibi");
    player.Settle();
    // The first step back left the set's page for the list; this one leaves the shop.
    player.PressBack();
    player.WaitForScene("GameShop");
    player.WaitFor("Shops/Songs");

    // Once is enough for the guide.
    player.Tap("Shops/ChibiCostumes");
    player.WaitForScene("ChibiCharaCostumeShop");
    player.WaitFor("CostumeList/List/shop_chibi");
    // A guide would come over the shop once its pictures are in.
    player.Settle();
    EXPECT_FALSE(player.Sees("Guide"));
    OpenStageOutfit(player, "PULSE_GEM");
    for (const char* id : {"0201", "0202", "0203"}) TapCostumeCharacter(player, "chibi", id);
    // 1,500 is asked and 500 is held, so the amount comes wrapped in a colour tag. The tag is part
    // of the label's text and has to be part of the expected string.
    EXPECT_EQ(player.TextOf("Prices/Total/Amount"), "<color=#d9035e>1,500</color>");
    // Gems and medals differ here: too few medals disable the check, while too few gems leave it
    // usable because the pop-up leads on to the gem shop.
    EXPECT_TRUE(CanCheck(player)) << "a shortage of gems is met in the pop-up";
  });
  const auto purchases = Server().Calls("/api/game_shops/purchase");
  // Three outfits must travel in one request. This and the next size check stop the journey on
  // failure, since the lines after them index into the results.
  ASSERT_EQ(purchases.size(), 1u);
  const JsonArray& elements = purchases[0].payload.at("purchases").as_array();
  ASSERT_EQ(elements.size(), 3u);
  for (const auto& element : elements) {
    EXPECT_EQ(element.at("quantity"), 1);
    // 500 is the price of one outfit; the total of 1,500 must not be repeated in each element.
    EXPECT_EQ(element.at("currency").at("quantity"), 500) << "each element carries its own product's price";
  }
  // The list is asked for again after the purchase.
  std::vector<std::string> calls;
  // The calls are kept in the order they were made, which the search below depends on.
  for (const auto& call : Server().Calls()) {
    if (call.path.starts_with("/api/game_shops/")) calls.push_back(call.path);
  }
  const auto bought = std::ranges::find(calls, "/api/game_shops/purchase");
  // Searching from the purchase onwards leaves out the list that was loaded on entering the shop,
  // which would otherwise satisfy the check by itself.
  EXPECT_NE(std::find(bought, calls.end(), "/api/game_shops/shop_list"), calls.end());
  EXPECT_EQ(GemsOf(Server()), 500);

  // Exactly the price of the three outfits still missing. The first three are owned already from
  // the Play above, so this purchase completes the set.
  SetGems(Server(), 1500);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    for (const char* id : {"0201", "0202", "0203"}) TapCostumeCharacter(player, "chibi", id);
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Shot("chibi_shop_confirm_second");
    EXPECT_EQ(player.Sees("ConfirmPopup/NotOwned"), AnyNotJoined({"0201", "0202", "0203"}));
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("ConfirmPopup/Done");
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    EXPECT_FALSE(player.Sees("Buttons/Check")) << "nothing is left to buy";
    EXPECT_EQ(player.TextOf("Buttons/Return/Label"), "Back to List");
    // Back in the list, the set's row must now carry its sold-out mark.
    player.PressBack();
    player.WaitFor("shop_chibi/SoldOut");
    player.Shot("chibi_shop_sold_out_row");
    // The set is opened by its sold-out mark and not by a price, so OpenStageOutfit does not fit
    // and its waits are written out here.
    player.Tap("shop_chibi/SoldOut");
    player.WaitFor("Characters/product_chibi_0203");
    player.Settle();
    EXPECT_FALSE(player.Sees("Prices/Total")) << "a sold-out set has no purchase controls";
    player.ShotAsItIs("chibi_shop_sold_out_set");
  });
}

/// The character whose outfit the confirmation's picture shows.
std::string ConfirmedWearer(Player& player) {
  // Reads the costume data behind the picture, not its pixels. Without an icon or its data the
  // answer is empty, so a comparison with a character's code fails instead of crashing.
  const auto icon = player.WaitFor("ConfirmPopup/Costume")->GetComponentInChildren<CostumeIcon>();
  return icon && icon->CostumeData() ? icon->CostumeData()->CharacterMasterCode() : "";
}

JOURNEY(costume_shop, the_check_and_its_completion_show_the_outfit_on_the_character_who_gets_it) {
  Play(SettleAtHome);
  SetGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    TapCostumeCharacter(player, "chibi", "0102");
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Shot("chibi_shop_confirm_one");
    EXPECT_EQ(player.TextOf("ConfirmPopup/Chosen/Names/Name"), "Milo Tanabe");
    EXPECT_EQ(ConfirmedWearer(player), "chara_0102");
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("ConfirmPopup/Done");
    player.Shot("chibi_shop_complete_one");
    // Asked a second time because the pop-up has changed from confirmation to completion, and the
    // picture must still show the same wearer.
    EXPECT_EQ(ConfirmedWearer(player), "chara_0102");
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
  });
}

// The set's first character wears glasses and a cap. The figure of a cap alone, which every other character needs,
// is built all the same.
JOURNEY(costume_shop, every_kind_of_figure_that_a_set_needs_is_built_whoever_comes_first) {
  // SetTable is given the whole table, so the rows are copied out, one is changed and all are put
  // back. This happens before Play, so that the shop is loaded with the new order.
  std::vector<ShopProductMasterVO> products;
  Server().WithWorld([&](local::World& world) { products = world.masters.All<ShopProductMasterVO>(); });
  for (auto& product : products) {
    // Moves 0103, who needs the figure with glasses and a cap, to the front of the set.
    if (product.code == "product_chibi_0103") product.order_index = 1;
  }
  Server().SetTable(products);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    const auto page = player.WaitFor("CharaSelect")->GetComponent<ChibiCharaCostumeSelect>();
    using Kind = ChibiCharaCostumeSelect::ChibiCharaType;
    // Exactly these two kinds, in this order: a missing figure fails, and so does one that no
    // character of the set needs.
    EXPECT_THAT(page->Figures(), testing::ElementsAre(testing::Key(Kind::CAP), testing::Key(Kind::ALL)));
    // Both are built before anyone is ticked, but neither may show until a character is chosen.
    for (const auto& [kind, figure] : page->Figures()) EXPECT_FALSE(figure->IsActiveSelf());

    TapCostumeCharacter(player, "chibi", "0103");
    player.WaitUntil("the figure in glasses", [&] { return page->FigureOnShow() == page->Figures().at(Kind::ALL); });
    TapCostumeCharacter(player, "chibi", "0201");
    player.WaitUntil("the figure in a cap", [&] { return page->FigureOnShow() == page->Figures().at(Kind::CAP); });
    // The right figure can be on show before it has been dressed, so the outfit is waited for
    // separately.
    player.WaitUntil("the outfit of 0201",
                     [&] { return page->FigureOnShow()->BodyObject()->CostumeName() == "body_0201_13"; });
    // Changing the kind must hide the figure shown before, or the two would stand on the stage
    // together.
    EXPECT_FALSE(page->Figures().at(Kind::ALL)->IsActiveSelf());
    player.ShotAsItIs("chibi_shop_cap_figure_after_the_glasses");
  });
}

// A character whose kind of figure is missing (its build failed) keeps the figure on show, and the next tap is taken.
JOURNEY(costume_shop, a_character_without_a_figure_of_its_kind_leaves_the_preview_as_it_was) {
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    const auto page = player.WaitFor("CharaSelect")->GetComponent<ChibiCharaCostumeSelect>();
    using Kind = ChibiCharaCostumeSelect::ChibiCharaType;
    TapCostumeCharacter(player, "chibi", "0101");
    // Kept apart from the map so that the later checks follow this very figure.
    const Ref<ChibiCharaBase> cap = page->Figures().at(Kind::CAP);
    player.WaitUntil("the figure in a cap", [&] { return page->FigureOnShow() == cap; });
    // Stands in for a failed build: the figure in glasses is gone before 0103, who needs it, is
    // tapped.
    page->Figures().at(Kind::ALL)->Owner().DestroyImmediate();

    TapCostumeCharacter(player, "chibi", "0103");
    // The cap was on show before this tap too, so the condition can hold at once. It is the Settle
    // that follows which gives the tap time to take effect before the stage is checked.
    player.WaitUntil("the cap on show", [&] { return page->FigureOnShow() == cap; });
    player.Settle();
    EXPECT_TRUE(cap->IsActiveSelf()) << "the stage is not left empty";
    player.ShotAsItIs("chibi_shop_figure_missing");

    // 0201 wears a cap alone, so the figure that was kept can serve. Its change of outfit shows
    // that the failed preview does not block the next one.
    TapCostumeCharacter(player, "chibi", "0201");
    player.WaitUntil("the outfit of 0201", [&] { return cap->BodyObject()->CostumeName() == "body_0201_13"; });
    EXPECT_TRUE(cap->IsActiveSelf());
  });
}

// A second set, listed after the first by the server but ordered before it, and the first sold for a time and new.
JOURNEY(costume_shop, time_limited_sets_have_a_tab_of_their_own_and_show_when_their_sale_ends) {
  constexpr int64_t END = 4'102'444'800;  // 2100
  std::vector<ShopProductMasterVO> products;
  std::vector<ShopCategoryMasterVO> categories;
  Server().WithWorld([&](local::World& world) {
    products = world.masters.All<ShopProductMasterVO>();
    categories = world.masters.All<ShopCategoryMasterVO>();
  });
  // Gathered in a vector of its own and appended after the loop: growing `products` while it is
  // being walked would invalidate the loop's reference.
  std::vector<ShopProductMasterVO> school;
  for (auto& product : products) {
    if (product.shop_category_master_code != "shop_chibi") continue;
    product.release_end_at = END;
    product.new_start_at = 1;
    product.new_end_at = END;
    // Copied after the dates were set, so the copy has them as well and they are cleared to 0
    // below. That makes the school set neither limited nor new.
    ShopProductMasterVO uniform = product;
    uniform.code = product.code + "_school";
    uniform.shop_category_master_code = "shop_chibi_school";
    // Only the last character changes, so a code ending in _0003 becomes one ending in _0002: the
    // same character, another costume.
    uniform.gain_master_code.replace(uniform.gain_master_code.size() - 1, 1, "2");
    uniform.release_end_at = uniform.new_start_at = uniform.new_end_at = 0;
    school.push_back(uniform);
  }
  products.insert(products.end(), school.begin(), school.end());
  categories.push_back({.code = "shop_chibi_school",
                        .main_type = 2,
                        .name = "School Days",
                        .costume_master_code = "costume_38_0101_0002"});
  Server().SetTable(products);
  Server().SetTable(categories);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    player.WaitFor("CostumeList/List/shop_chibi_school");
    // The school set was appended last to both tables, so finding it first shows that the list is
    // sorted and does not merely follow the server.
    EXPECT_EQ(player.WaitFor("CostumeList/List/shop_chibi_school")->SiblingIndex(), 0);
    EXPECT_TRUE(player.Sees("shop_chibi/New"));
    EXPECT_FALSE(player.Sees("shop_chibi_school/New"));
    // The end is midnight UTC, shown in the device's own time. West of UTC that is still the last
    // day of 2099, elsewhere the first of 2100, so both dates are accepted.
    EXPECT_THAT(player.TextOf("shop_chibi/Period/Date"),
                testing::MatchesRegex("2(099/12/31|100/01/01) [0-9][0-9]:[0-9][0-9] \\(your time\\)"));
    EXPECT_FALSE(player.Sees("shop_chibi_school/Period/Date"));
    player.ShotAsItIs("chibi_shop_two_sets");
    player.Tap("Tabs/Limited");
    player.Settle();
    // Only the set with an end of sale stays in this tab. As one is left, the notice for an empty
    // tab must not appear.
    EXPECT_FALSE(player.Sees("CostumeList/List/shop_chibi_school"));
    EXPECT_TRUE(player.Sees("CostumeList/List/shop_chibi"));
    EXPECT_FALSE(player.Sees("CostumeList/NoLimited"));
    player.ShotAsItIs("chibi_shop_limited_tab");
    player.Tap("Tabs/All");
    player.WaitFor("CostumeList/List/shop_chibi_school");
  });
}

JOURNEY(costume_shop, stage_outfits_preview_the_sample_pictures_and_are_bought_for_medals) {
  Play(SettleAtHome);
  // At 5 medals an outfit, 12 pay for two but not for three. Buying two leaves the 2 that are
  // checked at the end.
  Server().WithPlayer([](local::Player& account) { local::AddItem(account, "COSTUME_MEDAL", 12); });
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    player.Tap("Shops/ModelCostumes");
    player.WaitForScene("Live2DCostumeShop");
    CloseCostumeGuide(player);
    player.WaitFor("CostumeList/List/shop_model");
    player.Shot("model_shop_list");

    player.Tap("shop_model/COSTUME_MEDAL");
    player.WaitFor("Characters/product_model_0203");
    player.Settle();
    TapCostumeCharacter(player, "model", "0101");
    EXPECT_TRUE(player.Sees("Preview/Sample"));
    TapCostumeCharacter(player, "model", "0202");
    EXPECT_EQ(player.TextOf("Prices/Total/Amount"), "10");
    player.ShotAsItIs("model_shop_two_ticked");
    // A third would cost 15 of the 12 medals held: the check cannot be used.
    TapCostumeCharacter(player, "model", "0203");
    EXPECT_FALSE(CanCheck(player));
    player.ShotAsItIs("model_shop_short_of_medals");
    // A second tap on a ticked character takes the tick off again, which brings the price back to
    // 10 of the 12 medals.
    player.Tap("Characters/product_model_0203");
    player.WaitUntil("the check", [&] { return CanCheck(player); });
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Shot("model_shop_confirm");
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("ConfirmPopup/Done");
    player.Settle();
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    EXPECT_TRUE(player.Sees("product_model_0101/Owned"));
    EXPECT_TRUE(player.Sees("product_model_0202/Owned"));
    // The purchase clears the ticks, so neither a sample picture nor an arrow to the next one
    // remains.
    EXPECT_FALSE(player.Sees("Preview/Sample"));
    EXPECT_FALSE(player.Sees("Preview/Right"));
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_model");
    player.Settle();
    player.PressBack();
    player.WaitForScene("GameShop");
  });
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(local::ItemCount(account, "COSTUME_MEDAL"), 2); });
}

JOURNEY(costume_shop, short_of_gems_the_gem_shop_opens_and_the_check_comes_back_with_the_new_gems) {
  Play(SettleAtHome);
  // 300 less than the three outfits cost, which is the shortage the pop-up must name.
  SetGems(Server(), 1200);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    for (const char* id : {"0101", "0102", "0103"}) TapCostumeCharacter(player, "chibi", id);
    EXPECT_FALSE(Player::SeesText(" short by ")) << "gems short are told by the check, which leads to the gem shop";
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    // What the player holds, and what is missing: no balance after a purchase that cannot be made.
    player.WaitForTextOf("ConfirmPopup/Shortage", "Pulse Gems short by 300. Get more in the shop.");
    EXPECT_EQ(player.TextOf("ConfirmPopup/Funds/Before"), "1,200");
    EXPECT_FALSE(player.Sees("ConfirmPopup/Funds/After"));
    EXPECT_FALSE(player.Sees("ConfirmPopup/Funds/Arrow"));
    player.Shot("chibi_shop_short_of_gems");
    // With gems missing, the same Ok button opens the gem shop instead of sending the purchase.
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Settle();
    // The separator has to go first: std::stoi stops at the comma and would read "1,200" as 1.
    const int held = std::stoi(std::regex_replace(player.TextOf("ConfirmPopup/Funds/Before"), std::regex(","), ""));
    EXPECT_GT(held, 1200);
    // The size of the pack bought is not assumed, so both outcomes are covered. With 1,300 held
    // the pop-up says 200 are missing; with 1,700 it shows 200 as the balance afterwards.
    EXPECT_EQ(player.Sees("ConfirmPopup/Shortage"), held < 1500);
    // The figures follow the gems bought: what is still missing, or the balance that the purchase leaves.
    if (held < 1500) {
      EXPECT_EQ(player.TextOf("ConfirmPopup/Shortage"),
                Format("Pulse Gems short by {0:#,0}. Get more in the shop.", 1500 - held));
    } else {
      EXPECT_EQ(player.TextOf("ConfirmPopup/Funds/After"), Format("{0:#,0}", held - 1500));
    }
    player.ShotAsItIs("chibi_shop_after_the_gem_shop");
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_chibi");
    player.Settle();
    player.PressBack();
    player.WaitForScene("GameShop");
  });
}

/// Ticks Haru and `other` in the stage outfit set, lets `other` get it another way meanwhile, and has the purchase
/// refused; ends on the list of the shop loaded anew.
void HaveAPurchaseRefused(Player& player, const std::string& other) {
  // Needs the list of the chibi shop on show, and both characters still without the outfit, since
  // an owned one could not be ticked for the order.
  OpenStageOutfit(player, "PULSE_GEM");
  TapCostumeCharacter(player, "chibi", "0101");
  TapCostumeCharacter(player, "chibi", other);
  // The order of steps matters: the costume is given after the tick and before the purchase, so
  // the page still offers what the server already counts as owned.
  player.OnServer(
      [](local::LocalServer& server, std::string costume) {
        server.WithPlayer(
            [&](local::Player& account) { local::AddPossession(account, local::Category::COSTUME, costume); });
      },
      "costume_38_" + other + "_0003");
  player.Tap("Buttons/Check");
  player.Tap("ConfirmPopup/Buttons/Ok");
  player.WaitForText("You have that already.");
  player.Shot("chibi_shop_refused");
  player.Tap("SystemDialog/Ok");
  player.WaitUntilGone("SystemDialog");
  player.WaitFor("CostumeList/List/shop_chibi");
  player.Settle();
  // The set's page, which showed out-of-date ownership, must be gone and not merely covered.
  EXPECT_FALSE(player.Sees("Characters"));
}

JOURNEY(costume_shop, a_refused_purchase_shows_the_servers_text_and_loads_the_shop_anew_with_its_way_back) {
  Play(SettleAtHome);
  SetGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    // Each refusal leaves its second character owning the outfit, so the next Play has to use
    // another one, 0201. Haru can be ticked both times because the refused order gives her
    // nothing.
    HaveAPurchaseRefused(player, "0102");
    player.PressBack();
    player.WaitForScene("GameShop");
  });
  // The same from the home banner, whose way back leads home.
  Play([](Player& player) {
    SettleAtHome(player);
    // The banners take turns and a tap opens the one in view, so the right one is waited for.
    player.WaitUntil("the banner of the chibi shop", [] { return ShownBanner() == "ChibiCharaCostumeShop"; });
    player.Tap("Banners");
    player.WaitForScene("ChibiCharaCostumeShop");
    player.WaitFor("CostumeList/List/shop_chibi");
    // The guide comes over the shop once its pictures are in.
    player.Settle();
    if (Player::Sees("Guide/Next")) CloseCostumeGuide(player);
    HaveAPurchaseRefused(player, "0201");
    player.PressBack();
    player.WaitForScene("Home");
  });
  EXPECT_EQ(GemsOf(Server()), 2000) << "a refused order pays nothing";
  // 0101 was part of both refused orders: one outfit that cannot be sold stops the whole order,
  // not just its own share.
  EXPECT_FALSE(OwnsChibiCostume(Server(), "0101"));
}

JOURNEY(costume_shop, a_purchase_whose_answer_is_lost_is_paid_once_when_it_is_tried_again) {
  Play(SettleAtHome);
  SetGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    OpenStageOutfit(player, "PULSE_GEM");
    TapCostumeCharacter(player, "chibi", "0101");
    TapCostumeCharacter(player, "chibi", "0201");
    player.Tap("Buttons/Check");
    // Set only once the confirmation has been asked for, so that the next purchase call is the one
    // whose answer gets lost.
    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/game_shops/purchase"); });
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("Yes");
    player.Shot("chibi_shop_answer_lost");
    player.Tap("Yes");
    player.WaitFor("ConfirmPopup/Done");
    // Two outfits at 500 from 2,000 gems. Had the second try been charged as well, nothing would
    // be left.
    EXPECT_EQ(player.TextOf("ShopFunds/Gems/Label"), "1,000");
    EXPECT_TRUE(player.Sees("product_chibi_0201/Owned"));
  });
  // The same sum on the server, so that the screen and the account are known to agree.
  EXPECT_EQ(GemsOf(Server()), 1000);
  EXPECT_TRUE(OwnsChibiCostume(Server(), "0101"));
  EXPECT_TRUE(OwnsChibiCostume(Server(), "0201"));
}

JOURNEY(costume_shop, the_home_banner_opens_the_chibi_shop_and_its_back_button_leads_home) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.WaitUntil("the banner of the chibi shop", [] { return ShownBanner() == "ChibiCharaCostumeShop"; });
    player.Tap("Banners");
    player.WaitForScene("ChibiCharaCostumeShop");
    player.WaitFor("CostumeList/List/shop_chibi");
    // The guide comes over the shop once its pictures are in.
    player.Settle();
    if (Player::Sees("Guide/Next")) CloseCostumeGuide(player);
    OpenStageOutfit(player, "PULSE_GEM");
    // Back goes one level at a time, even when the shop was entered from the banner: first to the
    // list, and only from there home.
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_chibi");
    player.Settle();
    player.PressBack();
    player.WaitForScene("Home");
  });
}

}  // namespace
}  // namespace tunora::journey
