#pragma once

#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/base/RecordFields.h"
#include "platform/scene/Ease.h"

namespace pt {

// The timing of one kind of jump, in seconds.
struct CatJumpData {
  float preDelay = 1;
  float duration = 1;
  float postDelay = 0;
  Ease jumpEase = Ease::OutQuart;

  RECORD_FIELDS(preDelay, duration, postDelay, jumpEase);
};

// How cats jump across gaps and between heights.
class JumpData : public ScriptableSingleton<JumpData> {
 public:
  static constexpr std::string_view FileName = "JumpData";

  CatJumpData jumpForwardData;
  CatJumpData jumpUpData;
  CatJumpData jumpDownData;

  RECORD_FIELDS(jumpForwardData, jumpUpData, jumpDownData);

  bool Load();
};

}  // namespace pt
