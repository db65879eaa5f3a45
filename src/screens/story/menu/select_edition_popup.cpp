/*
 * Builds one button per edition, opens the dialog and waits for the first signal from a button or
 * from the dialog's close or cancel. `codes` and `taps` grow side by side, so the number of the
 * signal that fired also finds the edition's code. The result stays in `m_choice` for the caller
 * to read after the task.
 */
#include "screens/story/menu/select_edition_popup.h"

#include "engine/widgets/scroll_view.h"
#include "foundation/async/signal_answer.h"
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
  // Clears the last answer, so that a dismissal can't leave an earlier choice standing.
  m_choice.clear();
  // The editions' taps in their order, then the pop-up's close or cancel.
  std::vector<std::string> codes;
  // Plain pointers into the nodes, which therefore have to live until the wait below is over.
  std::vector<Signal<>*> taps;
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
    // An edition without an icon gets null. A rank equal to the required one isn't below it, so
    // the last flag is then false.
    node->SetUp(edition, icon == icons.end() ? nullptr : icon->second,
                storyTop->ContainsNewStoryEdition(edition->Code()), userRank < edition->RequireUserRank());
    codes.push_back(edition->Code());
    taps.push_back(&node->Tapped());
    co_await NextFrame{};
  }
  // Has to come last, with no code of its own: with three editions the buttons are 0 to 2 and this
  // is 3, which fails the check against `codes.size()` and leaves the choice empty.
  taps.push_back(&m_Dismissed);
  if (scrolls) {
    SetScrollCallback(Bind(this, [this] { m_ScrollRect->SetVerticalNormalizedPosition(1); }), SCROLL_SETTING_SECONDS);
  }
  SetCloseCallback(Bind(this, [this] { m_Dismissed.Emit(); }));
  SetCancelCallback(Bind(this, [this] { m_Dismissed.Emit(); }));
  // Set up before the dialog opens, so that listening starts ahead of the first possible tap.
  const auto tapped = FirstEmit(taps);
  BaseDialog::Open();
  const auto first = co_await tapped;
  if (!first) co_await UntilLedAway{};
  if (*first < codes.size()) m_choice = codes[*first];
}

}  // namespace tunora
