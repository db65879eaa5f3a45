/*
 * Builds the rows of mission rewards inside a pop-up. Setup opens the pop-up and passes the two
 * mission lists down to the reward list, which empties its content and adds a titled group for
 * each list that is given and not empty. Each mission becomes a cloned row that words its title by
 * the kind of reward. Close lets the pop-up close first, then hides the dialog and tells the
 * listeners.
 */
#include "screens/song_select/parade/parade_reward_dialog.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/card/situation_card_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/mission/mission_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

// A row

DESCRIBE(ParadeRewardListItem) { REQUIRED_FIELDS(m_Rect, m_rewardIcon, m_titleText, m_descriptionText, m_Stamp); }

void ParadeRewardListItem::SetNode(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder,
                                   bool isDescription, bool isStamp) {
  // The general description goes in first, and the branches below overwrite it where a kind has
  // its own. Items, voices, cards, costumes and room objects keep it.
  m_descriptionText->SetText(GetText("parade_reward_dialog/description"));
  iconBuilder->CreateIcon(m_rewardIcon, reward, UIIconBuilder::NO_COUNT);
  const Shared<IReward>& master = reward->Reward();
  const auto withQuantity = [&] { return master->Name() + "×" + std::to_string(reward->GainQuantity()); };
  if (reward->Reward().As<ItemMasterDTO>()) {
    // A quantity of -1 gives the bare name; any other is appended, so 3 of an item named Gem reads
    // Gem×3.
    m_titleText->SetText(reward->GainQuantity() == -1 ? master->Name() : withQuantity());
  } else if (reward->Reward().As<VoiceMasterDTO>()) {
    m_titleText->SetText(GetText("common/reward_voice", master->Name()));
  } else if (const auto story = reward->Reward().As<StoryMasterDTO>()) {
    m_titleText->SetText(GetText("common/reward_story", story->Title()));
    m_descriptionText->SetText(GetText("common/reward_story_description"));
  } else if (reward->Reward().As<BgImageMasterDTO>()) {
    m_titleText->SetText(master->Name());
    m_descriptionText->SetText(GetText("common/reward_bg_image"));
  } else if (reward->Reward().As<CardMasterDTO>() || reward->Reward().As<CostumeMasterDTO>()) {
    m_titleText->SetText(master->Name());
  } else if (reward->Reward().As<MusicProfileMasterDTO>()) {
    m_titleText->SetText(master->Name());
    m_descriptionText->SetText(GetText("common/reward_music"));
  } else if (reward->Reward().As<RoomObjectMasterDTO>()) {
    m_titleText->SetText(withQuantity());
  } else if (reward->Reward().As<SituationCardMasterDTO>()) {
    m_titleText->SetText(master->Name());
    m_descriptionText->SetText(GetText("common/reward_situation_card"));
  }
  m_descriptionText->SetActive(isDescription);
  // Nothing here restores the full height. AddGroup clones a new row for each mission, so each
  // starts from the prefab's height.
  if (!isDescription) m_Rect->SetSize(Vec2{m_Rect->Size().x, ShortHeight});
  m_Stamp->SetActive(isStamp);
}

// The list

DESCRIBE(ParadeRewardList) { REQUIRED_FIELDS(m_content, m_TitlePrefab, m_NodePrefab); }

void ParadeRewardList::Create(const ParadeMissions* musicMissions, const ParadeMissions* allMissions,
                              const Ref<UIIconBuilder>& iconBuilder) {
  // The rows of an earlier Create go first, or they would stay in the list beside the new ones.
  m_content->DestroyChildren();
  if (musicMissions) AddGroup(*musicMissions, iconBuilder);
  if (allMissions) AddGroup(*allMissions, iconBuilder);
}

void ParadeRewardList::AddGroup(const ParadeMissions& missions, const Ref<UIIconBuilder>& iconBuilder) {
  // Must come before front() below, which is undefined on an empty vector. An empty group also
  // gets no title.
  if (missions.empty()) return;
  const auto place = [](Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3{1, 1, 1});
  };
  const Ref<Text> title = Clone(m_TitlePrefab, m_content);
  title->Owner().SetActive(true);
  place(title->GetTransform());
  // The first mission's master text heads the whole group; the same text of the other missions is
  // not read.
  title->SetText(missions.front()->MissionMaster()->Description());
  for (const auto& mission : missions) {
    const Ref<ParadeRewardListItem> row = Clone(m_NodePrefab, m_content);
    row->SetActive(true);
    place(row->GetTransform());
    row->SetNode(mission->MissionMaster()->Reward(), iconBuilder, mission->Description(), mission->Stamp());
  }
}

// The dialog

DESCRIBE(ParadeRewardDialog) {
  REQUIRED_FIELDS(m_ParadeRewardList, m_PopUp);
  ACTIONS(Close);
}

void ParadeRewardDialog::Setup(const ParadeMissions* musicMissions, const ParadeMissions* allMissions,
                               const Ref<UIIconBuilder>& iconBuilder) {
  m_PopUp->onOpen3();
  m_ParadeRewardList->Create(musicMissions, allMissions, iconBuilder);
}

void ParadeRewardDialog::Close() {
  PlaySe(SE::COM_OK_S);
  m_PopUp->onClose3(Bind(this, [this] {
    // Hiding comes before Emit, so the listeners find the dialog already inactive.
    SetActive(false);
    m_Closed.Emit();
  }));
}

Ref<GameObject> ParadeRewardDialog::Content() const { return m_ParadeRewardList->Content(); }

}  // namespace tunora
