#!/bin/sh
# Runs a test program inside its own D-Bus session with an unlocked gnome-keyring as the Secret Service.
# Usage: dbus-run-session -- with_secret_store.sh PROGRAM [ARGS...]
set -e
export HOME="$(mktemp -d)"
export XDG_DATA_HOME="$HOME/.local/share"
printf 'test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
exec "$@"
