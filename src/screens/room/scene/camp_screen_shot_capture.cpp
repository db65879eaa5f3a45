/*
 * Runs a share in two halves that meet in the stored post. Start stores the post and the
 * callbacks, and the Capture task lines the camera up, renders, writes the file and calls the
 * request callback. The share itself waits for FinishAPIRequest, which takes the post out and
 * hands it over with the file's path. A failed write clears the post, so a later FinishAPIRequest
 * does nothing.
 */
#include "screens/room/scene/camp_screen_shot_capture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "foundation/device/screen_shot_share.h"
#include "foundation/files/file_utils.h"
#include "foundation/logging/debug.h"

namespace tunora {
namespace {

constexpr char IMAGE_NAME[] = "camp_screen_shot.png";

}  // namespace

DESCRIBE(CampScreenShotCapture) {
  REQUIRED_FIELDS(m_screenShotCamera, m_mainCamera);
  FIELDS(m_TargetSize);
}

void CampScreenShotCapture::OnCreate() {
  Super::OnCreate();
  if (m_screenShotCamera && !m_screenShotCamera->TargetTexture())
    m_screenShotCamera->SetTargetTexture(
        MakeShared<RenderTexture>(static_cast<int>(m_TargetSize.x), static_cast<int>(m_TargetSize.y)));
}

void CampScreenShotCapture::ShareCaptureImage(Action<> requestCallback, Action<> onFailed, Action<std::string> onKept) {
  Start(std::move(requestCallback), std::move(onFailed), std::move(onKept), {}, "");
}

void CampScreenShotCapture::ShareEventCaptureImage(Action<> requestCallback, Action<> onFailed) {
  Start(std::move(requestCallback), std::move(onFailed), {}, {m_EventCoopTags.begin(), m_EventCoopTags.end()}, m_text);
}

void CampScreenShotCapture::Start(Action<> requestCallback, Action<> onFailed, Action<std::string> onKept,
                                  std::vector<std::string> tags, std::string text) {
  // A share still waiting gives way to the new one, which writes the same file.
  m_captureTask.Stop();
  // The post is set before the task starts, because FinishAPIRequest takes its presence as the
  // sign that a share is under way.
  m_post = Post{std::move(text), std::move(tags)};
  m_onFailed = std::move(onFailed);
  m_onKept = std::move(onKept);
  m_captureTask = StartTask(Capture(std::move(requestCallback)));
}

void CampScreenShotCapture::ShowCamera() {
  if (m_screenShotCamera) m_screenShotCamera->Owner().SetActive(true);
}

void CampScreenShotCapture::HideCamera() {
  if (m_screenShotCamera) m_screenShotCamera->Owner().SetActive(false);
}

void CampScreenShotCapture::SetupCamera() {
  Transform& shot = m_screenShotCamera->Owner().GetTransform();
  shot.SetLocalPosition(m_mainCamera->Owner().GetTransform().LocalPosition());
  m_screenShotCamera->SetOrthographicSize(m_mainCamera->OrthographicSize());
  if (!m_isAspectRatioIntialized) InitializeAspectRatio();
}

void CampScreenShotCapture::InitializeAspectRatio() {
  // Set ahead of the early returns, so a canvas that is not there at the first capture is not
  // looked for again: SetCanvas has to come before it.
  m_isAspectRatioIntialized = true;
  const Ref<GameObject> canvas = m_canvas ? m_canvas() : nullptr;
  if (!canvas) return;
  const Ref<CanvasScaler> scaler = canvas->GetComponentInParent<CanvasScaler>();
  if (!scaler) return;
  const float width = canvas->GetTransform().Size().x;
  const float reference = scaler->ReferenceResolution().x;
  // A canvas 960 wide with a reference of 1280 gives a viewport width of 1280 / 960, about 1.33;
  // at 1280 or wider the viewport is left alone.
  if (width <= 0 || width >= reference) return;
  Rect viewport = m_screenShotCamera->Viewport();
  viewport.size.x = reference / width;
  m_screenShotCamera->SetViewport(viewport);
}

std::string CampScreenShotCapture::ImagePath() const {
  return FileUtils::CombinePath(FileUtils::PersistentDataPath(), IMAGE_NAME);
}

bool CampScreenShotCapture::WriteImage(ByteView png) {
  try {
    ScreenShotShare::SaveImage(ImagePath(), png);
    return true;
  } catch (const std::exception& error) {
    Debug::LogWarningFormat("The room's picture could not be written to {0}: {1}", ImagePath(), error.what());
  }
  // The post goes first and the callback is moved out of its member before it is called, so the
  // failure is told once and the callback may start a new share.
  m_post.reset();
  if (m_onFailed) std::exchange(m_onFailed, {})();
  return false;
}

Task CampScreenShotCapture::Capture(Action<> callback) {
  SetupCamera();
  ShowCamera();
  co_await NextFrame();

  std::vector<uint8_t> png;
  m_screenShotCamera->Render();
  if (const Shared<RenderTexture>& target = m_screenShotCamera->TargetTexture()) {
    Bitmap picture = target->ReadPixels();
    // Opaque, as a picture for the share sheet should be.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    png = picture.EncodePng();
  }
  HideCamera();
  co_await NextFrame();

  // On failure WriteImage has already called the failure callback, so the request callback is left
  // out and the caller hears of one outcome only.
  if (!WriteImage(png)) co_return;
  co_await NextFrame();
  if (callback) callback();
}

void CampScreenShotCapture::FinishAPIRequest() {
  if (!m_post) return;
  // Taking the post out empties the member, which makes a second call return at the check above.
  const Post post = *std::exchange(m_post, std::nullopt);
  const std::filesystem::path kept = ScreenShotShare::ShareScreenShot(post.text, post.tags, "", ImagePath());
  // An empty path means that there is no folder to tell of, and the callback stays unused.
  if (!kept.empty() && m_onKept) std::exchange(m_onKept, {})(kept.string());
}

}  // namespace tunora
