/*
 * Sets up the two dialogs that tell what a training node gave. GetItemDialog shows the group that
 * fits the node's kind, while GetStoryDialog names the card and the story and can send an event to
 * read it. Both run the optional close callback from the callback of Close, then destroy
 * themselves.
 */
#include "screens/cards/training/get_item_dialog.h"

#include "engine/text/text.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_node_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"

namespace tunora {
namespace {

constexpr std::array RARITY_NAMES{"N", "R", "SR", "SSR"};

}  // namespace

DESCRIBE(GetItemDialog) {
  REQUIRED_FIELDS(m_characterWearGroup, m_chibiCharaWearGroup, m_posterGroup, m_voiceGroup, m_posterGainText1,
                  m_posterGainText2);
}

void GetItemDialog::Setup(const CardNodeMasterDTO& cardNodeMaster, bool lastNodeReward) {
  // The close callback is looked up when the dialog closes, so SetCloseCallback may come after
  // Setup. It runs before Destroy because this object holds it.
  SetOkCallback(Bind(this, [this] {
    Close(Bind(this, [this] {
      if (m_closeCallback) m_closeCallback();
      Owner().Destroy();
    }));
  }));
  SetCancelCallback({});
  // A node kind not listed below leaves all four groups hidden.
  for (const auto& group : {m_characterWearGroup, m_chibiCharaWearGroup, m_posterGroup, m_voiceGroup})
    group->SetActive(false);
  switch (cardNodeMaster.NodeKind()) {
    case NodeTypes::ChibiWear: m_chibiCharaWearGroup->SetActive(true); break;
    case NodeTypes::CharaWear: m_characterWearGroup->SetActive(true); break;
    case NodeTypes::Voice: m_voiceGroup->SetActive(true); break;
    case NodeTypes::Poster:
      m_posterGroup->SetActive(true);
      m_posterGainText1->SetActive(!lastNodeReward);
      m_posterGainText2->SetActive(lastNodeReward);
      break;
    default: break;
  }
}

DESCRIBE(GetStoryDialog) { REQUIRED_FIELDS(m_characterName, m_storyTitle); }

void GetStoryDialog::Setup(const CardNodeMasterDTO& cardNodeMaster, const CardDTO& card) {
  const auto story = cardNodeMaster.GainReward() ? cardNodeMaster.GainReward()->Reward().As<StoryMasterDTO>() : nullptr;
  SetOkCallback(Bind(this, [this, story] {
    DispatchViewEvent(GetStoryDialogEvent::EVENT_GETSTORYDIALOG_READ, GetStoryDialogEvent::GetStoryDialogParam{story});
  }));
  SetCancelCallback(Bind(this, [this] {
    Close(Bind(this, [this] {
      if (m_closeCallback) m_closeCallback();
      Owner().Destroy();
    }));
  }));
  // Both callbacks are already set here, so a node without a story still gets a dialog that can be
  // closed; only its texts stay as they were.
  if (cardNodeMaster.NodeKind() != NodeTypes::Story || !story) return;
  // Rarities count from 1, so 3 gives index 2, "SR". A rarity of 0 wraps to a huge index, fails
  // the size check below and gets no rarity name.
  const auto rarity = static_cast<size_t>(card.CardMaster()->Rarity()) - 1;
  m_characterName->SetText(std::string(rarity < RARITY_NAMES.size() ? RARITY_NAMES[rarity] : "") + " " +
                           card.CharacterMaster()->Name());
  m_storyTitle->SetText("「" + story->Description() + "」");
}

}  // namespace tunora
