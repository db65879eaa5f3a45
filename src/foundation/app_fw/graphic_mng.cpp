/*
 * Creates the canvas on start, replacing any reference that SetMainCanvas stored before then.
 */
#include "foundation/app_fw/graphic_mng.h"

#include "foundation/app_fw/go_util.h"

namespace tunora::AppFw {

DESCRIBE(GraphicMng) {}

void GraphicMng::OnStart() { m_mainCanvas = GoUtil::CreateGo<AppFw::MainCanvas>("AppFw/Graphic/MainCanvasPF"); }

}  // namespace tunora::AppFw
