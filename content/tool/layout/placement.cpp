/*
 * Works out a node's Transform from its placement settings and the picture that it shows. Anchors
 * are fractions of the parent, with y pointing up; position, size and margins are then combined
 * for each axis on its own, depending on whether the anchors span that axis or meet in a point.
 * The helpers below Place read the settings, check how many numbers they have and fill in those
 * left out.
 */
#include "content/tool/layout/placement.h"

#include "content/tool/language/functions.h"

namespace tunora::content {
namespace {

using PackFormat::PictureMeta;

/// The lower corner, then the upper one.
const std::map<std::string, Vec4> ANCHORS = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},
    {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},     {"top_left", {0, 1, 0, 1}},
    {"top_right", {1, 1, 1, 1}},      {"bottom_left", {0, 0, 0, 0}},    {"bottom_right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},        {"stretch_x", {0, 0.5, 1, 0.5}},  {"stretch_y", {0.5, 0, 0.5, 1}},
    {"top_stretch", {0, 1, 1, 1}},    {"bottom_stretch", {0, 0, 1, 0}}, {"left_stretch", {0, 0, 0, 1}},
    {"right_stretch", {1, 0, 1, 1}},
};

class Placer {
 public:
  Placer(const LayoutNode& node, const std::optional<PictureMeta>& picture, Sources& sources)
      : m_node(node), m_picture(picture), m_sources(sources) {}

  JsonObject Place() const {
    // Without an anchor, a node fills its parent or sits at its centre, as FillsParent decides.
    const Vec4 anchors = Has("anchor") ? Anchors("anchor") : ANCHORS.at(FillsParent() ? "stretch" : "center");
    const Vec2 min(anchors[0], anchors[1]);
    const Vec2 max(anchors[2], anchors[3]);
    // A pivot uses just the lower corner of a named anchor, so "top_left" gives (0, 1). By default
    // it is the middle of the anchors: (0.5, 0.5) for "stretch".
    const Vec2 pivot = Has("pivot") ? Vec2(Anchors("pivot")) : (min + max) / 2.f;
    const Vec4 margin = Repeated("margin", 0);
    // Margins are written as left, top, right, bottom, so the low side takes left and bottom, and
    // the high side right and top.
    const Vec2 lowMargin(margin[0], margin[3]);
    const Vec2 highMargin(margin[2], margin[1]);

    Vec3 at = Leading("at", 0) + Vec3(m_node.step, 0);
    Vec2 size = Size();
    for (int axis = 0; axis < 2; ++axis) {
      if (min[axis] != max[axis]) {
        // On a spanned axis the size is relative to the parent's, and replaces any width or
        // height. Margins of 10 on the left and 30 on the right give a size of -40, and with a
        // pivot of 0.5 the position moves by 10 - 20 = -10.
        size[axis] = -(lowMargin[axis] + highMargin[axis]);
        at[axis] += lowMargin[axis] + size[axis] * pivot[axis];
      } else if (min[axis] == 0) {
        at[axis] += lowMargin[axis];
      } else if (min[axis] == 1) {
        at[axis] -= highMargin[axis];
      }
    }

    JsonObject fields{{"at", ToJson(at)},
                      {"size", ToJson(size)},
                      {"anchor_min", ToJson(min)},
                      {"anchor_max", ToJson(max)},
                      {"pivot", ToJson(pivot)}};
    if (Has("rotation")) fields["rotation"] = Number("rotation");
    if (Has("scale")) {
      // One number scales all three axes; a list of two leaves z at 1.
      fields["scale"] = ToJson(m_node.Setting("scale").IsList() ? Leading("scale", 1) : Vec3(Number("scale")));
    }
    return fields;
  }

 private:
  bool Has(std::string_view key) const { return m_node.settings.contains(key); }
  float Number(std::string_view key) const { return static_cast<float>(ReadNumber(m_node.Setting(key), m_sources)); }

  // Any position, size or repeat step means that the node has a place of its own. Otherwise it
  // fills its parent, except for a picture without border or margin, which keeps its natural size.
  bool FillsParent() const {
    if (Has("at") || Has("width") || Has("height") || m_node.step != Vec2(0)) return false;
    return Has("margin") || !m_picture || m_picture->border != Vec4(0);
  }

  /// With only one side given, a picture keeps its shape, unless it is nine-slice.
  Vec2 Size() const {
    const Vec2 natural = m_picture ? m_picture->size : Vec2(0);
    Vec2 size(Has("width") ? Number("width") : natural.x, Has("height") ? Number("height") : natural.y);
    if (!m_picture || m_picture->border != Vec4(0) || Has("width") == Has("height")) return size;
    // A 200 by 100 picture with only a width of 50 is scaled by 50 / 200 and becomes 50 by 25.
    return natural * (Has("width") ? size.x / natural.x : size.y / natural.y);
  }

  std::vector<float> Numbers(std::string_view key, std::initializer_list<size_t> counts) const {
    const Value setting = m_node.Setting(key);
    std::vector<float> numbers;
    for (const Value& item : ReadConstant(setting, m_sources).AsList()) {
      numbers.push_back(static_cast<float>(ReadNumber(item, m_sources)));
    }
    // A missing setting is not held to the counts, which leaves the callers to supply their
    // fallback.
    if (!setting.IsNull() && std::ranges::count(counts, numbers.size()) == 0) {
      setting.Fail(fmt::format("'{}' takes {} numbers", key, fmt::join(counts, " or ")));
    }
    return numbers;
  }

  Vec3 Leading(std::string_view key, float rest) const {
    std::vector<float> numbers = Numbers(key, {2, 3});
    // [10, 20] with a rest of 0 becomes (10, 20, 0), and a missing setting becomes the rest in all
    // three places.
    numbers.resize(3, rest);
    return {numbers[0], numbers[1], numbers[2]};
  }

  Vec4 Repeated(std::string_view key, float fallback) const {
    const std::vector<float> numbers = Numbers(key, {1, 2, 4});
    Vec4 vector(fallback);
    // The numbers are used in turn: [8] gives 8, 8, 8, 8 and [8, 4] gives 8, 4, 8, 4. The check
    // for empty also prevents a remainder by zero.
    for (int i = 0; !numbers.empty() && i < 4; ++i) vector[i] = numbers[i % numbers.size()];
    return vector;
  }

  Vec4 Anchors(std::string_view key) const {
    const Value setting = m_node.Setting(key);
    if (!setting.IsText()) return Repeated(key, 0);
    const auto anchors = ANCHORS.find(setting.Text());
    if (anchors != ANCHORS.end()) return anchors->second;
    setting.Fail(
        fmt::format("unknown {} '{}' (known: {})", key, setting.Text(), fmt::join(std::views::keys(ANCHORS), ", ")));
  }

  const LayoutNode& m_node;
  const std::optional<PictureMeta>& m_picture;
  Sources& m_sources;
};

}  // namespace

JsonObject Place(const LayoutNode& node, const std::optional<PictureMeta>& picture, Sources& sources) {
  return Placer(node, picture, sources).Place();
}

}  // namespace tunora::content
