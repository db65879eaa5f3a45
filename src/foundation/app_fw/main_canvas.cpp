/*
 * Attaches the canvas to the menu camera of the main canvas held by GraphicMng and takes over that
 * one's world position, and creates view pages under the menu root. OnStart needs GraphicMng to
 * hold a canvas by then.
 */
#include "foundation/app_fw/main_canvas.h"

#include "engine/core/transform.h"
#include "engine/graphics/canvas.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/app_fw/pages/view_page.h"

namespace tunora::AppFw {

DESCRIBE(MainCanvas) { REQUIRED_FIELDS(m_clearCamera, m_mainCamera, m_menuCamera, m_dialogCamera, m_menuRootGo); }

void MainCanvas::OnStart() {
  const Ref<MainCanvas> main = GraphicMng::SI()->MainCanvas();
  GetComponentInChildren<Canvas>()->SetWorldCamera(main->MenuCamera());
  GetTransform().SetWorldPosition(main->GetTransform().WorldPosition());
}

void MainCanvas::CreateViewPage(std::string defaultPagePath) {
  GoUtil::CreateGo<ViewPage>("DebugMenu/Util/ViewPagePF", m_menuRootGo)->DefaultPage = std::move(defaultPagePath);
}

}  // namespace tunora::AppFw
