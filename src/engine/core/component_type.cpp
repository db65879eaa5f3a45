/*
 * Keeps the registry of component types, through which components are created and their fields and
 * actions found by name. Each type starts with copies of its base's entries and adds its own
 * behind them, so a base must be fully described before a class that derives from it is added.
 */
#include "engine/core/component_type.h"

#include "engine/core/component.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so types can register while other globals are
// still being set up. Map entries do not move, so pointers to types stay good as more are added.
std::map<std::string, ComponentType, std::less<>>& Registry() {
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

/// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
  const auto entry = std::find_if(entries.rbegin(), entries.rend(), [name](const Entry& e) { return e.name == name; });
  return entry == entries.rend() ? nullptr : &*entry;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& cppType, const ComponentType* base, Component* (*create)())
    : m_name(TypeName(cppType)),
      m_cppType(cppType),
      m_base(base),
      m_create(create),
      m_fields(base ? base->m_fields : std::vector<ComponentField>()),
      m_actions(base ? base->m_actions : std::vector<ComponentAction>()) {}

ComponentType& ComponentType::Add(const std::type_info& cppType, const ComponentType* base, Component* (*create)()) {
  const auto [entry, isNew] = Registry().emplace(TypeName(cppType), ComponentType(cppType, base, create));
  if (!isNew) throw std::logic_error("Two components are named " + entry->first);
  ComponentType& type = entry->second;
  // Filled in after the emplace, because it holds the type's address in the map. For B derived
  // from A, it is Component, A, B.
  if (base) type.m_lineage = base->m_lineage;
  type.m_lineage.push_back(&type);
  return type;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto entry = Registry().find(name);
  return entry == Registry().end() ? nullptr : &entry->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> types;
  for (const auto& entry : Registry()) types.push_back(&entry.second);
  return types;
}

std::unique_ptr<Component> ComponentType::Create() const {
  if (IsAbstract()) throw std::logic_error(m_name + " cannot be created by name");
  return std::unique_ptr<Component>(m_create());
}

const ComponentField* ComponentType::FindField(std::string_view name) const { return FindByName(m_fields, name); }

const ComponentAction* ComponentType::FindAction(std::string_view name) const { return FindByName(m_actions, name); }

}  // namespace engine
