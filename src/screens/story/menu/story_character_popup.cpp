/*
 * Fills a pop-up with the characters of one story. SetData stores the story and gets Open started
 * once, either directly or through OnEnable. Open preloads the card packs, picks one of two frames
 * by the number of characters, clones an icon for each and then runs the open step of the PopUp.
 * onClose deactivates the object in the PopUp's callback, so the next SetData goes through
 * OnEnable again.
 */
#include "screens/story/menu/story_character_popup.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;
using StoryTypes = StoryMasterDTO::StoryTypes;

DESCRIBE(StoryCharacterPopUpIcon) { REQUIRED_FIELDS(m_Icon, m_CharaName); }

void StoryCharacterPopUpIcon::SetData(const Shared<CharacterMasterDTO>& character) {
  m_Icon->DestroyChildren();
  IconBuilder()->CreateCharacterFace(m_Icon, character);
  m_CharaName->SetText(character->Name());
}

DESCRIBE(StoryCharacterPopUp) {
  REQUIRED_FIELDS(m_PopUp, m_Lock, m_Title, m_CharaIcon, m_Base1, m_Base1Scroll, m_Base2, m_Base2Scroll);
  ACTIONS(onClose);
}

std::string StoryCharacterPopUp::TitleOf(const StoryDTO& story) {
  const StoryMasterDTO& master = *story.StoryMaster();
  switch (master.StoryType()) {
    case StoryTypes::Event:
    case StoryTypes::Special_Event: return master.Title();
    // A login bonus story goes by its chapter's title, or by its own when it has no chapter.
    case StoryTypes::Login_Bonus: return master.ChapterMaster() ? master.ChapterMaster()->Title() : master.Title();
    default: return GetText("common/episode_title", master.Episode(), master.Title());
  }
}

void StoryCharacterPopUp::SetData(const Shared<StoryDTO>& story) {
  // The story must be stored before SetActive, because OnEnable reads it; an object that is
  // already active gets no OnEnable, so Open is started by hand.
  m_Story = story;
  if (IsActiveSelf()) {
    StartTask(Open());
  } else {
    SetActive(true);
  }
}

void StoryCharacterPopUp::OnEnable() {
  if (m_Story) StartTask(Open());
}

Task StoryCharacterPopUp::Open() {
  const LoadingViewHold loading = HoldLoadingView();
  const auto characters = GetProxy<StoryProxy>().GetStoryCharacters(m_Story->StoryMaster()->Code());
  PackPaths packs;
  for (const auto& character : characters) packs.push_back(character->CharacterCardAssetBundleName());
  co_await RequestPreload(packs);

  m_Lock->SetActive(m_Story->IsLock());
  m_Title->SetText(TitleOf(*m_Story));
  // Six characters still use the small frame, a seventh switches to the large one; both frames are
  // set below, as the object may last have shown the other.
  const bool isLarge = static_cast<int>(characters.size()) > SMALL_FRAME_CAPACITY;
  m_Base1->SetActive(!isLarge);
  m_Base2->SetActive(isLarge);
  const Ref<ScrollView> scroll = isLarge ? m_Base2Scroll : m_Base1Scroll;
  const Ref<GameObject> content(&scroll->Content()->Owner());
  content->DestroyChildren();
  for (const auto& character : characters) {
    const Ref<StoryCharacterPopUpIcon> icon = Clone(m_CharaIcon, content);
    icon->SetActive(true);
    icon->SetData(character);
  }

  m_PopUp->onOpen();
  m_PopUp->onScrollSetting(Bind(this, [scroll] { scroll->SetVerticalNormalizedPosition(1); }), 0.1f);
}

void StoryCharacterPopUp::onClose() {
  PlaySe(SE::COM_CANCEL);
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

}  // namespace tunora
