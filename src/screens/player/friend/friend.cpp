/*
 * Runs the friend screen: Prepare chooses the tab, preloads and makes the page, and the two ways
 * out, to a profile or back, take the page and the header away before the scene changes.
 */
#include "screens/player/friend/friend.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/friend/friend_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "records/friend/friend_dto.h"
#include "screens/player/friend/friend_manager.h"
#include "screens/player/friend/friend_node.h"

namespace tunora {

DESCRIBE(Friend) {}

Task Friend::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // Only a return from a profile opened here keeps the tab; the page shows it as soon as it is made.
  if (PrevSceneName() != SceneName::Profile) GetProxy<FriendProxy>().SetTagType(FriendProxy::TAG_TYPE::FRIEND_LIST);
  co_await RequestPreload();
  m_Page = co_await RequestChangePage<FriendManager>(PrefabName, true);
  m_Page->SetData();
}

void Friend::OnStart() {
  ShowBg();
  AddViewEventHandler(FRIEND_NODE_PROFILE, &Friend::OnProfile);
}

void Friend::SceneIn() {
  Super::SceneIn();
  ShowHeader(LocalizationManager::GetText("common/friend"), Bind(this, &Friend::OnBack));
}

void Friend::OnProfile(Shared<FriendDTO> dto) {
  PlaySe(SE::COM_OK);
  // The code is left in Profile's static member before the scene is called, since the call itself
  // carries no player.
  Profile::DisplayCode = dto->DisplayCode();
  Header()->OnOutAnimation(Bind(this, [this] { CallScene(SceneName::Profile, false); }));
  m_Page->OutPage();
}

void Friend::OnBack() {
  // The page exists only once Prepare has got that far, so going back also works without one.
  if (m_Page) m_Page->OutPage();
  Header()->OnOutAnimation(Bind(this, [this] { FadeOutAndReturnScene(false); }));
}

}  // namespace tunora
