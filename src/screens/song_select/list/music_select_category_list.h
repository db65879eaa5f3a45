#pragma once

#include "records/music/music_types.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class Accordion;
class MusicCategoryDTO;

/// One entry of the category list.
class MusicSelectCategoryListNode : public UIBasePage {
  COMPONENT(MusicSelectCategoryListNode, UIBasePage);

 public:
  void SetData(const std::string& name, MusicTermTypes type, MusicTermTypes current);
  void onPush();

 private:
  Ref<Text> m_CategoryName;
  MusicTermTypes m_type = MusicTermTypes::Default;
  bool m_NowFlag = false;
};

/// The list of song categories that folds open below the category button.
class MusicSelectCategoryList : public UIBasePage {
  COMPONENT(MusicSelectCategoryList, UIBasePage);

 public:
  /// Carries the chosen MusicTermTypes.
  static constexpr ViewEvent<MusicTermTypes> NodeEvent{"MusicSelectCategoryListNode"};

  /// `isParadeNew`: the parade has a song that the player has not seen, which its entry marks.
  void OnOpen(const std::vector<Shared<MusicCategoryDTO>>& categories, MusicTermTypes current,
              bool isParadeNew = false);
  void OnClose();

 private:
  Ref<Accordion> m_Accordion;
  Ref<MusicSelectCategoryListNode> m_Node;
  Ref<MusicSelectCategoryListNode> m_NodeParade;
  Ref<GameObject> m_Contents;
};

}  // namespace tunora
