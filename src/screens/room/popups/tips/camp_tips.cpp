/*
 * Shows one picture each time the popup opens and takes it off the list. A tap closes the popup;
 * the close callback then loads the next picture and switches back to the tips state, or reports
 * the end when the list is empty.
 */
#include "screens/room/popups/tips/camp_tips.h"

#include "engine/graphics/raw_image.h"

namespace tunora {

DESCRIBE(CampTips) {
  REQUIRED_FIELDS(m_TipsImage);
  ACTIONS(OnButtonClick);
}

void CampTips::SetUp(const std::string& key, std::shared_ptr<Table> table, Action<> callback) {
  if (!table || !table->contains(key)) return;
  m_TipsImageDic = std::move(table);
  m_Key = key;
  m_Callback = std::move(callback);
  LoadContents();
}

void CampTips::SetKey(const std::string& key, Action<> /*callback*/) {
  if (!m_TipsImageDic || !m_TipsImageDic->contains(key)) return;
  m_Key = key;
  LoadContents();
}

std::vector<Shared<Texture>>* CampTips::TextureList() const {
  if (!m_TipsImageDic) return nullptr;
  const auto found = m_TipsImageDic->find(m_Key);
  return found == m_TipsImageDic->end() ? nullptr : &found->second;
}

void CampTips::LoadContents() {
  std::vector<Shared<Texture>>* pictures = TextureList();
  if (!pictures || pictures->empty()) return;
  m_TipsImage->SetTexture(pictures->front());
  // With pictures A and B, SetUp shows A and leaves B. The first tap shows B, and the second finds
  // the list empty and calls the callback.
  pictures->erase(pictures->begin());
}

void CampTips::OnButtonClick() {
  if (!m_switchState) return;
  // The popup closes between two pictures and opens again on the next, as the main menu's tips state toggles it.
  m_popups.Close(CampPopup::Tips, Bind(this, [this] {
                   if (const auto* pictures = TextureList(); pictures && !pictures->empty()) {
                     LoadContents();
                     m_switchState(CampMenuType::CAMP_MENU_TIPS, -1);
                   } else if (m_Callback) {
                     m_Callback();
                   }
                 }));
}

}  // namespace tunora
