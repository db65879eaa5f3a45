#pragma once

#include "engine/core/component.h"

namespace tunora {

class IAssetsBinder;
class LAppModel;
class LAppModelProxy;

/// Shows one character model. At scale 1 it is 880 units high and about 400 wide, centred on its object: the eyes are
/// 170 above the centre, and the figure is cut off at the hips, which belong below the edge of the screen.
class Live2dView : public Component {
  COMPONENT(Live2dView, Component);

 public:
  /// The binder must hold the model's pack and the motion pack.
  static Ref<GameObject> Create(Shared<IAssetsBinder> binder, const std::string& modelFile,
                                const std::string& objectName, const std::string& layerName,
                                const Ref<GameObject>& parent, Vec3 localPosition = Vec3(0), Vec3 scale = Vec3(1));
  /// A factor for the size of new models, which the scripted scenes supply while one runs.
  static void SetGlobalScaleSource(std::function<float()> source);

  Ref<LAppModelProxy> ModelProxy() const { return m_proxy; }
  Ref<LAppModel> Model() const;
  /// At once, dropping the queue.
  void PlayMotion(const std::string& group);
  void PlayExpression(const std::string& name);
  void SetDefaultMotion(const std::string& group);
  void AddMotionToPlayQueue(const std::string& group);
  /// Whether the figure is on its way into sight or out of it: waiting out of sight to appear, or fading.
  bool IsOnItsWay() const { return m_isOnItsWay; }
  void SetOnItsWay(bool isOnItsWay) { m_isOnItsWay = isOnItsWay; }

 private:
  Ref<LAppModelProxy> m_proxy;
  bool m_isOnItsWay = false;
};

}  // namespace tunora
