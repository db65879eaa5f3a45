/*
 * Fills in the small print over the title animation and passes on the end of the logo's entrance.
 * TitleManager calls Setup and ShowLicence once the layout is made, and SkipTitleAnimation when
 * the player presses early.
 */
#include "screens/home/title/title_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "screens/home/title/title_manager.h"

namespace tunora {
namespace {

constexpr char ID_HEADER[] = "ID ";
constexpr char NOT_FOUND_USER_ID[] = "-";
constexpr char APP_VERSION_HEADER[] = "Version ";
/// Of the animation's length.
constexpr float FINAL_POSE = 0.99f;  // a fraction of the clip

}  // namespace

DESCRIBE(TitleAnimation) { ACTIONS(OnAnimationEvent); }

void TitleAnimation::OnAnimationEvent() { Utils::Call(m_onEndCallback); }

DESCRIBE(TitleUIManager) { REQUIRED_FIELDS(m_TitleAnimation, m_UIOjbect, m_idText, m_appVersionText, m_licenceText); }

// The licence text stays off until ShowLicence has given it a number, so the layout's own text is
// not seen.
void TitleUIManager::OnCreate() { m_licenceText->SetEnabled(false); }

void TitleUIManager::OnStart() {
  m_TitleAnimation->SetActive(true);
  const auto title = GetComponentInParent<TitleManager>();
  // The small print moves to the scene's safe area. Without a TitleManager above it, or without
  // that object, it stays where the layout put it.
  if (const auto safeArea = title ? title->Owner().Find("Canvas/SafeArea") : nullptr) m_UIOjbect->SetParent(safeArea);
}

void TitleUIManager::Setup(const std::string& id, const std::string& version) {
  SetIDText(id);
  SetAppVersionText(version);
}

void TitleUIManager::SetIDText(const std::string& id) {
  // An ID of "AB12" shows as "ID AB12", an empty one as "ID -".
  m_idText->SetText(ID_HEADER + (id.empty() ? NOT_FOUND_USER_ID : id));
}

void TitleUIManager::SetAppVersionText(const std::string& version) {
  m_appVersionText->SetText(APP_VERSION_HEADER + version);
}

void TitleUIManager::ShowLicence(std::string_view number) {
  m_licenceText->SetText(LocalizationManager::GetText("title_ui_manager/licence", std::string(number)));
  m_licenceText->SetEnabled(true);
}

void TitleUIManager::SkipTitleAnimation() {
  if (const auto animator = m_TitleAnimation->GetComponent<Animator>()) {
    // Playback goes on from 99% of the clip: one of 2 seconds continues at 1.98. A layout without
    // an Animator is left alone.
    animator->PlayFrom(animator->StateName(), FINAL_POSE);
  }
}

}  // namespace tunora
