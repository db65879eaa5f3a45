#pragma once

#include "content/tool/pictures/picture.h"

namespace tunora::content {

/// Small pictures that share atlases: those of content/art by their top folder, and those that a manifest puts into a
/// group by name. Pictures of one group and scale share pages, whichever step offers them. Safe on any thread.
class Atlases {
 public:
  /// Returns false for a picture that must stay alone (it is large, or says so), which the caller adds as it is.
  bool Offer(const std::string& pack, const std::string& group, std::string name, const Location& where,
             const Picture& picture);
  /// Adds the pages and their sprites to the build, once the steps that offer pictures are done.
  void AddTo(Build& build);

 private:
  struct Member {
    std::string name;
    Location where;
    Picture picture;
    glm::ivec2 place{0};
  };

  std::mutex m_mutex;
  std::map<std::pair<std::string, std::string>, std::vector<Member>> m_groups;  // by pack, and group with scale
};

}  // namespace tunora::content
