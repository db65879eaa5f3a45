#include "screens/room/scene/camp_thumbnails.h"

#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/codecs/base64.h"
#include "proxies/room/camp_proxy.h"

namespace tunora {

namespace {
constexpr int THUMBNAIL_WIDTH = 384, THUMBNAIL_HEIGHT = 216;
/// The interface's reference width, which the picture keeps on a wider screen.
constexpr float REFERENCE_WIDTH = 1280;  // pixels of the 1280 x 720 canvas

/// The pictures' hand-on as a task of its own, which keeps what it was handed; nothing once the pictures have gone.
Task PutCaptureDataOf(Ref<CampThumbnails> thumbnails, int roomIndex, Action<Shared<Sprite>> callback) {
  if (thumbnails) co_await thumbnails->PutCaptureData(roomIndex, std::move(callback));
}
}  // namespace

DESCRIBE(CampThumbnails) {
  REQUIRED_FIELDS(m_CaptureCamera, m_NoDataThumbnail);
  FIELDS(m_OffsetCampThumbnail);
}

void CampThumbnails::OnCreate() {
  Super::OnCreate();
  if (!m_CaptureCamera->TargetTexture())
    m_CaptureCamera->SetTargetTexture(MakeShared<RenderTexture>(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT));
}

void CampThumbnails::Setup(bool isVisit, std::function<bool(int)> isEmptySlot) {
  m_isVisit = isVisit;
  m_isEmptySlot = std::move(isEmptySlot);
}

void CampThumbnails::FitToCanvas(const GameObject& canvas) {
  Rect viewport = m_CaptureCamera->Viewport();
  viewport.size.x = std::max(REFERENCE_WIDTH / canvas.GetTransform().Size().x, 1.0f);
  m_CaptureCamera->SetViewport(viewport);
}

void CampThumbnails::ForgetAll(int roomCount) {
  for (int index = 1; index <= roomCount; ++index) Keep(index, "");
}

Task CampThumbnails::Ready() {
  m_CaptureCamera->Owner().SetActive(true);
  co_await NextFrame();
}

std::string CampThumbnails::Take(int roomIndex) {
  std::string text;
  m_CaptureCamera->Render();
  if (const Shared<RenderTexture>& target = m_CaptureCamera->TargetTexture())
    text = Base64::Encode(ByteView(target->ReadPixels().EncodePng()));
  m_CaptureCamera->Owner().SetActive(false);
  Keep(roomIndex, text);
  return text;
}

std::string CampThumbnails::BuiltInText(size_t index) const {
  if (index < m_OffsetCampThumbnail.size() && m_OffsetCampThumbnail[index] &&
      m_OffsetCampThumbnail[index]->GetTexture())
    // Only the sprite's own part of the texture, which may hold others beside it.
    return Base64::Encode(ByteView(m_OffsetCampThumbnail[index]
                                       ->GetTexture()
                                       ->ReadPixels()
                                       .Crop(m_OffsetCampThumbnail[index]->Area())
                                       .EncodePng()));
  // Without the picture in hand its name stands for it, which every room picture decodes alike.
  return index == 0 ? "default" : "reset";
}

/// Other players' uploads may be anything: text that is no Base64, or no PNG or JPEG, gives the picture of no data.
void CampThumbnails::SpriteFromBase64(const std::string& text, Action<Shared<Sprite>> callback) {
  const Shared<Sprite> sprite = CampThumbnailSprite(text, m_NoDataThumbnail, m_OffsetCampThumbnail);
  if (callback) callback(sprite);
}

void CampThumbnails::GetCaptureData(int roomIndex, Action<Shared<Sprite>> callback) {
  // A slot that holds no room has no picture to ask for.
  if (!m_isVisit && m_isEmptySlot && m_isEmptySlot(roomIndex)) return SpriteFromBase64("", std::move(callback));
  const auto cached = m_texts.find(std::to_string(roomIndex));
  if (cached == m_texts.end()) return;
  if (!cached->second.empty()) return SpriteFromBase64(cached->second, std::move(callback));
  AddRequest(roomIndex, std::move(callback));
}

Task CampThumbnails::PutCaptureData(int roomIndex, Action<Shared<Sprite>> callback) {
  GetCaptureData(roomIndex, std::move(callback));
  // A picture asked of the server is handed on as its request leaves the queue.
  co_await Until{[this, key = std::to_string(roomIndex)] { return !m_requests.contains(key); }};
}

RoomPictureTask CampThumbnails::PictureTaskOfRoom() {
  return [self = Ref<CampThumbnails>(this)](int roomIndex, Action<Shared<Sprite>> callback) {
    return PutCaptureDataOf(self, roomIndex, std::move(callback));
  };
}

void CampThumbnails::AddRequest(int roomIndex, Action<Shared<Sprite>> callback) {
  Request& request = m_requests[std::to_string(roomIndex)];
  request.roomIndex = roomIndex;
  request.callbacks.push_back(std::move(callback));
}

void CampThumbnails::OnUpdate() {
  Super::OnUpdate();
  if (m_requests.empty()) return;
  auto& [key, request] = *m_requests.begin();
  if (request.isResponseWait) return;
  request.isResponseWait = true;
  StartTask(RequestCapture(key, request.roomIndex));
}

Task CampThumbnails::RequestCapture(std::string key, int roomIndex) {
  const auto capture = co_await GetProxy<CampProxy>().RequestGetCapture(roomIndex, "");
  if (!capture) co_return;
  m_texts[key] = *capture;
  const auto found = m_requests.find(key);
  if (found == m_requests.end()) co_return;
  auto callbacks = std::move(found->second.callbacks);
  m_requests.erase(found);
  SpriteFromBase64(*capture, [callbacks](const Shared<Sprite>& sprite) {
    for (const auto& callback : callbacks) {
      if (callback) callback(sprite);
    }
  });
}

}  // namespace tunora
