/*
 * Shows the event ranking with the event's own label and button pictures, and opens a ranked
 * player's character ranking on request. The manager holds the two sprites and gives them to each
 * row as it is made, then fills the row with a player. A row's button does not call the manager
 * directly: it sends a view event with its player, which the manager handles by starting
 * SetUpSubRanking. LoadSpecialButtonLabel has to finish before rows are made, or they are made
 * without those pictures.
 */
#include "screens/events/special/event_special_ranking_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/sub_ranking_pop_up.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(EventSpecialRankingNode) {
  REQUIRED_FIELDS(m_StringList, m_TextList, m_PointLabel, m_SubRankingButton);
  ACTIONS(OnShowSubRanking);
}

// The base fills the row first, so the rank's size and text set here are written last. The player
// is kept for the button, which has no other way to know its row.
void EventSpecialRankingNode::SetInfo(const Shared<EventRankingDTO>& dto, const Shared<EventDetailMasterDTO>& detail,
                                      const Shared<IAssetsBinder>& binder, const Ref<UIIconBuilder>& builder) {
  RankingNode::SetInfo(dto, binder, builder);
  m_UserInfo = dto->User();
  SetRankValue(dto->Rank());
  if (!m_TextList.empty() && m_TextList[0] && !m_StringList.empty())
    m_TextList[0]->SetText(Format(m_StringList[0], detail ? detail->ItemUnitName() : ""));
}

// Place 99 is still drawn at 60 and place 100 at 40; 10,000 drops to 26, as do zero and negative
// places.
int EventSpecialRankingNode::RankFontSize(int rank) {
  if (rank >= 1 && rank <= 99) return 60;
  if (rank >= 100 && rank <= 9999) return 40;
  return 26;
}

void EventSpecialRankingNode::SetRankValue(int rank) {
  m_RankValue->SetFontSize(static_cast<float>(RankFontSize(rank)));
  m_RankValue->SetText(Format("{0:#,0}", rank));
}

void EventSpecialRankingNode::SetPointLabelTex(const Shared<Sprite>& spr) {
  if (spr) m_PointLabel->SetSprite(spr);
  // The size is reset even when the sprite is unchanged, so the template's label is also drawn at
  // its own size.
  m_PointLabel->SetNativeSize();
}

void EventSpecialRankingNode::SetSubRankingBtTex(const Shared<Sprite>& spr) {
  if (!spr) {
    // Hides the button's whole object; setting a sprite later does not show it again.
    m_SubRankingButton->Owner().SetActive(false);
    return;
  }
  m_SubRankingButton->SetSprite(spr);
}

void EventSpecialRankingNode::OnShowSubRanking() {
  PlaySe(SE::COM_OK_S);
  DispatchViewEvent(ShowRankedPlayerSubRanking, m_UserInfo);
}

DESCRIBE(EventSpecialRankingManager) { REQUIRED_FIELDS(m_SubRankingPopup); }

void EventSpecialRankingManager::OnStart() {
  Super::OnStart();
  // The handler only starts the task; the request, the preload and the popup run inside it.
  AddViewEventHandler(EventSpecialRankingNode::ShowRankedPlayerSubRanking,
                      [this](const Shared<EventRankingUserDTO>& user) { StartTask(SetUpSubRanking(user)); });
}

Task EventSpecialRankingManager::Init(Action<> callback) {
  // The rewards are picked by the code of the event that the proxy currently holds, so that event
  // must be set before Init.
  const std::string& code = GetProxy<EventProxy>().EventMasterData()->Code();
  co_await EventRankingManager::Init(
      GetProxy<MasterProxy>().FindMasters<EventRankingRewardMasterDTO>("event_master_code", code), std::move(callback));
}

Task EventSpecialRankingManager::LoadSpecialButtonLabel() {
  if (m_IsLoadSpecialSpr) co_return;
  const Shared<EventMasterDTO> event = GetProxy<EventProxy>().EventMasterData();
  if (event && event->ExistsRankingLabelTex(*AssetsBinder())) {
    const auto label = AssetAnswer<Sprite>(*this, event->RankingLabelTextureName());
    if (const auto sprite = co_await label) m_LabelSpr = *sprite;
  }
  if (event && event->ExistsRankingButtonTex(*AssetsBinder())) {
    const auto button = AssetAnswer<Sprite>(*this, event->RankingButtonTextureName());
    if (const auto sprite = co_await button) m_ButtonSpr = *sprite;
  }
  // Set last, so a call that returns early finds both sprites final. A picture that is missing or
  // failed to load stays null and is not tried again.
  m_IsLoadSpecialSpr = true;
}

void EventSpecialRankingManager::OnRowMade(const Ref<RankingNode>& row) {
  // Rows whose template has no special node are left as they are, and FillRow hands them to the
  // base.
  const auto node = row->Owner().GetComponent<EventSpecialRankingNode>();
  if (!node) return;
  node->SetPointLabelTex(m_LabelSpr);
  node->SetSubRankingBtTex(m_ButtonSpr);
}

void EventSpecialRankingManager::FillRow(const Ref<RankingNode>& row, const Shared<EventRankingDTO>& dto,
                                         const Shared<IAssetsBinder>& binder) {
  const auto node = row->Owner().GetComponent<EventSpecialRankingNode>();
  if (!node) return Super::FillRow(row, dto, binder);
  node->SetInfo(dto, DetailMaster(), binder, IconBuilder());
}

// Null when the proxy holds no special event record; the rows then show an empty unit.
Shared<EventDetailMasterDTO> EventSpecialRankingManager::DetailMaster() {
  const auto& record = GetProxy<EventProxy>().EventSpecialData();
  return record ? record->EventDetailMaster() : nullptr;
}

Task EventSpecialRankingManager::SetUpSubRanking(Shared<EventRankingUserDTO> userInfo) {
  // Held for the whole task, so the loading view is released on the early return as well as at the
  // end.
  const LoadingViewHold loading = HoldLoadingView();
  EventProxy& events = GetProxy<EventProxy>();
  const auto rows = co_await events.RequestSubRanking(userInfo->DisplayCode(), events.EventMasterData()->Code());
  if (!rows) co_return;  // the root has told the player
  std::vector<Shared<EventSubRankingDTO>> kept;
  PackPaths packs;
  for (const auto& row : *rows) {
    // Rows without a character master are dropped from both the list and the preload, which needs
    // the master for the card's bundle name.
    if (!row->CharacterMaster()) continue;
    kept.push_back(row);
    packs.push_back(row->CharacterMaster()->CharacterCardAssetBundleName());
  }
  // The card bundles are requested before the popup opens, so it does not open ahead of them.
  co_await RequestPreload(packs);
  m_SubRankingPopup->Open(userInfo->Name(), std::move(kept), DetailMaster(), IconBuilder());
  // Keeps the loading view for one more frame after the popup has opened.
  co_await NextFrame{};
}

}  // namespace tunora
