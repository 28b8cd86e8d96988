#!/usr/bin/env bash
# Builds korvel-opt if needed and lowers a bundled example design to
# structural IR with the vesk-to-structural pipeline, printing the result.
# Usage: scripts/demo.sh [design.mlir]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
korvel_install_missing
korvel_build >/dev/null
design="${1:-$KORVEL_ROOT/examples/counter.mlir}"
"$KORVEL_BUILD/bin/korvel-opt" --vesk-to-structural "$design"
