/*
 * Fills a card icon from an owned card or from a master, and turns pointer events into taps and
 * long presses. Both SetData overloads store the picture's name and then call Fill, which loads it
 * at once or, with `cache`, leaves it to LoadCardTexture. OnUpdate runs the timers that onclick
 * checks, so a tap too soon after another tap or after a long press is dropped.
 */
#include "scenes/icons/scene_card_icon.h"

#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/utils.h"
#include "scenes/widgets/ui_event_trigger.h"

namespace tunora {
namespace {

constexpr float CLICK_INTERVAL_SECONDS = 0.2f;
constexpr Color GRAY{0.7f, 0.7f, 0.7f, 1};
constexpr Color WHITE{1, 1, 1, 1};

Ref<Image> CopyStretched(const Ref<GameObject>& source, const Ref<GameObject>& parent) {
  // Base and frame are optional: no source gives no image, and SetGray skips it.
  if (!source) return nullptr;
  const Ref<GameObject> copy = CopyObject(source, parent);
  copy->GetTransform().Stretch();
  return copy->GetComponent<Image>();
}

}  // namespace

DESCRIBE(SceneCardIcon) {
  REQUIRED_FIELDS(m_NewObj, m_Order, m_BaseObject, m_RareObject, m_CardTex, m_sp, m_limitBreak);
  FIELDS(m_Text, m_isCancelLongPress);
}

void SceneCardIcon::SetData(const Shared<IAssetsBinder>& binder, const Shared<tunora::CardDTO>& card, bool cache,
                            bool shouldCheckNew, const Ref<GameObject>& base, const Ref<GameObject>& frame,
                            std::vector<Shared<Sprite>> spSprites, Mode mode) {
  m_spSprites = std::move(spSprites);
  m_CardData = card;
  // Without the check, the new mark is left as it stands.
  if (shouldCheckNew) ShowNew(card->IsNew());
  // Has to be set before Fill, which loads the picture by this name.
  m_CardTexName = card->FaceTextureName();
  Fill(binder, base, frame, cache, card->LimitBreak(), mode);
}

void SceneCardIcon::SetData(const Shared<IAssetsBinder>& binder, bool isAwake, const Shared<CardMasterDTO>& master,
                            const Ref<GameObject>& base, const Ref<GameObject>& frame, int limitBreak, bool cache,
                            Mode mode) {
  m_IsAwake = isAwake;
  m_CardMaster = master;
  m_CardTexName = isAwake ? master->FaceTextureAwakeName() : master->FaceTextureNormalName();
  Fill(binder, base, frame, cache, limitBreak, mode);
}

void SceneCardIcon::Fill(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& base, const Ref<GameObject>& frame,
                         bool cache, int limitBreak, Mode mode) {
  // Drops the old picture even with `cache`, so that a refilled icon does not go on showing the
  // card before.
  DropPicture(m_CardTex);
  if (!cache) LoadPicture(m_CardTex, m_CardTexName, Fit::Frame, {}, binder);
  GetTransform().SetSize(Vec2(mode == Mode::CARD110 ? 110.f : 100.f));
  m_BaseTex = CopyStretched(base, m_BaseObject);
  m_FrameTex = CopyStretched(frame, m_RareObject);
  // The trigger's down and up events start and end the press that OnUpdate times.
  if (const auto trigger = GetComponent<UIEventTrigger>()) {
    trigger->SetDownCallback(Bind(this, &SceneCardIcon::OnBeginPressCheck));
    trigger->SetUpCallback(Bind(this, &SceneCardIcon::OnEndPressCheck));
  }
  m_limitBreak->SetLimitBreakIcon(limitBreak);
}

void SceneCardIcon::LoadCardTexture(const Shared<IAssetsBinder>& binder) {
  // A picture that is loading or already there is not asked for again.
  if (m_isLoading || m_CardTex->Texture()) return;
  m_isLoading = true;
  LoadPicture(m_CardTex, m_CardTexName, Fit::Frame, Bind(this, [this] { m_isLoading = false; }), binder);
}

void SceneCardIcon::DeleteCardTexture() {
  if (!m_CardTex->IsActiveSelf()) return;
  // Cleared so that a later LoadCardTexture is not turned away by a load that no longer matters.
  m_isLoading = false;
  DropPicture(m_CardTex);
}

void SceneCardIcon::UpdateIcon(const Shared<IAssetsBinder>& binder) {
  // An icon filled only from a master has no owned card to read a new name from, so it keeps its
  // picture.
  if (!m_CardData) return;
  m_CardTexName = m_CardData->FaceTextureName();
  LoadPicture(m_CardTex, m_CardTexName, Fit::Frame, {}, binder);
}

void SceneCardIcon::SetEnable(bool isEnabled) {
  GetButton()->SetInteractable(isEnabled);
  // Disabling also grays the icon; SetRaycast stops the button without changing the colors.
  SetGray(!isEnabled);
}

void SceneCardIcon::SetGray(bool isGray) {
  for (const Ref<Graphic>& part : std::array<Ref<Graphic>, 4>{m_BaseTex, m_FrameTex, m_CardTex, m_Text}) {
    if (part) part->SetColor(isGray ? GRAY : WHITE);
  }
}

void SceneCardIcon::SetRaycast(bool isTarget) {
  GetButton()->SetInteractable(isTarget);
  OrvexUtils::SetRaycastTargetChildren(GetObject(), isTarget);
}

void SceneCardIcon::SetText(const std::string& text) {
  if (!m_Text) return;
  m_Text->SetText(text);
  m_Text->SetActive(!text.empty());
}

void SceneCardIcon::ShowSp(SceneCardIconSp::Mode mode, const Shared<Sprite>& specialEventSprite, int64_t serverTime) {
  using BonusType = tunora::CardDTO::EEventBonusType;
  // An icon without an owned card counts as having no bonus, and m_sp is then left untouched.
  const BonusType type = m_CardData ? m_CardData->EventBonusType(serverTime) : BonusType::None;
  if (type == BonusType::None) return;
  // None is ruled out above, so type 1 takes sprite 0. The special event uses the sprite passed
  // in, and a type beyond the list leaves the sprite none.
  const size_t index = static_cast<size_t>(type) - 1;
  Shared<Sprite> sprite;
  if (type == BonusType::SpecialEvent) {
    sprite = specialEventSprite;
  } else if (index < m_spSprites.size()) {
    sprite = m_spSprites[index];
  }
  m_sp->SetActive(true);
  m_sp->Setup(sprite, m_CardData, mode, serverTime);
}

void SceneCardIcon::SetOnLongPressed(Action<> callback) {
  GetButton()->SetEnabled(true);
  m_onLongPressed = std::move(callback);
}

void SceneCardIcon::OnUpdate() {
  m_clickIntervalSec = std::max(0.f, m_clickIntervalSec - Time::Delta());
  // Update has to run even when no long press is wanted, because it also ends the time in which
  // clicks are blocked. Without a callback, or with m_isCancelLongPress, the press does not grow
  // long.
  if (!m_press.Update(Time::Delta(), m_onLongPressed && !m_isCancelLongPress)) return;
  ShowNew(false);
  Utils::CallCopy(m_onLongPressed);
}

// A hidden icon hears of no release, and its timers stand still.
void SceneCardIcon::OnDisable() {
  // Starts afresh, so that a press begun before hiding cannot turn long once the icon is shown
  // again.
  m_press = {};
  m_clickIntervalSec = 0;
}

void SceneCardIcon::onclick() {
  // A dropped tap does not restart the interval: of taps at 0, 0.1 and 0.25 seconds, the first and
  // the last count.
  if (m_clickIntervalSec > 0 || m_isCancelLongPress || m_press.IsClickDisabled()) return;
  m_clickIntervalSec = CLICK_INTERVAL_SECONDS;
  ShowNew(false);
  CallOnClick();
}

}  // namespace tunora
