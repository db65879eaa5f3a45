/*
 * Starts the framework: AppInit makes sure that an App exists, hands it the scene's content and
 * destroys its own object, while App creates the graphic and menu managers beneath itself.
 */
#include "foundation/app_fw/app.h"

#include "engine/assets/pack.h"
#include "engine/core/scene.h"
#include "foundation/app_fw/go_util.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/app_fw/pages/menu_mng.h"

namespace tunora::AppFw {

DESCRIBE(App) {}

void App::OnCreate() {
  Super::OnCreate();
  Initialize();
}

void App::Initialize() {
  GoUtil::CreateGo<GraphicMng>("", GetObject());
  GoUtil::CreateGo<MenuMng>("", GetObject());
}

void App::Reboot() {
  CleanMemory();
  RemoveComponent();
}

void App::CleanMemory() { Pack::ReleaseUnreferencedAssets(); }

DESCRIBE(AppInit) { FIELDS(m_scenePF); }

void AppInit::OnCreate() {
  // Comes first because App::SI() is used below to store the content.
  if (!App::IsInstanced()) GoUtil::CreateGo<App>("AppFw/App/AppPF");
  // The developer's canvas takes the place of the scene's own content.
  if (m_scenePF && !Scene::FindObject("DebugCanvasPF")) App::SI()->SetSceneGo(GoUtil::CreateGo_FromTemplate(m_scenePF));
  Owner().Destroy();
}

}  // namespace tunora::AppFw
