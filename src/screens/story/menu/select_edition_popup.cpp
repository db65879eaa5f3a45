#include "screens/story/menu/select_edition_popup.h"

#include "engine/widgets/scroll_view.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_lists.h"
#include "screens/story/menu/story_edition_node.h"

namespace tunora {
namespace {

/// From this many editions on the buttons go into the list, whatever the layout's column count says.
constexpr size_t LIST_FROM = 4;
constexpr float SCROLL_SETTING_SECONDS = 0.1f;

}  // namespace

DESCRIBE(SelectEditionPopUp) {
  REQUIRED_FIELDS(m_Base1, m_Base1Content, m_Base2, m_ScrollRect, m_EditionNodePrefab);
  FIELDS(m_ChangeBaseColumn);
}

Task SelectEditionPopUp::Choose(int userRank, std::vector<Shared<StoryEditionMasterDTO>> editions,
                                std::map<std::string, Shared<Sprite>> icons, Shared<StoryTopDTO> storyTop) {
  m_choice.reset();
  const Action<std::string> callback = Bind(this, &SelectEditionPopUp::SetChoice);
  const Ref<GameObject> listContent = &m_ScrollRect->Content()->Owner();
  m_Base1Content->DestroyChildren();
  listContent->DestroyChildren();
  const bool scrolls = std::ssize(editions) >= m_ChangeBaseColumn;
  m_Base1->SetActive(!scrolls);
  m_Base2->SetActive(scrolls);
  const Ref<GameObject> parent = editions.size() < LIST_FROM ? m_Base1Content : listContent;
  for (const auto& edition : editions) {
    const auto node = Clone(m_EditionNodePrefab, parent);
    node->SetActive(true);
    const auto icon = icons.find(edition->Code());
    node->SetUp(edition, icon == icons.end() ? nullptr : icon->second,
                storyTop->ContainsNewStoryEdition(edition->Code()), userRank < edition->RequireUserRank(), callback);
    co_await NextFrame{};
  }
  if (scrolls) {
    SetScrollCallback(Bind(this, [this] { m_ScrollRect->SetVerticalNormalizedPosition(1); }), SCROLL_SETTING_SECONDS);
  }
  SetCloseCallback([callback] { callback(""); });
  SetCancelCallback([callback] { callback(""); });
  BaseDialog::Open();
  co_await Until{[this] { return m_choice.has_value(); }};
}

void SelectEditionPopUp::SetChoice(std::string code) {
  if (!m_choice) m_choice = std::move(code);
}

}  // namespace tunora
