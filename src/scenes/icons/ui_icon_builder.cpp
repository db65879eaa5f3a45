#include "scenes/icons/ui_icon_builder.h"

#include "presentation/chibi/chibi_chara_icon.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {
namespace {

Ref<GameObject> SchoolLine(const Ref<UICharacterListIcon>& holder, const Shared<CharacterMasterDTO>& master) {
  return holder->GetSchoolLineObject(master->SchoolMaster()->SchoolType());
}

Ref<GameObject> FrameOf(const Ref<CardFrameHolder>& holder, const Shared<CardMasterDTO>& master) {
  return holder->GetFrame(master->Rarity(), master->FeelType());
}

Action<> ReportLoaded(const Ref<UIIcon>& icon, UIIconBuilder::OnLoaded onLoaded) {
  return [icon, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(icon);
  };
}

/// The item whose picture stands for the reward, if there is one.
Shared<ItemMasterDTO> ItemFor(const RewardDTO& reward) {
  using enum RewardDTO::Type;
  const Shared<IReward>& master = reward.Reward();
  switch (reward.MasterType()) {
    case MESSAGE:
    case ITEM: return master.As<ItemMasterDTO>();
    case VOICE: return master.As<VoiceMasterDTO>()->RewardIconMaster();
    case STORY: return master.As<StoryMasterDTO>()->RewardIconMaster();
    case SIUATION_CARD: return master.As<SituationCardMasterDTO>()->RewardIconMaster();
    case DECORATION: return master.As<DecorationMasterDTO>()->RewardIconMaster();
    default: return nullptr;
  }
}

}  // namespace

DESCRIBE(UIIconBuilder) {
  REQUIRED_FIELDS(m_CardIconM, m_CardIconS, m_CardThumbnailM, m_CardThumbnailS, m_CharacterCard, m_CharacterListIcon,
                  m_CharacterListIcon2, m_CharacterListIcon3, m_CharacterListIcon4, m_CharacterListIconHome,
                  m_CharacterIconFaceList, m_CharacterIconS, m_ItemIcon, m_RewardItemIcon, m_TrainingItemIcon,
                  m_BgThumbnail, m_BgImageRewardIcon, m_VoiceIcon, m_StoryChapterIcon, m_MusicIconM, m_MusicIconS,
                  m_SituationCardThumbnail, m_ChibiCharaIcon, m_ChibiCharaIconL, m_CostumeIconM, m_CostumeIconS,
                  m_CampShopWarehouseIconS, m_CampShopWarehouseIconM, m_CampRoomOjbectRewardIcon, m_DecorationIcon,
                  m_DecorationIconS);
}

template <class T>
Ref<T> UIIconBuilder::Create(const Ref<GameObject>& source, Parent parent) {
  const Ref<T> icon = CopyObject(source, parent)->GetComponent<T>();
  // An icon outside any scene takes its pictures from the current one.
  if (!icon->AssetsBinder()) icon->SetRootView(this);
  return icon;
}

// Rewards

Ref<UIIcon> UIIconBuilder::CreateReward(Parent parent, const Shared<RewardDTO>& reward, int quantity, SizeType size) {
  using enum RewardDTO::Type;
  const Shared<IReward>& master = reward->Reward();
  if (!master) return nullptr;
  if (const auto item = ItemFor(*reward)) return CreateItem(parent, item, quantity, size);
  const RewardDTO::Type type = reward->MasterType();
  if (type == ROOM) return CreateRoomObjectRewardIcon(parent, master.As<RoomObjectMasterDTO>(), quantity, size);
  if (type == BG) return CreateBgImageRewardIcon(parent, master.As<BgImageMasterDTO>(), quantity, size);
  if (size == SizeType::SIZE_S) return nullptr;

  const bool isSmall = size == SizeType::SIZE_M;
  if (const auto card = master.As<CardMasterDTO>())
    return isSmall ? CreateCardS(parent, false, card, 0) : CreateCardM(parent, false, card, 0);
  if (const auto costume = master.As<CostumeMasterDTO>())
    return isSmall ? CreateCostumeS(parent, costume, false, false) : CreateCostume(parent, costume, false, false);
  if (const auto song = master.As<MusicProfileMasterDTO>())
    return isSmall ? CreateMusicS(parent, song) : CreateMusicM(parent, song);
  return nullptr;
}

Ref<UIIcon> UIIconBuilder::CreateIconL(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_2L);
}

Ref<UIIcon> UIIconBuilder::CreateIcon(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_L);
}

Ref<UIIcon> UIIconBuilder::CreateIconS(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_M);
}

Ref<UIIcon> UIIconBuilder::CreateIconS2(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_S);
}

// Cards

Ref<SceneCardIcon> UIIconBuilder::CreateOwnedCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                                  const Shared<CardDTO>& card, bool cache, bool shouldCheckNew,
                                                  CardMode mode) {
  const Shared<CardMasterDTO>& master = card->CardMaster();
  const auto icon = Create<SceneCardIcon>(holder->m_SceneCardIcon, parent);
  icon->SetData(binder, card, cache, shouldCheckNew, holder->GetBase(master->Rarity(), master->FeelType()),
                FrameOf(holder, master), holder->m_Sp, mode);
  return icon;
}

Ref<SceneCardIcon> UIIconBuilder::CreateMasterCard(const Ref<UICardIcon>& holder, Binder binder, Parent parent,
                                                   bool isAwake, const Shared<CardMasterDTO>& master, int limitBreak,
                                                   bool cache, CardMode mode) {
  const auto icon = Create<SceneCardIcon>(holder->m_SceneCardIcon, parent);
  icon->SetData(binder, isAwake, master, holder->GetBase(master->Rarity(), master->FeelType()), FrameOf(holder, master),
                limitBreak, cache, mode);
  return icon;
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew, CardMode mode) {
  return CreateOwnedCard(m_CardIconM, binder, parent, card, cache, shouldCheckNew, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew, CardMode mode) {
  return CreateCardM(AssetsBinder(), parent, card, cache, shouldCheckNew, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Binder binder, Parent parent, bool isAwake,
                                              const Shared<CardMasterDTO>& master, int limitBreak, CardMode mode) {
  return CreateMasterCard(m_CardIconM, binder, parent, isAwake, master, limitBreak, false, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                              int limitBreak, CardMode mode) {
  return CreateCardM(AssetsBinder(), parent, isAwake, master, limitBreak, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew) {
  return CreateOwnedCard(m_CardIconS, binder, parent, card, cache, shouldCheckNew, CardMode::CARD100);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew) {
  return CreateCardS(AssetsBinder(), parent, card, cache, shouldCheckNew);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Binder binder, Parent parent, bool isAwake,
                                              const Shared<CardMasterDTO>& master, int limitBreak) {
  return CreateMasterCard(m_CardIconS, binder, parent, isAwake, master, limitBreak, false, CardMode::CARD100);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                              int limitBreak) {
  return CreateCardS(AssetsBinder(), parent, isAwake, master, limitBreak);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardMCache(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                                   int limitBreak, CardMode mode) {
  return CreateMasterCard(m_CardIconM, AssetsBinder(), parent, isAwake, master, limitBreak, true, mode);
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                            bool shouldCheckNew) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailM->m_SceneCard, parent);
  icon->SetDataM(card, cache, shouldCheckNew, FrameOf(m_CardThumbnailM, card->CardMaster()));
  return icon;
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                            bool shouldCheckNew) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  icon->SetDataS(card, cache, shouldCheckNew, FrameOf(m_CardThumbnailS, card->CardMaster()));
  return icon;
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master,
                                                            bool isAwake, int limitBreak, Action<> callback) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailM->m_SceneCard, parent);
  icon->SetDataM(master, FrameOf(m_CardThumbnailM, master), isAwake, limitBreak, std::move(callback));
  return icon;
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master,
                                                            bool isAwake, int limitBreak) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  icon->SetDataS(master, FrameOf(m_CardThumbnailS, master), isAwake, limitBreak);
  return icon;
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master,
                                                             bool isAwake, int limitBreak, Action<> callback) {
  const auto icon = Create<SceneCardThumbnail>(m_CardThumbnailS->m_SceneCard, parent);
  icon->SetDataS2(master, FrameOf(m_CardThumbnailS, master), isAwake, limitBreak, std::move(callback));
  return icon;
}

Ref<CharacterCardIcon> UIIconBuilder::CreateCharacterCard(Parent parent) {
  const auto icon = Create<CharacterCardIcon>(m_CharacterCard->m_Icon, parent);
  icon->SetData();
  return icon;
}

// Characters

Ref<CharacterListIcon> UIIconBuilder::CreateCharacter(Parent parent, const Shared<CharacterDTO>& character) {
  const auto icon = Create<CharacterListIcon>(m_CharacterListIcon->m_CharacterListIcon, parent);
  icon->SetData(character, SchoolLine(m_CharacterListIcon, character->CharacterMaster()));
  return icon;
}

Ref<CharacterListIcon2> UIIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                        const Shared<CharacterDTO>& character, bool isNew,
                                                        bool isBirthday) {
  return CreateCharacter2(parent, binder, character->CharacterMaster(), isNew, isBirthday);
}

Ref<CharacterListIcon2> UIIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                        const Shared<CharacterMasterDTO>& master, bool isNew,
                                                        bool isBirthday) {
  const auto icon = Create<CharacterListIcon2>(m_CharacterListIcon2->m_CharacterListIcon, parent);
  icon->SetData(binder, master, SchoolLine(m_CharacterListIcon2, master), isNew, isBirthday);
  return icon;
}

Ref<CharacterListIcon3> UIIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                        const Shared<CharacterDTO>& character) {
  return CreateCharacter3(parent, binder, character->CharacterMaster());
}

Ref<CharacterListIcon3> UIIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                        const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIcon3>(m_CharacterListIcon3->m_CharacterListIcon, parent);
  icon->SetData(binder, master, SchoolLine(m_CharacterListIcon3, master));
  return icon;
}

Ref<CharacterListIcon4> UIIconBuilder::CreateCharacter4(Parent parent, const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIcon4>(m_CharacterListIcon4->m_CharacterListIcon, parent);
  icon->SetData(master, SchoolLine(m_CharacterListIcon4, master));
  return icon;
}

Ref<CharacterListIconHome> UIIconBuilder::CreateHomeCharacter(Parent parent, const Shared<CharacterDTO>& character,
                                                              const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIconHome>(m_CharacterListIconHome->m_CharacterListIcon, parent);
  icon->SetData(character, master, SchoolLine(m_CharacterListIconHome, master));
  return icon;
}

Ref<CharacterIcon> UIIconBuilder::CreateCharacterFace(Parent parent, const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterIcon>(m_CharacterIconFaceList->m_Icon, parent);
  icon->SetDataFaceList(master);
  return icon;
}

Ref<CharacterIcon> UIIconBuilder::CreateCharacterS(Parent parent, const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterIcon>(m_CharacterIconS->m_Icon, parent);
  icon->SetDataS(master);
  return icon;
}

Ref<UIIcon> UIIconBuilder::CreateChibi(const Ref<UICommonIcon>& holder, Parent parent, const std::string& iconCode,
                                       Binder binder, OnLoaded onLoaded) {
  const auto icon = Create<ChibiCharaIcon>(holder->m_Icon, parent);
  icon->SetData(iconCode, binder, ReportLoaded(icon, std::move(onLoaded)));
  return icon;
}

Ref<UIIcon> UIIconBuilder::CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  return CreateChibi(m_ChibiCharaIcon, parent, iconCode, nullptr, std::move(onLoaded));
}

Ref<UIIcon> UIIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  return CreateChibi(m_ChibiCharaIconL, parent, iconCode, nullptr, std::move(onLoaded));
}

Ref<UIIcon> UIIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder,
                                             OnLoaded onLoaded) {
  return CreateChibi(m_ChibiCharaIconL, parent, iconCode, binder, std::move(onLoaded));
}

// Items and room objects

Ref<ItemIcon> UIIconBuilder::CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity,
                                        SizeType size) {
  const auto icon = Create<ItemIcon>(m_ItemIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<BgImageIcon> UIIconBuilder::CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master,
                                                        int quantity, SizeType size) {
  const auto icon = Create<BgImageIcon>(m_BgImageRewardIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<RoomObjectIcon> UIIconBuilder::CreateRoomObjectRewardIcon(Parent parent, const Shared<RoomObjectMasterDTO>& master,
                                                              int quantity, SizeType size) {
  const auto icon = Create<RoomObjectIcon>(m_CampRoomOjbectRewardIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<RewardItemIcon> UIIconBuilder::CreateRewardItem(Parent parent) {
  return Create<RewardItemIcon>(m_RewardItemIcon->m_Icon, parent);
}

Ref<TrainingItemIcon> UIIconBuilder::CreateTrainingItem(Parent parent) {
  return Create<TrainingItemIcon>(m_TrainingItemIcon->m_Icon, parent);
}

Ref<UIIcon> UIIconBuilder::CreateRoomObject(const Ref<UICommonIcon>& holder, Parent parent,
                                            const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded) {
  const auto icon = Create<UIObjectsIcon>(holder->m_Icon, parent);
  icon->SetData(master, grade - 1, ReportLoaded(icon, std::move(onLoaded)));
  return icon;
}

Ref<UIIcon> UIIconBuilder::CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                             OnLoaded onLoaded) {
  return CreateRoomObject(m_CampShopWarehouseIconS, parent, master, grade, std::move(onLoaded));
}

Ref<UIIcon> UIIconBuilder::CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                             OnLoaded onLoaded) {
  return CreateRoomObject(m_CampShopWarehouseIconM, parent, master, grade, std::move(onLoaded));
}

// Collections

Ref<MusicIcon> UIIconBuilder::CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  const auto icon = Create<MusicIcon>(m_MusicIconM->m_Icon, parent);
  icon->SetDataM(master);
  return icon;
}

Ref<MusicIcon> UIIconBuilder::CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  const auto icon = Create<MusicIcon>(m_MusicIconS->m_Icon, parent);
  icon->SetDataS(master);
  return icon;
}

Ref<CostumeIcon> UIIconBuilder::CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                              bool isLock) {
  const auto icon = Create<CostumeIcon>(m_CostumeIconM->m_Icon, parent);
  icon->SetData(master, isNew, isLock);
  return icon;
}

Ref<CostumeIcon> UIIconBuilder::CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                               bool isLock) {
  const auto icon = Create<CostumeIcon>(m_CostumeIconS->m_Icon, parent);
  icon->SetData(master, isNew, isLock);
  return icon;
}

Ref<VoiceIcon> UIIconBuilder::CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew,
                                          bool isLock) {
  const auto icon = Create<VoiceIcon>(m_VoiceIcon->m_Icon, parent);
  icon->SetData(master, isNew, isLock);
  return icon;
}

Ref<BgThumbnail> UIIconBuilder::CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache,
                                                  bool isNew, bool isLock, Vec2 size) {
  const auto icon = Create<BgThumbnail>(m_BgThumbnail->m_Icon, parent);
  icon->SetData(master, cache, isNew, isLock, size);
  return icon;
}

Ref<StoryChapterIcon> UIIconBuilder::CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                                        StoryChapterMasterDTO::Types type) {
  const auto icon = Create<StoryChapterIcon>(m_StoryChapterIcon->m_Icon, parent);
  icon->SetData(chapter, type);
  return icon;
}

Ref<SituationCardThumbnail> UIIconBuilder::CreateSituationCardThumbnail(Parent parent,
                                                                        const Shared<SituationCardMasterDTO>& master,
                                                                        bool isNew, bool isLocked) {
  const auto icon = Create<SituationCardThumbnail>(m_SituationCardThumbnail->m_Thumbnail, parent);
  icon->SetData(master, isNew, isLocked, m_SituationCardThumbnail->m_Number);
  return icon;
}

Ref<DecorationIcon> UIIconBuilder::CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                    Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIcon->m_Icon, parent);
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_M, false, binder);
  return icon;
}

Ref<DecorationIcon> UIIconBuilder::CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                     Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIconS->m_Icon, parent);
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_S, false, binder);
  return icon;
}

Ref<DecorationIcon> UIIconBuilder::CreateDecorationSCache(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                          Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIconS->m_Icon, parent);
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_S, true, binder);
  return icon;
}

Ref<CommonIcon> UIIconBuilder::CreateCommonIcon(Parent parent, const Ref<UICommonIcon>& holder) {
  return Create<CommonIcon>(holder->m_Icon, parent);
}

}  // namespace tunora
