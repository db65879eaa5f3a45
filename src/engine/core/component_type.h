#pragma once

#include "engine/core/json.h"

/// The first line of a component class's body. Leaves the access private.
#define COMPONENT(Class, Base)                                                                       \
 public:                                                                                             \
  using Self = Class;                                                                                \
  using Super = Base;                                                                                \
  static const ::engine::ComponentType& StaticComponentType();                                       \
  const ::engine::ComponentType& GetComponentType() const override { return StaticComponentType(); } \
                                                                                                     \
 private:                                                                                            \
  static void Describe(::engine::ComponentType& type)

/// In the class's source file: registers the component, and names what layouts, clips and cloning may touch.
///   DESCRIBE(PresentRow) {
///     REQUIRED_FIELDS(m_name, m_icon);      // a layout that leaves one unset fails the build
///     FIELDS(m_spacing);
///     FIELD("on_click", m_onClick);         // under a key of its own
///     INNER_FIELD("gap", m_style.gap);      // a member of a member
///     ACTIONS(OnReceive, OnTab);            // operations with no argument or one
///   }
#define DESCRIBE(Class)                                                                                   \
  const ::engine::ComponentType& Class::StaticComponentType() {                                           \
    static const ::engine::ComponentType& type = ::engine::ComponentType::Register<Class>(&Describe);     \
    return type;                                                                                          \
  }                                                                                                       \
  [[maybe_unused]] static const auto& ENGINE_JOIN(s_registered, __LINE__) = Class::StaticComponentType(); \
  void Class::Describe([[maybe_unused]] ::engine::ComponentType& type)

#define FIELD(key, member) type.AddField<Self, &Self::member>(key, false)
#define INNER_FIELD(key, path) \
  type.AddInnerField(key, [](::engine::Component& component) { return &static_cast<Self&>(component).path; })
#define REQUIRED_FIELD(key, member) type.AddField<Self, &Self::member>(key, true)
#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_OWN_NAME_FIELD, __VA_ARGS__) static_assert(true)
#define REQUIRED_FIELDS(...) ENGINE_FOR_EACH(ENGINE_OWN_NAME_REQUIRED_FIELD, __VA_ARGS__) static_assert(true)
#define ACTIONS(...) ENGINE_FOR_EACH(ENGINE_ACTION, __VA_ARGS__) static_assert(true)

#define ENGINE_ACTION(name) type.AddAction<Self, &Self::name>(#name)
#define ENGINE_OWN_NAME_FIELD(member) FIELD(#member, member)
#define ENGINE_OWN_NAME_REQUIRED_FIELD(member) REQUIRED_FIELD(#member, member)
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

// Applies a macro to each of up to 80 arguments: every rescan of the text peels off one.
#define ENGINE_FOR_EACH(macro, ...) ENGINE_RESCAN_64(ENGINE_FOR_FIRST(macro, __VA_ARGS__))
#define ENGINE_FOR_FIRST(macro, first, ...) \
  macro(first);                             \
  __VA_OPT__(ENGINE_FOR_REST ENGINE_PARENTHESES(macro, __VA_ARGS__))
#define ENGINE_FOR_REST() ENGINE_FOR_FIRST
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN_64(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

namespace engine {

struct ComponentField {
  std::string name;
  const ValueType& type;
  bool isRequired;
  /// After writing through the address, call the component's OnFieldsChanged.
  void* (*in)(Component& component);
};

struct ComponentAction {
  std::string name;
  /// Null when the operation takes none.
  const ValueType* parameter;
  void (*call)(Component& component, const Json& argument);
};

/// What is known at run time of a component class.
class ComponentType {
 public:
  static const ComponentType* Find(std::string_view name);
  /// In name order.
  static std::vector<const ComponentType*> All();

  /// As TypeName gives it: "Button", "AppFw::Page".
  const std::string& Name() const { return m_name; }
  const std::type_info& CppType() const { return m_cppType; }
  const ComponentType* Base() const { return m_base; }
  /// Whether its components are also components of `other`: it is that type or derives from it.
  bool IsA(const ComponentType& other) const {
    const size_t depth = other.m_lineage.size();
    return depth <= m_lineage.size() && m_lineage[depth - 1] == &other;
  }
  bool IsAbstract() const { return m_create == nullptr; }
  std::unique_ptr<Component> Create() const;

  /// Both include those of the bases, which come first.
  const std::vector<ComponentField>& Fields() const { return m_fields; }
  const std::vector<ComponentAction>& Actions() const { return m_actions; }
  const ComponentField* FindField(std::string_view name) const;
  const ComponentAction* FindAction(std::string_view name) const;

  template <class Class>
  static const ComponentType& Register(void (*describe)(ComponentType&)) {
    Component* (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<Class>) create = []() -> Component* { return new Class(); };
    ComponentType& type = Add(typeid(Class), &Class::Super::StaticComponentType(), create);
    describe(type);
    return type;
  }

  template <class Class, auto MEMBER>
  void AddField(const char* name, bool isRequired) {
    using Value = std::remove_reference_t<decltype(std::declval<Class&>().*MEMBER)>;
    m_fields.push_back({name, ValueTypeOf<Value>(), isRequired,
                        [](Component& component) -> void* { return &(static_cast<Class&>(component).*MEMBER); }});
  }

  template <class Locate>
  void AddInnerField(const char* name, Locate) {
    using Value = std::remove_pointer_t<std::invoke_result_t<Locate, Component&>>;
    m_fields.push_back(
        {name, ValueTypeOf<Value>(), false, [](Component& component) -> void* { return Locate()(component); }});
  }

  template <class Class, auto METHOD>
  void AddAction(const char* name) {
    if constexpr (std::is_invocable_v<decltype(METHOD), Class&>) {
      m_actions.push_back(
          {name, nullptr, [](Component& component, const Json&) { (static_cast<Class&>(component).*METHOD)(); }});
    } else {
      using Parameter = decltype(ParameterOf(METHOD));
      m_actions.push_back({name, &ValueTypeOf<Parameter>(), [](Component& component, const Json& argument) {
                             (static_cast<Class&>(component).*METHOD)(FromJson<Parameter>(argument));
                           }});
    }
  }

 private:
  friend class Component;

  template <class Result, class Class, class Parameter>
  static std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
  template <class Result, class Class, class Parameter>
  static std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

  ComponentType(const std::type_info& cppType, const ComponentType* base, Component* (*create)());
  static ComponentType& Add(const std::type_info& cppType, const ComponentType* base, Component* (*create)());

  std::string m_name;
  const std::type_info& m_cppType;
  const ComponentType* m_base;
  /// Component first, this type last: a test of the type against a base is one comparison.
  std::vector<const ComponentType*> m_lineage;
  Component* (*m_create)();
  std::vector<ComponentField> m_fields;
  std::vector<ComponentAction> m_actions;
};

}  // namespace engine
