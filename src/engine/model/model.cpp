/*
 * Builds a tree of nodes and a stack of strip meshes from the model's data, then poses those
 * meshes from parameter values. Setting a parameter or part opacity only stores it; Update works
 * out one deformation per node and moves the vertices, and Draw hands copies of the posed layers
 * to the renderer. A change therefore shows only after an Update followed by a Draw. Nodes share
 * their indexes with the data's list, and parents stand before children, which both passes rely
 * on.
 */
#include "engine/model/model.h"

namespace engine {
namespace {

/// A layer that bends is cut into strips of about this height.
constexpr float STRIP_HEIGHT = 40;
constexpr float BEND_DISTANCE = 100;

}  // namespace

float SampleCurve(const ModelCurve& curve, float x, bool isSmooth) {
  if (curve.empty()) return 0;
  // Strictly past x, so the division below is never by zero. Where two points share an x the curve
  // jumps, and the later one holds at that x.
  const auto next = std::ranges::find_if(curve, [x](Vec2 point) { return point.x > x; });
  if (next == curve.begin()) return next->y;
  if (next == curve.end()) return curve.back().y;
  const Vec2 previous = *(next - 1);
  const float t = (x - previous.x) / (next->x - previous.x);
  return std::lerp(previous.y, next->y, isSmooth ? t * t * (3 - 2 * t) : t);
}

Model::Model(ModelData data) : m_data(std::move(data)) {
  for (const ModelParameter& parameter : m_data.parameters) m_parameters[parameter.id] = parameter;
  ResetParameters();
  // Without this, a restore before the first save would empty the values, and every later write
  // would be ignored.
  SaveParameters();
  for (const ModelNode& node : m_data.nodes) {
    const int index = static_cast<int>(m_nodes.size());
    // Searching only the earlier nodes also rules out cycles, so the walk up the parents in Deform
    // ends.
    const auto earlier = std::span(m_data.nodes).first(index);
    const auto parent = std::ranges::find(earlier, node.parent, &ModelNode::id);
    if (!node.parent.empty() && parent == earlier.end()) throw std::invalid_argument("No parent " + node.parent);
    m_nodes.push_back({.parent = node.parent.empty() ? -1 : static_cast<int>(parent - earlier.begin())});
    if (node.texture >= 0) AddLayer(index);
  }
}

void Model::AddLayer(int node) {
  const ModelNode& data = m_data.nodes[node];
  Layer layer{.node = node};
  if (!data.clip.empty()) {
    // Only nodes with a texture have layers, so clipping by one without a texture throws too, even
    // if it comes earlier.
    const auto clip = std::ranges::find(m_layers, data.clip, [&](const Layer& l) { return m_data.nodes[l.node].id; });
    if (clip == m_layers.end()) throw std::invalid_argument("No layer " + data.clip);
    layer.part.clippedBy = {static_cast<int>(clip - m_layers.begin())};
  }
  // A height of 100 gives 3 strips of 33.3; a height of 0 still gives one.
  const float strips = std::max(1.0f, std::ceil(data.area.w / STRIP_HEIGHT));
  for (float strip = 0; strip < strips; ++strip) {
    const Rect area{{data.area.x, data.area.y + data.area.w * strip / strips}, {data.area.z, data.area.w / strips}};
    layer.part.mesh.AddQuad(area, {{0, 1 - strip / strips}, {1, -1 / strips}}, Color::WHITE);
  }
  // Update deforms from these places each time, so deformations don't pile up.
  for (const Vertex& vertex : layer.part.mesh.vertices) layer.rest.push_back(vertex.position);
  m_layers.push_back(std::move(layer));
}

void Model::SetTexture(int number, const Shared<Texture>& texture) {
  for (Layer& layer : m_layers) {
    if (m_data.nodes[layer.node].texture == number) layer.part.texture = texture;
  }
}

float Model::Parameter(const std::string& id) const {
  const auto found = m_values.find(id);
  return found == m_values.end() ? 0 : found->second;
}

void Model::SetParameter(const std::string& id, float value, float weight) {
  const auto found = m_values.find(id);
  if (found != m_values.end()) found->second = std::lerp(found->second, value, weight);
}

void Model::AddToParameter(const std::string& id, float value, float weight) {
  // The weight scales the amount added: 0.5 plus 0.4 at weight 0.5 gives 0.7.
  SetParameter(id, Parameter(id) + value * weight);
}

void Model::ResetParameter(const std::string& id) {
  if (m_parameters.contains(id)) m_values[id] = m_parameters.at(id).initial;
}

void Model::ResetParameters() {
  for (const auto& [id, parameter] : m_parameters) m_values[id] = parameter.initial;
}

void Model::SetPartOpacity(const std::string& id, float opacity) {
  const auto found = std::ranges::find(m_data.nodes, id, &ModelNode::id);
  if (found != m_data.nodes.end()) m_nodes[found - m_data.nodes.begin()].partOpacity = opacity;
}

// Offsets, rotation and bend add up, while scales and opacity multiply. A binding without keys
// samples as 0, which leaves a sum alone but brings a scale or opacity to 0.
Model::Deformation Model::Evaluate(const ModelNode& node) const {
  Deformation result;
  for (const ModelBinding& binding : node.bindings) {
    const auto range = m_parameters.find(binding.parameter);
    if (range == m_parameters.end()) continue;
    const float input = std::min(std::max(Parameter(binding.parameter), range->second.min), range->second.max);
    const float value = SampleCurve(binding.keys, input);
    switch (binding.channel) {
      case ModelChannel::X: result.offset.x += value; break;
      case ModelChannel::Y: result.offset.y += value; break;
      case ModelChannel::Rotation: result.rotation += glm::radians(value); break;
      case ModelChannel::ScaleX: result.scale.x *= value; break;
      case ModelChannel::ScaleY: result.scale.y *= value; break;
      case ModelChannel::Bend: result.bend += value; break;
      case ModelChannel::Opacity: result.opacity *= value; break;
    }
  }
  return result;
}

Vec2 Model::Deform(int node, Vec2 point) const {
  // From the node up to its root, because each pivot is given in the undeformed canvas.
  for (; node >= 0; node = m_nodes[node].parent) {
    const Deformation& by = m_nodes[node].deformation;
    const Vec2 pivot = m_data.nodes[node].pivot;
    Vec2 arm = (point - pivot) * by.scale;
    // Y points down here, so points above the pivot don't bend. With a bend of 10, a point 200
    // below it shifts by 40.
    const float hang = std::max(arm.y, 0.0f) / BEND_DISTANCE;
    arm.x += by.bend * hang * hang;
    const float sine = std::sin(by.rotation);
    const float cosine = std::cos(by.rotation);
    point = pivot + by.offset + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
  }
  return point;
}

void Model::Update() {
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    Node& node = m_nodes[i];
    node.deformation = Evaluate(m_data.nodes[i]);
    // The parent's opacity already includes its own ancestors'.
    node.deformation.opacity *= node.partOpacity * (node.parent < 0 ? 1 : m_nodes[node.parent].deformation.opacity);
  }
  for (Layer& layer : m_layers) {
    for (size_t i = 0; i < layer.rest.size(); ++i)
      layer.part.mesh.vertices[i].position = Deform(layer.node, layer.rest[i]);
    // A layer stays invisible until it has a texture.
    layer.part.color.a = layer.part.texture ? m_nodes[layer.node].deformation.opacity : 0;
  }
}

void Model::Draw(MeshRenderer& renderer, float height) const {
  // Flips y to point up: at height 5, the top edge of a canvas 1000 high lands at 2.5.
  const Vec2 scale = Vec2(1, -1) * height / m_data.canvas.y;
  renderer.Parts().resize(m_layers.size());
  for (size_t i = 0; i < m_layers.size(); ++i) {
    MeshPart& part = renderer.Parts()[i];
    // Tint and placement go onto a copy, so drawing again doesn't compound them.
    part = m_layers[i].part;
    part.color = part.color * m_baseColor;
    for (Vertex& vertex : part.mesh.vertices) vertex.position = (vertex.position - m_data.canvas / 2.0f) * scale;
  }
}

}  // namespace engine
