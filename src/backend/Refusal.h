#pragma once

#include <stdexcept>
#include <string>

#include "backend/Protocol.h"

namespace pt::backend {

// Ends a request, undoing what it wrote, with an answer other than Ok.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

  Status status;
};

}  // namespace pt::backend
