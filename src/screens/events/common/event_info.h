#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class SlidingPagePopup;

/// One picture of an information pop-up, with its number.
class EventInfoNode : public UIBasePage {
  COMPONENT(EventInfoNode, UIBasePage);

 public:
  void SetData(const std::string& texname, int no, int max);
  void SetData(Shared<Texture> tex, int no, int max);

 private:
  Ref<RawImage> m_InfoTexture;
  Ref<Text> m_InfoNumber;
};

/// The pop-up that explains an event in a row of pictures: event_info.layout.yaml.
class EventInfo : public UIBasePage {
  COMPONENT(EventInfo, UIBasePage);

 public:
  /// The pictures' packs must be loaded. With no pictures, the pop-up has only its closing button.
  void SetData(const std::vector<std::string>& texnames, Action<> callback = {});
  void SetCloseCallback(Action<> closeCallback) { m_CloseCallback = std::move(closeCallback); }

  void onOpen() { Open({}); }
  void Open(Action<> onOpened);
  /// Ends once it has closed, at its first page again.
  Task Close();
  void onClose(bool isPlaySe = true);
  void OnClose();
  void OnBack() { OnClose(); }
  void OnNext();

 protected:
  /// `fill` is given each new page and its index.
  void BuildPages(int count, const Action<EventInfoNode&, int>& fill);

 private:
  void OnCloseButton() { onClose(); }
  void ShowControls(bool isLastPage);

  Ref<EventInfoNode> m_InfoPrefab;
  Ref<SlidingPagePopup> m_SlidingPage;
  /// The last is shown on the last page, and the others on every page before it.
  std::vector<Ref<GameObject>> m_SildeButton;
  Action<> m_CloseCallback;
};

/// The same pop-up for pictures that are already loaded.
class EventInfo2 : public EventInfo {
  COMPONENT(EventInfo2, EventInfo);

 public:
  void SetData(const std::vector<Shared<Texture>>& textures);
};

}  // namespace tunora
