#include <cxxabi.h>

#include "engine/core/component.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// The object as an instance of that class, found through the C++ type information alone.
const void* CastByTypeInfo(const Component& component, const std::type_info& target) {
  return abi::__dynamic_cast(&component, &dynamic_cast<const abi::__class_type_info&>(typeid(Component)),
                             &dynamic_cast<const abi::__class_type_info&>(target), -1);
}

using ComponentTypesTest = EngineTest;

// Each class names its base in COMPONENT, and a look-up trusts that name; a wrong one would hide components from
// look-ups by their real bases.
TEST_F(ComponentTypesTest, EveryComponentClassIsOfExactlyTheTypesThatItsClassDerivesFrom) {
  const std::vector<const ComponentType*> types = ComponentType::All();
  int created = 0;
  for (const ComponentType* type : types) {
    if (type->IsAbstract()) continue;
    const std::unique_ptr<Component> component = type->Create();
    ++created;
    EXPECT_EQ(&component->GetComponentType(), type);
    for (const ComponentType* other : types) {
      EXPECT_EQ(type->IsA(*other), CastByTypeInfo(*component, other->CppType()) != nullptr)
          << type->Name() << " and " << other->Name();
    }
  }
  EXPECT_GT(created, 100);
}

}  // namespace
}  // namespace engine
