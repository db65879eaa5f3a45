#pragma once

#include <map>

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_thumbnail.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace tunora {

/// The rooms' pictures: the camera that takes the own room's picture for a save, the texts of the pictures that the
/// room lists show, fetched from the server one room at a time, and the pictures that stand for a room without one.
class CampThumbnails : public BasePage {
  COMPONENT(CampThumbnails, BasePage);

 public:
  /// What the scene tells its pictures: whether this is a visit, and whether a room index of the own rooms holds no
  /// room yet.
  void Setup(bool isVisit, std::function<bool(int)> isEmptySlot);
  /// The picture's camera takes the interface's width, when the canvas is wider than the reference.
  void FitToCanvas(const GameObject& canvas);

  /// Every room's picture is unknown until set.
  void ForgetAll(int roomCount);
  void Keep(int roomIndex, std::string text) { m_texts[std::to_string(roomIndex)] = std::move(text); }
  const std::string& TextOf(int roomIndex) { return m_texts[std::to_string(roomIndex)]; }

  /// The picture's camera shows the room for a frame.
  Task Ready();
  /// Takes the room's picture, as Base64 text of a PNG, and keeps it for that room.
  std::string Take(int roomIndex);
  /// The text of built-in picture `index`: that of a new room (0) or of a reset one (1).
  std::string BuiltInText(size_t index) const;

  /// Always calls back; text that is no picture gives the picture of no data.
  void SpriteFromBase64(const std::string& text, Action<Shared<Sprite>> callback);
  /// The kept picture of the room, or the server's, asked for once a frame at most, one room after the other.
  void GetCaptureData(int roomIndex, Action<Shared<Sprite>> callback);
  /// The same as a task, which ends once the picture has been handed on: frames later when the server is asked.
  Task PutCaptureData(int roomIndex, Action<Shared<Sprite>> callback);
  /// What the room's menus are handed to show the rooms' pictures.
  RoomPictureOf PictureOfRoom() { return Bind(this, &CampThumbnails::GetCaptureData); }
  RoomPictureTask PictureTaskOfRoom();
  RoomPictureFrom PictureOfText() { return Bind(this, &CampThumbnails::SpriteFromBase64); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Request {
    bool isResponseWait = false;
    int roomIndex = 0;
    std::vector<Action<Shared<Sprite>>> callbacks;
  };

  void AddRequest(int roomIndex, Action<Shared<Sprite>> callback);
  Task RequestCapture(std::string key, int roomIndex);

  Ref<engine::Camera> m_CaptureCamera;
  Shared<Sprite> m_NoDataThumbnail;
  std::vector<Shared<Sprite>> m_OffsetCampThumbnail;

  bool m_isVisit = false;
  std::function<bool(int)> m_isEmptySlot;
  /// The pictures as Base64 text (or a built-in picture's name), by room index in decimal.
  std::map<std::string, std::string> m_texts;
  std::map<std::string, Request> m_requests;
};

}  // namespace tunora
