#include "ui/lists/ListUI.h"

#include "platform/base/Log.h"
#include "platform/ui/ScrollView.h"

namespace pt {
namespace {

constexpr float SnapSeconds = 0.1f;
constexpr float CenterSeconds = 0.2f;

}  // namespace

void ListBase::Init() {
  if (std::exchange(initialized, true)) return;
  // Only direct children, since a row may hold a list of its own.
  for (const Ref<SceneObject>& child : object().children()) {
    if (const Ref<ListRow> row = child->GetComponent<ListRow>()) list.push_back(row);
  }
  if (list.empty()) return Log::Warning("ListUI.Init() failed: no list items. " + name());

  for (const Ref<ListRow>& row : list) row->SetActive(false);
  itemTemplate = list.front()->object().Clone(&object());
  itemTemplate->SetName("item(template)");
  itemTemplate->SetAsFirstSibling();
}

void ListBase::UpdateList() {
  for (const Ref<ListRow>& row : std::vector(list)) {
    if (row && row->isActiveAndEnabled()) row->UpdateUI();
  }
}

void ListBase::Show(bool visible) {
  SetActive(visible);
  if (!visible) Clear();
}

void ListBase::Clear() {
  listIndex = 0;
  EraseMissing(list);
  for (const Ref<ListRow>& row : list) row->Despawn();
}

Ref<ListRow> ListBase::NextRow() {
  if (listIndex == list.size()) {
    const Ref<SceneObject> row = itemTemplate->Clone(&object());
    row->SetName(list.empty() ? "item" : list.front()->name());
    list.push_back(row->RequireComponent<ListRow>());
  }
  return list[listIndex++];
}

void ListBase::FinishFill() {
  if (ResetAnchoredPosition) transform().SetLocalPosition(Vec3(0));
  Show(true);
}

Ref<ScrollView> ListBase::scrollRect() const {
  const Ref<ScrollView> view = GetComponentInParent<ScrollView>();
  if (!view) Log::Warning("scrollRect을 설정해주세요.");
  return view;
}

void ListBase::SnapTo(Ref<ListRow> row) {
  if (const Ref<ScrollView> view = scrollRect()) view->ScrollTo(row->rect(), 0, SnapSeconds);
}

void ListBase::SnapToBottom() {
  if (const Ref<ScrollView> view = scrollRect()) view->ScrollToEnd(SnapSeconds);
}

void ListBase::CenterToItem(Ref<ListRow> row, const Action<>& onComplete) {
  if (const Ref<ScrollView> view = scrollRect())
    view->ScrollTo(row->rect(), 0.5f, CenterSeconds).OnComplete(onComplete);
}

}  // namespace pt
