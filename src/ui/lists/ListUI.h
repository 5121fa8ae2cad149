#pragma once

// A list with one row for each datum. It sits on the object that holds the rows; the layout gives it one row
// inside a Prototype, and further rows are cloned and pooled. Once there are clones, child 0 is a hidden
// template, not a row.
//
//   using ToyListUI = ListUI<ToyListItem>;
//   REGISTER_COMPONENT(ToyListUI);
//
// In a scrolling list a fill hands out at once only the rows that reach the view, and a little beyond; the
// rest follow over the next frames, a few milliseconds' worth each, or at once when the list scrolls to them
// or someone asks for the rows. Until then the list keeps room for them, so it is as long as it will be.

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
  // Hands out every row that the last fill still owes.
  void CompleteFill();

  // Brings the row to the left edge of a horizontal list.
  void SnapTo(Ref<ListRow> row);
  void SnapToBottom();
  void CenterToItem(Ref<ListRow> row, const Action<>& onComplete = {});

  // Rows made since the list was created, the template aside.
  size_t PoolSize() const { return list.size(); }
  Widget& rect() const { return *object().RequireComponent<Widget>(); }

 protected:
  void OnCreate() override { Init(); }
  void OnUpdate() override;

  // Still hidden.
  Ref<ListRow> NextRow();
  // After the rows that a fill handed out itself: resets the position, shows the list, and hands out as many
  // of the `owed` rows as the view needs.
  void FinishFill(size_t owed = 0);

  std::vector<Ref<ListRow>> list;

 private:
  // Hands out the next owed row.
  virtual void AddOwedRow() = 0;
  virtual void ForgetOwedRows() = 0;

  Ref<ScrollView> scrollRect() const;
  // A hidden copy of the first row, first among the rows' siblings, which further rows are cloned from. It is
  // made the first time that the pool has to grow, since many a list never does. For a row that its layout
  // builds, it is an empty object that only knows how to build another.
  SceneObject& Template();
  // Hands out rows, a line at a time, until they reach past the view or `seconds` have gone.
  void FillTowards(float end, double seconds);
  void AddOwedLine();
  size_t Lines(size_t rows) const;
  // How far the shown rows reach along the list, in the content's units from its start.
  float Reach() const;
  // From one line's start to the next, on average so far.
  float LinePitch(float reach) const;
  void KeepRoomForOwedRows();

  Ref<SceneObject> itemTemplate;
  size_t listIndex = 0;
  size_t owed = 0;
  int64_t filledInFrame = -1;
  // The window onto a list that makes its rows as they come into view.
  Ref<ScrollView> window;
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
    owedData.assign(dataList.rbegin(), dataList.rend());
    ListBase::FinishFill(owedData.size());
  }

  // The rows that are shown.
  std::vector<Ref<Row>> GetList() {
    CompleteFill();
    std::vector<Ref<Row>> shown;
    for (const Ref<ListRow>& row : list) {
      if (row && row->object().activeInHierarchy()) shown.push_back(row.template As<Row>());
    }
    return shown;
  }

  std::vector<Datum> GetDataList() {
    std::vector<Datum> data;
    for (const Ref<Row>& row : GetList()) data.push_back(row->Data);
    return data;
  }

  Ref<Row> FindItem(const std::function<bool(const Row&)>& matches) {
    for (const Ref<Row>& row : GetList()) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }

 protected:
  Ref<Row> GetNextListItem() { return NextRow().template As<Row>(); }
  virtual void OnChangeItem(Ref<Row> row) { onChangeItem(row); }
  // A list's own wiring for a row that has just taken its datum.
  virtual void OnAddRow(Ref<Row> row) {}

  Ref<Row> AddRow(const Datum& datum) {
    const Ref<Row> row = GetNextListItem();
    row->Init(datum);
    OnAddRow(row);
    row->onClick.Set(this, [this, row] { onClickItem(row); });
    onInitItem(row);
    static_cast<ListRow&>(*row).UpdateUI();
    static_cast<ListRow&>(*row).Show(true);
    return row;
  }

 private:
  void AddOwedRow() final {
    Datum datum = std::move(owedData.back());
    owedData.pop_back();
    AddRow(datum);
  }
  void ForgetOwedRows() final { owedData.clear(); }

  // Last first.
  std::vector<Datum> owedData;
};

}  // namespace pt
