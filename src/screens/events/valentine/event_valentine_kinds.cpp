#include "proxies/event/event_valentine_proxy.h"
#include "screens/events/special/event_gift_kinds.h"
#include "screens/events/valentine/event_valentine_page_manager.h"
#include "screens/events/valentine/event_valentine_sub_page_manager.h"

// The valentine event in the event top and sub scenes: its top page, and its stories, ranking, rewards and the
// friends' favourite characters under its header; and a character's own stories and rank rewards.
namespace tunora {
namespace {

using ValentineKind =
    GiftKind<EventValentineDTO, EventValentinePageManager, EventValentineSubPageManager, EventValentineProxy,
             &EventValentineProxy::RequestEventValentine, EventProxy::EventSubPage::ValentineReward,
             EventProxy::EventSubPage::ValentineStory, &EventSubPage::GetValentineEventChacacterChapter>;

const GiftEventRegistration<ValentineKind> VALENTINE{EventMasterDTO::Types::VALENTINE};

}  // namespace
}  // namespace tunora
