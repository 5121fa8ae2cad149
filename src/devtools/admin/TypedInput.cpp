/*
 * Turns typed text into a number or an id, or into an empty optional after one Refuse, so a caller
 * only has to test the result before it changes anything.
 */
#include "devtools/admin/TypedInput.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "ui/popups/PopupManager.h"

namespace pt::TypedInput {
namespace {

constexpr float ToastSeconds = 2.5f;

}  // namespace

void Refuse(std::string_view field, std::string_view text, std::string_view why) {
  const std::string line = Format("{0}: \"{1}\" {2}; nothing changed", field, text, why);
  Log::Warning(line);
  if (const Ref<PopupManager> popups = PopupManager::Instance()) popups->OpenMessagePopup(line, ToastSeconds);
}

std::optional<double> FiniteNumber(std::string_view field, std::string_view text) {
  const std::optional<double> number = Strings::TryParseDouble(text);
  // The finite test stops an infinity or a NaN even where the parser accepts one.
  if (!number || !std::isfinite(*number)) {
    Refuse(field, text, "is not a finite number");
    return std::nullopt;
  }
  return number;
}

std::optional<int> Integer(std::string_view field, std::string_view text) {
  const std::optional<int> number = Strings::TryParseInt(text);
  if (!number) Refuse(field, text, "is not a whole number");
  return number;
}

// The id comes back trimmed, while a refusal quotes the text as it was typed.
std::optional<std::string> PlainId(std::string_view field, std::string_view text) {
  const std::string id = Strings::Trim(text);
  // Without the cast a UTF-8 byte such as 0xEC is negative where char is signed, and would count
  // as a control character.
  const bool control = std::ranges::any_of(id, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos ||
      id.find('\\') != std::string::npos || control) {
    Refuse(field, text, "is not one plain id");
    return std::nullopt;
  }
  return id;
}

}  // namespace pt::TypedInput
