#pragma once

// The base of a list's row, which draws one datum. A row whose root is a button reports its clicks by itself;
// for an inner button, wire OnClickButton.

#include "platform/ui/Button.h"

namespace pt {

// What a row is, whatever it shows.
class ListRow : public Component {
 public:
  // Set by the list each time it hands the row out.
  Action<> onClick;
  // For derived rows and their screens.
  Action<> onChange;
  bool IsSelected = false;

  virtual void UpdateUI() {}
  virtual void OnClickButton();
  void Show(bool visible);
  void Despawn();
  Widget& rect() const { return *object().RequireComponent<Widget>(); }

 protected:
  void OnBuilt() override;
  // Runs with each new datum, before the row is shown and so perhaps before its creation hook.
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnDespawn() {}

 private:
  virtual void ForgetData() = 0;
};

template <class Datum>
class ListItemRenderer : public ListRow {
 public:
  using DataType = Datum;

  Datum Data{};

  virtual void Init(Datum data) {
    Data = std::move(data);
    OnInit();
  }

 private:
  void ForgetData() final { Data = {}; }
};

}  // namespace pt
