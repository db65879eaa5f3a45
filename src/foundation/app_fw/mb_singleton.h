#pragma once

#include "engine/core/component.h"
#include "foundation/logging/debug.h"

namespace tunora::AppFw {

/// As objects are named and messages spell it: "AppFw.GraphicMng".
std::string FullTypeName(const std::type_info& type);

template <class T>
class MngBase;

/// The base of a component class T that has one instance, reachable from anywhere. A newer one replaces the older.
template <class T>
class MbSingleton : public Component {
 public:
  /// None, with an error in the log, when there is no instance.
  static Ref<T> Instance() {
    if (s_go) return s_go->GetComponent<T>();
    Debug::LogError("未確保:" + FullTypeName(typeid(T)));
    return nullptr;
  }
  static Ref<T> SI() { return Instance(); }
  static bool IsInstanced() { return static_cast<bool>(s_go); }

 protected:
  void OnCreate() override {
    if (s_go) Debug::LogError("既に確保済み:" + FullTypeName(typeid(T)));
    s_go = GetObject();
    if (!GetComponent<T>()) Debug::LogError("コンポーネントがついてない:" + FullTypeName(typeid(T)));
  }

  /// Clears the registration even when it is another instance's.
  void OnDestroy() override { s_go = nullptr; }

 private:
  // Only T itself can be made of it: a class that names another by mistake would share that one's instance.
  MbSingleton() = default;
  friend T;
  friend MngBase<T>;

  static inline Ref<GameObject> s_go;
};

/// The base of the framework's managers.
template <class T>
class MngBase : public MbSingleton<T> {
 private:
  MngBase() = default;
  friend T;
};

}  // namespace tunora::AppFw
