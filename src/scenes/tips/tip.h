#pragma once

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class PopUp;
class SlidingPage;

/// One page of a tip: its title, its number and its picture.
class TipContents : public Component {
  COMPONENT(TipContents, Component);

 public:
  void SetUp(const std::string& title, int page, int pageCount, const Shared<Sprite>& picture);

 private:
  Ref<Text> m_Title;
  Ref<Text> m_PageValue;
  Ref<Image> m_Tip;
};

/// A pop-up that pages through a series of pictures. It is closed from its last page.
class Tip : public BaseView {
  COMPONENT(Tip, BaseView);

 public:
  /// "<root>/<series>/<series>_0001.png" and on, up to the first that the binder lacks.
  static std::vector<std::string> FindPages(const IAssetsBinder& binder, const std::string& root,
                                            const std::string& series);

  /// Without pictures it opens nothing, and calls back at once. Bind the callback.
  void Open(const std::string& title, const std::vector<std::string>& tipPaths, Action<> closedCallback);
  /// The same, for a task to await: the answer comes when it has closed.
  Answer<> RequestOpen(const std::string& title, const std::vector<std::string>& tipPaths);
  void Close();
  void OnClickNext();
  void OnClickBack();

 private:
  void LayOutPages(const std::string& title, const std::vector<std::string>& tipPaths);
  void UpdatePage(int page);
  void OnClosed();
  Ref<GameObject> NextButton() const;

  Ref<PopUp> m_PopUp;
  /// The button's label.
  Ref<Text> m_NextButton;
  Ref<GameObject> m_BackButton;
  Ref<GameObject> m_TipPrefabs;
  Ref<SlidingPage> m_SlidingPage;
  Ref<GameObject> m_arrowsParent;
  Action<> m_ClosedCallback;
};

}  // namespace tunora
