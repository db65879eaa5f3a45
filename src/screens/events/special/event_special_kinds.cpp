#include "screens/events/special/event_gift_kinds.h"
#include "screens/events/special/event_special_page_manager.h"
#include "screens/events/special/event_special_sub_page_manager.h"

// The special event in the event top and sub scenes: its top page, and its stories, ranking, rewards and the friends'
// favourite characters under its header; and a character's own stories and rank rewards.
namespace tunora {
namespace {

struct SpecialKind {
  using Record = EventSpecialDTO;
  using TopPage = EventSpecialPageManager;
  using SubPage = EventSpecialSubPageManager;
  static constexpr EventProxy::EventSubPage CharacterReward = EventProxy::EventSubPage::SpecialReward;
  static constexpr EventProxy::EventSubPage CharacterStory = EventProxy::EventSubPage::SpecialStory;

  static void Request(BasePage& scene, const std::string& code, Action<Shared<Record>> answer) {
    scene.GetProxy<EventProxy>().RequestEventSpecial(code, std::move(answer));
  }
  static Shared<EventCharacterListDTO> SelectCharacter(BasePage& scene) {
    return scene.GetProxy<EventProxy>().SelectCharacter;
  }
  static Task GetCharacterChapter(EventSubPage& scene) { co_await scene.GetSpecialEventCharacterChapter(); }
};

const EventTopKind::Registration SPECIAL_TOP{EventMasterDTO::Types::SPECIAL,
                                             [] { return std::make_unique<GiftEventTop<SpecialKind>>(); }};
const EventSubKind::Registration SPECIAL_SUB{EventMasterDTO::Types::SPECIAL,
                                             [] { return std::make_unique<GiftEventSub<SpecialKind>>(); }};

}  // namespace
}  // namespace tunora
