#include "screens/events/special/event_gift_kinds.h"
#include "screens/events/special/event_special_page_manager.h"
#include "screens/events/special/event_special_sub_page_manager.h"

// The special event in the event top and sub scenes: its top page, and its stories, ranking, rewards and the friends'
// favourite characters under its header; and a character's own stories and rank rewards.
namespace tunora {
namespace {

using SpecialKind = GiftKind<EventSpecialDTO, EventSpecialPageManager, EventSpecialSubPageManager, EventProxy,
                             &EventProxy::RequestEventSpecial, EventProxy::EventSubPage::SpecialReward,
                             EventProxy::EventSubPage::SpecialStory, &EventSubPage::GetSpecialEventCharacterChapter>;

const GiftEventRegistration<SpecialKind> SPECIAL{EventMasterDTO::Types::SPECIAL};

}  // namespace
}  // namespace tunora
