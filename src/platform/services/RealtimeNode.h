#pragma once

// A place in one of the backend's realtime trees: RealtimeNode("main").Child("config"). A key may not hold
// any of . $ # [ ] /, and the backend refuses a request whose path does.

#include <string>

#include "platform/services/Backend.h"

namespace pt {

class RealtimeNode {
 public:
  // The root of an instance: "main", "dev", "log" or "chat".
  explicit RealtimeNode(std::string instance) : path_{std::move(instance)} {}

  // From an address in the settings, such as "main/coupon3/".
  static RealtimeNode At(std::string_view address);

  RealtimeNode Child(std::string key) const;
  const BackendPath& path() const { return path_; }
  bool operator==(const RealtimeNode&) const = default;

  // The value is null for a missing node, and has its children in key order.
  void Read(OnAnswer<Json> onAnswer) const;

  // A value may hold backend::ServerTimestamp().
  void Set(Json value, OnOutcome onDone = {}) const;
  // Replaces these children, all or none, and keeps the others.
  void Update(Json::Members children, OnOutcome onDone = {}) const;
  void Remove(OnOutcome onDone = {}) const { Set({}, std::move(onDone)); }

  // Delivers the whole node soon, and again whenever it has changed. A failure is delivered once, and
  // listening goes on. It ends with the action's owner or with StopListening, which takes the returned
  // number.
  int Listen(OnAnswer<Json> onChange) const;
  static void StopListening(int listener);

  // A new child key. Later ones sort after earlier ones.
  static std::string NewPushKey();

  // A plain value as text, so that the number 1.5 reads "1.5". Throws JsonError for null.
  static std::string TextOf(const Json& value);

 private:
  BackendPath path_;
};

}  // namespace pt
