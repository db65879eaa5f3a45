#include "foundation/app_fw/main_canvas.h"

#include "engine/core/transform.h"
#include "engine/graphics/canvas.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/utils/screen_utils.h"

namespace tunora::AppFw {

DESCRIBE(MainCanvas) { REQUIRED_FIELDS(m_clearCamera, m_mainCamera, m_menuCamera, m_dialogCamera, m_menuRootGo); }

void MainCanvas::OnStart() {
  const Ref<MainCanvas> main = GraphicMng::SI()->MainCanvas();
  GetComponentInChildren<Canvas>()->SetWorldCamera(main->MenuCamera());
  GetTransform().SetWorldPosition(main->GetTransform().WorldPosition());
  ScreenUtils::ApplySafeArea(GetObject());
}

}  // namespace tunora::AppFw
