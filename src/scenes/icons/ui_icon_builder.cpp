/*
 * Turns a reward into an icon and passes the other icon requests on to the family that makes them.
 * The four public reward methods differ only in the size they give to CreateReward, which first
 * looks for an item that can stand for the reward, then tries room objects and backgrounds, then
 * cards, costumes and songs. A reward that fits none of these gives null. Families are looked up
 * among the builder's children and the list is kept in m_families, which is the only state here;
 * icons are not remembered.
 */
#include "scenes/icons/ui_icon_builder.h"

#include "records/card/situation_card_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {
namespace {

/// The item whose picture stands for the reward, if there is one.
Shared<ItemMasterDTO> ItemFor(const RewardDTO& reward) {
  using enum RewardDTO::Type;
  // CreateReward has already ruled out a null master before it calls this.
  const Shared<IReward>& master = reward.Reward();
  switch (reward.MasterType()) {
    // A message's master is read as an item, just like that of an item reward.
    case MESSAGE:
    case ITEM: return master.As<ItemMasterDTO>();
    // The master must really be of the class that its type names, since the cast result is used at
    // once. The same holds for the three cases below.
    case VOICE: return master.As<VoiceMasterDTO>()->RewardIconMaster();
    case STORY: return master.As<StoryMasterDTO>()->RewardIconMaster();
    case SIUATION_CARD: return master.As<SituationCardMasterDTO>()->RewardIconMaster();
    case DECORATION: return master.As<DecorationMasterDTO>()->RewardIconMaster();
    // Null means that no item stands for the reward, not that it has no icon: CreateReward goes on
    // to the other kinds.
    default: return nullptr;
  }
}

}  // namespace

// No fields are required from the layout, because Families finds the families by searching the
// children.
DESCRIBE(UIIconBuilder) {}

// Lets code outside the class read the private list. The reference points into the builder, so it
// must not outlive it.
const std::vector<Ref<IconFamily>>& IconFamilies(const Ref<UIIconBuilder>& builder) { return builder->Families(); }

const std::vector<Ref<IconFamily>>& UIIconBuilder::Families() {
  // Inactive children count too, so a family may be switched off in the layout and still be found.
  // An empty result is searched for again on the next call, but once one family is found the list
  // stays as it is, and families added later are missed.
  if (m_families.empty()) m_families = GetComponentsInChildren<IconFamily>(Search::IncludeInactive);
  return m_families;
}

// Rewards, from whichever family makes their kind

Ref<UIIcon> UIIconBuilder::CreateReward(Parent parent, const Shared<RewardDTO>& reward, int quantity, SizeType size) {
  using enum RewardDTO::Type;
  const Shared<IReward>& master = reward->Reward();
  // Callers must be ready for a null icon, here and in the cases below.
  if (!master) return nullptr;
  // This comes first because items have an icon in all four sizes, and so do the kinds that borrow
  // one. A voice reward with quantity 3 becomes the voice's icon item with quantity 3.
  if (const auto item = ItemFor(*reward)) return Family<ItemIconBuilder>()->CreateItem(parent, item, quantity, size);
  const RewardDTO::Type type = reward->MasterType();
  // This lookup runs before the type is known, so a card or song reward also asks for the room
  // family.
  const auto rooms = Family<RoomIconBuilder>();
  // Room objects and backgrounds receive the size and quantity as they are, so both tests must
  // stay above the exit for SIZE_S.
  if (type == ROOM) return rooms->CreateRoomObjectRewardIcon(parent, master.As<RoomObjectMasterDTO>(), quantity, size);
  if (type == BG) return rooms->CreateBgImageRewardIcon(parent, master.As<BgImageMasterDTO>(), quantity, size);
  // The kinds below come in two sizes. Without this exit SIZE_S would count as not small and give
  // the larger icon.
  if (size == SizeType::SIZE_S) return nullptr;

  // SIZE_M picks the S icon, while SIZE_L and SIZE_2L both pick the larger one, so CreateIcon and
  // CreateIconL give a card the same icon.
  const bool isSmall = size == SizeType::SIZE_M;
  // From here the master's class decides, not the reward's type. The card is shown unawakened with
  // limit break 0, and the quantity is dropped: three copies look like one.
  if (const auto card = master.As<CardMasterDTO>()) {
    const auto cards = Family<CardIconBuilder>();
    return isSmall ? cards->CreateCardS(parent, false, card, 0) : cards->CreateCardM(parent, false, card, 0);
  }
  // The two false values are isNew and isLock, so a costume offered as a reward carries neither
  // state.
  if (const auto costume = master.As<CostumeMasterDTO>()) {
    const auto characters = Family<CharacterIconBuilder>();
    return isSmall ? characters->CreateCostumeS(parent, costume, false, false)
                   : characters->CreateCostume(parent, costume, false, false);
  }
  if (const auto song = master.As<MusicProfileMasterDTO>()) {
    const auto songs = Family<SongIconBuilder>();
    return isSmall ? songs->CreateMusicS(parent, song) : songs->CreateMusicM(parent, song);
  }
  // No kind matched, as with an item pack.
  return nullptr;
}

// The names run one step behind the SizeType values: L asks for SIZE_2L, the plain name for
// SIZE_L, S for SIZE_M and S2 for SIZE_S.
Ref<UIIcon> UIIconBuilder::CreateIconL(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_2L);
}

Ref<UIIcon> UIIconBuilder::CreateIcon(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_L);
}

// For cards, costumes and songs this is the one reward method that gives the small icon.
Ref<UIIcon> UIIconBuilder::CreateIconS(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_M);
}

// Gives null for a card, costume or song, so callers that list mixed rewards must check the
// result.
Ref<UIIcon> UIIconBuilder::CreateIconS2(Parent parent, const Shared<RewardDTO>& reward, int quantity) {
  return CreateReward(parent, reward, quantity, SizeType::SIZE_S);
}

// The holder is read at once and must not be null. No record is involved, so the icon shows just
// what the template holds.
Ref<CommonIcon> UIIconBuilder::CreateCommonIcon(Parent parent, const Ref<UICommonIcon>& holder) {
  return CopyIcon<CommonIcon>(holder->m_Icon, parent, *this);
}

// The families' methods

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew, CardMode mode) {
  // The mode is always passed on, so the default that applies is the one in this class's header,
  // not one in the family.
  return Family<CardIconBuilder>()->CreateCardM(binder, parent, card, cache, shouldCheckNew, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew, CardMode mode) {
  return Family<CardIconBuilder>()->CreateCardM(parent, card, cache, shouldCheckNew, mode);
}

// A master says nothing about a player's copy, so the awakened state and limit break come as
// arguments in place of the card record.
Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Binder binder, Parent parent, bool isAwake,
                                              const Shared<CardMasterDTO>& master, int limitBreak, CardMode mode) {
  return Family<CardIconBuilder>()->CreateCardM(binder, parent, isAwake, master, limitBreak, mode);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardM(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                              int limitBreak, CardMode mode) {
  return Family<CardIconBuilder>()->CreateCardM(parent, isAwake, master, limitBreak, mode);
}

// Takes no cache flag; the choice is in the name.
Ref<SceneCardIcon> UIIconBuilder::CreateCardMCache(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                                   int limitBreak, CardMode mode) {
  return Family<CardIconBuilder>()->CreateCardMCache(parent, isAwake, master, limitBreak, mode);
}

// Unlike CreateCardM, the small card has no mode to choose.
Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Binder binder, Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew) {
  return Family<CardIconBuilder>()->CreateCardS(binder, parent, card, cache, shouldCheckNew);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                              bool shouldCheckNew) {
  return Family<CardIconBuilder>()->CreateCardS(parent, card, cache, shouldCheckNew);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Binder binder, Parent parent, bool isAwake,
                                              const Shared<CardMasterDTO>& master, int limitBreak) {
  return Family<CardIconBuilder>()->CreateCardS(binder, parent, isAwake, master, limitBreak);
}

Ref<SceneCardIcon> UIIconBuilder::CreateCardS(Parent parent, bool isAwake, const Shared<CardMasterDTO>& master,
                                              int limitBreak) {
  return Family<CardIconBuilder>()->CreateCardS(parent, isAwake, master, limitBreak);
}

// The two flags are both bool, so swapping cache and shouldCheckNew still compiles.
Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                            bool shouldCheckNew) {
  return Family<CardIconBuilder>()->CreateCardThumbnailM(parent, card, cache, shouldCheckNew);
}

// Here the master comes before isAwake, the reverse of CreateCardM. Since bool and int convert to
// each other, swapping isAwake and limitBreak goes unnoticed by the compiler.
Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailM(Parent parent, const Shared<CardMasterDTO>& master,
                                                            bool isAwake, int limitBreak) {
  return Family<CardIconBuilder>()->CreateCardThumbnailM(parent, master, isAwake, limitBreak);
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardDTO>& card, bool cache,
                                                            bool shouldCheckNew) {
  return Family<CardIconBuilder>()->CreateCardThumbnailS(parent, card, cache, shouldCheckNew);
}

Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS(Parent parent, const Shared<CardMasterDTO>& master,
                                                            bool isAwake, int limitBreak) {
  return Family<CardIconBuilder>()->CreateCardThumbnailS(parent, master, isAwake, limitBreak);
}

// The callback is taken by value and moved on, as nothing here needs it afterwards.
Ref<SceneCardThumbnail> UIIconBuilder::CreateCardThumbnailS2(Parent parent, const Shared<CardMasterDTO>& master,
                                                             bool isAwake, int limitBreak, Action<> callback) {
  return Family<CardIconBuilder>()->CreateCardThumbnailS2(parent, master, isAwake, limitBreak, std::move(callback));
}

// Takes no record, so the caller has to fill the icon it gets.
Ref<CharacterCardIcon> UIIconBuilder::CreateCharacterCard(Parent parent) {
  return Family<CardIconBuilder>()->CreateCharacterCard(parent);
}

// The icon's SetData starts no load: the picture of an unlocked card comes with LoadTexture. The
// digit objects that SetData needs are not asked for here.
Ref<SituationCardThumbnail> UIIconBuilder::CreateSituationCardThumbnail(Parent parent,
                                                                        const Shared<SituationCardMasterDTO>& master,
                                                                        bool isNew, bool isLocked) {
  return Family<CardIconBuilder>()->CreateSituationCardThumbnail(parent, master, isNew, isLocked);
}

Ref<CharacterListIcon> UIIconBuilder::CreateCharacter(Parent parent, const Shared<CharacterDTO>& character) {
  return Family<CharacterIconBuilder>()->CreateCharacter(parent, character);
}

// The binder follows the parent in the character methods, while the card methods take it first.
Ref<CharacterListIcon2> UIIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                        const Shared<CharacterDTO>& character, bool isNew,
                                                        bool isBirthday) {
  return Family<CharacterIconBuilder>()->CreateCharacter2(parent, binder, character, isNew, isBirthday);
}

Ref<CharacterListIcon2> UIIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                        const Shared<CharacterMasterDTO>& master, bool isNew,
                                                        bool isBirthday) {
  return Family<CharacterIconBuilder>()->CreateCharacter2(parent, binder, master, isNew, isBirthday);
}

Ref<CharacterListIcon3> UIIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                        const Shared<CharacterDTO>& character) {
  return Family<CharacterIconBuilder>()->CreateCharacter3(parent, binder, character);
}

Ref<CharacterListIcon3> UIIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                        const Shared<CharacterMasterDTO>& master) {
  return Family<CharacterIconBuilder>()->CreateCharacter3(parent, binder, master);
}

Ref<CharacterListIcon4> UIIconBuilder::CreateCharacter4(Parent parent, const Shared<CharacterMasterDTO>& master) {
  return Family<CharacterIconBuilder>()->CreateCharacter4(parent, master);
}

// Both the character and its master are handed on as given, with no check that they belong
// together.
Ref<CharacterListIconHome> UIIconBuilder::CreateHomeCharacter(Parent parent, const Shared<CharacterDTO>& character,
                                                              const Shared<CharacterMasterDTO>& master) {
  return Family<CharacterIconBuilder>()->CreateHomeCharacter(parent, character, master);
}

Ref<CharacterIcon> UIIconBuilder::CreateCharacterFace(Parent parent, const Shared<CharacterMasterDTO>& master) {
  return Family<CharacterIconBuilder>()->CreateCharacterFace(parent, master);
}

Ref<CharacterIcon> UIIconBuilder::CreateCharacterS(Parent parent, const Shared<CharacterMasterDTO>& master) {
  return Family<CharacterIconBuilder>()->CreateCharacterS(parent, master);
}

Ref<UIIcon> UIIconBuilder::CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  return Family<CharacterIconBuilder>()->CreateChibiChara(parent, iconCode, std::move(onLoaded));
}

Ref<UIIcon> UIIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  return Family<CharacterIconBuilder>()->CreateChibiCharaL(parent, iconCode, std::move(onLoaded));
}

// The binder stands before the callback, and its presence is what selects this overload.
Ref<UIIcon> UIIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder,
                                             OnLoaded onLoaded) {
  return Family<CharacterIconBuilder>()->CreateChibiCharaL(parent, iconCode, binder, std::move(onLoaded));
}

// CreateReward asks the family for this size for SIZE_L and SIZE_2L.
Ref<CostumeIcon> UIIconBuilder::CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                              bool isLock) {
  return Family<CharacterIconBuilder>()->CreateCostume(parent, master, isNew, isLock);
}

Ref<CostumeIcon> UIIconBuilder::CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                               bool isLock) {
  return Family<CharacterIconBuilder>()->CreateCostumeS(parent, master, isNew, isLock);
}

Ref<VoiceIcon> UIIconBuilder::CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew,
                                          bool isLock) {
  return Family<CharacterIconBuilder>()->CreateVoice(parent, master, isNew, isLock);
}

// A negative quantity such as NO_COUNT is passed through unchanged; it is not clamped to 0.
Ref<ItemIcon> UIIconBuilder::CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity,
                                        SizeType size) {
  return Family<ItemIconBuilder>()->CreateItem(parent, master, quantity, size);
}

// Like CreateCharacterCard, this takes no record to show.
Ref<RewardItemIcon> UIIconBuilder::CreateRewardItem(Parent parent) {
  return Family<ItemIconBuilder>()->CreateRewardItem(parent);
}

Ref<TrainingItemIcon> UIIconBuilder::CreateTrainingItem(Parent parent) {
  return Family<ItemIconBuilder>()->CreateTrainingItem(parent);
}

// The number is a grade, not a quantity. Icons for room object rewards come from
// CreateRoomObjectRewardIcon instead.
Ref<UIIcon> UIIconBuilder::CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                             OnLoaded onLoaded) {
  return Family<RoomIconBuilder>()->CreateRoomObjectS(parent, master, grade, std::move(onLoaded));
}

Ref<UIIcon> UIIconBuilder::CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                             OnLoaded onLoaded) {
  return Family<RoomIconBuilder>()->CreateRoomObjectM(parent, master, grade, std::move(onLoaded));
}

Ref<RoomObjectIcon> UIIconBuilder::CreateRoomObjectRewardIcon(Parent parent, const Shared<RoomObjectMasterDTO>& master,
                                                              int quantity, SizeType size) {
  return Family<RoomIconBuilder>()->CreateRoomObjectRewardIcon(parent, master, quantity, size);
}

Ref<BgImageIcon> UIIconBuilder::CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master,
                                                        int quantity, SizeType size) {
  return Family<RoomIconBuilder>()->CreateBgImageRewardIcon(parent, master, quantity, size);
}

// Three flags in a row are all bool, so their order (cache, isNew, isLock) must be checked by hand
// at each call.
Ref<BgThumbnail> UIIconBuilder::CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache,
                                                  bool isNew, bool isLock, Vec2 size) {
  return Family<RoomIconBuilder>()->CreateBgThumbnail(parent, master, cache, isNew, isLock, size);
}

// Decoration rewards do not come this way: ItemFor turns them into an item icon.
Ref<DecorationIcon> UIIconBuilder::CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                    Binder binder) {
  return Family<DecorationIconBuilder>()->CreateDecoration(parent, master, binder);
}

Ref<DecorationIcon> UIIconBuilder::CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                     Binder binder) {
  return Family<DecorationIconBuilder>()->CreateDecorationS(parent, master, binder);
}

Ref<DecorationIcon> UIIconBuilder::CreateDecorationSCache(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                          Binder binder) {
  return Family<DecorationIconBuilder>()->CreateDecorationSCache(parent, master, binder);
}

// The type is the caller's choice and picks the texture, so one chapter can give either its event
// or its main picture.
Ref<StoryChapterIcon> UIIconBuilder::CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                                        StoryChapterMasterDTO::Types type) {
  return Family<StoryIconBuilder>()->CreateStoryChapter(parent, chapter, type);
}

// Song rewards use this size for SIZE_L and SIZE_2L, and CreateMusicS for SIZE_M.
Ref<MusicIcon> UIIconBuilder::CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  return Family<SongIconBuilder>()->CreateMusicM(parent, master);
}

Ref<MusicIcon> UIIconBuilder::CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  return Family<SongIconBuilder>()->CreateMusicS(parent, master);
}

}  // namespace tunora
