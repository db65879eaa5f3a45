/*
 * Reads the pack manifests and adds what they list to packs and built-in resources. It works in
 * two phases: first each manifest is unrolled, loops included, into AssetJobs and its packs are
 * declared; then the jobs run, each with its own scope. Texts, fonts, pictures and raw bytes are
 * added to the build directly or offered to an atlas, whereas layouts and records are only
 * published. This step therefore has to finish before Layouts::CompileAll takes up the
 * publications.
 */
#include "content/tool/language/template.h"
#include "content/tool/layout/layouts.h"
#include "content/tool/layout/schema.h"
#include "content/tool/pictures/atlases.h"
#include "engine/format/strings.h"

// What the *.pack.yaml manifests add to packs and to the built-in resources.

namespace tunora::content {
namespace {

// Tested against the asset's name, not its source file: naming an asset "hero.png.bytes" is what
// makes its picture encrypted.
constexpr std::string_view ENCRYPTED_PICTURE_ENDING = ".png.bytes";

bool EndsWithAny(std::string_view path, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [path](std::string_view ending) { return path.ends_with(ending); });
}

/// One asset of a manifest, in one turn of its loops.
class AssetJob {
 public:
  // The scope is taken by value because Run adds the asset's own variables to it, which must not
  // reach other jobs.
  AssetJob(Build& build, std::string pack, std::string atlas, std::string name, Value description, Scope scope)
      : m_build(build),
        m_pack(std::move(pack)),
        m_atlas(std::move(atlas)),
        m_name(std::move(name)),
        m_description(std::move(description)),
        m_scope(std::move(scope)) {}

  void Run() {
    // The name is worked out before "with" is applied, so it can use the variables of the loops
    // but not those of "with".
    m_name = m_scope.Evaluate(Value(m_name).At(Where())).Text();
    // Only the dot is replaced and the slash stays: in the pack "ui.pack", "./hero.png" becomes
    // "ui/hero.png".
    if (m_name.starts_with("./")) m_name.replace(0, 1, m_pack.substr(0, m_pack.rfind('.')));
    m_scope.SetAll(Option("with"));

    // The first of text, json and template that is present decides, and "file" is read only when
    // there is none of them.
    if (m_description.Find("text")) return Add(m_name, "text", Option("text").Text());
    if (m_description.Find("json")) return Add(m_name, "text", SerializeJson(Option("json").ToJson()));
    Sources& sources = m_build.GetSources();
    if (m_description.Find("template")) {
      const Template& source = sources.ReadTemplate(sources.Locate(Option("template").Text(), Where()));
      return Add(m_name, "text", source.Expand(m_scope));
    }
    const std::string file = m_scope.Evaluate(m_description["file"]).Text();
    if (file.find('*') == std::string::npos) return AddFile(m_name, sources.Locate(file, Where()));
    for (const auto& [path, part] : sources.Match(file, Where())) AddFile(NameOfMatch(file, part), path);
  }

 private:
  const Location& Where() const { return m_description.where; }
  Value Option(std::string_view key) const { return m_scope.Evaluate(m_description.Get(key)); }

  void Add(const std::string& name, const char* type, Blob bytes) const {
    m_build.Add(m_pack, {name, type, std::move(bytes)}, Where());
  }

  /// A name that ends in its star takes the file's ending too, unless it is a built-in resource, which has none.
  std::string NameOfMatch(const std::string& pattern, const std::string& part) const {
    const std::string ending = pattern.substr(pattern.find('*') + 1);
    const bool takesEnding = m_name.ends_with('*') && m_pack != RESOURCES;
    return ReplaceAll(m_name, "*", part) + (takesEnding ? ReplaceAll(ending, ".svg", ".png") : "");
  }

  void AddFile(const std::string& name, const std::string& path) const {
    if (EndsWithAny(path, {".svg", ".png", ".jpg"})) return AddPicture(name, path);
    if (path.ends_with(".layout.yaml") || m_build.GetSchema().RecordDecoderOfFile(path)) {
      // "with" is evaluated now, while this turn's scope exists; the compilation later sees only
      // the resulting values.
      return m_build.GetLayouts().Publish({m_pack, name, path, Option("with"), Where()});
    }
    Add(name, EndsWithAny(path, {".ttf", ".otf"}) ? "font" : "bytes", m_build.GetSources().Read(path));
  }

  void AddPicture(const std::string& name, const std::string& path) const {
    const bool isEncrypted = name.ends_with(ENCRYPTED_PICTURE_ENDING);
    Value::Map options;
    for (const char* key : {"size", "scale", "border", "pivot"}) {
      // Options that are not written are left out, not passed on as null.
      if (const Value option = Option(key); !option.IsNull()) options.push_back({key, option});
    }
    // An encrypted picture has nowhere to keep a scale.
    if (isEncrypted) options.push_back({"scale", 1});

    const Picture picture = ReadPicture(m_build, path, m_scope, options);
    // This comes before the atlas, so an encrypted picture is never offered to one.
    if (isEncrypted) return Add(name, "bytes", EncryptPicture(m_build, picture));
    // If the atlas accepts the picture there is nothing more to add here; otherwise it becomes an
    // asset of its own.
    if (!m_atlas.empty() && m_build.GetAtlases().Offer(m_pack, m_atlas, name, Where(), picture)) return;
    m_build.Add(m_pack, picture.AsAsset(name), Where());
  }

  Build& m_build;
  std::string m_pack;
  std::string m_atlas;  // the group whose atlases its small pictures share; none when empty
  std::string m_name;
  Value m_description;
  Scope m_scope;
};

void ReadEntry(Build& build, const Value& entry, const Scope& scope, std::vector<AssetJob>& jobs) {
  const std::string pack = scope.Evaluate(entry.Get("pack")).Text();
  if (pack != RESOURCES && build.IsForTests()) entry.Fail("test content can only add built-in resources");
  // Declared even when the entry lists no assets, and before any job adds to the pack.
  build.DeclarePack(pack, entry.where, scope.Evaluate(entry.Get("encrypt")).IsTruthy());
  const std::string atlas = scope.Evaluate(entry.Get("atlas")).Text();

  const Value assets = entry.Get("assets");
  for (const auto& [name, source] : assets.Members()) {
    // The short form "hero.png: art/hero.svg" is turned into a map with just "file". It keeps the
    // place of the original value, so that errors still point there.
    const Value description = source.IsMap() ? source : Value(Value::Map{{"file", source}}).At(source.where);
    description.AllowKeys(
        {"file", "template", "text", "json", "with", "size", "scale", "border", "pivot", "for", "if", "let"});
    for (const Scope& turn : scope.Turns(description)) jobs.emplace_back(build, pack, atlas, name, description, turn);
  }
}

void BuildManifests(Build& build) {
  std::mutex mutex;
  std::vector<AssetJob> jobs;
  build.ForEachFile(".pack.yaml", [&](const std::string& path) {
    // Each file gathers its jobs in a list of its own, so the lock is held only to append them.
    // Jobs of one file stay in order, but the order of the files among each other must not be
    // relied on.
    std::vector<AssetJob> own;
    for (const Value& entry : build.GetSources().ReadYaml(path).AsList()) {
      entry.AllowKeys({"pack", "encrypt", "atlas", "assets", "for", "if", "let"});
      for (const Scope& turn : Scope(build.GetSources()).Turns(entry)) ReadEntry(build, entry, turn, own);
    }
    const std::scoped_lock lock(mutex);
    std::ranges::move(own, std::back_inserter(jobs));
  });
  // Starts only once all manifests are read, since the jobs are run in place and the vector must
  // no longer grow.
  build.ForEach(jobs.size(), [&](size_t i) { jobs[i].Run(); });
}

const bool REGISTERED = RegisterStep("manifests", &BuildManifests);

}  // namespace
}  // namespace tunora::content
