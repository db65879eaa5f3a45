/*
 * Turns a category and a master code into a typed master record, then chooses names, icon packs
 * and messages by that type. SetVO looks the category up in CATEGORIES and sets m_type and
 * m_reward together. The other methods branch on m_type and cast m_reward to the matching class,
 * so a record passed to SetReward has to fit the type already set. The finder's address is kept
 * because GetReceivedText looks up character names later, so the finder has to outlive the reward.
 */
#include "records/reward/reward_dto.h"

#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/item/item_pack_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/character_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

using enum RewardDTO::Type;
using LocalizationManager::GetText;

constexpr char MESSAGE_ICON[] = "C_ICON_0010";

struct Category {
  std::string_view name;
  RewardDTO::Type type;
  // A plain function pointer is enough, since the lambdas stored here capture nothing.
  Shared<IReward> (*find)(IMasterFinder& finder, const std::string& code);
};

// Binds one master class to its category name, its type and a lookup that returns the record as an
// IReward.
template <class Master>
constexpr Category CategoryOf(RewardDTO::Type type) {
  return {Master::MASTER_NAME, type, [](IMasterFinder& finder, const std::string& code) -> Shared<IReward> {
            return finder.FindMaster<Master>(code);
          }};
}

// Each entry carries its own type, so their order does not matter. A new category also needs a
// case in AssetName() and in GetReceivedText().
const std::array CATEGORIES{
    CategoryOf<ItemMasterDTO>(ITEM),          CategoryOf<CardMasterDTO>(CARD),
    CategoryOf<RoomObjectMasterDTO>(ROOM),    CategoryOf<CostumeMasterDTO>(COSTUME),
    CategoryOf<VoiceMasterDTO>(VOICE),        CategoryOf<StoryMasterDTO>(STORY),
    CategoryOf<BgImageMasterDTO>(BG),         CategoryOf<SituationCardMasterDTO>(SIUATION_CARD),
    CategoryOf<MusicProfileMasterDTO>(MUSIC), CategoryOf<DecorationMasterDTO>(DECORATION),
    CategoryOf<ItemPackMasterDTO>(ITEM_PACK),
};

// For the kinds whose picture comes from a separate icon master instead of the record itself.
template <class Master>
std::string SharedIconPack(const Shared<IReward>& reward) {
  return reward.As<Master>()->RewardIconMaster()->AssetBundleName();
}

std::string CharacterName(const std::string& code, IMasterFinder& finder) {
  // The result is checked for null, so a code that no character has does not stop the text from
  // being built.
  const auto character = finder.FindMaster<CharacterMasterDTO>(code);
  return character ? character->Name() : "";
}

std::string ReceivedCostumeText(const CostumeMasterDTO& costume, IMasterFinder& finder) {
  const std::string wearer = CharacterName(costume.CharacterMasterCode(), finder);
  switch (costume.CostumeType()) {
    case CostumeMasterDTO::CostumeTypes::Live2D:
      return GetText("mission_detail_dialog/live2d_costume", wearer, costume.Name());
    case CostumeMasterDTO::CostumeTypes::Chibichara:
      return GetText("mission_detail_dialog/chibichara_costume", wearer, costume.Name());
    // The other costume kinds use a text that does not mention the wearer.
    default: return GetText("mission_detail_dialog/default_costume", costume.Name());
  }
}

}  // namespace

void RewardDTO::SetVO(const Shared<RewardVO>& vo, IMasterFinder& finder) {
  // Has to come first, because GainCategory() and GainMasterCode() below read from m_vo.
  m_vo = vo;
  m_finder = &finder;
  // Compares the category with the name of each entry; the match has to be exact.
  if (const auto* category = std::ranges::find(CATEGORIES, GainCategory(), &Category::name);
      category != CATEGORIES.end()) {
    m_type = category->type;
    m_reward = category->find(finder, GainMasterCode());
  } else {
    m_type = MESSAGE;
    // A message without a category borrows an item record for its icon. A category that is not in
    // the table gets no record, which is how the two cases can be told apart later.
    m_reward = GainCategory().empty() ? finder.FindMaster<ItemMasterDTO>(MESSAGE_ICON) : nullptr;
  }
}

std::string RewardDTO::Name() const {
  // The record behind a message is there for its icon, so its name is not shown.
  if (!m_reward || m_type == MESSAGE) return "";
  // Cards and music profiles go by their title instead of the name that IReward offers.
  if (m_type == CARD) return m_reward.As<CardMasterDTO>()->Title();
  if (m_type == MUSIC) return m_reward.As<MusicProfileMasterDTO>()->Title();
  return m_reward->Name();
}

std::string RewardDTO::GetRewardName() const {
  // Three of an item called Gem give "Gem ×3"; for 1 or 0 the name stands alone.
  return GainQuantity() >= 2 ? fmt::format("{} ×{}", Name(), GainQuantity()) : Name();
}

std::string RewardDTO::AssetName() const {
  if (!m_reward) return "";
  switch (m_type) {
    // Shares the item case because SetVO gives a message an ItemMasterDTO.
    case MESSAGE:
    case ITEM: return m_reward.As<ItemMasterDTO>()->AssetBundleName();
    case CARD: return m_reward.As<CardMasterDTO>()->AssetBundleNormalName();
    case ROOM: return m_reward.As<RoomObjectMasterDTO>()->RoomObjectRewardAssetBundleName();
    case COSTUME: return m_reward.As<CostumeMasterDTO>()->IconAssetBundlelName();
    case VOICE: return SharedIconPack<VoiceMasterDTO>(m_reward);
    case STORY: return SharedIconPack<StoryMasterDTO>(m_reward);
    case BG: return m_reward.As<BgImageMasterDTO>()->BgImageRewardAssetBundleName();
    case SIUATION_CARD: return SharedIconPack<SituationCardMasterDTO>(m_reward);
    case MUSIC: return m_reward.As<MusicProfileMasterDTO>()->JacketAssetBundleName();
    case DECORATION: return SharedIconPack<DecorationMasterDTO>(m_reward);
    case ITEM_PACK: return m_reward.As<ItemPackMasterDTO>()->AssetBundleName();
  }
  return "";
}

std::string RewardDTO::GetReceivedText() const {
  if (!m_reward) return "";
  switch (m_type) {
    // These four types are the ones that SendPresentBox() accepts, so change both together.
    case MESSAGE:
    case ITEM:
    case CARD:
    case ROOM: return GetText("mission_detail_dialog/gift");
    case COSTUME: return ReceivedCostumeText(*m_reward.As<CostumeMasterDTO>(), *m_finder);
    case VOICE:
      return GetText("mission_detail_dialog/voice",
                     CharacterName(m_reward.As<VoiceMasterDTO>()->CharacterMasterCode(), *m_finder), Name());
    case STORY: return GetText("mission_detail_dialog/story", Name());
    case BG: return GetText("mission_detail_dialog/bg_image", Name());
    case SIUATION_CARD: return GetText("mission_detail_dialog/situation_card", Name());
    // Passes the record's own name; Name() of this class would give the title.
    case MUSIC: return GetText("mission_detail_dialog/music_profile", m_reward->Name());
    case DECORATION: return GetText("mission_detail_dialog/decoration");
    case ITEM_PACK: break;
  }
  // An item pack ends here, as the switch has no text for it.
  return "";
}

Rewards CreateRewards(const std::vector<Shared<RewardVO>>& vos, IMasterFinder& finder) {
  Rewards rewards;
  for (const Shared<RewardVO>& vo : vos) rewards.push_back(MakeShared<RewardDTO>(vo, finder));
  return rewards;
}

void RewardsDTO::SetVO(const Shared<RewardsVO>& vo, IMasterFinder& finder) {
  m_rewards = CreateRewards(vo->rewards, finder);
}

void RewardContentsDTO::SetVO(const Shared<CharactersRankupRewardVO>& vo, IMasterFinder& finder) {
  // A second call replaces the rank and the list; nothing is added to the old ones.
  m_characterRank = vo->character_rank;
  m_RewardContentDto = CreateRewards(vo->rewards, finder);
}

// The base keeps the row as a plain RewardVO, which has no access to the point, so it is copied
// here. SetPoint() changes that copy and not the row.
RepeatRewardDTO::RepeatRewardDTO(const Shared<RepeatRewardVO>& vo, IMasterFinder& finder)
    : RewardDTO(vo, finder), m_point(vo->point) {}

}  // namespace tunora
