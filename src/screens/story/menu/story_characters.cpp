/*
 * Builds the list of the player's characters and slides it in, with StoryProxy's
 * AlreadyNewStoryCharacter deciding whether the icons are built again or shown as they stand.
 * InitCharacters sets that flag at the end of a full build, and CheckNewStoryCharacters clears it
 * when a release concerns an owned character. A tap and the way back both slide the list out and
 * dispatch their view event from the slide's callback.
 */
#include "screens/story/menu/story_characters.h"

#include <algorithm>
#include "scenes/view/story_events.h"
#include "screens/story/menu/story_menu_events.h"

#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/character/character_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/story/story_lists.h"
#include "records/user/login_dto.h"
#include "scenes/icons/character_icons.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(StoryCharacters) { REQUIRED_FIELDS(m_Slide, m_Characters, m_Content); }

Task StoryCharacters::InitCharacters(Action<> callback) {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  m_Characters->SetActive(true);
  if (proxy.AlreadyNewStoryCharacter) {
    ShowHeader();
    m_Slide->onRightIn();
    Utils::Call(callback);
    co_return;
  }

  const LoadingViewHold loading = HoldLoadingView();
  // The old icons go before the request, so a refused one leaves the list empty; the flag is still
  // false then, and the next call builds again.
  m_Content->DestroyChildren();
  const auto newCodes = co_await proxy.RequestNewStoryCharacter();
  if (!newCodes) co_return;  // the root has told the player, and leads away

  // Sorting works on a local vector, so the order in the login data stays as it is; characters
  // with an equal OrderIndex keep their relative order.
  std::vector<Shared<CharacterDTO>> characters = GetProxy<UserProxy>().LoginInfo()->Characters();
  std::ranges::stable_sort(characters, {},
                           [](const auto& character) { return character->CharacterMaster()->OrderIndex(); });
  PackPaths packs;
  for (const auto& character : characters)
    packs.push_back(character->CharacterMaster()->CharacterCardAssetBundleName());
  co_await RequestPreload(packs);

  const Shared<StoryTopDTO>& top = proxy.StoryTop;
  for (const auto& character : characters) {
    const std::string& code = character->CharacterMaster()->Code();
    const bool isNew = std::ranges::count(*newCodes, code) > 0;
    // Without top data or a birthday character the mark is simply off.
    const bool isBirthday = top && top->BirthdayChara() && top->BirthdayChara()->Code() == code;
    const auto icon = IconBuilder()->CreateCharacter2(m_Content, AssetsBinder(), character, isNew, isBirthday);
    icon->SetOnClick(Bind(this, [this, character] { OnPushIcon(character); }));
  }
  ShowHeader();
  m_Slide->onRightIn();
  // Set after the build, so that a refused request cannot mark an unfinished list as built.
  proxy.AlreadyNewStoryCharacter = true;
  Utils::Call(callback);
}

void StoryCharacters::ShowHeader() {
  UpdateHeader();
  Header()->SetLayoutPatternA(LocalizationManager::GetText("common/character_selection"), true,
                              Bind(this, &StoryCharacters::OnBack), [] {});
}

// One owned code is enough to clear the flag, and the search stops there; icons already on screen
// are not touched. Without login data nothing changes.
void StoryCharacters::CheckNewStoryCharacters(const std::vector<std::string>& characterMasterCodes) {
  const Shared<LoginDTO>& login = GetProxy<UserProxy>().LoginInfo();
  if (!login) return;
  const auto owned = login->Characters();
  for (const std::string& code : characterMasterCodes) {
    const bool isOwned = std::ranges::any_of(owned, [&](const auto& character) {
      return character->CharacterMaster() && character->CharacterMaster()->Code() == code;
    });
    if (!isOwned) continue;
    GetProxy<StoryProxy>().AlreadyNewStoryCharacter = false;
    return;
  }
}

void StoryCharacters::OnPushIcon(const Shared<CharacterDTO>& character) {
  PlaySe(SE::COM_OK);
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, [this, character] {
    // Stored before the event, so that its handlers can already read the chosen character.
    GetProxy<CharacterProxy>().SetSelectCharacter(character);
    DispatchViewEvent(StoryListEvent::GoToStoryAnotherCharacter);
  }));
}

void StoryCharacters::OnBack() {
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, [this] {
    m_Characters->SetActive(false);
    DispatchViewEvent(StoryMenuEvents::SHOW_STORY_TOP);
  }));
}

}  // namespace tunora
