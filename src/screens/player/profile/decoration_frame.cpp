/*
 * Fills a profile's decoration slots with icons and shows the details of one decoration. The two
 * Setup overloads serve another player's profile and the player's own; each clears the old icons
 * and sets m_isOwn, which OnEmpty reads later. Taps leave as view events that carry the slot
 * index: SHOW from another player's frame, CLICK from the player's own.
 */
#include "screens/player/profile/decoration_frame.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/profile/decoration_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(DecorationFrame) {
  REQUIRED_FIELDS(m_EmptyButtons, m_IconParents, m_MessageImage);
  ACTIONS(OnEmpty);
}

DESCRIBE(DecorationDetailDialog) {
  FIELDS(m_TitleWord, m_CloseButtonWord, m_TitleText, m_CloseButtonText);
  REQUIRED_FIELDS(m_NameText, m_DescriptionText, m_IconParenmt);
}

void DecorationFrame::Clear() {
  // Both Setup overloads start with this; without it, a second Setup would put new icons beside
  // the old ones.
  for (const Ref<GameObject>& parent : m_IconParents) parent->DestroyChildren();
}

void DecorationFrame::Setup(const std::vector<Shared<DecorationMasterDTO>>& masters,
                            const Ref<UIIconBuilder>& iconBuilder) {
  Clear();
  m_isOwn = false;
  m_MessageImage->SetActive(false);
  // Masters fill the slots by position, and the shorter of the two lists sets the end. Three
  // masters fill slots 0 to 2; masters beyond the last parent are left out.
  for (size_t i = 0; i < masters.size() && i < m_IconParents.size(); ++i) {
    const Shared<DecorationMasterDTO> master = masters[i];
    const auto icon = iconBuilder->CreateDecoration(m_IconParents[i], master, nullptr);
    const auto param = MakeShared<DecorationFrameEvent::ShowParam>(master, static_cast<int>(i));
    icon->SetOnClick(
        Bind(this, [this, param] { DispatchViewEvent(DecorationFrameEvent::EVENT_DECORATIONFRAME_SHOW, param); }));
  }
}

void DecorationFrame::Setup(const ProfileDTO::Slots& decorations, const Ref<UIIconBuilder>& iconBuilder) {
  Clear();
  m_isOwn = true;
  m_MessageImage->SetActive(true);
  // Turned on everywhere first and off again for filled slots below, so a slot emptied since the
  // last Setup gets its button back.
  for (const Ref<Button>& button : m_EmptyButtons) button->SetActive(true);
  for (size_t i = 0; i < decorations.size() && i < m_IconParents.size(); ++i) {
    const Shared<DecorationDTO> decoration = decorations[i];
    // Gaps are kept: with decorations in slots 0 and 2, slot 1 has no icon and keeps its empty
    // button.
    if (!decoration) continue;
    const auto icon = iconBuilder->CreateDecoration(m_IconParents[i], decoration->DecorationMaster(), nullptr);
    // Checked on its own, since the loop is bounded by the icon parents and not by the buttons.
    if (i < m_EmptyButtons.size()) m_EmptyButtons[i]->SetActive(false);
    const auto param = MakeShared<DecorationFrameEvent::Param>(decoration, static_cast<int>(i));
    icon->SetOnClick(
        Bind(this, [this, param] { DispatchViewEvent(DecorationFrameEvent::EVENT_DECORATIONFRAME_CLICK, param); }));
  }
}

void DecorationFrame::OnEmpty(int slot) {
  // Another player's empty slot offers nothing.
  if (!m_isOwn) return;
  // No decoration tells the listener that the slot is empty; the index still says which one was
  // tapped.
  DispatchViewEvent(DecorationFrameEvent::EVENT_DECORATIONFRAME_CLICK,
                    MakeShared<DecorationFrameEvent::Param>(nullptr, slot));
}

void DecorationDetailDialog::OnStart() {
  Super::OnStart();
  if (m_TitleText) m_TitleText->SetText(m_TitleWord);
  if (m_CloseButtonText) m_CloseButtonText->SetText(m_CloseButtonWord);
  HideOnCancel();
}

// Can be called again for another decoration, as the old icon is destroyed first. Without a
// master, the picture and both texts are left empty. The icon is disabled because it serves as a
// picture here.
void DecorationDetailDialog::Setup(const Shared<DecorationMasterDTO>& master, const Ref<UIIconBuilder>& iconBuilder) {
  m_IconParenmt->DestroyChildren();
  if (master) iconBuilder->CreateDecoration(m_IconParenmt, master, nullptr)->SetEnable(false);
  m_NameText->SetText(master ? master->Name() : "");
  m_DescriptionText->SetText(master ? master->UnlockDescription() : "");
}

}  // namespace tunora
