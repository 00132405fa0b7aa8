#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game. Extra arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
exec "$here/build/houndfall" "$@"
