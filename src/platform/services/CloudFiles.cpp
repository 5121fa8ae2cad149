/*
 * Carries whole files in the backend's JSON requests: the bytes travel as Base64 text in the
 * member "content", in both directions, because JSON has no type for raw bytes.
 */
#include "platform/services/CloudFiles.h"

#include "platform/base/Crypto.h"

namespace pt::CloudFiles {

void Get(BackendPath path, int maxBytes, OnAnswer<Bytes> onAnswer) {
  Backend::Ask<Bytes>(
      {backend::Operation::GetFile, std::move(path), Json::Members{{"maxBytes", maxBytes}}},
      [](const Json& body) { return Crypto::FromBase64(body["content"].AsString()); }, std::move(onAnswer));
}

void Put(BackendPath path, ByteView content, OnOutcome onDone) {
  Backend::Command(
      {backend::Operation::PutFile, std::move(path), Json::Members{{"content", Crypto::ToBase64(content)}}},
      std::move(onDone));
}

}  // namespace pt::CloudFiles
