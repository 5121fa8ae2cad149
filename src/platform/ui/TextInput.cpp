/*
 * Turns what happens in a QML text field into onChanged, onSubmit and onEndEdit. At most one field
 * in the process holds the keyboard, in keyboardHolder: Select makes the last holder let go before
 * it takes over. Typing is noticed by polling, as OnUpdate compares the text with `reported` while
 * the field is focused, and Enter sets a flag that the same OnUpdate reads.
 */
#include "platform/ui/TextInput.h"

#include <private/qquicktextinput_p.h>

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/ui/Stage.h"

namespace pt {
namespace {

constexpr int NoLimit = 32767;

ProcessState<Ref<TextInput>> keyboardHolder;

}  // namespace

QQuickTextInput& TextInput::editor() const {
  if (auto* editor = item().property("editor").value<QQuickTextInput*>()) return *editor;
  throw std::logic_error("\"" + item().objectName().toStdString() + "\" is not a TextField");
}

std::string TextInput::text() const {
  QString text = editor().text();
  // The limit may have fallen between the two halves of a character.
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  return text.toStdString();
}

void TextInput::SetText(std::string_view text) {
  editor().setText(QString::fromUtf8(text));
  ReportChange();
}

void TextInput::SetTextWithoutNotify(std::string_view newText) {
  editor().setText(QString::fromUtf8(newText));
  // What the field kept is stored, not what was passed: a text cut by the limit would otherwise
  // count as a change at the next ReportChange.
  reported = text();
}

void TextInput::SetCharacterLimit(int limit) { editor().setMaxLength(limit > 0 ? limit : NoLimit); }
int TextInput::caretPosition() const { return editor().cursorPosition(); }
void TextInput::SetCaretPosition(int position) { editor().setCursorPosition(position); }
bool TextInput::isFocused() const { return keyboardHolder->get() == this; }

void TextInput::Select() {
  if (isFocused() || !IsAvailable()) return;
  DeselectAny();
  *keyboardHolder = this;
  Stage::Get().editor = &editor();
  editor().forceActiveFocus();
  editor().setCursorVisible(true);
  item().SetChecked(true);
  QGuiApplication::inputMethod()->show();
}

void TextInput::Deselect() {
  if (!isFocused()) return;
  // Text still being composed enters the field first, so that onChanged and onEndEdit below carry
  // it.
  QGuiApplication::inputMethod()->commit();
  QGuiApplication::inputMethod()->hide();
  *keyboardHolder = nullptr;
  Stage::Get().editor = nullptr;
  editor().setFocus(false);
  editor().setCursorVisible(false);
  item().SetChecked(false);
  ReportChange();
  onEndEdit(text());
}

void TextInput::DeselectAny() {
  // A copy is used, as Deselect empties keyboardHolder while it runs.
  if (const Ref<TextInput> holder = *keyboardHolder) Guard("a text field", [&] { holder->Deselect(); });
}

bool TextInput::PasteIntoFocused(std::string_view text) {
  const Ref<TextInput> holder = *keyboardHolder;
  if (!holder) return false;
  QQuickTextInput& field = holder->editor();
  if (field.isReadOnly()) return true;
  // A line takes no line breaks: each becomes a blank, as a phone's field does with pasted lines.
  QString pasted = QString::fromUtf8(text);
  // The pair goes first, so "a\r\nb" gets one blank and not two.
  pasted.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
  if (field.selectionStart() != field.selectionEnd())
    field.remove(field.selectionStart(), field.selectionEnd());
  field.insert(field.cursorPosition(), pasted);
  return true;
}

void TextInput::OnAttach() {
  Selectable::OnAttach();
  // Keys arrive between frames; the game hears of them inside one.
  QObject::connect(&editor(), &QQuickTextInput::accepted, [self = Ref(this)] {
    if (self) self->submitted = true;
  });
  pointer().onClick.Add(this, [this](const PointerEvent& event) {
    Select();
    const QPointF point = editor().mapFromScene(Stage::Get().ScreenToWindow(event.position));
    int caret = 0;
    for (int position = 1; position <= editor().length(); ++position) {
      const QRectF place = editor().positionToRectangle(position);
      // The caret may settle up to a quarter of the line's height right of the tap: with a height
      // of 40 and a tap at x 100, a gap at 108 is taken and one at 112 is not.
      if (place.bottom() < point.y() || place.left() < point.x() + place.height() / 4) caret = position;
      if (place.bottom() >= point.y() && place.left() > point.x()) break;
    }
    SetCaretPosition(caret);
  });
}

void TextInput::OnUpdate() {
  if (!isFocused()) return;
  ReportChange();
  if (!std::exchange(submitted, false)) return;
  // Read before Deselect, as an onEndEdit handler may change the field.
  const std::string entered = text();
  Deselect();
  onSubmit(entered);
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  Deselect();
}

void TextInput::ReportChange() {
  const std::string now = text();
  // `reported` is updated before the handlers run, so one that sets the same text again raises
  // nothing more.
  if (std::exchange(reported, now) != now) onChanged(now);
}

}  // namespace pt
