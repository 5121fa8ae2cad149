/*
 * Reads, writes and watches places in the backend's trees. Read and Update each become one backend
 * request, and Set and Remove are an Update of the parent with a single child. Listen goes to the
 * shared Listeners object, which works in the requests phase: without a server address it reads
 * each node again and again, with one it takes what the push connection has heard. Both ways end
 * in OnRead, which decides whether the listener is told.
 */
#include "platform/services/RealtimeNode.h"

#include <fmt/format.h>

#include <map>

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/Auth.h"
#include "platform/services/RemoteBackend.h"

namespace pt {

namespace {

// Chat lines live for seconds only, so a listener of the backend inside the game must look often. A server
// pushes each change instead.
constexpr double PollSeconds = 0.5;

class Listeners : public Object {
 public:
  Listeners() {
    Runtime::On(Phase::Requests).Add(this, &Listeners::Poll);
    if (const std::string address = RemoteBackend::Address(); !address.empty())
      pushes = std::make_unique<RemoteBackend::Pushes>(address);
  }

  int Add(const RealtimeNode& node, OnAnswer<Json> onChange) {
    // Numbers are not used twice, so a late answer for a removed listener finds no entry in
    // OnRead.
    listeners.emplace(++lastNumber, Listener{node, std::move(onChange)});
    if (pushes) pushes->Listen(lastNumber, node.path(), Auth::SessionToken());
    return lastNumber;
  }

  void Remove(int number) {
    if (listeners.erase(number) > 0 && pushes) pushes->StopListening(number);
  }

 private:
  struct Listener {
    RealtimeNode node;
    OnAnswer<Json> onChange;
    std::optional<Json> delivered;
    bool failing = false;
    bool asking = false;
    double nextPoll = 0;
  };

  void Poll() {
    std::erase_if(listeners, [this](const auto& entry) {
      if (entry.second.onChange) return false;
      if (pushes) pushes->StopListening(entry.first);
      return true;
    });
    if (pushes) return Hear();
    for (auto& [number, listener] : listeners) {
      if (listener.asking || Time::UnscaledSinceStart() < listener.nextPoll) continue;
      // Set before the read and cleared in OnRead, so that a slow answer is not asked for twice.
      listener.asking = true;
      listener.node.Read({this, [this, number](const Answer<Json>& answer) { OnRead(number, answer); }});
    }
  }

  void OnRead(int number, const Answer<Json>& answer) {
    const auto found = listeners.find(number);
    if (found == listeners.end()) return;
    Listener& listener = found->second;
    listener.asking = false;
    listener.nextPoll = Time::UnscaledSinceStart() + PollSeconds;
    const bool wasFailing = std::exchange(listener.failing, !answer.ok());
    // A value passes when it differs from the last one delivered; the first passes even if it is
    // null, as delivered is still empty. Of several failures in a row only the first passes.
    if (answer.ok() ? listener.delivered == answer.value : wasFailing) return;
    if (answer.ok()) listener.delivered = answer.value;
    listener.onChange(answer);
  }

  // Each listener reads in the name of whoever is signed in, so a new session listens anew.
  void Hear() {
    if (token != Auth::SessionToken()) {
      token = Auth::SessionToken();
      for (const auto& [number, listener] : listeners) pushes->Listen(number, listener.node.path(), token);
    }
    for (RemoteBackend::Heard& heard : pushes->Take()) {
      Answer<Json> answer{{heard.response.status, heard.response.message}};
      if (answer.ok()) answer.value = heard.response.body["value"];
      OnRead(heard.listener, answer);
    }
  }

  std::map<int, Listener> listeners;
  int lastNumber = 0;
  std::unique_ptr<RemoteBackend::Pushes> pushes;
  // Starts as the current token, since Add sends that one itself.
  std::string token = Auth::SessionToken();
};

ProcessState<Listeners> listeners;
ProcessState<int64_t> lastPushTicks;

}  // namespace

RealtimeNode RealtimeNode::At(std::string_view address) {
  RealtimeNode node("");
  // "main/coupon3/" gives the keys main and coupon3. An address without keys leaves the single
  // empty key, so that the path is not empty and Set can take its last key.
  if (auto keys = Strings::Split(address, '/', Strings::SplitMode::SkipEmpty); !keys.empty())
    node.path_ = std::move(keys);
  return node;
}

RealtimeNode RealtimeNode::Child(std::string key) const {
  RealtimeNode child = *this;
  child.path_.push_back(std::move(key));
  return child;
}

void RealtimeNode::Read(OnAnswer<Json> onAnswer) const {
  Backend::Ask<Json>(
      {backend::Operation::ReadTree, path_}, [](const Json& body) { return body["value"]; },
      std::move(onAnswer));
}

void RealtimeNode::Set(Json value, OnOutcome onDone) const {
  RealtimeNode parent = *this;
  parent.path_.pop_back();
  parent.Update({{path_.back(), std::move(value)}}, std::move(onDone));
}

void RealtimeNode::Update(Json::Members children, OnOutcome onDone) const {
  Backend::Command({backend::Operation::UpdateTree, path_, Json::Members{{"children", std::move(children)}}},
                   std::move(onDone));
}

int RealtimeNode::Listen(OnAnswer<Json> onChange) const { return listeners->Add(*this, std::move(onChange)); }
void RealtimeNode::StopListening(int listener) { listeners->Remove(listener); }

// Counting on from the last key keeps the order even when two keys fall in one tick or the clock
// goes back: after 100, a clock at 100 gives 101, written k0000000000000065 before the GUID piece.
// The sixteen padded digits make text order equal number order, and the GUID piece tells apart
// keys made elsewhere in the same tick.
std::string RealtimeNode::NewPushKey() {
  *lastPushTicks = std::max(*lastPushTicks + 1, Clock::TrueUtcNow().Ticks());
  return fmt::format("k{:016x}{}", *lastPushTicks, Random::NewGuid().substr(0, 8));
}

std::string RealtimeNode::TextOf(const Json& value) {
  if (value.isBool()) return ToText(value.AsBool());
  if (value.isNumber() && !value.isInteger()) return ToText(value.AsDouble());
  return value.isString() || value.isNull() ? value.AsString() : value.Dump();
}

}  // namespace pt
