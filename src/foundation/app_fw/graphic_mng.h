#pragma once

#include "foundation/app_fw/main_canvas.h"
#include "foundation/app_fw/mb_singleton.h"

namespace tunora::AppFw {

/// Makes the main canvas, just before its own first frame, and holds it.
class GraphicMng : public MngBase<GraphicMng> {
  COMPONENT(GraphicMng, MngBase);

 public:
  Ref<AppFw::MainCanvas> MainCanvas() const { return m_mainCanvas; }
  void SetMainCanvas(Ref<AppFw::MainCanvas> mainCanvas) { m_mainCanvas = std::move(mainCanvas); }

 protected:
  void OnStart() override;

 private:
  Ref<AppFw::MainCanvas> m_mainCanvas;
};

}  // namespace tunora::AppFw
