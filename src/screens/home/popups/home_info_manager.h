#pragma once

#include "engine/core/task.h"
#include "screens/events/common/event_info.h"

namespace engine {
class Button;
}

namespace tunora {

class HomeInfomationDTO;

/// A page of an information panel, under the panel's title.
class HomeInfoNode : public EventInfoNode {
  COMPONENT(HomeInfoNode, EventInfoNode);

 public:
  void SetData(const std::string& title, const std::string& texname, int no, int max);

 private:
  Ref<Text> m_Title;
};

/// The pages of one information panel.
class HomeInfo : public EventInfo {
  COMPONENT(HomeInfo, EventInfo);

 public:
  void SetData(const std::string& title, const std::vector<std::string>& texnames);
};

/// Shows the home screen's information panels, one at a time. A panel that has been opened never comes again.
class HomeInfoManager : public UIBasePage {
  COMPONENT(HomeInfoManager, UIBasePage);

 public:
  static constexpr char PrefabPath[] = "out_game/event/event_info_manager.prefab";

  struct InfomationData {
    std::string DescriptionTitle;
    std::string DescriptionFileName;
    std::vector<std::string> texNames;
  };

  static Ref<HomeInfoManager> Create(IAssetsBinder& binder, const Ref<GameObject>& parent);

  /// The binder must hold the panels' packs.
  void Setup(const IAssetsBinder& binder, const std::vector<Shared<HomeInfomationDTO>>& panels);
  const std::vector<InfomationData>& InfomationDatas() const { return m_panels; }
  /// Ends when the player has closed the panel, and at once when there is no such panel, or it has no picture.
  Task Open(size_t index);

 private:
  Ref<HomeInfo> m_EventInfo;
  /// The panel's own, which closes it.
  Ref<Button> m_CloseButton;
  std::vector<InfomationData> m_panels;
};

}  // namespace tunora
