/*
 * Declares the engine's core classes by name, so that headers can refer to them without including
 * their definitions.
 */
#pragma once

#include <functional>

namespace boost::json {
class value;
}

namespace engine {

class Asset;
class Component;
class ComponentType;
class GameObject;
class Object;
class Scene;
class Task;
class Transform;

using Json = boost::json::value;

template <class... Args>
using Action = std::function<void(Args...)>;

}  // namespace engine

namespace tunora {
using namespace engine;
}
