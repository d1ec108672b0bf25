#!/usr/bin/env bash
# Serves the web folder on this machine only, as a static host would, and prints its address.
# Usage: packaging/web/serve.sh [FOLDER] [PORT]   (default build/web, port 8197)
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=${1:-build/web}
port=${2:-8197}
[ -f "$folder/index.html" ] || { echo "No web folder at $folder: make it with packaging/web/build.sh" >&2; exit 1; }
echo "The game: http://127.0.0.1:$port/  (the album: http://127.0.0.1:$port/ppAlbum.html)"
echo "Stop with Ctrl+C."
exec python3 -m http.server --bind 127.0.0.1 --directory "$folder" "$port"
