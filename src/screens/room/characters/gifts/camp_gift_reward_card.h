#pragma once

#include <vector>

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_pages.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class SituationCardMasterDTO;

/// A situation card that a rank-up brought, with the gems that came with it.
struct CampRewardSituationCard {
  Shared<SituationCardMasterDTO> SituationCardMaster;
  int PulseGem = 0;
};

/// A situation card that a rank-up brought, with the gems that came with it; one after the other.
class CampGiftRewardCard : public BaseView {
  COMPONENT(CampGiftRewardCard, BaseView);

 public:
  void Initialize(CampGiftPages pages);
  /// Shows the next card of the list.
  void Setup();
  void Setup(std::vector<CampRewardSituationCard>* list) { m_SituationCardMasterList = list; }
  // Bound to the panel.
  void OnClick();
  bool HasCards() const { return m_SituationCardMasterList && !m_SituationCardMasterList->empty(); }

 private:
  Ref<Text> m_CardName;
  Ref<Text> m_PulseGemText;
  Ref<GameObject> m_SituationCardNode;
  CampGiftPages m_pages;
  /// The result panel's own list.
  std::vector<CampRewardSituationCard>* m_SituationCardMasterList = nullptr;
};

}  // namespace tunora
