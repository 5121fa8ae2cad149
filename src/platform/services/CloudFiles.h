#pragma once

// The backend's file store.

#include "platform/base/Bytes.h"
#include "platform/services/Backend.h"

namespace pt::CloudFiles {

// Fails with NotFound, or with TooLarge for a file of more than `maxBytes`.
void Get(BackendPath path, int maxBytes, OnAnswer<Bytes> onAnswer);
void Put(BackendPath path, ByteView content, OnOutcome onDone = {});

}  // namespace pt::CloudFiles
