/*
 * Maps the component names found in JSON to functions that make, read and write each type. Two
 * tables work together: a name leads to a type, and the type leads to its functions. AddTo goes
 * through both, while CopyFields starts from a live component and needs only the second.
 * Registration runs while static objects of other source files are initialised, so the tables are
 * created on first use.
 */
#include "platform/scene/ComponentRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace pt {

struct ComponentRegistry::Tables {
  std::unordered_map<std::string, std::type_index> typesByName;
  std::unordered_map<std::type_index, Entry> entries;
};

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates its result with malloc, so it is released with free; on failure it
  // returns null and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = full ? full.get() : type.name();
  // The search runs backwards from the first '<', so a "::" inside template arguments is ignored:
  // "pt::Box<pt::Cat>" gives "Box<pt::Cat>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

ComponentRegistry::Tables& ComponentRegistry::tables() {
  static Tables all;
  return all;
}

bool ComponentRegistry::Add(const char* name, const std::type_info& type, Entry entry) {
  // emplace keeps an existing entry, so the first registration of a type or name wins.
  tables().entries.emplace(type, entry);
  return tables().typesByName.emplace(name, type).second;
}

bool ComponentRegistry::Contains(const std::string& name) { return tables().typesByName.contains(name); }

Ref<Component> ComponentRegistry::AddTo(SceneObject& object, const Json& description, bool reuse) {
  const std::string& name = description["type"].AsString();
  if (!Contains(name)) throw JsonError(fmt::format("\"{}\": unknown component \"{}\"", object.path(), name));
  const std::type_index type = tables().typesByName.at(name);
  const Entry& entry = tables().entries.at(type);

  const auto fill = [&](Component& component) {
    try {
      if (entry.read) entry.read(description, component);
      if (const Json* enabled = description.Find("enabled")) component.SetEnabled(enabled->AsBool());
    } catch (const JsonError& error) {
      throw JsonError(fmt::format("\"{}\": {}: {}", object.path(), name, error.what()));
    }
  };

  for (const auto& owned : object.components()) {
    Component& existing = *owned;
    if (!reuse || type != typeid(existing)) continue;
    fill(existing);
    return &existing;
  }
  std::unique_ptr<Component> component = entry.make();
  // Filling comes before adding, so a bad field throws while the component is still owned here and
  // the object stays unchanged.
  fill(*component);
  return object.AddComponent(std::move(component));
}

void ComponentRegistry::CopyFields(const Component& from, Component& to) {
  const auto found = tables().entries.find(typeid(from));
  if (found == tables().entries.end() || !found->second.read) return;
  // The fields travel as JSON text. The reader casts `to` to the type of `from` without a check,
  // so both must be of the same type.
  found->second.read(Json::Parse(found->second.write(from)), to);
}

}  // namespace pt
