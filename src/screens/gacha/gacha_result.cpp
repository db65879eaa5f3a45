/*
 * Fills the page shown after a draw with the cards won, the buttons to draw again or go on, and
 * the dialogs that may follow. Setup stores the draw's details, then starts SetupTask, which
 * prepares the buttons, loads the card icons, builds the list and only then makes the page
 * visible. The button steps read those stored details, so they must be in place before the task
 * runs. The canvas group holds the visible state. A small popup at the end turns its two buttons
 * into view events.
 */
#include "screens/gacha/gacha_result.h"

#include "presentation/audio/game_audio_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/gacha/gacha.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_explain.h"
#include "screens/gacha/gacha_load_records.h"

namespace tunora {

DESCRIBE(GachaResult) {
  REQUIRED_FIELDS(m_courseButtonParent, m_courseButtonPrefabs, m_omakeDialogPrefab, m_contentPrefab, m_contentsParent,
                  m_gachaNextButton, m_canvasGroup);
  // Not among the required fields, so a layout may leave this button out; SetupTask tests it
  // before use.
  FIELDS(m_returnTopButton);
  ACTIONS(OnNextStep);
}

void GachaResult::Setup(Shared<LastDrawGachaInfo> lastDrawGachaInfo, Shared<UserDTO> userDTO,
                        std::vector<Shared<GachaOmakeDTO>> omakeItems,
                        std::vector<Shared<GachaResultCardDTO>> resultItemsDTO, Ref<UIIconBuilder> iconBuilder,
                        bool isReview, Action<const GachaDialogSetting&> onShowDialog, Action<> onReturnTop) {
  m_lastDrawGachaInfo = std::move(lastDrawGachaInfo);
  DestroyRetryButtons();
  if (const Ref<HeaderManager> header = Header()) {
    // onReturnTop is moved into the task below, so the header has to be given it first.
    header->SetLayoutPatternA("", true, onReturnTop, [] {});
    UpdateHeader();
  }
  StartTask(SetupTask(std::move(userDTO), std::move(omakeItems), std::move(resultItemsDTO), std::move(iconBuilder),
                      isReview, std::move(onShowDialog), std::move(onReturnTop)));
}

// The parameters are taken by value so that the coroutine owns them across its awaits, after Setup
// has returned.
Task GachaResult::SetupTask(Shared<UserDTO> userDTO, std::vector<Shared<GachaOmakeDTO>> omakeItems,
                            std::vector<Shared<GachaResultCardDTO>> resultItemsDTO, Ref<UIIconBuilder> iconBuilder,
                            bool isReview, Action<const GachaDialogSetting&> onShowDialog, Action<> onReturnTop) {
  m_onGachaTopCallback = onReturnTop;
  // The member is emptied before the await, so nothing can reach the released binder through it
  // while the task is suspended.
  if (const auto binder = std::exchange(m_charaIconBinder, nullptr)) {
    binder->Release();
    co_await RequestUnloadUnusedAssets();
  }
  if (const Ref<GameAudioManager> sound = SoundPlayer()) sound->PlayBgm(RESULT_BGM, 0, true);

  co_await SetupDrawButtons(userDTO, onShowDialog);

  if (m_returnTopButton) {
    // Setup runs again for another draw; without this, one press would also run the handlers of
    // earlier draws.
    m_returnTopButton->OnClick().RemoveAll();
    m_returnTopButton->OnClick().Add(this, [this, onReturnTop] {
      PlaySe(SE::COM_OK);
      HideAllGachaButtons();
      if (onReturnTop) onReturnTop();
    });
  }

  {
    // Kept by the scene until the next result's take their place. A load that cannot come leaves the page waiting,
    // as the root leads away.
    const LoadingViewHold loading = HoldLoadingView();
    const auto icons = co_await RequestKeptNewBinder(Gacha::CARD_ICON_BINDER_NAME,
                                                     GachaIconDataContainer(resultItemsDTO).TargetAssetBundleNames);
    // The dereference below relies on this wait never resuming.
    if (!icons) co_await UntilLedAway{};
    m_charaIconBinder = *icons;
  }

  // The old entries stay until the new icons are loaded. Duplicates in the result each get their
  // own entry, in the order received.
  DestroyContents();
  for (const auto& card : resultItemsDTO) {
    const Ref<GachaResultListContent> entry = Clone(m_contentPrefab, m_contentsParent);
    entry->Setup(card, iconBuilder, m_charaIconBinder, Bind(this, [this](const Shared<GachaResultCardDTO>& tapped) {
                   PlaySe(SE::COM_OK);
                   OpenCardDetail(tapped);
                 }));
  }
  Show();

  if (!omakeItems.empty()) {
    const Ref<GachaGetOmakeDialog> dialog = Clone(m_omakeDialogPrefab, SceneRoot());
    // Destroying the owner makes the reference test false, and that is what ends the wait below.
    dialog->Setup(omakeItems, iconBuilder.Get(), [dialog] {
      if (dialog) dialog->Owner().Destroy();
    });
    dialog->Open({}, true);
    // Until the player closes it, which takes it away.
    co_await Until([dialog] { return !dialog; });
  }
  // Comes after the wait above, so the review prompt is not raised while the omake dialog is still
  // open.
  if (isReview) DispatchViewEvent(GachaEvent::ShowReviewPopup);
}

// Everything is hidden first, so DISABLED leaves no button on show. The icon map is shared because
// the buttons' load callbacks can run after this coroutine has ended.
Task GachaResult::SetupDrawButtons(Shared<UserDTO> userDTO, Action<const GachaDialogSetting&> onShowDialog) {
  const ResultButtonType type = m_lastDrawGachaInfo->GetRedrawButtonType();
  HideAllGachaButtons();
  if (type == ResultButtonType::NEXT_STEP) {
    ShowNextStepButton();
    co_return;
  }
  if (type == ResultButtonType::DISABLED) co_return;
  const auto icons = std::make_shared<GachaItemIcons>();
  co_await LoadPayItemIcons(icons);
  CreateRetryButtons(userDTO, icons, onShowDialog);
}

// Pictures are keyed by item code, so an item used by several courses is loaded once. If two
// courses pay with A and one of them has B as its secondary item, the map holds A and B, and two
// loads are made.
Task GachaResult::LoadPayItemIcons(std::shared_ptr<GachaItemIcons> icons) {
  std::map<std::string, std::string> pictures;
  for (const auto& course : m_lastDrawGachaInfo->RedrawTargetGacha()->courses()) {
    if (course->UseItemMaster())
      pictures.emplace(course->UseItemMasterCode(), course->UseItemMaster()->TextureName(SizeType::SIZE_M_2));
  }
  for (const auto& course : m_lastDrawGachaInfo->RedrawTargetGacha()->courses()) {
    if (course->HasSecondaryUseItem() && course->SecondaryUseItemMaster())
      pictures.emplace(course->SecondaryUseItemMasterCode(),
                       course->SecondaryUseItemMaster()->TextureName(SizeType::SIZE_M_2));
  }
  // All asked for at once, and taken in the order asked.
  std::vector<std::pair<std::string, Answer<Shared<Sprite>>>> loads;
  for (const auto& [code, picture] : pictures) loads.emplace_back(code, AssetAnswer<Sprite>(*this, picture));
  for (const auto& [code, load] : loads) {
    // A load without an answer just leaves its code out of the map; the other icons still arrive.
    if (const auto sprite = co_await load) (*icons)[code] = *sprite;
  }
}

void GachaResult::CreateRetryButtons(const Shared<UserDTO>& userDTO, std::shared_ptr<GachaItemIcons> icons,
                                     const Action<const GachaDialogSetting&>& onShowDialog) {
  DestroyRetryButtons();
  const Shared<GachaDTO> target = m_lastDrawGachaInfo->RedrawTargetGacha();
  for (const auto& course : target->courses()) {
    // The layout lists a template for each button layout that the server may name; an unknown one gets no button.
    const int index = static_cast<int>(course->ButtonPrefabType());
    // std::ssize is signed, so a negative index compares correctly. With three templates, 0 to 2
    // pass, while -1 and 3 are skipped.
    if (index < 0 || index >= std::ssize(m_courseButtonPrefabs)) continue;
    const Ref<GachaCourseButtonBase> button = Clone(m_courseButtonPrefabs[index], m_courseButtonParent);
    button->GetTransform().SetLocalScale(1);
    button->GetTransform().SetLocalPosition(Vec3(0));
    button->Hide();
    m_selectCourseButtons.push_back(button);

    const GachaDialogSetting setting(GetObject(), course, target->StepUp());
    const std::string picture = course->UseItemMaster() ? course->UseItemMaster()->TextureName(SizeType::SIZE_M_2) : "";
    // The loaded sprite itself is unused: its arrival is the signal to set up and reveal the
    // button, whose pictures come from the icon map. A newer draw may have destroyed the button by
    // then, hence the test. Cloning happens in course order, whatever order the loads finish in.
    LoadAssetAsync<Sprite>(picture, [button, setting, userDTO, icons, onShowDialog](const Shared<Sprite>&) {
      if (!button) return;
      button->Setup(setting, userDTO, *icons);
      button->SetCallback(onShowDialog);
      button->Show();
    });
  }
}

void GachaResult::DestroyRetryButtons() {
  // The list is emptied as it is taken, so a second call finds nothing to destroy. That matters
  // because both Setup and CreateRetryButtons call this.
  for (const auto& button : std::exchange(m_selectCourseButtons, {})) {
    if (button) button->Owner().Destroy();
  }
}

void GachaResult::DestroyContents() { m_contentsParent->DestroyChildren(); }

void GachaResult::HideAllRetryButtons() {
  for (const auto& button : m_selectCourseButtons) {
    if (button) button->Hide();
  }
}

void GachaResult::Show() {
  m_canvasGroup->SetAlpha(1);
  m_canvasGroup->SetInteractable(true);
  m_canvasGroup->SetBlocksRaycasts(true);
}

// Also destroys the entries, so Show alone would bring back an empty list; SetupTask has to fill
// it again.
void GachaResult::Hide() {
  m_canvasGroup->SetAlpha(0);
  m_canvasGroup->SetInteractable(false);
  m_canvasGroup->SetBlocksRaycasts(false);
  DestroyContents();
}

// True only when all three values are as Show sets them; an alpha of 0.5 counts as inactive.
bool GachaResult::IsActive() const {
  return m_canvasGroup->Alpha() == 1 && m_canvasGroup->Interactable() && m_canvasGroup->BlocksRaycasts();
}

void GachaResult::OnNextStep() {
  if (!m_onGachaTopCallback) return;
  PlaySe(SE::COM_OK_S);
  m_onGachaTopCallback();
}

// Looks up the player's own card by the master code of the tapped result and takes the first
// match. Without a login, or when no owned card matches, nothing opens.
void GachaResult::OpenCardDetail(const Shared<GachaResultCardDTO>& card) {
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  if (!login) return;
  const std::vector<Shared<CardDTO>> cards = login->Cards();
  const auto owned = std::ranges::find_if(cards, [&](const Shared<CardDTO>& each) {
    return each->CardMaster() && each->CardMaster()->Code() == card->cardMasterCode();
  });
  if (owned == cards.end()) return;
  (*owned)->SetNew(false);
  CardProxy& proxy = GetProxy<CardProxy>();
  // The proxy must hold the selection before the scene is called, since the call itself names no
  // card.
  proxy.SetSelectCard(*owned);
  proxy.CreatePreviousCard(*owned, login);
  const auto call = Bind(this, [this] { CallScene(SceneName::CardDetail, true); });
  // With a header, the scene call is handed to its out animation; without one it runs at once.
  if (const Ref<HeaderManager> header = Header()) {
    header->OnOutAnimation(call);
  } else {
    call();
  }
}

// Climbs from this object to the nearest one named "gacha", itself included. If none has that
// name, the topmost object is returned, so the result is never null.
Ref<GameObject> GachaResult::SceneRoot() const {
  Ref<GameObject> root = GetObject();
  while (root->Parent()) {
    if (root->Name() == "gacha") return root;
    root = root->Parent();
  }
  return root;
}

DESCRIBE(GachaReviewPopup) { REQUIRED_FIELDS(m_cancelButton, m_onReview); }

// Clears old handlers first, so calling it again does not make one press dispatch its event twice.
void GachaReviewPopup::Setup() {
  m_cancelButton->OnClick().RemoveAll();
  m_cancelButton->OnClick().Add(this, &GachaReviewPopup::OnCancel);
  m_onReview->OnClick().RemoveAll();
  m_onReview->OnClick().Add(this, &GachaReviewPopup::OnReview);
}

void GachaReviewPopup::Show() { ShowAndOpen(); }

void GachaReviewPopup::Hide() { CloseAndHide(); }

void GachaReviewPopup::OnCancel() {
  DispatchViewEvent(GachaEvent::CancelReview);
  PlaySe(SE::COM_CANCEL);
  Hide();
}

void GachaReviewPopup::OnReview() {
  DispatchViewEvent(GachaEvent::DecideReview);
  PlaySe(SE::COM_OK);
  Hide();
}

}  // namespace tunora
