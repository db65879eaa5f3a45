#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class EventDetailMasterDTO;
class EventSubRankingDTO;
class UIIconBuilder;

/// One place of a player's character ranking: the place's medal, the character and the points given; an empty place
/// shows the blank medal and the event's words alone.
class SubRankingNode : public BaseView {
  COMPONENT(SubRankingNode, BaseView);

 public:
  /// `dto` may be none, for an empty place.
  void SetUp(const Shared<EventSubRankingDTO>& dto, const Shared<EventDetailMasterDTO>& detail,
             const Ref<UIIconBuilder>& builder);

 private:
  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  Ref<Image> m_Rank;
  std::vector<Shared<Sprite>> m_RankSprites;
  Shared<Sprite> m_NoneRankSprite;
  Ref<GameObject> m_IconBase;
  Ref<Text> m_CharacterName;
};

/// The characters to whom one player has given the most points, best first, with at least m_MinRankingValue places
/// shown. Its rows are made on each Open and go when it closes.
class SubRankingPopUp : public BaseDialog {
  COMPONENT(SubRankingPopUp, BaseDialog);

 public:
  /// The rows' characters' card packs are loaded by the caller.
  void Open(const std::string& userName, std::vector<Shared<EventSubRankingDTO>> rows,
            const Shared<EventDetailMasterDTO>& detail, const Ref<UIIconBuilder>& builder);

 protected:
  void OnStart() override;

 private:
  Task Build(std::vector<Shared<EventSubRankingDTO>> rows, Shared<EventDetailMasterDTO> detail,
             Ref<UIIconBuilder> builder);
  void OnClose();

  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  int m_MinRankingValue = 0;
  Ref<ScrollView> m_ScrollRect;
  Ref<SubRankingNode> m_Node;
};

}  // namespace tunora
