/*
 * Builds icons through the gallery's icon builder and checks which of them show a picture, what
 * amounts they write and how they answer touches. Each journey loads the packs of the records it
 * draws before it builds their icons, then lets some frames pass and looks at the result. Whether
 * a picture is there is judged by the texture in the icon, so an icon that stands but has not
 * loaded counts as showing none. Screenshots record the looks that the checks do not cover.
 */
#include "proxies/user/user_proxy.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/journeys/icons/icon_gallery.h"
#include "tests/support/fake_masters.h"

namespace tunora::journey {
namespace {

// Looks at the first RawImage found under the icon and asks whether it holds a texture; without a
// RawImage the answer is false. The icon itself must exist, so a caller with an optional icon
// tests it first.
bool ShowsPicture(const Ref<Component>& icon) {
  const auto picture = icon->GetComponentInChildren<RawImage>();
  return picture && picture->Texture();
}

// Needs at least one master of the kind, as at(0) fails on an empty list. The category is passed
// separately because it is the reward, not the master type, that carries it.
template <class Master>
Shared<RewardDTO> FirstReward(IconGallery& gallery, const std::string& category) {
  return gallery.Reward(category, gallery.Masters().FindAllMasters<Master>().at(0)->Code(), 3);
}

/// A story and a room object, beside the game's own items, whose pictures stand for them.
void AddStoryAndRoomObject(FakeMasters& masters, IconGallery& gallery) {
  // Rewards built on these masters look here instead of in the gallery's, so the game's items have
  // to be copied in. Only the code and the file name are filled; the other fields keep their
  // defaults.
  for (const auto& item : gallery.Masters().FindAllMasters<ItemMasterDTO>())
    masters.Add(ItemMasterVO{.code = item->Code(), .file_name = item->FileName()});
  masters.Add(StoryMasterVO{.code = "story"});
  masters.Add(RoomObjectMasterVO{.code = "chair", .object_type = 5});
}

// Draws each reward at four sizes in one column. The columns are 111 apart, so the eleven cases
// run from x = 86 to 86 + 10 × 111 = 1196.
JOURNEY(icons, rewards_of_every_kind_and_size) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto builder = gallery.IconBuilder();
    FakeMasters extra;
    AddStoryAndRoomObject(extra, gallery);
    struct Case {
      Shared<RewardDTO> reward;
      // Whether the smallest size exists for this kind. The same flag tells whether the medium
      // icon writes its amount: cards, costumes and songs do neither.
      bool hasSmallest;
    };
    const Case cases[] = {
        {gallery.Reward("ItemMaster", "GOLD", 3), true},
        {FirstReward<CardMasterDTO>(gallery, "CardMaster"), false},
        {FirstReward<CostumeMasterDTO>(gallery, "CostumeMaster"), false},
        {FirstReward<MusicProfileMasterDTO>(gallery, MusicProfileMasterDTO::MASTER_NAME), false},
        {FirstReward<VoiceMasterDTO>(gallery, "VoiceMaster"), true},
        {FirstReward<BgImageMasterDTO>(gallery, "BgImageMaster"), true},
        {FirstReward<SituationCardMasterDTO>(gallery, "SituationCardMaster"), true},
        {FirstReward<DecorationMasterDTO>(gallery, "DecorationMaster"), true},
        {MakeShared<RewardDTO>(RewardVO{"StoryMaster", "story", 1}, extra), true},
        {MakeShared<RewardDTO>(RewardVO{"RoomObjectMaster", "chair", 1}, extra), true},
        {gallery.Reward("", "", 1), true},  // a message
    };
    float x = 86;
    bool isRaised = true;  // the largest icons stand in two rows
    for (const auto& [reward, hasSmallest] : cases) {
      SCOPED_TRACE(reward->GainCategory());
      gallery.Load(player, {reward->AssetName()});
      // The amounts try the edges: 1200 is a long one, 0 must still be written as "×0" where the
      // kind shows amounts, and -1 writes no amount at all.
      const Ref<UIIcon> icons[] = {builder->CreateIconL(gallery.Slot(x, isRaised ? 100 : 260), reward, 1200),
                                   builder->CreateIcon(gallery.Slot(x, 420), reward, 0),
                                   builder->CreateIconS(gallery.Slot(x, 540), reward, -1),
                                   builder->CreateIconS2(gallery.Slot(x, 640), reward, 3)};
      player.Step(2);
      // An assertion and not an expectation, because the checks below reach through the second and
      // third icon. The fourth may be null and is guarded where it is used.
      ASSERT_TRUE(icons[0] && icons[1] && icons[2]);
      EXPECT_EQ(static_cast<bool>(icons[3]), hasSmallest);
      for (const auto& icon : icons) EXPECT_TRUE(!icon || ShowsPicture(icon));
      EXPECT_EQ(Sight::TextsOf(icons[1]->Owner()).find("×0") != std::string::npos, hasSmallest);
      EXPECT_EQ(Sight::TextsOf(icons[2]->Owner()).find("×"), std::string::npos);
      x += 111;
      isRaised = !isRaised;
    }
    // A reward can be made for a code that no master has; it is the builder that refuses, by
    // returning no icon.
    EXPECT_FALSE(builder->CreateIcon(gallery.Shelf(), gallery.Reward("ItemMaster", "no_such_item", 1), 1));
    player.ShotAsItIs("rewards");
  });
}

JOURNEY(icons, cards_characters_and_collections) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto builder = gallery.IconBuilder();
    // Joins rarity and number into a code, so rarity 2 and 101 give "card_2101". The pack is
    // loaded before the master is returned, so the caller can build at once; a code without a
    // master gives null and loads nothing.
    const auto card = [&](int rarity, int who) {
      const auto master = gallery.Masters().FindMaster<CardMasterDTO>(fmt::format("card_{}{}", rarity, who));
      if (master) gallery.Load(player, {master->AssetBundleNormalName()});
      return master;
    };
    float x = 70;
    Shared<CardMasterDTO> rarest;
    for (int rarity = 1; rarity <= 4; ++rarity) {
      for (const int who : {101, 102, 103}) {
        const auto master = card(rarity, who);
        // Skipped before x moves on, so a missing card leaves no gap in the row.
        if (!master) continue;
        // Indexed by rarity - 1, so rarity 3 takes 6. The index is not checked: a fifth rarity in
        // the loop needs a fifth entry here.
        builder->CreateCardM(gallery.Slot(x, 70), false, master, std::array{0, 5, 6, 10}[rarity - 1]);
        // Rarities are visited upwards, so after the loops this is the last card found of the
        // highest rarity present.
        rarest = master;
        x += 112;
      }
    }
    builder->CreateCardThumbnailM(gallery.Slot(276, 284), rarest, false, 10);
    builder->CreateCardThumbnailS(gallery.Slot(680, 212), rarest, false, 2);
    builder->CreateCharacterCard(gallery.Slot(680, 364));

    const auto character = gallery.GetProxy<UserProxy>().LoginInfo()->Characters().at(0);
    const auto who = character->CharacterMaster();
    const auto scene = gallery.Masters().FindAllMasters<SituationCardMasterDTO>().at(0);
    const auto title = gallery.Masters().FindAllMasters<DecorationMasterDTO>().at(0);
    const auto item = gallery.Masters().FindAllMasters<ItemMasterDTO>().at(0);
    gallery.Load(player, {who->CharacterCardAssetBundleName(), scene->AssetBundleName(), title->AssetBundleName(),
                          item->AssetBundleName()});
    builder->CreateCharacter(gallery.Slot(148, 540), character);
    builder->CreateCharacter2(gallery.Slot(414, 540), gallery.AssetsBinder(), who, true, true);
    builder->CreateHomeCharacter(gallery.Slot(680, 540), nullptr, who);
    builder->CreateCharacterFace(gallery.Slot(880, 500), who);
    builder->CreateTrainingItem(gallery.Slot(1000, 500))->Setup(item, 5, nullptr);
    builder->CreateRewardItem(gallery.Slot(1110, 500))->Setup(item, 12, SizeType::SIZE_L);
    builder->CreateVoice(gallery.Slot(1150, 212), nullptr, true, false);
    const auto owned = builder->CreateSituationCardThumbnail(gallery.Slot(950, 212), scene, true, false);
    const auto locked = builder->CreateSituationCardThumbnail(gallery.Slot(950, 364), scene, false, true);
    const auto decoration = builder->CreateDecoration(gallery.Slot(1000, 640), title, nullptr);
    // Both are told to load, so the check on the locked one shows that it withholds its picture,
    // not merely that nobody asked for it.
    owned->LoadTexture();
    locked->LoadTexture();
    player.WaitUntil("the pictures of the owned one and the decoration",
                     [&] { return ShowsPicture(owned) && ShowsPicture(decoration); });
    // A picture that must not come cannot be waited for, so the screen settles first; one arriving
    // late on the locked icon would otherwise go unnoticed.
    player.Settle();
    EXPECT_FALSE(ShowsPicture(locked));
    EXPECT_TRUE(decoration->GetComponentInChildren<DecorationIconOverlay>());
    player.ShotAsItIs("cards");
  });
}

JOURNEY(icons, backgrounds_load_on_demand_and_figures_report_their_pictures) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto builder = gallery.IconBuilder();
    const auto background = gallery.Masters().FindAllMasters<BgImageMasterDTO>().at(0);
    const auto who = gallery.Masters().FindAllMasters<CharacterMasterDTO>().at(0);
    gallery.Load(player, {BgImageMasterDTO::ThumbnailAssetBundlelName(), who->CharacterCardAssetBundleName(),
                          "contents/camp/chibichara_thumbnail/chara_0103.orvex3d"});

    // The two differ in their flags. The locked one shows its picture unasked and is therefore
    // checked together with the figures, while the open one stays without until LoadTexture is
    // called.
    const auto open = builder->CreateBgThumbnail(gallery.Slot(200, 150), background, true, true, false, {256, 144});
    const auto locked = builder->CreateBgThumbnail(gallery.Slot(500, 150), background, false, false, true, {256, 144});
    std::vector<Ref<UIIcon>> reported;
    // The list is read only after some frames have passed, so it makes no difference whether an
    // icon reports while it is being built or later.
    const auto report = [&](const Ref<UIIcon>& icon) { reported.push_back(icon); };
    const std::string figure = "myspace_chibichara_38_0103_0003";
    const Ref<UIIcon> icons[] = {builder->CreateChibiChara(gallery.Slot(800, 150), figure, report),
                                 builder->CreateChibiCharaL(gallery.Slot(1050, 150), figure, report),
                                 builder->CreateCharacter3(gallery.Slot(200, 450), gallery.AssetsBinder(), who),
                                 builder->CreateCharacter4(gallery.Slot(500, 450), who),
                                 builder->CreateCharacterS(gallery.Slot(800, 450), who),
                                 locked};
    player.Step(3);
    for (const auto& icon : icons) EXPECT_TRUE(ShowsPicture(icon)) << icon->Owner().Name();
    // Takes the two reports in either order, but exactly one from each figure, and each must hand
    // over the same icon that the builder returned.
    EXPECT_THAT(reported, testing::UnorderedElementsAre(icons[0], icons[1]));

    EXPECT_FALSE(ShowsPicture(open));
    open->LoadTexture();
    player.Step(3);
    EXPECT_TRUE(ShowsPicture(open));
    player.ShotAsItIs("backgrounds_and_figures");
  });
}

JOURNEY(icons, a_card_tells_taps_from_long_presses_and_loads_on_demand) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    const auto card = gallery.GetProxy<UserProxy>().LoginInfo()->Cards().at(0);
    // Marked as new before the icon is built, so that there is a mark for the long press to take
    // away.
    card->SetNew(true);
    gallery.Load(player, {card->AssetBundleName()});
    // The slot's name begins the paths used below, such as "Card/Body".
    const auto icon = gallery.IconBuilder()->CreateCardM(gallery.Slot(300, 300, "Card"), card, true, true);
    int taps = 0;
    int longPresses = 0;
    icon->SetOnClick([&] { ++taps; });
    icon->SetOnLongPressed([&] { ++longPresses; });
    player.Step(3);
    EXPECT_FALSE(ShowsPicture(icon));
    icon->LoadCardTexture(gallery.AssetsBinder());
    player.Step(2);
    EXPECT_TRUE(ShowsPicture(icon));
    EXPECT_TRUE(player.Sees("Card/New"));

    // Held for 1.1 seconds, the touch counts as one long press, and letting go adds no tap to it.
    player.Hold("Card/Body", 1.1);
    EXPECT_EQ(std::pair(taps, longPresses), std::pair(0, 1));
    EXPECT_FALSE(player.Sees("Card/New"));
    // Each tap comes past the guard against taps in quick succession; the second of a pair within it does not count.
    player.Wait(0.3);
    player.Tap("Card/Body");
    // Calling the handler directly leaves no time between the two. It passes through the same
    // guard as a real tap, so the count stays at 1.
    icon->onclick();
    EXPECT_EQ(taps, 1) << "a second tap comes too soon";
    player.Wait(0.3);
    player.Tap("Card/Body");
    // Totals since the start: one tap from the pair and one from this round, with the long press
    // still the only one.
    EXPECT_EQ(std::pair(taps, longPresses), std::pair(2, 1));

    // Only the texture goes; the icon stays and can still be asked.
    icon->DeleteCardTexture();
    EXPECT_FALSE(ShowsPicture(icon));
  });
}

}  // namespace
}  // namespace tunora::journey
