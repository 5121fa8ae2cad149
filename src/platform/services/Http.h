#pragma once

// Web requests, to http and https addresses only. Each gets exactly one answer, in a later frame.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Action.h"
#include "platform/base/Bytes.h"

namespace pt {

struct HttpRequest {
  enum class Method { Get, Head };

  std::string address;
  Method method = Method::Get;
  float timeoutSeconds = 30;
  size_t maxBytes = 64 << 20;
};

struct HttpResponse {
  // 0 when no server answered.
  int status = 0;
  // Empty after a success.
  std::string error;
  std::vector<std::pair<std::string, std::string>> headers;
  Bytes body;

  bool ok() const { return error.empty(); }
  // The name may be in any case. Empty for a missing header.
  std::string Header(std::string_view name) const;
  std::string text() const { return BytesToText(body); }
};

namespace Http {

bool IsValidAddress(std::string_view address);
void Send(const HttpRequest& request, Action<const HttpResponse&> onAnswer);

}  // namespace Http
}  // namespace pt
