# Shared by ./check and the bench: a PostgreSQL server of its own in a scratch folder, for the backend
# server's tests. start_postgres starts it on a free port of 127.0.0.1 and exports PLOVERTIDE_TEST_POSTGRESQL,
# the address without a database name; stop_postgres ends it and removes the folder.

postgres_bin() {
  local found
  found=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$found" ] || { echo "PostgreSQL is not installed (the package postgresql)" >&2; return 1; }
  echo "$found"
}

# The server refuses to run as root, so root runs it as the user that the package made.
as_postgres_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start_postgres() {
  local folder bin port attempt
  bin=$(postgres_bin) || return 1
  # Outside the clone, which the server's own user may not be allowed to enter.
  folder=$(mktemp -d "${TMPDIR:-/tmp}/plovertide-postgres.XXXXXX")
  [ "$(id -u)" -ne 0 ] || chown postgres: "$folder"
  # Text sorts by its bytes, as on SQLite, which the backend's paths rely on.
  as_postgres_user "$bin/initdb" -D "$folder/data" --username=postgres --auth=trust --locale=C \
    --encoding=UTF8 >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; return 1; }
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    if as_postgres_user "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 start \
      -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories='$folder' -c max_connections=400" \
      >/dev/null; then
      export PLOVERTIDE_TEST_POSTGRESQL="postgresql://postgres@127.0.0.1:$port/"
      POSTGRES_FOLDER=$folder
      return 0
    fi
  done
  cat "$folder/server.log" >&2
  return 1
}

stop_postgres() {
  [ -n "${POSTGRES_FOLDER:-}" ] || return 0
  as_postgres_user "$(postgres_bin)/pg_ctl" -D "$POSTGRES_FOLDER/data" -m fast -w stop >/dev/null || true
  rm -rf "$POSTGRES_FOLDER"
  POSTGRES_FOLDER=
}
