#pragma once

#include "engine/core/component.h"
#include "screens/story/stage/vazararov_manager.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace tunora {

class TextController;

/// One line of the backlog: the speaker's plate and name, and the line.
class VazararovBacklogLineView : public engine::Component {
  COMPONENT(VazararovBacklogLineView, engine::Component);

 public:
  void SetData(const Backlog& backlog);

  Ref<engine::Image> nameImage;
  Ref<TextController> nameText;
  Ref<TextController> messageText;

 private:
  Backlog m_backlog;
};

/// The lines shown so far, scrolled to the last one.
class VazararovBacklogController : public engine::Component {
  COMPONENT(VazararovBacklogController, engine::Component);

 public:
  Ref<engine::GameObject> content;
  Ref<VazararovBacklogLineView> backlogLinePrefab;
  Ref<engine::ScrollView> scrollRect;

 protected:
  void OnStart() override;

 private:
  engine::Task ScrollToBottom();
};

}  // namespace tunora
