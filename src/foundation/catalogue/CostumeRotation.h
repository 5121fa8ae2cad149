#pragma once

#include <string>
#include <vector>

#include "foundation/catalogue/Grade.h"
#include "platform/base/RecordFields.h"

namespace pt {

// The records of the shop's weekly rotation of costume sets.

struct CostumeSetIndexData {
  int index = 0;  // The set's number in the server's order list.
  std::string setName;
  bool isRotation = true;

  RECORD_FIELDS(index, setName, isRotation);

  std::string ToString() const;
};

struct SimpleCostumeSet {
  std::string name;
  Grade grade = Grade::Normal;

  std::string ToString() const;
};

// The server's rotation settings.
struct ShopCostumeRotationInfo {
  std::string data;  // Set numbers in the order of sale, separated by commas.
  int seed = 0;
  int intervalDay = 0;
  std::string resetTime;

  // The numbers of `data`, each once. Pieces that are no numbers are skipped.
  std::vector<int> GetOrderFromData() const;
};

}  // namespace pt
