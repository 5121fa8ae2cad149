#include "ui/lists/ListUI.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/ScrollView.h"

namespace pt {
namespace {

constexpr float SnapSeconds = 0.1f;
constexpr float CenterSeconds = 0.2f;
// How far past the view a fill reaches at once, in layout units, so that the first swipe finds rows there.
constexpr float ReachPastView = 120;
// What each later frame spends on the rows that a fill still owes.
constexpr double OwedRowSeconds = 0.003;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void ListBase::Init() {
  if (std::exchange(initialized, true)) return;
  // Only direct children, since a row may hold a list of its own.
  for (const Ref<SceneObject>& child : object().children()) {
    if (const Ref<ListRow> row = child->GetComponent<ListRow>()) list.push_back(row);
  }
  if (list.empty()) return Log::Warning("ListUI.Init() failed: no list items. " + name());

  for (const Ref<ListRow>& row : list) row->SetActive(false);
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
  owed = 0;
  ForgetOwedRows();
  KeepRoomForOwedRows();
  EraseMissing(list);
  for (const Ref<ListRow>& row : list) row->Despawn();
}

Ref<ListRow> ListBase::NextRow() {
  if (listIndex == list.size()) {
    const Ref<SceneObject> row = Template().Clone(&object());
    row->SetName(list.empty() ? "item" : list.front()->name());
    list.push_back(row->RequireComponent<ListRow>());
  }
  return list[listIndex++];
}

SceneObject& ListBase::Template() {
  if (!itemTemplate) {
    // From the design row as the layout made it, however it is shown now, and hidden from the start.
    itemTemplate = SceneObject::Create("item(template)", &object(), [this](SceneObject& copy) {
      // A row that its layout builds afresh for every copy leaves the template nothing to hold but how.
      if (!copy.CopyClonerFrom(list.front()->object())) copy.CopyFrom(list.front()->object());
      copy.SetActive(false);
    });
    itemTemplate->SetAsFirstSibling();
  }
  return *itemTemplate;
}

void ListBase::FinishFill(size_t owedRows) {
  if (ResetAnchoredPosition) transform().SetLocalPosition(Vec3(0));
  Show(true);
  owed = owedRows;
  if (owed == 0) return;
  window = list.empty() ? nullptr : GetComponentInParent<ScrollView>();
  // Without a window whose content is this list, every row may be in sight.
  if (!window || &window->content() != &rect()) return CompleteFill();
  filledInFrame = Time::FrameCount();
  FillTowards(window->offset() + window->length() + ReachPastView, 0);
}

void ListBase::CompleteFill() {
  while (owed > 0) AddOwedLine();
  KeepRoomForOwedRows();
}

void ListBase::OnUpdate() {
  if (owed == 0) return;
  if (!window) return CompleteFill();
  // Whatever has scrolled into view comes first. The rest wait until the first frame with the list has been
  // drawn, whether the fill ran inside that frame or before it.
  FillTowards(window->offset() + window->length() + ReachPastView,
              Time::FrameCount() <= filledInFrame + 1 ? 0 : OwedRowSeconds);
}

void ListBase::FillTowards(float end, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Enough lines for the view at the pitch of those so far, and then a look at where they really end.
  for (float reach = Reach(); owed > 0 && reach < end; reach = Reach()) {
    const float pitch = LinePitch(reach);
    const auto lines = pitch > 0 ? static_cast<size_t>(std::ceil((end - reach) / pitch)) : 1;
    for (size_t line = 0; line < std::max<size_t>(lines, 1) && owed > 0; ++line) AddOwedLine();
  }
  while (owed > 0 && SecondsSince(start) < seconds) AddOwedLine();
  KeepRoomForOwedRows();
}

void ListBase::AddOwedLine() {
  const auto columns = static_cast<size_t>(window ? window->RowsPerLine() : 1);
  do {
    AddOwedRow();
    --owed;
  } while (owed > 0 && listIndex % columns != 0);
}

size_t ListBase::Lines(size_t rows) const {
  const auto columns = static_cast<size_t>(window->RowsPerLine());
  return (rows + columns - 1) / columns;
}

float ListBase::Reach() const {
  if (listIndex == 0 || !window) return 0;
  Widget::RebuildLayouts();
  const Rect last = list[listIndex - 1]->rect().RectIn(rect());
  return window->isHorizontal() ? last.x + last.width : last.y + last.height;
}

float ListBase::LinePitch(float reach) const {
  if (listIndex == 0) return 0;
  return (reach - window->ContentStart() + window->ContentSpacing()) / static_cast<float>(Lines(listIndex));
}

void ListBase::KeepRoomForOwedRows() {
  if (!window) return;
  if (owed == 0 || listIndex == 0) {
    window->KeepRoomAtEnd(0);
    if (owed == 0) window = nullptr;
    return;
  }
  // The rows that are owed take as much room, line for line, as those that are shown.
  window->KeepRoomAtEnd(LinePitch(Reach()) * static_cast<float>(Lines(listIndex + owed) - Lines(listIndex)));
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
