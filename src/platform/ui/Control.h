#pragma once

// The base of the components that stand for one aspect of a layout's item: its text, its picture, its being a
// button. A layout attaches them, and they work while their object is inactive too.

#include "platform/ui/Widget.h"

namespace pt {

class Control : public Component {
 public:
  // The rectangle of the same object.
  Widget& widget() const { return *widget_; }

 protected:
  NodeItem& item() const { return widget_->item(); }

  // Runs once, as soon as the layout has made the control and every object below it.
  virtual void OnAttach() {}
  // Brings the item in line with the component's enabled flag.
  virtual void Refresh() {}
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  friend class LayoutBuilder;
  friend class Widget;

  Ref<Widget> widget_;
};

}  // namespace pt
