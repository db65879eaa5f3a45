/*
 * Declares the page that follows a draw and a two-button popup that asks for a store rating. The
 * page takes its data through one Setup call, which has a coroutine counterpart with nearly the
 * same parameters, and keeps the last draw, the retry buttons and the way-back callback as its
 * state. Retry buttons are held as a list, while the next-step button is a single object switched
 * on and off, so the two can be hidden apart or together.
 */
#pragma once

#include "engine/graphics/canvas_group.h"
#include "engine/widgets/button.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/gacha/gacha_course_button.h"
#include "screens/gacha/gacha_result_list_content.h"
#include "screens/gacha/last_draw_gacha_info.h"

namespace tunora {

class GachaGetOmakeDialog;
class GachaOmakeDTO;
class UserDTO;

/// The page after a draw's show: the drawn cards with their marks, the buttons to draw again, the way back to the top
/// page, the course's bonus items and the request for a review.
class GachaResult : public UIBasePage {
  COMPONENT(GachaResult, UIBasePage);

 public:
  using ResultButtonType = GachaResultButtonType;

  static constexpr char RESULT_BGM[] = "bgm_32_0001_0016";

  // Takes the same arguments as SetupTask plus lastDrawGachaInfo, which has its own field and is
  // read back through LastDraw. The method returns no task, so a caller has nothing to await here.
  void Setup(Shared<LastDrawGachaInfo> lastDrawGachaInfo, Shared<UserDTO> userDTO,
             std::vector<Shared<GachaOmakeDTO>> omakeItems, std::vector<Shared<GachaResultCardDTO>> resultItemsDTO,
             Ref<UIIconBuilder> iconBuilder, bool isReview, Action<const GachaDialogSetting&> onShowDialog,
             Action<> onReturnTop);
  void Show();
  void Hide();
  /// Shown whole: a fade that has not landed on 1 does not count.
  bool IsActive() const;
  void OnNextStep();
  void ShowNextStepButton() { m_gachaNextButton->SetActive(true); }
  void HideNextStepButton() { m_gachaNextButton->SetActive(false); }
  void HideAllRetryButtons();
  void HideAllGachaButtons() {
    HideAllRetryButtons();
    HideNextStepButton();
  }

  // Hands out the page's own list, not a copy. A caller that keeps the reference sees later
  // changes, and iterators into it do not survive a rebuild of the buttons.
  const std::vector<Ref<GachaCourseButtonBase>>& RetryButtons() const { return m_selectCourseButtons; }
  const Shared<LastDrawGachaInfo>& LastDraw() const { return m_lastDrawGachaInfo; }

 private:
  // Parameters are taken by value because a coroutine can outlive the statement that started it:
  // the copies live in its frame, where references to a caller's temporaries would dangle after
  // the first suspension.
  Task SetupTask(Shared<UserDTO> userDTO, std::vector<Shared<GachaOmakeDTO>> omakeItems,
                 std::vector<Shared<GachaResultCardDTO>> resultItemsDTO, Ref<UIIconBuilder> iconBuilder, bool isReview,
                 Action<const GachaDialogSetting&> onShowDialog, Action<> onReturnTop);
  Task SetupDrawButtons(Shared<UserDTO> userDTO, Action<const GachaDialogSetting&> onShowDialog);
  Task LoadPayItemIcons(std::shared_ptr<GachaItemIcons> icons);
  // An ordinary function, not a Task, so its reference parameters need to live only until it
  // returns. The icons use the same shared type that LoadPayItemIcons takes, so one set can serve
  // both.
  void CreateRetryButtons(const Shared<UserDTO>& userDTO, std::shared_ptr<GachaItemIcons> icons,
                          const Action<const GachaDialogSetting&>& onShowDialog);
  void DestroyRetryButtons();
  void DestroyContents();
  void OpenCardDetail(const Shared<GachaResultCardDTO>& card);
  Ref<GameObject> SceneRoot() const;

  Ref<GameObject> m_courseButtonParent;
  std::vector<Ref<GachaCourseButtonBase>> m_courseButtonPrefabs;
  Ref<engine::Button> m_returnTopButton;
  Ref<GachaGetOmakeDialog> m_omakeDialogPrefab;
  Ref<GachaResultListContent> m_contentPrefab;
  Ref<GameObject> m_contentsParent;
  Ref<GameObject> m_gachaNextButton;
  Ref<engine::CanvasGroup> m_canvasGroup;
  Shared<IAssetsBindable> m_charaIconBinder;
  Shared<LastDrawGachaInfo> m_lastDrawGachaInfo;
  std::vector<Ref<GachaCourseButtonBase>> m_selectCourseButtons;
  Action<> m_onGachaTopCallback;
};

/// Asks whether the player would rate the game in the store.
class GachaReviewPopup : public BaseDialog {
  COMPONENT(GachaReviewPopup, BaseDialog);

 public:
  void Setup();
  void Show();
  void Hide();

 private:
  void OnCancel();
  void OnReview();

  Ref<engine::Button> m_cancelButton;
  Ref<engine::Button> m_onReview;
};

}  // namespace tunora
