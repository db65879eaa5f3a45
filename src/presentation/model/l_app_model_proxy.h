#pragma once

#include "engine/core/component.h"

namespace tunora {

class IAssetsBinder;
class LAppModel;

/// Owns a model, moves its mouth, and updates and draws it each frame with the MeshRenderer beside it.
class LAppModelProxy : public Component {
  COMPONENT(LAppModelProxy, Component);

 public:
  /// The side of the square that a model is drawn in, in the object's own units.
  static constexpr float CANVAS_SIZE = 16;

  void Init(const std::string& modelFile, Shared<IAssetsBinder> binder);
  Ref<LAppModel> GetModel() const;
  bool GetVisible() const { return m_isVisible; }
  void SetVisible(bool isVisible);
  /// Moves the mouth for that long without a voice.
  void SetLipMoveDuration(float seconds);
  void SetLipMoveSpeed(float speed);
  void SetVoiceCueSheetName(std::string name) { m_cueSheetName = std::move(name); }

 protected:
  void OnUpdate() override;

 private:
  void MoveLips();

  std::shared_ptr<LAppModel> m_model;
  float m_lipOpenTo = 0;
  float m_lipOpenCurrent = 0;
  float m_lipChangeDelta = 0.05f;
  float m_lipMoveDuration = 0;
  bool m_isVisible = false;
  std::string m_cueSheetName;
};

}  // namespace tunora
