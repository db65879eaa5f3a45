#pragma once

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"

namespace engine {
class ScrollView;
}

namespace tunora {

class PopUp;

/// The base of the features' dialogs. A dialog lives in its screen and is reused: the screen activates and opens it,
/// and hides or destroys it in the callback of Close. Bind the callbacks.
class BaseDialog : public BaseView {
  COMPONENT(BaseDialog, BaseView);

 public:
  /// The callback runs when the animation has ended.
  void Open(Action<> callback = {});
  void Close(Action<> callback = {});
  /// The usual pair: activate and open; close and deactivate.
  void ShowAndOpen(Action<> callback = {});
  void CloseAndHide(Action<> callback = {});
  // For a task to await: a closing that another opening or closing takes the place of fails.
  tunora::Answer<> RequestClose();
  tunora::Answer<> RequestCloseAndHide();
  /// A tap on its cancel button, for a task to await, in the place of the cancel callback; it fails when another
  /// callback takes that place.
  tunora::Answer<> RequestCancelTap();
  /// Makes the cancel button close and deactivate the dialog.
  void HideOnCancel();
  /// See PopUp::onScrollSetting.
  void SetScrollCallback(Action<> callback, float time);
  /// Keeps the list at its top while the dialog opens, from a moment after the opening begins, when its rows are laid
  /// out.
  void HoldListAtTop(Ref<ScrollView> list);

  void SetOkCallback(Action<> callback) { m_okCallback = std::move(callback); }
  void SetCancelCallback(Action<> callback) { m_cancelCallback = std::move(callback); }
  void SetCloseCallback(Action<> callback) { m_closeCallback = std::move(callback); }
  void SetOkSE(SE se) { m_okSE = se; }
  void SetCancelSE(SE se) { m_cancelSE = se; }
  void SetCloseSE(SE se) { m_closeSE = se; }

  // For the layout's buttons.
  void OnOkButton() { Answer(m_okCallback, m_okSE); }
  void OnCancelButton() { Answer(m_cancelCallback, m_cancelSE); }
  void OnCloseButton() { Answer(m_closeCallback, m_closeSE); }

 protected:
  /// A dialog put away while it opens, as its scene leaves for good or into the cache, never ends that opening: the
  /// callback is let go uncalled, which takes back a show of the loading view that it holds.
  void OnDisable() override;
  virtual void OpenedCallback();
  virtual void ClosedCallback();
  virtual void ScrollCallback();

  Ref<PopUp> m_popup;

 private:
  void Answer(Action<> callback, SE se);

  Action<> m_closeCallback;
  Action<> m_cancelCallback;
  Action<> m_okCallback;
  Action<> m_openedCallback;
  Action<> m_closedCallback;
  Action<> m_scrollCallback;
  SE m_okSE = SE::COM_OK;
  SE m_closeSE = SE::COM_CANCEL;
  SE m_cancelSE = SE::COM_CANCEL;
};

}  // namespace tunora
