/*
 * Builds rows from templates as children of Content and sizes Content so that the scroll view can
 * reach them all. The height comes from the child count and the grid's cell size, and the adding
 * methods do not update it. Setup computes it once at creation, so it has to be computed again
 * when the rows or the cell size change.
 */
#include "foundation/app_fw/layouts/table_layout.h"

#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"

namespace tunora::AppFw {
namespace {

constexpr float BOTTOM_MARGIN = 10;  // pixels of the 1280 x 720 canvas
constexpr Vec2 DEBUG_LIST_CELL{1000, 100};

}  // namespace

DESCRIBE(TableLayout) { REQUIRED_FIELDS(Content, ScrollView, GridLayout); }

Ref<TableLayout> TableLayout::CreateInstance(const Ref<GameObject>& parent) {
  return GoUtil::CreateGo<TableLayout>("AppFw/Menu/Layout/TableLayoutPF", parent);
}

void TableLayout::Setup() {
  // Records the rectangle first; without it, SetOffsetUDLR would not start from the table's own
  // offsets.
  Super::Setup();
  ResetPosition();
}

void TableLayout::ResetPosition(bool rebuild) {
  // Each child counts as one row, with spacing after the last one too. Six rows of 100 with
  // spacing 5 give 105 * 6 + 10 = 640; in a table 720 high the content becomes 720, as it is never
  // shorter than the table.
  const float rowHeight = GridLayout->CellSize().y + GridLayout->Spacing().y;
  const float height =
      std::max(rowHeight * static_cast<float>(Content->ChildCount()) + BOTTOM_MARGIN, GetTransform().Size().y);
  Transform& content = Content->GetTransform();
  content.SetSizeDelta({content.SizeDelta().x, height});
  if (rebuild) ScrollView->SetVerticalNormalizedPosition(1);
}

Ref<HangerElement> TableLayout::AddHangerElement(const HangerElement::iParam& param) {
  const auto hanger = GoUtil::CreateGo<HangerElement>("AppFw/Menu/Layout/HangerElementPF", Content);
  hanger->SetParam(param);
  return hanger;
}

// The list is taken by value because the task runs on over several frames, when a caller's own
// list may be gone.
Task TableLayout::AddHangerElement(std::vector<HangerElement::iParam> list, float checkSize) {
  for (const HangerElement::iParam& param : list) {
    AddHangerElement(param)->SetCheckSize(checkSize);
    co_await NextFrame{};
  }
}

Ref<MenuItemEle> TableLayout::AddMenuItem(const std::string& name, const std::string& text) {
  auto item = GoUtil::CreateGo<MenuItemEle>("AppFw/Menu/Util/MenuItemElePF", Content);
  if (!item) return nullptr;
  item->Owner().SetName(name);
  item->SetText(text);
  return item;
}

TableLayout::Captions TableLayout::StringListToDic(const std::vector<std::string>& keys) {
  Captions captions;
  for (const std::string& key : Utils::Distinct(keys, std::identity())) captions.emplace_back(key, key);
  return captions;
}

void TableLayout::DebugAddTextButtons(const Captions& dic, const Ref<GameObject>& gridNode) {
  for (const auto& [name, caption] : dic) {
    const Ref<GameObject> button = GoUtil::CreateGo_FromPath("AppFw/Menu/Util/TextButtonPF", gridNode);
    button->SetName(name);
    GoUtil::SetChildText(button, "Text", caption);
  }
}

void TableLayout::DebugAddTextButtons(const std::string& baseName, int num, const Ref<GameObject>& gridNode) {
  std::vector<std::string> names;
  // Two digits are the minimum width: 7 gives "_07" and 100 gives "_100".
  for (int i = 0; i < num; ++i) names.push_back(fmt::format("{}_{:02}", baseName, i));
  DebugAddTextButtons(StringListToDic(names), gridNode);
}

Ref<TableLayout> TableLayout::DebugListView(const Captions& dic, const Ref<GameObject>& parent) {
  const Ref<TableLayout> table = CreateInstance(parent);
  table->GridLayout->SetCellSize(DEBUG_LIST_CELL);
  DebugAddTextButtons(dic, table->Content);
  // Only here are the cell size and the number of buttons both final.
  table->ResetPosition();
  return table;
}

}  // namespace tunora::AppFw
