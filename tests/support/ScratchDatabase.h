#pragma once

// A database of its own for one test, on the PostgreSQL server that ./check starts and names in
// PLOVERTIDE_TEST_POSTGRESQL. Without that server, address() is empty and the test is meant to skip.

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/base/Crypto.h"
#include "platform/storage/Database.h"

namespace pt {

class ScratchDatabase {
 public:
  static std::string Server() {
    const char* server = std::getenv("PLOVERTIDE_TEST_POSTGRESQL");
    return server ? server : "";
  }

  explicit ScratchDatabase(bool wanted = true) {
    if (!wanted || Server().empty()) return;
    name = "test_" + Crypto::ToHex(Crypto::SecureRandom(8));
    Database::ConnectTo(Server() + "postgres")->Run(("CREATE DATABASE " + name).c_str());
    address_ = Server() + name;
  }
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;
  ~ScratchDatabase() {
    if (name.empty()) return;
    try {
      Database::ConnectTo(Server() + "postgres")->Run(("DROP DATABASE " + name + " WITH (FORCE)").c_str());
    } catch (const DatabaseError& error) {
      // A destructor may not throw, and ./check removes the whole server at its end.
      std::cerr << "The scratch database " << name << " stays: " << error.what() << '\n';
    }
  }

  // Empty without a server.
  const std::string& address() const { return address_; }

 private:
  std::string name;
  std::string address_;
};

}  // namespace pt
