#!/usr/bin/env bash
# tools/serve-web against bad requests, cache validators, compression and byte ranges, on a small
# site of its own: see web/serve_web_test.js for what it proves. Needs node only, no web build.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_work_folder
node "$E2E_DIR/web/serve_web_test.js" "$work" || e2e_fail "tools/serve-web"
