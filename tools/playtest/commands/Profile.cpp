// The player's name board on the island.

#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "social_screens/profile/SNGProfileObject.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

// Registers one command that sends the top camera to the board's object and then holds the script
// for twice the camera's move time, so the next line does not start mid-move.
constexpr float LookDistance = 28;

const Command look("board look", "", "moves the top view to the player's name board",
                   [](Playtest& playtest, const ScriptLine&) {
                     const Ref<SNGProfileObject> board = SNGProfileObject::This();
                     // A board that exists but is inactive fails the same way as a missing one.
                     if (!board || !board->object().activeInHierarchy())
                       throw std::runtime_error("there is no name board on the island");
                     CameraController::Instance()->MoveTo(&board->object(), LookDistance);
                     playtest.Wait(CameraController::moveDuration * 2);
                   });

}  // namespace
}  // namespace pt
