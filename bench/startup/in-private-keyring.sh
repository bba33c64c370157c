#!/bin/sh
# Runs a command in a private D-Bus session with an unlocked gnome-keyring of its own in a
# scratch folder, so that no keyring of the user is touched.
set -e
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data"
mkdir -m 0700 "$scratch/run"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- sh -c '
    printf %s bench | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    "$@"' sh "$@"
