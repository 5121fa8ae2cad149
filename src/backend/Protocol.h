#pragma once

// What a game and the backend say to each other. Both sides are plain values, so the same service can answer
// inside the game or across a network.

#include <string>
#include <vector>

#include "backend/DocumentLayout.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFields.h"

namespace pt::backend {

// Keys from the root down. A key is one segment: the service refuses one that holds a slash.
//   A document: collection, id, and further such pairs for nested collections.
//   A tree node: the instance, then the nodes.
using Path = std::vector<std::string>;

// Each with the members of its request's body and, after the arrow, of its answer's.
NAMED_ENUM(Operation,
           GetTime,               // -> ticks
           SignInAnonymously,     // -> token, account
           SignInWithCredential,  // provider, proof -> token, account
           LinkCredential,        // provider, proof -> account
           SignOut,               //
           DeleteAccount,         //
           GetDocument,           // -> id, version (0 when missing), fields
           SetDocument,           // fields; every document write may carry ifVersion, and writeId,
                                  // a name under which the writer's last such write of it is done once
           MergeDocument,         // fields, of which a null one is deleted
           UpdateDocument,        // the same, but the document must exist
           DeleteDocument,        //
           QueryDocuments,        // field, comparison, value, descending, limit -> documents
           ReadTree,              // -> value
           UpdateTree,            // children, each replaced whole, and deleted when null
           GetFile,               // maxBytes -> content (Base64)
           PutFile,               // content (Base64)
           Report);               // entries, for the sink that the path names

NAMED_ENUM(Status, Ok, Cancelled, Unavailable, InvalidArgument, NotFound, PermissionDenied, Unauthenticated,
           TooLarge, Aborted, Internal, AccountExistsWithDifferentCredentials, CredentialAlreadyInUse,
           ProviderAlreadyLinked);

NAMED_ENUM(Comparison, Any, Equal, Greater, Less);

struct Request {
  Operation operation = Operation::GetTime;
  Path path;
  Json body;
  // The caller's session; empty for nobody.
  std::string token;
  // Asks for the operator's rights, as the developer tools that act as other players do. Only the operator
  // accounts that a development server names have them; anyone else is refused.
  bool asOperator = false;
  // Whether a sign-in may make a new account: a server holds each address to a few an hour.
  bool mayMakeAccount = true;

  RECORD_FIELDS(operation, path, body, token, asOperator)
};

struct Response {
  Status status = Status::Ok;
  std::string message;
  Json body;
  // A sign-in that made a new account, which the server counts against its address.
  bool madeAccount = false;

  RECORD_FIELDS(status, message, body)
};

struct Account {
  std::string uid;
  std::string displayName;
  // The game services that sign in to it. None for an anonymous account.
  std::vector<std::string> providers;

  RECORD_FIELDS(uid, displayName, providers)
};

// Written to a tree, this becomes the server's time in Unix milliseconds.
inline Json ServerTimestamp() { return Json::Members{{".serverValue", "timestamp"}}; }

// The document that holds the published remote configuration, a field to a key.
inline Path RemoteConfigPath() { return {layout::RemoteConfig, layout::Published}; }

}  // namespace pt::backend
