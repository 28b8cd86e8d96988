#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (lit and unit tests).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
korvel_install_missing
korvel_install_optional
korvel_build
cd "$KORVEL_BUILD"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
