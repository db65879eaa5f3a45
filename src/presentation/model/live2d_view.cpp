/*
 * Builds the scene objects for a character model and passes motion and expression requests on to
 * it. Create makes an outer object with the caller's position and scale and puts the canvas prefab
 * inside it with a scale of its own, so the two sizes multiply. The view sits on the outer object
 * and reaches the model through the proxy that Create gives it.
 */
#include "presentation/model/live2d_view.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"

namespace tunora {
namespace {

constexpr char CANVAS_PREFAB[] = "prefabs/Live2D_Canvas";
constexpr float CANVAS_SCALE = 55;

// Shared by all views and read once in Create, so a new source does not resize models that already
// exist. Without a source the factor is 1.
std::function<float()> s_globalScale;

}  // namespace

DESCRIBE(Live2dView) {}

Ref<GameObject> Live2dView::Create(Shared<IAssetsBinder> binder, const std::string& modelFile,
                                   const std::string& objectName, const std::string& layerName,
                                   const Ref<GameObject>& parent, Vec3 localPosition, Vec3 scale) {
  const Ref<GameObject> object = GameObject::Create(objectName, parent);
  object->GetTransform().SetLocalPosition(localPosition);
  object->GetTransform().SetLocalScale(scale);

  const auto proxy = Instantiate<LAppModelProxy>(LocalizationManager::LoadResource<Prefab>(CANVAS_PREFAB), object);
  proxy->Init(modelFile, std::move(binder));
  // A global factor of 0.5 gives 55 * 0.5 = 27.5.
  proxy->GetTransform().SetLocalScale(CANVAS_SCALE * (s_globalScale ? s_globalScale() : 1));
  proxy->Owner().SetName("live2d");
  // Done after the canvas is in place, so that the canvas gets the layer too.
  object->SetLayerRecursively(Layers::Index(layerName));
  object->AddComponent<Live2dView>()->m_proxy = proxy;
  return object;
}

void Live2dView::SetGlobalScaleSource(std::function<float()> source) { s_globalScale = std::move(source); }

Ref<LAppModel> Live2dView::Model() const { return m_proxy->GetModel(); }

void Live2dView::PlayMotion(const std::string& group) {
  Model()->ClearMotionQueue();
  Model()->StartRandomMotion(group, LAppDefine::PRIORITY_FORCE);
}

void Live2dView::PlayExpression(const std::string& name) { Model()->SetExpression(name); }

void Live2dView::SetDefaultMotion(const std::string& group) { Model()->SetDefaultMotion(group); }

void Live2dView::AddMotionToPlayQueue(const std::string& group) { Model()->AddMotion(group); }

}  // namespace tunora
