#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/view/base_view.h"

namespace tunora {

class StoryEditionMasterDTO;

/// One edition of the main story in the edition pop-up: its icon and title, and either a new mark or, above the
/// player's rank, a lock with the rank that it needs.
class StoryEditionNode : public BaseView {
  COMPONENT(StoryEditionNode, BaseView);

 public:
  /// Without an icon the icon is hidden; a locked node cannot be tapped.
  void SetUp(const Shared<StoryEditionMasterDTO>& master, Shared<engine::Sprite> icon, bool isNew, bool isLock);
  const std::string& EditionCode() const { return m_EditionCode; }
  /// A tap on the node, which only an open edition takes.
  Signal<>& Tapped() { return m_Button->OnClick(); }
  /// The node's button.
  void OnSelectEdition();

 private:
  std::string m_RequireUserRankFormat;
  Ref<Image> m_Icon;
  Ref<Text> m_Title;
  Ref<GameObject> m_New;
  Ref<GameObject> m_Lock;
  Ref<Text> m_RequireUserRank;
  Ref<Button> m_Button;
  std::string m_EditionCode;
};

}  // namespace tunora
