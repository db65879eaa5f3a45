#include "screens/story/menu/story_menu_manager.h"

#include "engine/assets/sprite.h"
#include "foundation/async/async_wait_object.h"
#include "foundation/logging/debug.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/paging/slide.h"
#include "screens/story/menu/select_edition_popup.h"
#include "screens/story/menu/story_main.h"
#include "screens/story/menu/story_top.h"

namespace tunora {
namespace {

/// Clears the flag however the task ends.
struct FlagHold {
  explicit FlagHold(bool& flag) : flag(flag) { flag = true; }
  ~FlagHold() { flag = false; }
  bool& flag;
};

}  // namespace

DESCRIBE(StoryMenuManager) { REQUIRED_FIELDS(m_Slide, m_StoryTop, m_StoryMain, m_SelectEditionPopUp); }

void StoryMenuManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(StoryMain::EVENT_SHOW_STORY_TOP, &StoryMenuManager::ShowStoryTop);
  AddViewEventHandler(StoryTop::EVENT_SHOW_MAIN_CHAPTERS, &StoryMenuManager::ShowMainChapters);
}

Task StoryMenuManager::InitStoryTop() {
  m_Proxy = &GetProxy<StoryProxy>();
  m_StoryTop->Init(*m_Proxy->StoryTop);
  co_return;
}

void StoryMenuManager::ShowStoryTop() {
  m_StoryMain->SetActive(false);
  m_StoryTop->SetActive(true);
  m_StoryTop->Show(*m_Proxy->StoryTop);
}

void StoryMenuManager::ShowMainStories() {
  m_StoryTop->SetActive(false);
  m_StoryMain->SetActive(true);
  const auto& story = m_Proxy->StoryMasterDTO();
  const std::string chapter = story && story->ChapterMaster() ? story->ChapterMaster()->Code() : "";
  m_StoryMain->StartTask(m_StoryMain->InitStories(chapter, m_Proxy->StoryMasterCode()));
}

void StoryMenuManager::ShowMainChapters() {
  if (m_IsChoosing) return;
  StartTask(ChooseMainEdition());
}

Task StoryMenuManager::ChooseMainEdition() {
  const FlagHold choosing(m_IsChoosing);
  if (GetProxy<UserProxy>().IsDuringTutorial()) co_return co_await SlideOutAndOpenChapters();

  std::vector<Shared<StoryEditionMasterDTO>> editions;
  for (const auto& edition : m_Proxy->MasterFinder().FindAllMasters<StoryEditionMasterDTO>()) {
    if (edition->InPeriod(ServerTime())) editions.push_back(edition);
  }
  std::ranges::stable_sort(editions, {}, &StoryEditionMasterDTO::OrderIndex);
  if (editions.empty()) {
    Debug::LogError("There is no story_edition_masters.");
    co_return;
  }
  if (editions.size() == 1) {
    if (editions.front()->Code().empty()) {
      Debug::LogError("Master code is incorrect.");
      co_return;
    }
    m_Proxy->SelectStoryEditionCode = editions.front()->Code();
    co_return co_await SlideOutAndOpenChapters();
  }

  co_await LoadEditionIcons(editions);
  const auto chosen = AsyncWaitObject<std::string>::Create();
  m_SelectEditionPopUp->SetActive(true);
  co_await m_SelectEditionPopUp->Open(GetProxy<UserProxy>().LoginInfo()->User()->Rank(), editions, m_EditionIcons,
                                      *m_Proxy->StoryTop, chosen.Setter());
  const std::string code = co_await chosen;
  const auto closed = AsyncWaitObject<bool>::Create();
  m_SelectEditionPopUp->Close([setter = closed.Setter()] { setter(true); });
  co_await closed;
  m_SelectEditionPopUp->SetActive(false);
  if (code.empty()) co_return;
  m_Proxy->SelectStoryEditionCode = code;
  co_await SlideOutAndOpenChapters();
}

Task StoryMenuManager::LoadEditionIcons(const std::vector<Shared<StoryEditionMasterDTO>>& editions) {
  std::vector<Shared<StoryEditionMasterDTO>> missing;
  std::ranges::copy_if(editions, std::back_inserter(missing),
                       [this](const auto& edition) { return !m_EditionIcons.contains(edition->Code()); });
  if (missing.empty()) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  for (const auto& edition : missing) {
    const auto icon = AsyncWaitObject<Shared<Sprite>>::Create();
    AssetsBinder()->LoadAssetAsync<Sprite>(edition->IconTextureName(), icon.Setter());
    m_EditionIcons[edition->Code()] = co_await icon;
  }
}

Task StoryMenuManager::SlideOutAndOpenChapters() {
  Header()->OnOutAnimation();
  bool slid = false;
  m_Slide->onRightOut([&slid] { slid = true; });
  while (!slid) co_await NextFrame{};
  m_StoryTop->SetActive(false);
  m_StoryMain->SetActive(true);
  m_StoryMain->StartTask(m_StoryMain->InitChapters(true));
}

}  // namespace tunora
