#pragma once

// The component types that scene, template, model and layout files may name. A component registers itself in
// its own source file, inside the namespace:
//
//   REGISTER_COMPONENT(Boat);

#include <string>
#include <typeinfo>

#include "platform/base/Record.h"
#include "platform/scene/Component.h"

#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool registered##Type = ::pt::ComponentRegistry::Register<Type>(#Type)

namespace pt {

class ComponentRegistry {
 public:
  template <class T>
  static bool Register(const char* name) {
    Entry entry{&Component::Make<T>};
    if constexpr (Record<T>) {
      entry.read = [](const Json& json, Component& to) { ReadJsonFields(json, static_cast<T&>(to)); };
      entry.write = [](const Component& from) { return ToJsonText(static_cast<const T&>(from)); };
    }
    return Add(name, typeid(T), entry);
  }

  static bool Contains(const std::string& name);

  // From {"type": name, "enabled": ..., fields...}. If the object already has a component of exactly that
  // type and `reuse` is set, that one takes the fields. Throws for an unknown type or a bad field.
  static Ref<Component> AddTo(SceneObject& object, const Json& description, bool reuse = false);

  static void CopyFields(const Component& from, Component& to);

 private:
  struct Entry {
    std::unique_ptr<Component> (*make)() = nullptr;
    void (*read)(const Json&, Component&) = nullptr;
    std::string (*write)(const Component&) = nullptr;
  };
  struct Tables;

  static Tables& tables();
  static bool Add(const char* name, const std::type_info& type, Entry entry);
};

}  // namespace pt
