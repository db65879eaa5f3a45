/*
 * Fills the story's backlog window with one row for each recorded line. The controller clones a
 * hidden template row per entry, hands the entry to the clone's view, which fills its texts, and
 * then scrolls to the last row. The rows are built once, at start, so entries recorded later add
 * none.
 */
#include "screens/story/stage/backlog_view.h"

#include "engine/graphics/image.h"
#include "engine/widgets/scroll_view.h"
#include "screens/story/stage/text_controller.h"

namespace tunora {

DESCRIBE(VazararovBacklogLineView) { REQUIRED_FIELDS(nameImage, nameText, messageText); }

void VazararovBacklogLineView::SetData(const Backlog& backlog) {
  m_backlog = backlog;
  nameText->Prepare(backlog.textName, false);
  messageText->Prepare(backlog.textMessage, false);
  // A name of blanks alone counts as none: for " \n" the search gives npos and the plate is
  // hidden.
  const bool hasName = backlog.textName.find_first_not_of(" \n\t\r") != std::string::npos;
  nameImage->Owner().SetActive(hasName);
}

DESCRIBE(VazararovBacklogController) { REQUIRED_FIELDS(content, backlogLinePrefab, scrollRect); }

void VazararovBacklogController::OnStart() {
  backlogLinePrefab->Owner().SetActive(false);
  if (!VazararovManager::I()) return;
  for (const Backlog& backlog : VazararovManager::GetBacklog()) {
    const Ref<VazararovBacklogLineView> line = engine::Clone(backlogLinePrefab, content);
    // The template was switched off above, so its clone has to be switched on.
    line->Owner().SetActive(true);
    line->SetData(backlog);
  }
  StartTask(ScrollToBottom());
}

engine::Task VazararovBacklogController::ScrollToBottom() {
  // Once the rows are laid out.
  scrollRect->SetVerticalNormalizedPosition(0);
  co_await engine::NextFrame();
  scrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace tunora
