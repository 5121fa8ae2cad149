#pragma once

// The boot object of the loading scene and of the main scene. It makes the managers that outlive scenes, each
// once, whichever scene the game starts in.

#include <memory>

#include "platform/base/RecordFields.h"
#include "platform/scene/Component.h"

namespace pt {

class PTEventInfo;

class ManagerInitializer : public Component {
 public:
  bool isLoadingScene = false;
  RECORD_FIELDS(isLoadingScene)

  // The copy of the current scene.
  static Ref<ManagerInitializer> Instance() { return instance; }

  // Whether this copy has made sure of the social manager.
  bool IsSNGManagerCreated() const { return hasSocialManager; }
  // Whether the phone's online services reported a start for this copy.
  bool IsOnlineServicesInitialized() const { return isOnlineServicesInitialized; }
  // "development" by the debug rules, "production" otherwise.
  static const char* Environment();
  void CreateSNGManager();
  void DestroySNGManager();
  static void CreateUserChatManager();
  // Made for the scene alone, from the period that the live-event configuration read.
  static void CreateHalloweenEventManager(std::shared_ptr<PTEventInfo> info);

 protected:
  void OnCreate() override;

 private:
  void InitOnlineServices();
  static void InitFromLoadingScene();
  static void InitFromGameScene();

  static inline Ref<ManagerInitializer> instance;
  static inline Ref<SceneObject> managerContainer;
  bool hasSocialManager = false;
  bool isOnlineServicesInitialized = false;
};

}  // namespace pt
