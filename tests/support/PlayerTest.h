#pragma once

#include <gmock/gmock.h>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "support/LogWatch.h"
#include "support/Surroundings.h"

namespace pt {

// A game without a scene: the catalogue, the strings and a new player's save, on a simulated clock.
class PlayerTest : public testing::Test {
 protected:
  // The small one is tests/fixtures/catalogue.
  enum class Catalogue { Shipped, Small };

  explicit PlayerTest(Catalogue catalogue = Catalogue::Shipped);
  ~PlayerTest() override;

  // Quits and starts again on the same device, without loading the save.
  void Restart();
  // A path below tests/fixtures.
  static std::string Fixture(std::string_view name);
  static void LoadText(std::string_view saveText) { PlayData::Load(SaveData::LoadFromString(saveText)); }
  static void VisitFriend(std::string_view saveText = "{}");
  static void ComeHome();

  template <class T>
  static Ref<T> AddManager() {
    return SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>();
  }

  Surroundings surroundings;
  std::optional<Runtime> runtime;
};

class SmallCatalogueTest : public PlayerTest {
 protected:
  SmallCatalogueTest() : PlayerTest(Catalogue::Small) {}
};

}  // namespace pt
