// A tree of sources for the answers check, which places these files by their path from this src/: the layers below
// the screens make the answers of what they own, and whatever stands above them only awaits. The files are never
// compiled; each line that the check must reject ends in "rejected".
Answer<Shared<T>> AssetAnswer(AssetsBinder& binder, const std::string& name) {
  Answer<Shared<T>> loaded;
  binder.LoadAssetAsync<T>(name, loaded.Setter());
  return loaded;
}
