#include "screens/song_select/list_scene.h"

// A member declared in the class's header, which has another name than this file, polled for a callback's flag.
void ListScene::Build() {
  m_isBuilding = true;
  m_loader->Load(Bind(this, [this] { m_isBuilding = false; }));
}

Task ListScene::WaitForFigure() {
  while (m_isBuilding) co_await NextFrame{};  // rejected
}
