/*
 * Builds a fresh set of entries at each opening, one clone for each category, and reports a tapped
 * entry as a view event that carries its type. A tap does not close the list: the page's handler
 * does that through OnClose once it has switched category.
 */
#include "screens/song_select/list/music_select_category_list.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "records/music/music_dto.h"
#include "scenes/lists/list_helpers.h"

namespace tunora {

DESCRIBE(MusicSelectCategoryListNode) {
  REQUIRED_FIELDS(m_CategoryName);
  ACTIONS(onPush);
}

void MusicSelectCategoryListNode::SetData(const std::string& name, MusicTermTypes type, MusicTermTypes current) {
  m_type = type;
  m_NowFlag = type == current;
  m_CategoryName->SetText(m_NowFlag ? Format("<color=#aaaaaa>{0}</color>", name) : name);
}

void MusicSelectCategoryListNode::onPush() {
  // The current category ignores taps, so its grey tags are not wrapped in the pink ones below.
  if (m_NowFlag) return;
  DispatchViewEvent(MusicSelectCategoryList::NodeEvent, m_type);
  m_CategoryName->SetText(Format("<color=#f05e83>{0}</color>", m_CategoryName->GetText()));
  PlaySe(SE::COM_OK);
}

DESCRIBE(MusicSelectCategoryList) {
  REQUIRED_FIELDS(m_Accordion, m_Node, m_NodeParade, m_Contents);
  ACTIONS(OnClose);
}

void MusicSelectCategoryList::OnOpen(const std::vector<Shared<MusicCategoryDTO>>& categories, MusicTermTypes current,
                                     bool isParadeNew) {
  // The clones of the last opening have to go, or they would pile up.
  m_Contents->DestroyChildren();
  for (const auto& category : categories) {
    const bool isParade = category->TermType() == MusicTermTypes::Parade;
    const auto node = Clone(isParade ? m_NodeParade : m_Node, m_Contents);
    node->SetActive(true);
    node->SetData(category->Name(), category->TermType(), current);
    if (const auto mark = node->Owner().Find("New")) mark->SetActive(isParade && isParadeNew);
  }
  m_Accordion->onOpen();
}

void MusicSelectCategoryList::OnClose() {
  PlaySe(SE::COM_OK_S);
  // Deactivated from the accordion's callback, so that the list is still active while it folds.
  m_Accordion->onClose(Bind(this, [this] { SetActive(false); }));
}

}  // namespace tunora
