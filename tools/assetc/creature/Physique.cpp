/*
 * Lets a Physique's fields be read and set by name, through a linear search of name and address
 * pairs.
 */
#include "creature/Physique.h"

#include <utility>

namespace pt {

float* Physique::Find(std::string_view name) {
  // The pointers lead into this object, so they are good only while it lives. A new field cannot
  // be found until it is listed here.
  const std::pair<std::string_view, float*> fields[] = {
      {"size", &size},           {"belly", &belly},         {"limbs", &limbs},
      {"cheeks", &cheeks},       {"muzzle", &muzzle},       {"eyeSize", &eyeSize},
      {"eyeSlant", &eyeSlant},   {"noseSize", &noseSize},   {"earWidth", &earWidth},
      {"earHeight", &earHeight}, {"earSpread", &earSpread}, {"earRound", &earRound},
      {"earFold", &earFold},     {"earTufts", &earTufts},   {"tailLength", &tailLength},
      {"tailWidth", &tailWidth}, {"tailPlume", &tailPlume}, {"tailTuft", &tailTuft},
      {"cheekFur", &cheekFur},   {"ruff", &ruff},           {"mane", &mane},
      {"whiskers", &whiskers}};
  for (const auto& [fieldName, field] : fields)
    if (fieldName == name) return field;
  return nullptr;
}

}  // namespace pt
