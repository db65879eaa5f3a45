/*
 * Works a layout file out into a flat list of nodes in which a parent stands before its
 * descendants. Each node is built from a stack of layers, lowest first; for names and parameters
 * the later layer wins. The pieces that it uses go beneath the stack and take their parameters
 * from the layers above, and only then are the node's own keys applied and its children added.
 * Overrides travel down the recursion and join the stack of a node that they name. Node references
 * are tagged with the place where they were written, which is where LayoutTree::Resolve starts.
 */
#include "content/tool/layout/expander.h"

#include "content/tool/language/scope.h"
#include "content/tool/layout/node_builder.h"
#include "content/tool/sources.h"

namespace tunora::content {
namespace {

// Bounds both the depth of the tree and the layers on one node, since a layout can contain itself
// through a child or through the `use` on its root. A node at depth 100 still passes.
constexpr int MAX_NESTING = 100;

const std::set<std::string_view> HEADER_KEYS = {"scene", "first_scene", "resource", "pack", "asset", "params", "slot"};
const std::set<std::string_view> STRUCTURE_KEYS = {"name", "use",    "children", "if",     "for",
                                                   "let",  "repeat", "step",     "columns"};

/// One description of a node. A node has several, lowest first: the roots of the pieces that it uses, the place where
/// it was written, and the overrides that reach it from further out.
struct Layer {
  Value description;
  Scope variables;
  /// The use of a file in which it was written.
  int file = 0;
  bool isFileRoot = false;
  // Set for a `$self` layer, whose children go straight under the node even when a piece below it
  // names a slot.
  bool bypassesSlot = false;
  /// The keys that a piece took as its parameters.
  std::set<std::string> arguments;

  Value Evaluated(std::string_view key) const { return variables.Evaluate(description.Get(key)); }
};

/// A layer on its way down to the node that it names.
struct Override {
  std::string name;
  /// It only reaches the nodes that were written in these.
  std::set<int> files;
  Layer layer;
  // Shared by the copies that are handed down the tree, so a match at any depth is seen where the
  // override was made.
  std::shared_ptr<bool> isUsed = std::make_shared<bool>(false);
};

Value MapOf(std::string key, const Value& value) { return Value(Value::Map{{std::move(key), value}}).At(value.where); }

/// "A/B" is an override of A, which in turn overrides B.
Override MakeOverride(const std::string& path, const Value& description, const Layer& from, std::set<int> files) {
  const size_t slash = path.find('/');
  // For "Panel/Row/Icon" the override is named Panel and holds {"$Row/Icon": description}; the
  // next name is split off when Panel's own children are added.
  const Value layered = slash == std::string::npos ? description : MapOf("$" + path.substr(slash + 1), description);
  return {path.substr(0, slash), std::move(files), {layered, from.variables, from.file}};
}

class Expander {
 public:
  Expander(Sources& sources, const Schema& schema) : m_sources(sources), m_schema(schema) {}

  LayoutTree Expand(const std::string& path, const std::string& name, const Value& arguments) {
    const Value& document = m_sources.ReadYaml(path);
    const Value* objects = document.Find("objects");
    const int file = BeginFile(objects ? LayoutNode::NONE : 0);
    std::vector<Layer> given{{arguments, Scope(m_sources), file}};
    const Layer root = RootLayer(document, file, given, 0);
    for (const auto& [key, value] : arguments.Members()) {
      if (!given[0].arguments.contains(key)) value.Fail(fmt::format("{} has no parameter '{}'", path, key));
    }

    if (objects) {
      document.AllowKeys({"scene", "first_scene", "objects", "let"});
      AddChildren(*objects, root, LayoutNode::NONE, {});
    } else {
      AddNode(root, document.Find("name") ? root.Evaluated("name").Text() : name, LayoutNode::NONE, {});
    }
    if (m_tree.nodes.empty()) document.Fail("the layout has no node");
    return std::move(m_tree);
  }

 private:
  int BeginFile(int rootNode) {
    m_tree.fileRoots.push_back(rootNode);
    return static_cast<int>(m_tree.fileRoots.size()) - 1;
  }

  /// A file's root, with its parameters taken from the layers above it.
  Layer RootLayer(const Value& document, int file, std::vector<Layer>& above, int node) {
    Scope variables(m_sources);
    const Value parameters = document.Get("params");
    for (const auto& [name, fallback] : parameters.Members()) {
      std::optional<Value> value;
      // The layers run from the lowest up, so the last one wins: with `label: Play` at the place
      // of use and `label: Quit` in an override, the piece gets Quit.
      for (Layer& layer : above) {
        const Value* argument = layer.description.Find(name);
        // The name counts as taken even if its value turns out null, which keeps it out of the
        // node's own keys. A name that a piece further out has taken is passed over, so that piece
        // must write it again on its root to hand it on.
        if (!argument || !layer.arguments.insert(name).second) continue;
        // A null that is passed on from a parameter means "not given", but one that is written out is meant.
        const Value evaluated = Evaluate(*argument, layer, node);
        if (!evaluated.IsNull() || argument->IsNull()) value = evaluated;
      }
      // A null that was meant still beats the fallback. The fallback is evaluated with the
      // parameters set so far, so it can use those before it.
      variables.Set(name, value ? *value : Evaluate(fallback, {{}, variables, file}, node));
    }
    const std::vector<Scope> turns = variables.Turns(MapOf("let", document.Get("let")));
    return {.description = document, .variables = turns.front(), .file = file, .isFileRoot = true};
  }

  Value Evaluate(const Value& value, const Layer& layer, int node) {
    return MarkOrigins(layer.variables.Evaluate(value), {node, layer.file});
  }

  /// A "$Name" keeps its meaning when it is handed to a piece.
  Value MarkOrigins(Value value, const LayoutTree::Origin& origin) {
    if (value.IsList()) {
      Value::List items = value.Items();
      for (Value& item : items) item = MarkOrigins(std::move(item), origin);
      return Value(std::move(items)).At(value.where);
    }
    if (value.IsMap()) {
      Value::Map members = value.Members();
      for (Value::Member& member : members) member.value = MarkOrigins(std::move(member.value), origin);
      return Value(std::move(members)).At(value.where);
    }
    // Only the first tag counts. A `$Icon` that was tagged at node 3 keeps that origin when a
    // piece evaluates it again, so it is looked up from there, in the file that wrote it.
    if (value.IsText() && value.origin < 0 && value.Text().starts_with('$')) {
      value.origin = static_cast<int>(m_tree.origins.size());
      m_tree.origins.push_back(origin);
    }
    return value;
  }

  void AddChildren(const Value& children, const Layer& from, int parent, const std::vector<Override>& overrides) {
    for (const Value& child : children.Items()) {
      if (!child.IsMap()) child.Fail("a child is a map of keys, such as {name: Icon}");
      const bool isRepeated = child.Find("repeat") || child.Find("for");
      for (int index = 0; const Scope& turn : Repeats(child, from.variables)) {
        const Layer layer{child, turn, from.file};
        std::string name = NameOf(layer);
        // A number is added only if evaluation left the name as written, since the turns would
        // then share it: `name: Star` with `repeat: 3` gives Star1, Star2 and Star3.
        if (isRepeated && name == child.Get("name", name).Text()) name += std::to_string(index + 1);
        AddNode(layer, std::move(name), parent, overrides, StepOf(layer, index++));
      }
    }
  }

  static std::vector<Scope> Repeats(const Value& child, const Scope& variables) {
    const Value* repeat = child.Find("repeat");
    if (!repeat) return variables.Turns(child);
    const Value over = variables.Evaluate(*repeat);
    // A number repeats that many times, a list once for each item. Zero, a negative number or an
    // empty list gives no turns and so no nodes.
    const int count = over.IsNumber() ? over.Int() : static_cast<int>(over.Items().size());
    std::vector<Scope> turns;
    for (int i = 0; i < count; ++i) {
      Scope turn = variables;
      turn.Set("i", i);
      turn.Set("n", i + 1);
      turn.Set("item", over.IsNumber() ? Value(i) : over.Items()[i]);
      std::ranges::move(turn.Turns(child), std::back_inserter(turns));
    }
    return turns;
  }

  static std::string NameOf(const Layer& layer) {
    if (layer.description.Find("name")) return layer.Evaluated("name").Text();
    for (const char* key : {"use", "image"}) {
      if (layer.description.Find(key)) return BaseName(layer.Evaluated(key).Text());
    }
    return "Node";
  }

  static Vec2 StepOf(const Layer& layer, int index) {
    const Value step = layer.Evaluated("step");
    if (step.IsNull()) return Vec2(0);
    if (step.Items().size() != 2) step.Fail("a step is [x, y]");
    const Vec2 distance(step.Items()[0].Number(), step.Items()[1].Number());
    const Value columns = layer.Evaluated("columns");
    if (columns.IsNull()) return distance * static_cast<float>(index);
    if (columns.Int() < 1) columns.Fail("there must be a column at least");
    // With step [10, 20] and 3 columns, index 4 is column 1 of row 1 and gives [10, 20]; without
    // columns it gives [40, 80].
    return distance * Vec2(index % columns.Int(), index / columns.Int());
  }

  void AddNode(const Layer& written, std::string name, int parent, const std::vector<Override>& overrides,
               Vec2 step = Vec2(0)) {
    std::vector<Layer> layers{written};
    for (const Override& candidate : overrides) {
      // This compares the name from before any layer renames the node. The file check spares nodes
      // of the same name that come from other files.
      if (candidate.name != name || !candidate.files.contains(written.file)) continue;
      *candidate.isUsed = true;
      // A false `if` in an override drops the node and all below it. The override is already
      // marked as used, so it is not reported as matching nothing.
      if (candidate.layer.description.Find("if") && !candidate.layer.Evaluated("if").IsTruthy()) return;
      layers.push_back(candidate.layer);
    }
    for (const Layer& layer : std::span(layers).subspan(1)) {
      if (layer.description.Find("name")) name = layer.Evaluated("name").Text();
    }

    const int index = static_cast<int>(m_tree.nodes.size());
    const int depth = parent == LayoutNode::NONE ? 0 : m_tree.nodes[parent].depth + 1;
    if (depth > MAX_NESTING) written.description.Fail("the layout contains itself");
    // The node goes in before its descendants, which then fill the range from index + 1 up to
    // `end`. Adding them can move the vector's storage, so the node is reached by index from here
    // on.
    m_tree.nodes.push_back({.name = std::move(name),
                            .where = written.description.where,
                            .parent = parent,
                            .depth = depth,
                            .file = written.file,
                            .step = step});
    // Pieces come first because they take parameters out of the layers. The `$self` layers follow,
    // so their keys cannot be taken as parameters and go to the node.
    AddPieces(layers, index);
    AddSelfOverrides(layers);
    ApplyKeys(m_schema, OwnKeys(layers, index), m_tree.nodes[index]);
    AddAllChildren(layers, index, overrides);
    m_tree.nodes[index].end = static_cast<int>(m_tree.nodes.size());
  }

  void AddPieces(std::vector<Layer>& layers, int node) {
    // Only the lowest layer's `use` counts. Each piece becomes the new lowest layer, so a piece
    // whose root uses another is followed in turn.
    while (layers.front().description.Find("use")) {
      const Value name = layers.front().Evaluated("use");
      if (layers.size() > MAX_NESTING) name.Fail("the layout uses itself");
      const Value& piece = m_sources.ReadYaml(LocateLayout(m_sources, name));
      const Layer root = RootLayer(piece, BeginFile(node), layers, node);
      layers.insert(layers.begin(), root);
    }
  }

  static void AddSelfOverrides(std::vector<Layer>& layers) {
    for (size_t i = 0; i < layers.size(); ++i) {
      const Value* self = layers[i].description.Find("$self");
      if (!self) continue;
      const Layer layer{
          .description = *self, .variables = layers[i].variables, .file = layers[i].file, .bypassesSlot = true};
      // Just above its own layer, it overrides that one but not those from further out. The loop
      // visits it next, so a `$self` inside it works too.
      layers.insert(layers.begin() + static_cast<int>(i) + 1, layer);
    }
  }

  Value::Map OwnKeys(const std::vector<Layer>& layers, int node) {
    Value::Map keys;
    for (const Layer& layer : layers) {
      for (const auto& [key, value] : layer.description.Members()) {
        const bool isHeader = layer.isFileRoot && HEADER_KEYS.contains(key);
        if (isHeader || key.starts_with('$') || STRUCTURE_KEYS.contains(key) || layer.arguments.contains(key)) continue;
        const Value evaluated = Evaluate(value, layer, node);
        if (key == "components") {
          std::ranges::copy(evaluated.Members(), std::back_inserter(keys));
        } else {
          keys.push_back({key, evaluated});
        }
      }
    }
    return keys;
  }

  void AddAllChildren(const std::vector<Layer>& layers, int node, const std::vector<Override>& inherited) {
    std::vector<Override> overrides;
    std::vector<const Layer*> direct;
    std::set<int> innerFiles;
    std::string slot;
    for (const Layer& layer : layers) {
      for (const auto& [key, value] : layer.description.Members()) {
        if (!key.starts_with('$') || key == "$self") continue;
        const std::string path = layer.variables.Evaluate(Value(key.substr(1)).At(value.where)).Text();
        // At this point `innerFiles` holds just the files of the layers visited before, which are
        // what this layer builds on.
        overrides.push_back(MakeOverride(path, value, layer, innerFiles));
      }
      const Value* children = layer.description.Find("children");
      if (children && (slot.empty() || layer.bypassesSlot)) {
        direct.push_back(&layer);
      } else if (children) {
        // Children from outside become an override of the slot node and are added when that is
        // reached: with `slot: Body` they end up under Body.
        overrides.push_back(MakeOverride(slot, MapOf("children", *children), layer, innerFiles));
      }
      innerFiles.insert(layer.file);
      if (layer.isFileRoot && layer.description.Find("slot")) slot = layer.Evaluated("slot").Text();
    }

    // Own overrides stand before inherited ones, so AddNode layers those from further out on top.
    // All are gathered before a child is added, as a higher layer may override a lower one's
    // children.
    const size_t ownCount = overrides.size();
    std::ranges::copy(inherited, std::back_inserter(overrides));
    for (const Layer* layer : direct) AddChildren(layer->description["children"], *layer, node, overrides);
    // The whole subtree is built by now. Inherited overrides are checked by the node that made
    // them, since they may still match elsewhere.
    for (const Override& own : std::span(overrides).first(ownCount)) {
      if (!*own.isUsed) own.layer.description.Fail(fmt::format("the used layout has no node '{}'", own.name));
    }
  }

  Sources& m_sources;
  const Schema& m_schema;
  LayoutTree m_tree;
};

}  // namespace

LayoutTree ExpandLayout(Sources& sources, const Schema& schema, const std::string& path, const std::string& name,
                        const Value& arguments) {
  return Expander(sources, schema).Expand(path, name, arguments);
}

std::string LocateLayout(const Sources& sources, const Value& name) {
  return sources.Locate(name.Text() + LAYOUT_ENDING, name.where);
}

}  // namespace tunora::content
