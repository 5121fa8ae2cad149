/*
 * Maps type names to functions that build behaviours; Add fills the table and Make looks up a
 * description's "type" in it.
 */
#include "platform/animation/StateBehaviour.h"

#include <map>

namespace pt {
namespace {

// Created on first use, because registrations run during static initialisation, whose order across
// source files isn't fixed.
auto& Makers() {
  static std::map<std::string, std::shared_ptr<StateBehaviour> (*)(const Json&)> makers;
  return makers;
}

}  // namespace

bool StateBehaviour::Add(const char* type, Maker maker) { return Makers().emplace(type, maker).second; }

std::shared_ptr<StateBehaviour> StateBehaviour::Make(const Json& description) {
  const std::string& type = description["type"].AsString();
  const auto found = Makers().find(type);
  if (found == Makers().end()) throw JsonError("unknown state behaviour \"" + type + "\"");
  return found->second(description);
}

}  // namespace pt
