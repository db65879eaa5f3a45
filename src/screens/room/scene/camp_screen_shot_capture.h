#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/format/bytes.h"

namespace engine {
class Camera;
}

namespace tunora {

/// Takes a picture of the room with a camera of its own, writes it as a PNG file into the data folder, and hands the
/// file to the device's share sheet once the caller's own request has ended. The picture is what the screenshot camera
/// sees: no menu is hidden or changed for it. A picture that cannot be written ends the share without sharing.
class CampScreenShotCapture : public Component {
  COMPONENT(CampScreenShotCapture, Component);

 public:
  /// Takes the picture, then calls `requestCallback`, which sends the caller's request; the share follows when
  /// FinishAPIRequest is called. When the picture cannot be written, `onFailed` is called instead. A device without a
  /// share sheet keeps the post in a folder, which `onKept` is told.
  void ShareCaptureImage(Action<> requestCallback, Action<> onFailed = {}, Action<std::string> onKept = {});
  /// The same, sharing the text of SetTwitterText with the two event tags.
  void ShareEventCaptureImage(Action<> requestCallback, Action<> onFailed = {});
  /// The caller's request has ended: the picture taken is shared, once.
  void FinishAPIRequest();
  void SetTwitterText(std::string text) { m_text = std::move(text); }

  /// The room's main canvas, whose width fits the picture's viewport; without one the viewport stays as it is.
  void SetCanvas(std::function<Ref<GameObject>()> canvas) { m_canvas = std::move(canvas); }

  void ShowCamera();
  void HideCamera();
  /// Takes the main camera's place and size; the first time also fits the viewport to the canvas.
  void SetupCamera();
  /// A canvas narrower than its reference width widens the viewport by their ratio, once.
  virtual void InitializeAspectRatio();
  /// Where the picture is written.
  virtual std::string ImagePath() const;

 protected:
  void OnCreate() override;
  /// Renders, writes the file and calls `callback`; a file that cannot be written fails the share instead.
  virtual Task Capture(Action<> callback);
  /// Writes the PNG; when it cannot be written, logs a warning, ends the share and reports the failure.
  bool WriteImage(ByteView png);

  Ref<Camera> m_screenShotCamera;
  Ref<Camera> m_mainCamera;

 private:
  void Start(Action<> requestCallback, Action<> onFailed, Action<std::string> onKept, std::vector<std::string> tags,
             std::string text);

  std::function<Ref<GameObject>()> m_canvas;
  /// The size of the picture, when the camera has no target of its own yet.
  Vec2 m_TargetSize{1280, 720};
  bool m_isAspectRatioIntialized = false;
  std::array<std::string, 2> m_EventCoopTags{"#TunoraTN", "#TunoraTN1stAnniversary"};
  std::string m_text;
  /// What the share posts, kept from the picture's start until the share goes or fails.
  struct Post {
    std::string text;
    std::vector<std::string> tags;
  };
  std::optional<Post> m_post;
  Action<> m_onFailed;
  Action<std::string> m_onKept;
  TaskHandle m_captureTask;
};

}  // namespace tunora
