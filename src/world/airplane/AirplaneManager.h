#pragma once

#include "foundation/singletons/Singleton.h"
#include "platform/base/Action.h"
#include "platform/base/DateTime.h"
#include "platform/base/Record.h"

namespace pt {

class Airplane;
class Spline;

// Sends the bonus airplane round the island every few minutes, and on its coin run when the player takes the
// bonus.
class AirplaneManager : public Singleton<AirplaneManager> {
 public:
  Bound<Airplane> airplane{this, "airplane"};
  // The plane is flying its loop and can be tapped.
  bool isMoving = false;
  // The plane is on its coin run.
  bool isAirplaneClicked = false;
  Action<> onLoopFinished;
  Action<> onEventFinished;

  float loopSpeed = 10;
  float eventSpeed = 10;
  float preDelayAfterAppStartMinute = 3;
  float delayAfterWithoutAirplaneBonusMinute = 3;
  float delayAfterAirplaneBonusMinute = 7;
  RECORD_FIELDS(loopSpeed, eventSpeed, preDelayAfterAppStartMinute, delayAfterWithoutAirplaneBonusMinute,
                delayAfterAirplaneBonusMinute)

  void StartLoop();
  void StartEvent();
  // Follows the plane with the camera and offers its bonus.
  void SelectAirplane();
  // What the coin run would drop now.
  static double Bonus();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool IsFlightDue() const;
  // False once the plane has reached the path's end.
  bool Fly(const Spline& path, float speed);
  void UpdateLoop();
  void UpdateEvent();
  void Ground();

  Ref<Spline> islandPath;
  Ref<Spline> eventPath;
  bool gotBonus = false;
  DateTime lastFlightTime;
  int flightCount = 0;
  float timer = 0;
};

}  // namespace pt
