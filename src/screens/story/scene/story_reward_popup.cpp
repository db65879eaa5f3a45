/*
 * Shows the rewards of a story as a list of rows in a dialog. Open starts the Preload task, which
 * adjusts the layout, loads the icon packs and the song's jacket, builds the rows and only then
 * opens the dialog. An ordinary reward becomes one row, while a song becomes one row per
 * difficulty. The song is also remembered, so that GoToGame can pass it on with its event.
 */
#include "screens/story/scene/story_reward_popup.h"

#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_profile_master_dto.h"
#include "records/story/story_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/base_page.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

// Tells a song by the reward's category, which does not guarantee that the reward carries a
// profile; callers check that separately.
bool IsSong(const RewardDTO& reward) { return reward.GainCategory() == MusicProfileMasterDTO::MASTER_NAME; }

}  // namespace

DESCRIBE(StoryRewardNode) { REQUIRED_FIELDS(m_Icon, m_ItemNames); }

void StoryRewardNode::CreateRewardIcon(const Shared<RewardDTO>& reward, UIIconBuilder& iconBuilder) {
  // The node's own picture is switched off, since the builder makes the icon on the same object.
  // The song version below uses that picture for the jacket instead.
  if (const auto image = m_Icon->GetComponent<RawImage>()) image->SetEnabled(false);
  iconBuilder.CreateIconS(m_Icon, reward, UIIconBuilder::NO_COUNT);
  m_ItemNames.at(0)->SetText(reward->GetRewardName());
}

void StoryRewardNode::CreateRewardIcon(const Shared<RewardDTO>& reward, int difficulty, const Shared<Texture>& jacket) {
  if (const auto image = m_Icon->GetComponent<RawImage>()) image->SetTexture(jacket);
  m_ItemNames.at(0)->SetText(GetText("story_reward_node/item_name"));
  const auto song = reward->Reward() ? reward->Reward().As<MusicProfileMasterDTO>() : nullptr;
  // Without a profile or a second label the row keeps just its general item name.
  if (!song || m_ItemNames.size() < 2) return;
  m_ItemNames[1]->SetText(
      GetText("common/achieve_music_profile", song->Title(), StoryRewardPopup::DifficultyName(difficulty)));
  m_ItemNames[1]->SetActive(true);
}

DESCRIBE(StoryRewardPopup) {
  REQUIRED_FIELDS(m_Description, m_Node, m_Spacer, m_MoveMusicSelectButton, m_WhiteFrame, m_ButtonFrame);
  ACTIONS(GoToGame);
}

// Covers the difficulties 1 to 4 that CreateRewardNode counts through; other values give an empty
// name.
std::string StoryRewardPopup::DifficultyName(int difficulty) {
  switch (difficulty) {
    case 1: return "EASY";
    case 2: return "NORMAL";
    case 3: return "HARD";
    case 4: return "EXPERT";
    default: return "";
  }
}

// Returns before the dialog is visible, because the loading runs as a task. The OK callback
// deactivates the object only after the closing has finished.
void StoryRewardPopup::Open(const Shared<StoryRewardsDTO>& dto, Ref<UIIconBuilder> iconBuilder,
                            bool enableMoveMusicSelectButton) {
  SetOkCallback(Bind(this, [this] { Close(Bind(this, [this] { SetActive(false); })); }));
  StartTask(Preload(dto, std::move(iconBuilder), enableMoveMusicSelectButton));
}

// The record and the builder are taken by value, so the task keeps hold of them while it is
// suspended.
Task StoryRewardPopup::Preload(Shared<StoryRewardsDTO> dto, Ref<UIIconBuilder> iconBuilder,
                               bool enableMoveMusicSelectButton) {
  const Rewards& rewards = dto->Rewards();
  const auto song = std::ranges::find_if(rewards, [](const auto& reward) { return IsSong(*reward); });
  const bool hasSong = song != rewards.end();
  // A song changes the frame's place and size and shows the button frame; the button to the music
  // selection also needs the caller's consent.
  if (hasSong) {
    m_WhiteFrame->SetLocalPosition(Vec3(0, -15, 0));
    m_WhiteFrame->SetSize({639, 484});
    m_ButtonFrame->SetActive(true);
    if (enableMoveMusicSelectButton) m_MoveMusicSelectButton->SetActive(true);
  }

  PackPaths packs;
  for (const auto& reward : rewards) {
    // A message or an unknown row has no icon to load.
    if (std::string pack = reward->AssetName(); !pack.empty()) packs.push_back(std::move(pack));
  }
  // Into the story scene's binder, where the icons look for them.
  const Ref<BasePage> scene = GetRootView().As<BasePage>();
  // Without a scene to load into, the task ends here and the dialog does not open.
  if (!scene) co_return;
  co_await scene->RequestPreload(std::move(packs));

  if (hasSong) {
    const auto music = (*song)->Reward() ? (*song)->Reward().As<MusicProfileMasterDTO>() : nullptr;
    if (music) {
      const auto jacket = co_await AssetAnswer<Texture>(*this, music->SmallJacketTextureName());
      // No answer for the jacket also ends the task, before a row is made or the dialog opens.
      if (!jacket) co_return;
      m_JacketTexture = *jacket;
    }
  }

  // Comes after the packs and the jacket, since the rows use both as they are built.
  CreateRewardNode(rewards, *iconBuilder);
  co_await NextFrame{};

  BaseDialog::Open();
  PlaySe(SE::COM_GET_ITEM);
  const Ref<ScrollView> list = GetScrollRect(GetTransform());
  SetScrollCallback(Bind(this,
                         [list] {
                           // The layout may have no scroll view, so the list is checked before it
                           // is moved.
                           if (list) list->SetVerticalNormalizedPosition(1);
                         }),
                    0.1f);
}

// Clones m_Node once for an ordinary reward and four times for a song: two items and one song give
// 2 + 4 = 6 rows. The clones are activated one by one, so the template itself can stay hidden.
void StoryRewardPopup::CreateRewardNode(const Rewards& rewards, UIIconBuilder& iconBuilder) {
  const Ref<GameObject> parent = m_Node->Parent();
  for (const auto& reward : rewards) {
    if (!IsSong(*reward)) {
      const Ref<GameObject> row = m_Node->Clone(parent);
      row->SetActive(true);
      row->GetComponent<StoryRewardNode>()->CreateRewardIcon(reward, iconBuilder);
      continue;
    }
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      const Ref<GameObject> row = m_Node->Clone(parent);
      row->SetActive(true);
      row->GetComponent<StoryRewardNode>()->CreateRewardIcon(reward, difficulty, m_JacketTexture);
    }
    // With several songs the last one is kept for GoToGame; a song reward without a profile sets
    // null.
    m_musicProfileMaster = reward->Reward() ? reward->Reward().As<MusicProfileMasterDTO>() : nullptr;
  }
  m_Spacer->Owner().SetSiblingIndex(100);
}

Ref<ScrollView> StoryRewardPopup::GetScrollRect(Transform& transform) {
  return transform.Owner().GetComponentInChildren<ScrollView>(Search::IncludeInactive);
}

// Sends the song stored while the rows were built, which requires that CreateRewardNode has run.
// The dialog is not closed here.
void StoryRewardPopup::GoToGame() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(StoryRewardEvent::GoToGame, m_musicProfileMaster);
}

void StoryRewardPopup::SetTutorialDescription() {
  m_Description->SetText(GetText("story_reward_popup/tutorial_description"));
}

}  // namespace tunora
