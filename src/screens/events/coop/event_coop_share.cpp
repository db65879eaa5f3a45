/*
 * Renders the main camera into a PNG for sharing and fills the popups around a share that recovers
 * action points, one before it and one after. Action points are written as current over maximum,
 * with the maximum read from the user's rank. The popups set their groups and texts first and open
 * the dialog last.
 */
#include "screens/events/coop/event_coop_share.h"

#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/text/text.h"
#include "foundation/files/file_utils.h"
#include "foundation/localization/localization_manager.h"
#include "records/reward/reward_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

constexpr char IMAGE_NAME[] = "event_coop_screen_shot.png";

std::string ApText(int points, int max) { return std::to_string(points) + "/" + std::to_string(max); }

// A user without a rank master gets a maximum of 0 instead of a null dereference.
int MaxOf(const UserDTO& user) { return user.UserRankMaster() ? user.UserRankMaster()->ActionPointMax() : 0; }

}  // namespace

DESCRIBE(EventCoopScreenShotCapture) {}

std::string EventCoopScreenShotCapture::ImagePath() const {
  return FileUtils::CombinePath(FileUtils::PersistentDataPath(), IMAGE_NAME);
}

// The callback runs only when WriteImage reports success, and one frame after it.
Task EventCoopScreenShotCapture::Capture(Action<> callback) {
  const Ref<Camera> camera = Camera::Main() ? Camera::Main() : m_mainCamera;
  std::vector<uint8_t> png;
  if (camera) {
    // The camera's own target is kept and put back after the read; otherwise it would go on
    // drawing into the temporary texture.
    const Shared<RenderTexture> before = camera->TargetTexture();
    camera->SetTargetTexture(MakeShared<RenderTexture>(camera->PixelWidth(), camera->PixelHeight()));
    camera->Render();
    Bitmap picture = camera->TargetTexture()->ReadPixels();
    // Forces full opacity, so whatever alpha the rendering left does not make the shared picture
    // see-through.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    png = picture.EncodePng();
    camera->SetTargetTexture(before);
  }
  co_await NextFrame();
  if (!WriteImage(png)) co_return;
  co_await NextFrame();
  if (callback) callback();
}

DESCRIBE(EventCoopTwitterRecoverConfirmPopup) {
  REQUIRED_FIELDS(m_Ap, m_ChangeAp);
  ACTIONS(OnClose);
}

void EventCoopTwitterRecoverConfirmPopup::Open(const UserDTO& user) {
  const int current = user.CurrentActionPoint();
  const int max = MaxOf(user);
  m_Ap->SetText(ApText(current, max));
  // One full maximum is added, capped at twice the maximum: 30/100 becomes 130/100, while 150/100
  // becomes 200/100 and not 250/100.
  m_ChangeAp->SetText(ApText(std::min(current + max, 2 * max), max));
  BaseDialog::Open();
}

void EventCoopTwitterRecoverConfirmPopup::OnClose() {
  PlaySe(SE::COM_CANCEL);
  CloseAndHide();
}

DESCRIBE(EventCoopTwitterRecoverApPopup) {
  REQUIRED_FIELDS(m_Ap, m_ChangeAp, m_apGroup, m_rewardGroup, m_Present_send, m_rewardIcon, m_rewardText);
  ACTIONS(OnCancel);
}

void EventCoopTwitterRecoverApPopup::Open(int recoveredCurrentAP, const UserDTO& user) {
  m_apGroup->SetActive(true);
  m_rewardGroup->SetActive(false);
  const int max = MaxOf(user);
  m_Ap->SetText(ApText(user.CurrentActionPoint(), max));
  m_ChangeAp->SetText(ApText(recoveredCurrentAP, max));
  BaseDialog::Open();
}

// Both overloads set both groups, so whatever the previous opening showed does not linger.
void EventCoopTwitterRecoverApPopup::Open(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder) {
  m_apGroup->SetActive(false);
  m_rewardGroup->SetActive(true);
  SetReward(reward, builder);
  m_Present_send->SetText(LocalizationManager::GetText("mission_detail_dialog/gift"));
  BaseDialog::Open();
}

void EventCoopTwitterRecoverApPopup::SetReward(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder) {
  // Removes the icon of an earlier reward, which would otherwise stay beside the new one.
  m_rewardIcon->DestroyChildren();
  builder->CreateIcon(m_rewardIcon, reward, UIIconBuilder::NO_COUNT);
  m_rewardText->SetText(reward->Name() + " × " + std::to_string(reward->GainQuantity()));
}

void EventCoopTwitterRecoverApPopup::OnCancel() {
  PlaySe(SE::COM_CANCEL);
  // The close callback comes before the object is switched off, so it runs while the popup is
  // still active.
  Close(Bind(this, [this] {
    if (m_CloseCallback) m_CloseCallback();
    Owner().SetActive(false);
  }));
}

}  // namespace tunora
