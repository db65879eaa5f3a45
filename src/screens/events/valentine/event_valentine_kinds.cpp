#include "proxies/event/event_valentine_proxy.h"
#include "screens/events/special/event_gift_kinds.h"
#include "screens/events/valentine/event_valentine_page_manager.h"
#include "screens/events/valentine/event_valentine_sub_page_manager.h"

// The valentine event in the event top and sub scenes: its top page, and its stories, ranking, rewards and the
// friends' favourite characters under its header; and a character's own stories and rank rewards.
namespace tunora {
namespace {

struct ValentineKind {
  using Record = EventValentineDTO;
  using TopPage = EventValentinePageManager;
  using SubPage = EventValentineSubPageManager;
  static constexpr EventProxy::EventSubPage CharacterReward = EventProxy::EventSubPage::ValentineReward;
  static constexpr EventProxy::EventSubPage CharacterStory = EventProxy::EventSubPage::ValentineStory;

  static void Request(BasePage& scene, const std::string& code, Action<Shared<Record>> answer) {
    scene.GetProxy<EventValentineProxy>().RequestEventValentine(code, std::move(answer));
  }
  static Shared<EventCharacterListDTO> SelectCharacter(BasePage& scene) {
    return scene.GetProxy<EventValentineProxy>().SelectCharacter;
  }
  static Task GetCharacterChapter(EventSubPage& scene) { co_await scene.GetValentineEventChacacterChapter(); }
};

const EventTopKind::Registration VALENTINE_TOP{EventMasterDTO::Types::VALENTINE,
                                               [] { return std::make_unique<GiftEventTop<ValentineKind>>(); }};
const EventSubKind::Registration VALENTINE_SUB{EventMasterDTO::Types::VALENTINE,
                                               [] { return std::make_unique<GiftEventSub<ValentineKind>>(); }};

}  // namespace
}  // namespace tunora
