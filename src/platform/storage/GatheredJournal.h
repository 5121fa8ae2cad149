#pragma once

// A commit writes each changed page into the write-ahead journal in two writes of its own, its frame's
// header and then the page, and the system's work for a write is mostly per call and per memory page it
// touches. A server that commits many players' changes together makes hundreds of such writes a commit.
// Gathered, a commit's writes to the journal reach the system as one, just before the commit's sync to the
// disk: what reaches the disk, and when, is the same.
//
// That holds because a commit syncs its journal before it makes the new pages visible to any other
// connection, as Database's files always do (synchronous=FULL). The gathered writes also go out before
// this connection reads, sizes or cuts its journal, and once they would exceed a few megabytes.

namespace pt {

// For every SQLite file that this process opens from now on. Call before opening any.
void GatherJournalWrites();

}  // namespace pt
