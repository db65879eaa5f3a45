/*
 * Turns the home screen's announcements into panels of pictures and shows the panel asked for
 * until the player closes it. Setup must run before Open, since Open finds a panel by its index in
 * the list Setup built. The pictures of a panel are found by probing the binder for numbered
 * files, and each becomes one page that repeats the panel's title.
 */
#include "screens/home/popups/home_info_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "foundation/logging/debug.h"
#include "proxies/home/home_proxy.h"
#include "records/home/home_dto.h"

namespace tunora {
namespace {

/// They are numbered from 1, and end at the first gap.
std::vector<std::string> PagePictures(const IAssetsBinder& binder, const std::string& fileName) {
  std::vector<std::string> names;
  // Only a missing asset ends the loop: with pages 1, 2 and 4 in the binder the result holds 1 and
  // 2, and without page 1 it is empty.
  for (int page = 1;; ++page) {
    std::string name = Format("{0}{1}/event_info{2:D2}_{3}.png", HomeDTO::AssetPath, fileName, page, fileName);
    if (!binder.HasAsset(name)) return names;
    names.push_back(std::move(name));
  }
}

}  // namespace

DESCRIBE(HomeInfoNode) { REQUIRED_FIELDS(m_Title); }

void HomeInfoNode::SetData(const std::string& title, const std::string& texname, int no, int max) {
  m_Title->SetText(title);
  EventInfoNode::SetData(texname, no, max);
}

DESCRIBE(HomeInfo) {}

void HomeInfo::SetData(const std::string& title, const std::vector<std::string>& texnames) {
  const int count = static_cast<int>(texnames.size());
  BuildPages(count, [&](EventInfoNode& page, int index) {
    // Pages are shown counting from 1, so index 0 of three pictures becomes page 1 of 3.
    page.GetComponent<HomeInfoNode>()->SetData(title, texnames[index], index + 1, count);
  });
}

DESCRIBE(HomeInfoManager) { REQUIRED_FIELDS(m_EventInfo, m_CloseButton); }

Ref<HomeInfoManager> HomeInfoManager::Create(IAssetsBinder& binder, const Ref<GameObject>& parent) {
  return Instantiate<HomeInfoManager>(binder.LoadAsset<Prefab>(PrefabPath), parent);
}

void HomeInfoManager::Setup(const IAssetsBinder& binder, const std::vector<Shared<HomeInfomationDTO>>& panels) {
  m_panels.clear();
  for (const Shared<HomeInfomationDTO>& panel : panels) {
    const std::string& fileName = panel->DescriptionFileName();
    m_panels.push_back({panel->DescriptionTitle(), fileName, PagePictures(binder, fileName)});
  }
}

Task HomeInfoManager::Open(size_t index) {
  if (index >= m_panels.size()) co_return;
  const InfomationData& panel = m_panels[index];
  // Saved before the picture check, so a panel without pictures is recorded too.
  GetProxy<HomeProxy>().SaveDescriptionFileName(panel.DescriptionFileName);
  if (panel.texNames.empty()) {
    Debug::LogError("The information panel " + panel.DescriptionFileName + " has no pictures");
    co_return;
  }
  m_EventInfo->SetActive(true);
  m_EventInfo->SetData(panel.DescriptionTitle, panel.texNames);
  // The wait is set up before the panel opens, so that a press made during the opening is not
  // missed.
  const Answer<> closing = NextEmit(m_CloseButton->OnClick());
  m_EventInfo->Open(HoldLoadingView().AsCallback());
  if (!co_await closing) co_return;
  PlaySe(SE::COM_CANCEL);
  co_await m_EventInfo->Close();
}

}  // namespace tunora
