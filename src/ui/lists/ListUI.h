#pragma once

// A list with one row for each datum. It sits on the object that holds the rows; the layout gives it one row
// inside a Prototype, and further rows are cloned and pooled. Child 0 is a hidden template, not a row.
//
//   using ToyListUI = ListUI<ToyListItem>;
//   REGISTER_COMPONENT(ToyListUI);

#include <functional>
#include <vector>

#include "ui/lists/ListItemRenderer.h"

namespace pt {

class ScrollView;

// The pool and the scrolling, whatever the rows show.
class ListBase : public Component {
 public:
  // Whether a new fill scrolls back to the start.
  bool ResetAnchoredPosition = true;

  RECORD_FIELDS(ResetAnchoredPosition)

  virtual void Init();
  // Redraws the rows that are shown, without refilling.
  virtual void UpdateList();
  void Show(bool visible);
  void Clear();

  // Brings the row to the left edge of a horizontal list.
  void SnapTo(Ref<ListRow> row);
  void SnapToBottom();
  void CenterToItem(Ref<ListRow> row, const Action<>& onComplete = {});

 protected:
  void OnCreate() override { Init(); }

  // Still hidden.
  Ref<ListRow> NextRow();
  void FinishFill();

  std::vector<Ref<ListRow>> list;

 private:
  Ref<ScrollView> scrollRect() const;

  Ref<SceneObject> itemTemplate;
  size_t listIndex = 0;
  bool initialized = false;
};

template <class Row, class Datum = typename Row::DataType>
class ListUI : public ListBase {
 public:
  // For each row that a fill hands out, before the row draws itself.
  Action<Ref<Row>> onInitItem;
  Action<Ref<Row>> onClickItem;
  Action<Ref<Row>> onChangeItem;

  virtual void ShowList(const std::vector<Datum>& dataList) {
    Init();
    Clear();
    for (const Datum& datum : dataList) AddRow(datum);
    FinishFill();
  }

  // The rows that are shown.
  std::vector<Ref<Row>> GetList() const {
    std::vector<Ref<Row>> shown;
    for (const Ref<ListRow>& row : list) {
      if (row && row->object().activeInHierarchy()) shown.push_back(row.template As<Row>());
    }
    return shown;
  }

  std::vector<Datum> GetDataList() const {
    std::vector<Datum> data;
    for (const Ref<Row>& row : GetList()) data.push_back(row->Data);
    return data;
  }

  Ref<Row> FindItem(const std::function<bool(const Row&)>& matches) const {
    for (const Ref<Row>& row : GetList()) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }

 protected:
  Ref<Row> GetNextListItem() { return NextRow().template As<Row>(); }
  virtual void OnChangeItem(Ref<Row> row) { onChangeItem(row); }

  Ref<Row> AddRow(const Datum& datum) {
    const Ref<Row> row = GetNextListItem();
    row->Init(datum);
    row->onClick.Set(this, [this, row] { onClickItem(row); });
    onInitItem(row);
    static_cast<ListRow&>(*row).UpdateUI();
    static_cast<ListRow&>(*row).Show(true);
    return row;
  }
};

}  // namespace pt
