/*
 * Sets up the bar, the rank and the backdrop that the sub pages of ranked events share, and starts
 * the story list. The rank text is written by UpdateMyRank both at set-up and when the view event
 * of that name arrives.
 */
#include "screens/events/ranked/event_ranked_sub_page.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_progress.h"
#include "records/story/story_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_base_page_manager.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/stories/event_story_manager.h"

namespace tunora {
namespace {

/// How far the counting text stands right of the rank's place, in pixels.
constexpr float COUNTING_SHIFT = 15;

}  // namespace

// The last two fields may be left out of a layout, hence the null checks where they are used.
DESCRIBE(EventRankedSubPage) {
  REQUIRED_FIELDS(m_PointValue, m_RankingValue, m_EventStoryManager);
  FIELDS(m_BgImage, m_AggregateCover);
}

Task EventRankedSubPage::SetUpBar(Shared<EventMasterDTO> event, EventStatus status, int64_t point, int rank) {
  // Asked for first and awaited last, so the points and the rank are written without waiting for
  // the texture.
  const auto backdrop = AssetAnswer<Texture>(*this, event->OtherTextureName());
  AddViewEventHandler(EventSubMessage::UpdateMyRank, &EventRankedSubPage::UpdateMyRank);
  m_PointValue->SetText(Format("{0:#,0}", point));
  const bool isCounting = status == EventStatus::COUNT;
  if (isCounting) {
    Transform& place = m_RankingValue->GetTransform();
    // The shift is added to where the text stands now, so this branch counts on running once per
    // page.
    place.SetAnchoredPosition(place.AnchoredPosition() + Vec2{COUNTING_SHIFT, 0});
    m_RankingValue->SetAlignment(TextAnchor::MiddleCenter);
    m_RankingValue->SetText(LocalizationManager::GetText("event_point_sub_page_manager/calculating"));
  } else {
    UpdateMyRank(rank);
  }
  if (m_AggregateCover) m_AggregateCover->SetActive(isCounting);
  // Without a texture the image keeps what it had, and the task still ends.
  if (const auto texture = co_await backdrop; texture && m_BgImage) m_BgImage->SetTexture(*texture);
}

void EventRankedSubPage::ShowEventStory(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> storyKeys,
                                        Action<> callback) {
  StartTask(m_EventStoryManager->Init(std::move(stories), std::move(storyKeys), std::move(callback)));
}

void EventRankedSubPage::UpdateMyRank(int rank) { m_RankingValue->SetText(EventBasePageManager::RankDisp(rank)); }

}  // namespace tunora
