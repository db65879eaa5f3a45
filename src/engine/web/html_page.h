#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/text/text_layout.h"

namespace engine {

class Texture;

/// A web page laid out at one width, as a list of things to draw. It fetches nothing itself: it says which style
/// sheets and pictures it lacked, and is built again when they are there.
class HtmlPage {
 public:
  /// The bytes of what the page refers to, by absolute address. One that could not be had is empty.
  using Files = std::map<std::string, std::vector<uint8_t>>;

  struct Word {
    std::string text;
    TextSettings settings;
  };
  struct Item {
    /// From the page's top left corner, y down.
    Rect area;
    Color color;
    /// With neither a word nor a picture it is a plain box.
    std::variant<std::monostate, Word, Shared<Texture>> content;
  };

  HtmlPage(const std::string& html, const std::string& url, const Files& files, Vec2 viewSize);
  ~HtmlPage();

  /// Back to front.
  const std::vector<Item>& Items() const;
  float Height() const;
  const std::vector<std::string>& MissingFiles() const;
  /// The absolute address of the link at a point of the page, or "".
  std::string LinkAt(Vec2 point) const;

 private:
  class Container;
  std::unique_ptr<Container> m_container;
};

}  // namespace engine
