/*
 * Opens the page of a term pick-up gacha in its layouts for two, three and four cards and checks
 * what each one shows. The helpers read the result from the page's object tree: which numbered
 * holders have a card, how many shadows are switched on and whether the logo's image is enabled.
 * One gallery serves the whole journey, and each page is opened after the checks of the one
 * before.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/masks.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "screens/gacha/gacha_term_pick_up_content.h"
#include "tests/journeys/gacha/gacha_show_gallery.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

const PlayOptions IN_GALLERY{.firstScene = "GachaShowGallery"};

GachaShowGallery& Gallery(Player& player) {
  return *player.WaitFor("GachaShowGallery")->GetComponent<GachaShowGallery>();
}

/// Which holders of a layout hold a card, in holder order.
std::vector<bool> Filled(const GameObject& page, const std::string& pattern, int holders) {
  std::vector<bool> filled;
  for (int n = 1; n <= holders; ++n) {
    // The layouts use the same holder names, such as Card1, so a holder is looked up below its own
    // pattern. Names count from 1, the result from 0.
    const Ref<GameObject> holder = page.FindDeep(pattern)->FindDeep("Card" + std::to_string(n));
    filled.push_back(holder->GetComponentInChildren<SceneCardThumbnail>(Search::IncludeInactive) != nullptr);
  }
  return filled;
}

int Shadows(const GameObject& page) {
  int shown = 0;
  for (const Ref<GameObject>& shadow : page.FindDeep("Shadows")->Children()) shown += shadow->IsActiveSelf() ? 1 : 0;
  return shown;
}

bool IsLogoShown(const GameObject& page, const std::string& pattern) {
  return page.FindDeep(pattern)->FindDeep("Logo")->GetComponent<Image>()->IsEnabled();
}

JOURNEY(gacha_term, pick_up_pages_lay_out_two_three_and_four_cards_with_their_shadows_and_logo) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);

    Ref<GachaTermPickUpContent> page =
        gallery.OpenTermPage(player, GachaShowGallery::TermGacha({{"card_4101", 1}, {"card_3102", 2}}));
    // The logo and the figure may be enabled later than the page is handed back, so the checks
    // wait for both.
    player.WaitUntil("the logo and the figure", [&] {
      return IsLogoShown(page->Owner(), "Pattern1") &&
             page->Owner().FindDeep("Chara")->GetComponent<Image>()->IsEnabled();
    });
    EXPECT_EQ(Filled(page->Owner(), "Pattern1", 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(Shadows(page->Owner()), 2);
    // There is no logo of its own for two cards: the first one stands in.
    EXPECT_TRUE(IsLogoShown(page->Owner(), "Pattern1"));
    EXPECT_TRUE(page->Owner().FindDeep("Chara")->GetComponent<Image>()->IsEnabled());
    player.Shot("term_two_cards");

    // View indexes 1 and 3 make the three-card layout, with its third holder left empty.
    page = gallery.OpenTermPage(player, GachaShowGallery::TermGacha({{"card_3203", 3}, {"card_4201", 1}}));
    // The cards take the holders from the first on, without gaps: index 3 does not put a card in
    // Card3, which would give true, false, true.
    EXPECT_EQ(Filled(page->Owner(), "Pattern2", 3), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Shadows(page->Owner()), 2);
    const GameObject& tilted = *page->Owner().FindDeep("Pattern2")->FindDeep("Card1");
    EXPECT_FLOAT_EQ(tilted.GetTransform().LocalRotation(), GachaTermPickUpContent::PATTERN2_ROTATION);
    const GameObject& shadow = *page->Owner().FindDeep("Shadows")->Children().front();
    EXPECT_FLOAT_EQ(shadow.GetTransform().LocalRotation(), GachaTermPickUpContent::PATTERN2_ROTATION);
    // World positions are compared, as the card and its shadow hang under different parents. The
    // shadow lies right and down by the same amount: an offset of (8, -7.8) passes, (8, -7) does
    // not.
    const Vec3 offset = shadow.GetTransform().WorldPosition() - tilted.GetTransform().WorldPosition();
    EXPECT_GT(offset.x, 0);
    EXPECT_LT(offset.y, 0);
    EXPECT_NEAR(offset.x, -offset.y, 0.5f);
    EXPECT_TRUE(tilted.FindDeep("Mask")->GetComponent<Mask>());
    EXPECT_FALSE(tilted.FindDeep("Mask")->GetComponent<RectMask>());
    player.Shot("term_three_cards");

    page = gallery.OpenTermPage(
        player, GachaShowGallery::TermGacha({{"card_4101", 1}, {"card_4201", 2}, {"card_3102", 3}, {"card_3103", 4}}));
    player.WaitUntil("the logo", [&] { return IsLogoShown(page->Owner(), "Pattern3"); });
    EXPECT_EQ(Filled(page->Owner(), "Pattern3", 4), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Shadows(page->Owner()), 4);
    EXPECT_TRUE(IsLogoShown(page->Owner(), "Pattern3"));
    player.Shot("term_four_cards");
  });
}

}  // namespace
}  // namespace tunora::journey
