#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "ui/popups/BackButtonHandler.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

struct Popups : testing::Test {
  void Tap(const Button& button) {
    InputFeed::Press(0, button.widget().ScreenPosition());
    InputFeed::Release(0, button.widget().ScreenPosition());
    runtime.RunFor(0.5);
  }
  void PressBack() {
    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    runtime.RunFor(0.5);
  }
  Action<> Count(int& counter) {
    return {popups.get(), [&counter] { ++counter; }};
  }

  Runtime runtime;
  Ref<PopupManager> popups = Templates::Instantiate<PopupManager>("ui/PopupLayers");
  int confirmed = 0;
  int closed = 0;
};

TEST_F(Popups, CloseCallbacksRunOnceHoweverOftenItIsClosed) {
  const Ref<Popup> alert = popups->Alert("Gold", "You earned some.", Count(closed));
  alert->Close();
  runtime.Step();
  alert->Close();
  runtime.RunFor(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(alert);
}

TEST_F(Popups, AHeldDialogRefusesTheBackKeyAndKeepsItsButtons) {
  const Ref<ConfirmPopup> dialog =
      popups->Confirm("Build?", "It is free.", "", "", Count(confirmed), Count(closed));
  dialog->preventClose = true;
  PressBack();
  dialog->preventClose = false;
  Tap(*dialog->confirmButton);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(Popups, TheBackKeyWalksDownTheStackPastDestroyedScreens) {
  int exits = 0;
  BackButtonHandler::Instance()->onNoMoreToClose = Count(exits);
  const Ref<ConfirmPopup> dialog = popups->Confirm("Nap?", "Now?", "", "", Count(confirmed));
  popups->Alert("Gone", "Soon.")->object().DestroyImmediately();
  PressBack();
  EXPECT_FALSE(dialog);
  EXPECT_EQ(confirmed + exits, 0);
  PressBack();
  EXPECT_EQ(exits, 1);
}

TEST_F(Popups, OneHideRemovesEveryWaitingPopup) {
  popups->ShowWaitingPopup();
  popups->ShowWaitingPopup(true);
  popups->HideWaitingPopup();
  runtime.Step();
  EXPECT_FALSE(popups->ExistPopup());
}

TEST_F(Popups, AToastLetsTapsThroughAndLeavesAfterItsDelay) {
  const Ref<ConfirmPopup> dialog = popups->Confirm("Nap?", "Now?", "", "", Count(confirmed));
  const Ref<MessagePopup> toast = popups->OpenMessagePopup("Zzz", 2);
  runtime.RunFor(1);
  Tap(*dialog->confirmButton);
  EXPECT_EQ(confirmed, 1);
  runtime.RunFor(1.4);
  EXPECT_TRUE(toast);
  runtime.RunFor(0.4);
  EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace pt
