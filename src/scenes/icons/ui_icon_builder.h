#pragma once

#include "scenes/icons/character_icons.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/icons/decoration_icon.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/item_icons.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/scene_card_thumbnail.h"

namespace tunora {

class RewardDTO;

/// Makes the small pictures of cards, characters, items and the like, each centred in `parent`, which owns it. The
/// caller preloads the picture's pack. Sizes are in layout units.
class UIIconBuilder : public BaseView {
  COMPONENT(UIIconBuilder, BaseView);

 public:
  using Parent = const Ref<GameObject>&;
  using Binder = const Shared<IAssetsBinder>&;
  using CardMode = SceneCardIcon::Mode;
  using OnLoaded = Action<Ref<UIIcon>>;

  /// A quantity that shows no count.
  static constexpr int NO_COUNT = -1;

  // Any reward: 150 (cards, costumes and songs 100), 100, 70 and 36. A negative quantity shows no count. There is no
  // icon for an item pack or a reward without a master, nor a smallest one for a card, a costume or a song.
  Ref<UIIcon> CreateIconL(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIcon(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIconS(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIconS2(Parent parent, const Shared<RewardDTO>& reward, int quantity);

  // Card icons: M is 100 or 110, S looks 70.
  Ref<SceneCardIcon> CreateCardM(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                 bool shouldCheckNew, CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Parent parent, const Shared<CardDTO>& card, bool cache, bool shouldCheckNew,
                                 CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Binder binder, Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                 int limitBreak, CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardM(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                 CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardMCache(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                      CardMode mode = CardMode::CARD100);
  Ref<SceneCardIcon> CreateCardS(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                 bool shouldCheckNew);
  Ref<SceneCardIcon> CreateCardS(Parent parent, const Shared<CardDTO>& card, bool cache, bool shouldCheckNew);
  Ref<SceneCardIcon> CreateCardS(Binder binder, Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                 int limitBreak);
  Ref<SceneCardIcon> CreateCardS(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak);

  // Card thumbnails: M is 512x288; S and the stand-in are 256x144.
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak, Action<> callback = {});
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak);
  Ref<SceneCardThumbnail> CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                                int limitBreak, Action<> callback);
  Ref<CharacterCardIcon> CreateCharacterCard(Parent parent);

  // Characters: 256x184 with a name, 256x144 without (3 and S); a face is 100.
  Ref<CharacterListIcon> CreateCharacter(Parent parent, const Shared<CharacterDTO>& character);
  Ref<CharacterListIcon2> CreateCharacter2(Parent parent, Binder binder, const Shared<CharacterDTO>& character,
                                           bool isNew, bool isBirthday);
  Ref<CharacterListIcon2> CreateCharacter2(Parent parent, Binder binder, const Shared<CharacterMasterDTO>& master,
                                           bool isNew, bool isBirthday);
  Ref<CharacterListIcon3> CreateCharacter3(Parent parent, Binder binder, const Shared<CharacterDTO>& character);
  Ref<CharacterListIcon3> CreateCharacter3(Parent parent, Binder binder, const Shared<CharacterMasterDTO>& master);
  Ref<CharacterListIcon4> CreateCharacter4(Parent parent, const Shared<CharacterMasterDTO>& master);
  Ref<CharacterListIconHome> CreateHomeCharacter(Parent parent, const Shared<CharacterDTO>& character,
                                                 const Shared<CharacterMasterDTO>& master);
  Ref<CharacterIcon> CreateCharacterFace(Parent parent, const Shared<CharacterMasterDTO>& master);
  Ref<CharacterIcon> CreateCharacterS(Parent parent, const Shared<CharacterMasterDTO>& master);

  // By size: S 36, M 70, L 100, 2L 150, 3L 250.
  Ref<ItemIcon> CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity, SizeType size);
  Ref<BgImageIcon> CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master, int quantity,
                                           SizeType size);
  Ref<RoomObjectIcon> CreateRoomObjectRewardIcon(Parent parent, const Shared<RoomObjectMasterDTO>& master, int quantity,
                                                 SizeType size);
  Ref<RewardItemIcon> CreateRewardItem(Parent parent);
  Ref<TrainingItemIcon> CreateTrainingItem(Parent parent);

  // 100, and 70 for the S forms; the large chibi is 128.
  Ref<MusicIcon> CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master);
  Ref<MusicIcon> CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master);
  Ref<CostumeIcon> CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<CostumeIcon> CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<VoiceIcon> CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew, bool isLock);
  Ref<UIIcon> CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<UIIcon> CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder, OnLoaded onLoaded);

  /// The picture is drawn 1.7067 times as high as `size` and cut to it: make it square, with the view in its middle.
  Ref<BgThumbnail> CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache, bool isNew,
                                     bool isLock, Vec2 size);
  // Both 256x144.
  Ref<StoryChapterIcon> CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                           StoryChapterMasterDTO::Types type);
  Ref<SituationCardThumbnail> CreateSituationCardThumbnail(Parent parent, const Shared<SituationCardMasterDTO>& master,
                                                           bool isNew, bool isLocked);

  // As large as their pictures.
  Ref<DecorationIcon> CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  Ref<DecorationIcon> CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  Ref<DecorationIcon> CreateDecorationSCache(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);

  Ref<CommonIcon> CreateCommonIcon(Parent parent, const Ref<UICommonIcon>& holder);

 private:
  template <class T>
  Ref<T> Create(const Ref<GameObject>& source, Parent parent);
  Ref<UIIcon> CreateReward(Parent parent, const Shared<RewardDTO>& reward, int quantity, SizeType size);
  Ref<SceneCardIcon> CreateOwnedCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                     const Shared<CardDTO>& card, bool cache, bool shouldCheckNew, CardMode mode);
  Ref<SceneCardIcon> CreateMasterCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent, bool isAwake,
                                      const Shared<CardMasterDTO>& master, int limitBreak, bool cache, CardMode mode);
  Ref<UIIcon> CreateRoomObject(const Ref<UICommonIcon>& holder, Parent parent,
                               const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibi(const Ref<UICommonIcon>& holder, Parent parent, const std::string& iconCode, Binder binder,
                          OnLoaded onLoaded);

  Ref<UICardIcon> m_CardIconM, m_CardIconS;
  Ref<UICardThumbnail> m_CardThumbnailM, m_CardThumbnailS;
  Ref<UICommonIcon> m_CharacterCard;
  Ref<UICharacterListIcon> m_CharacterListIcon, m_CharacterListIcon2, m_CharacterListIcon3, m_CharacterListIcon4;
  Ref<UICharacterListIcon> m_CharacterListIconHome;
  Ref<UICommonIcon> m_CharacterIconFaceList, m_CharacterIconS;
  Ref<UICommonIcon> m_ItemIcon, m_RewardItemIcon, m_TrainingItemIcon;
  Ref<UICommonIcon> m_BgThumbnail, m_BgImageRewardIcon;
  Ref<UICommonIcon> m_VoiceIcon, m_StoryChapterIcon, m_MusicIconM, m_MusicIconS;
  Ref<UISituationCardThumbnail> m_SituationCardThumbnail;
  Ref<UICommonIcon> m_ChibiCharaIcon, m_ChibiCharaIconL, m_CostumeIconM, m_CostumeIconS;
  Ref<UICommonIcon> m_CampShopWarehouseIconS, m_CampShopWarehouseIconM, m_CampRoomOjbectRewardIcon;
  Ref<UICommonIcon> m_DecorationIcon, m_DecorationIconS;
};

}  // namespace tunora
