/*
 * Turns YAML layouts, and the records that the schema can decode, into packed assets. Publications
 * pile up first, through Publish and from the files' own headers; CompileAll then compiles them
 * and hands each result to the build. Compile expands a layout into a flat LayoutTree and
 * CompileNode writes out its nodes in the same order, while a record skips the tree. AddTemplate
 * does not queue: it compiles at once, for the caller that needs the name. The publications and
 * the set of templates share one mutex.
 */
#include "content/tool/layout/layouts.h"

#include "content/tool/catalog.h"
#include "content/tool/language/scope.h"
#include "content/tool/layout/expander.h"
#include "content/tool/layout/field_compiler.h"
#include "content/tool/layout/placement.h"

namespace tunora::content {
namespace {

constexpr std::string_view TEMPLATE_FOLDER = "_templates/";

// The nearest layer wins, from the node itself upwards: under a parent with the layer "UI", a
// child without one gets "UI" too. An empty result means that none is set up to the root, and
// CompileNode then writes no layer.
std::string LayerOf(const LayoutTree& tree, int node) {
  for (; node != LayoutNode::NONE; node = tree.nodes[node].parent) {
    if (const Value layer = tree.nodes[node].Setting("layer"); !layer.IsNull()) return layer.Text();
  }
  return "";
}

// Only an Image whose sprite is in the catalog gives a picture. For any other node Place gets
// null, and so has no natural size or border to go by.
std::optional<PackFormat::PictureMeta> PictureOf(const LayoutNode& node, const std::string& pack,
                                                 const Catalog& catalog) {
  const std::optional<int> image = node.FindComponent("Image");
  if (!image) return std::nullopt;
  const auto& fields = node.components[*image].fields;
  const PackedAsset* asset = fields.contains("sprite") ? catalog.Find(pack, fields.at("sprite").Text()) : nullptr;
  return asset ? std::optional(FromJson<PackFormat::PictureMeta>(asset->meta)) : std::nullopt;
}

const bool REGISTERED = RegisterStep("layouts", [](Build& build) { build.GetLayouts().CompileAll(); }, Stage::Layouts);

}  // namespace

void Layouts::Publish(Publication publication) {
  const std::scoped_lock lock(m_mutex);
  m_publications.push_back(std::move(publication));
}

void Layouts::CompileAll() {
  m_texts = ReadTexts(m_build.GetSources());
  m_build.ForEachFile(LAYOUT_ENDING, [this](const std::string& path) { ReadHeader(path); });
  // The count is read once and the elements are used without the lock, so nothing may publish from
  // here on: a growing vector could move them away from under a running Compile.
  m_build.ForEach(m_publications.size(), [this](size_t i) {
    m_build.Add(m_publications[i].pack, Compile(m_publications[i]), m_publications[i].where);
  });
}

void Layouts::ReadHeader(const std::string& path) {
  const Value& document = m_build.GetSources().ReadYaml(path);
  for (const Value& name : document.Get("scene").AsList()) {
    Publish({RESOURCES, std::string(PackFormat::SCENE_FOLDER) + name.Text(), path, {}, name.where});
  }
  for (const Value& name : document.Get("resource").AsList()) Publish({RESOURCES, name.Text(), path, {}, name.where});
  if (!document.Find("pack") && !document.Find("asset")) return;
  if (m_build.IsForTests()) document.Fail("test content can only add built-in resources");
  for (const Value& name : document["asset"].AsList())
    Publish({document["pack"].Text(), name.Text(), path, {}, name.where});
}

std::string Layouts::AddTemplate(const std::string& pack, const std::string& path) {
  const std::string name = std::string(TEMPLATE_FOLDER) + path.substr(0, path.rfind(LAYOUT_ENDING));
  std::unique_lock lock(m_mutex);
  // The entry is made before compiling, so a second request, even one from within this same
  // compilation, just gets the name. That name can therefore be handed out before the asset is in
  // the pack.
  if (m_templates.emplace(pack, path).second) {
    // The mutex is not recursive, so it must be free in case compiling leads back to this method.
    lock.unlock();
    PackedAsset asset = Compile({pack, name, path});
    asset.isHidden = true;
    m_build.Add(pack, std::move(asset), {InternPath(path), 1});
  }
  return Catalog::FullName(pack, name);
}

std::string Layouts::TextOf(const Value& code) const {
  const auto text = m_texts.find(code.Text());
  if (text == m_texts.end()) code.Fail(fmt::format("unknown text code '{}' (put a literal in quotes)", code.Text()));
  return text->second.Text();
}

PackedAsset Layouts::Compile(const Publication& publication) {
  Sources& sources = m_build.GetSources();
  const Value& document = sources.ReadYaml(publication.path);
  // A record has no nodes, so its field compiler gets an empty tree and NONE for its node.
  if (const SchemaFormat::Decoder* decoder = m_build.GetSchema().RecordDecoderOfFile(publication.path)) {
    Scope scope(sources);
    scope.SetAll(publication.arguments);
    const LayoutTree none;
    const FieldCompiler compiler(m_build, publication.pack, none, LayoutNode::NONE);
    return {publication.name, decoder->type,
            SerializeJson(compiler.CompileRecordAsset(*decoder, scope.Evaluate(document)))};
  }

  const bool isScene = publication.name.starts_with(PackFormat::SCENE_FOLDER);
  if (!isScene && document.Find("objects")) document.Fail("only a scene can have several top-level objects");
  const LayoutTree tree =
      ExpandLayout(sources, m_build.GetSchema(), publication.path, BaseName(publication.name), publication.arguments);
  JsonArray nodes;
  // A child names its parent by index, so the array must keep the order of tree.nodes and leave
  // none out.
  for (int i = 0; i < std::ssize(tree.nodes); ++i) nodes.push_back(CompileNode(publication.pack, tree, i));

  PackedAsset asset{publication.name, isScene ? "scene" : "layout", SerializeJson(nodes)};
  if (isScene && document.Get("first_scene").IsTruthy()) asset.meta["first"] = true;
  return asset;
}

JsonObject Layouts::CompileNode(const std::string& pack, const LayoutTree& tree, int index) {
  const LayoutNode& node = tree.nodes[index];
  JsonObject compiled{{"name", node.name}};
  if (node.parent != LayoutNode::NONE) compiled["parent"] = node.parent;
  if (const Value tag = node.Setting("tag"); !tag.IsNull()) compiled["tag"] = tag.Text();
  if (const std::string layer = LayerOf(tree, index); !layer.empty()) compiled["layer"] = layer;
  // Active is the default: only a value such as false is written, and as its opposite.
  if (const Value active = node.Setting("active"); !active.IsNull() && !active.IsTruthy()) compiled["inactive"] = true;

  const FieldCompiler compiler(m_build, pack, tree, index);
  JsonArray components;
  for (const LayoutComponent& component : node.components) {
    JsonObject fields = compiler.CompileFields(component);
    // While nothing is compiled yet, this is the Transform, the one component that takes the
    // node's placement.
    if (components.empty()) {
      // What is written under Transform itself stays.
      const JsonObject placed = Place(node, PictureOf(node, pack, m_build.GetCatalog()), m_build.GetSources());
      fields.insert(placed.begin(), placed.end());
    }
    components.push_back(JsonArray{component.ClassName(), std::move(fields)});
  }
  compiled["components"] = std::move(components);
  return compiled;
}

}  // namespace tunora::content
