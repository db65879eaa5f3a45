#pragma once

#include "scenes/icons/card_icon_builder.h"
#include "scenes/icons/character_icon_builder.h"
#include "scenes/icons/decoration_icon_builder.h"
#include "scenes/icons/item_icon_builder.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/song_icon_builder.h"
#include "scenes/icons/story_icon_builder.h"

namespace tunora {

class RewardDTO;

/// The shared icon builder: its layout holds a family of icons for each kind of record, beside its icons (such as
/// CardIconBuilder, in card_icon_builder.h), and it makes the icon of any reward from them. Its other methods are
/// those of the families, under the names that the screens know; a new caller asks the family for its icons
/// (GetIconFamily). Each icon is centred in `parent`, which owns it. The caller preloads the picture's pack. Sizes are
/// in layout units.
class UIIconBuilder : public BaseView {
  COMPONENT(UIIconBuilder, BaseView);

 public:
  using Parent = IconFamily::Parent;
  using Binder = IconFamily::Binder;
  using CardMode = SceneCardIcon::Mode;
  using OnLoaded = IconFamily::OnLoaded;

  /// A quantity that shows no count.
  static constexpr int NO_COUNT = -1;

  // Any reward: 150 (cards, costumes and songs 100), 100, 70 and 36. A negative quantity shows no count. There is no
  // icon for an item pack or a reward without a master, nor a smallest one for a card, a costume or a song.
  Ref<UIIcon> CreateIconL(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIcon(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIconS(Parent parent, const Shared<RewardDTO>& reward, int quantity);
  Ref<UIIcon> CreateIconS2(Parent parent, const Shared<RewardDTO>& reward, int quantity);

  /// An icon that is nothing but the holder's template.
  Ref<CommonIcon> CreateCommonIcon(Parent parent, const Ref<UICommonIcon>& holder);

  // What the families make, under the same names: see each family for the sizes.

  // CardIconBuilder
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
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  Ref<SceneCardThumbnail> CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak);
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                               bool shouldCheckNew);
  Ref<SceneCardThumbnail> CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                               int limitBreak);
  Ref<SceneCardThumbnail> CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master, bool isAwake,
                                                int limitBreak, Action<> callback);
  Ref<CharacterCardIcon> CreateCharacterCard(Parent parent);
  Ref<SituationCardThumbnail> CreateSituationCardThumbnail(Parent parent, const Shared<SituationCardMasterDTO>& master,
                                                           bool isNew, bool isLocked);

  // CharacterIconBuilder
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
  Ref<UIIcon> CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder, OnLoaded onLoaded);
  Ref<CostumeIcon> CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<CostumeIcon> CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<VoiceIcon> CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew, bool isLock);

  // ItemIconBuilder
  Ref<ItemIcon> CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity, SizeType size);
  Ref<RewardItemIcon> CreateRewardItem(Parent parent);
  Ref<TrainingItemIcon> CreateTrainingItem(Parent parent);

  // RoomIconBuilder
  Ref<UIIcon> CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<UIIcon> CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<RoomObjectIcon> CreateRoomObjectRewardIcon(Parent parent, const Shared<RoomObjectMasterDTO>& master, int quantity,
                                                 SizeType size);
  Ref<BgImageIcon> CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master, int quantity,
                                           SizeType size);
  Ref<BgThumbnail> CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache, bool isNew,
                                     bool isLock, Vec2 size);

  // DecorationIconBuilder
  Ref<DecorationIcon> CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  Ref<DecorationIcon> CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  Ref<DecorationIcon> CreateDecorationSCache(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);

  // StoryIconBuilder
  Ref<StoryChapterIcon> CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                           StoryChapterMasterDTO::Types type);

  // SongIconBuilder
  Ref<MusicIcon> CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master);
  Ref<MusicIcon> CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master);

 private:
  friend const std::vector<Ref<IconFamily>>& IconFamilies(const Ref<UIIconBuilder>& builder);

  /// The families of the layout, found once.
  const std::vector<Ref<IconFamily>>& Families();
  template <class T>
  Ref<T> Family() {
    return GetIconFamily<T>(this);
  }
  Ref<UIIcon> CreateReward(Parent parent, const Shared<RewardDTO>& reward, int quantity, SizeType size);

  std::vector<Ref<IconFamily>> m_families;
};

}  // namespace tunora
