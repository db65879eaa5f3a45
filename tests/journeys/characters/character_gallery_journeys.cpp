/*
 * Shows parts of the character and card screens in a scene of their own, where a journey can set
 * them up by hand and then look at the result. CharacterGallery hands out its components by name
 * and opens the card dialog, while free functions build masters from values chosen here. The
 * journeys start in that scene through firstScene, fetch the gallery component and compare what is
 * in sight with those values or with the player and master data of the running game.
 */
#include "engine/format/format.h"
#include "engine/graphics/canvas.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/character/character_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/detail_dialog/card_detail_dialog.h"
#include "screens/events/common/repeat_reward_node.h"
#include "server/master/master_proxy.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the parts of the characters' and cards' screens that no screen calls yet.
class CharacterGallery : public UISceneBase {
  COMPONENT(CharacterGallery, UISceneBase);

 public:
  // Adds a new clone under the gallery on each call and leaves the template as it is. Just the
  // master goes in, not whether the player owns the card, so the dialog has to find that out by
  // itself.
  Ref<CardDetailDialog> OpenCardDetail(const std::string& cardMasterCode) {
    const Ref<CardDetailDialog> dialog = Clone(m_cardDetailDialog, GetObject());
    dialog->Open(GetProxy<MasterProxy>().FindMaster<CardMasterDTO>(cardMasterCode));
    return dialog;
  }
  /// The component of that type on the object of that name.
  template <class T>
  Ref<T> The(const std::string& name) {
    // Inactive objects are searched as well, because a row that is hidden must still be found. The
    // first match wins, and a missing name throws, so callers can use the result without a null
    // check.
    for (const Ref<T>& found : GetComponentsInChildren<T>(Search::IncludeInactive)) {
      if (found->Owner().Name() == name) return found;
    }
    throw std::logic_error("The gallery has no " + name);
  }

 private:
  Ref<CardDetailDialog> m_cardDetailDialog;
};

DESCRIBE(CharacterGallery) { REQUIRED_FIELDS(m_cardDetailDialog); }

namespace {

const PlayOptions IN_GALLERY{.firstScene = "CharacterGallery"};

// Comes from the running game's root, so the builders below are called within a play, when that
// root exists.
IMasterFinder& Finder() { return Root::Get().Proxy().GetProxy<CharacterProxy>().MasterFinder(); }

// The step travels in the value object, the start point through Initialize, which comes after
// SetVO. A start of 12345 and a step of 500 thus read "from 12345 pts, every 500 pts" in a row.
Shared<EventRepeatMasterDTO> RepeatMaster(int startPoint, int step, EventRepeatMasterDTO::RewardRepeatType type) {
  EventRepeatMasterVO vo;
  vo.code = "repeat_gallery";
  vo.reward_repeat_type = static_cast<int>(type);
  vo.repetition_value = step;
  const auto master = MakeShared<EventRepeatMasterDTO>();
  master->SetVO(MakeShared<EventRepeatMasterVO>(vo), Finder());
  master->Initialize(startPoint);
  return master;
}

Shared<EventDetailMasterDTO> HoneyEvent() {
  EventDetailMasterVO vo;
  vo.event_item_name = "Honey lemons";
  vo.item_unit_name = "pts";
  const auto detail = MakeShared<EventDetailMasterDTO>();
  detail->SetVO(MakeShared<EventDetailMasterVO>(vo), Finder());
  return detail;
}

JOURNEY(character_gallery, a_repeat_reward_row_names_the_item_and_groups_its_numbers_when_asked) {
  Play(IN_GALLERY, [](Player& player) {
    CharacterGallery& scene = *player.WaitFor("CharacterGallery")->GetComponent<CharacterGallery>();
    constexpr auto SINGLE = static_cast<EventRepeatMasterDTO::RewardRepeatType>(0);
    constexpr auto LOTTERY = EventRepeatMasterDTO::RewardRepeatType::LOTTERY;
    scene.The<CharacterEventRepeatRewardNode>("Plain")->SetInfo(RepeatMaster(12345, 500, SINGLE), HoneyEvent(),
                                                                scene.IconBuilder());
    // The same numbers as in the first row, so the two headers differ in nothing but the grouping:
    // 12345 there, 12,345 here.
    scene.The<CharacterEventRepeatRewardNode>("Grouped")->SetInfo(RepeatMaster(12345, 500, LOTTERY), HoneyEvent(),
                                                                  scene.IconBuilder());
    scene.The<CharacterEventRepeatRewardNode>("Unset")->SetInfo(nullptr, HoneyEvent(), scene.IconBuilder());
    scene.The<RepeatRewardNode>("Base")->SetInfo(RepeatMaster(1000, 250, SINGLE), scene.IconBuilder());
    player.WaitForTextOf("Plain/Header", "Honey lemons handed over: from 12345 pts, every 500 pts");
    EXPECT_EQ(player.TextOf("Grouped/Header"), "Honey lemons handed over: from 12,345 pts, every 500 pts");
    EXPECT_EQ(player.TextOf("Base/Header"), "From 1000 points, every 250 points") << "the events' own row";
    player.Settle();
    EXPECT_FALSE(player.Sees("Plain/Several"));
    EXPECT_TRUE(player.Sees("Grouped/Several")) << "a lottery gives one of several rewards";
    EXPECT_FALSE(player.Sees("Unset")) << "a row without a repeat master stays hidden";
    // The label is reached from the row itself, as a hidden row cannot be found by what is in
    // sight.
    EXPECT_EQ(Sight::TextsOf(*scene.The<CharacterEventRepeatRewardNode>("Unset")->Owner().FindDeep("Header")), "")
        << "and its header is not set";
    player.ShotAsItIs("repeat_reward_rows");
  });
}

JOURNEY(character_gallery, the_card_detail_dialog_shows_an_owned_card_as_it_is_and_another_at_level_one) {
  Play(IN_GALLERY, [](Player& player) {
    CharacterGallery& scene = *player.WaitFor("CharacterGallery")->GetComponent<CharacterGallery>();
    Shared<CardDTO> owned;
    for (const Shared<CardDTO>& card : Root::Get().Proxy().GetProxy<UserProxy>().LoginInfo()->Cards()) {
      if (card->CardMaster()->Code() == "card_1101") owned = card;
    }
    ASSERT_TRUE(owned) << "a new player's first card";

    scene.OpenCardDetail("card_1101");
    player.WaitForTextOf("CardDetailDialog/Level/Value", Format("{0}/{1}", owned->Level(), owned->LevelCap()));
    player.WaitFor("Court/Stand/Figure/chara_0101");
    EXPECT_EQ(player.TextOf("CardDetailDialog/Level/Value"), Format("{0}/{1}", owned->Level(), owned->LevelCap()));
    EXPECT_EQ(player.TextOf("CardDetailDialog/Spirit/Value"), std::to_string(owned->ParameterA()));
    EXPECT_EQ(player.TextOf("CardDetailDialog/LimitBreak/Value"),
              Format("0/{0}", owned->CardMaster()->LimitBreakMax()));
    EXPECT_FALSE(player.Sees("Gives/Voice") || player.Sees("Gives/Story") || player.Sees("Gives/Outfit") ||
                 player.Sees("Gives/ChibiOutfit"))
        << "an N card's training gives only values";
    EXPECT_EQ(player.TextOf("CardDetailDialog/Level/Next"),
              Format("{0} EXP to next level", owned->NextExp() - owned->Exp()));
    EXPECT_TRUE(player.Sees("Court/Stand/Figure/chara_0101")) << "the figure in the character's own outfit";
    player.ShotAsItIs("card_detail_owned");
    player.Tap("CardDetailDialog/Card/Zoom");
    player.Shot("card_detail_full_picture");
    player.Tap("FullPicture/Back");
    player.WaitUntilGone("FullPicture");
    player.Tap("CardDetailDialog/Close");
    // The second dialog is a clone of the same template. The first must be gone, or the paths
    // below could still read the owned card's values.
    player.WaitUntilGone("CardDetailDialog");

    const Ref<CardDetailDialog> other = scene.OpenCardDetail("card_4101");
    // Looked up apart from the dialog, so the expected level cap and value come from the master
    // and not from numbers written here.
    const Shared<CardMasterDTO> master =
        Root::Get().Proxy().GetProxy<MasterProxy>().FindMaster<CardMasterDTO>("card_4101");
    // A card that is not owned has no level of its own, so the dialog shows it at level 1 against
    // the master's cap.
    player.WaitForTextOf("CardDetailDialog/Level/Value", Format("1/{0}", master->LeveLCap()));
    for (const char* mark : {"Gives/Voice", "Gives/Outfit", "Gives/ChibiOutfit"}) player.WaitFor(mark);
    EXPECT_EQ(player.TextOf("CardDetailDialog/Level/Value"), Format("1/{0}", master->LeveLCap()));
    EXPECT_EQ(player.TextOf("CardDetailDialog/Spirit/Value"), std::to_string(master->GetParameterA(1)));
    EXPECT_EQ(player.TextOf("CardDetailDialog/LimitBreak/Value"), "") << "no limit break for a card not owned";
    EXPECT_EQ(player.TextOf("CardDetailDialog/Level/Next"), "");
    for (const char* mark : {"Gives/Voice", "Gives/Outfit", "Gives/ChibiOutfit"})
      EXPECT_TRUE(player.Sees(mark)) << mark;
    player.WaitFor("Court/Stand/Figure/chara_0101");
    player.Shot("card_detail_not_owned");
  });
}

JOURNEY(character_gallery, the_card_detail_dialogs_full_picture_keeps_the_height_of_a_wide_screen) {
  // At a height of 720, a width of 1280 is 16:9 and 1440 is 2:1. The first expects a match of 0,
  // by the width; the second, wider than 16:9, expects 1, by the height.
  for (const auto& [width, match] : {std::pair{1280, 0.f}, std::pair{1440, 1.f}}) {
    Play({.firstScene = "CharacterGallery", .width = width, .height = 720}, [match](Player& player) {
      CharacterGallery& scene = *player.WaitFor("CharacterGallery")->GetComponent<CharacterGallery>();
      const Ref<CardDetailDialog> dialog = scene.OpenCardDetail("card_1101");
      player.Settle();
      player.Tap("CardDetailDialog/Card/Zoom");
      const Ref<GameObject> picture = player.WaitFor("FullPicture");
      player.Settle();
      EXPECT_EQ(picture->GetComponent<CanvasScaler>()->MatchWidthOrHeight(), match);
      if (match > 0) player.ShotAsItIs("card_detail_full_picture_wide");
    });
  }
}

}  // namespace
}  // namespace tunora::journey
