#!/usr/bin/env bash
# The web build in Debian's Chromium, headless, driven by playwright-core (tests/e2e/web): see
# web/web_test.js for what it proves. The site's sounds are replaced by short tones so the show
# moves on quickly; the start music and slide 1's narration last long enough to watch them. Then
# web/loading_test.js: loading over a slow link, and pictures, narrations and the program missing;
# and web/cache_test.js: a second visit comes from the browser's cache. First web/share_card_test.js:
# the preview card of a shared link, made by tools/make-web-site.
#
# Usage: web_test.sh SITE_FOLDER PICTURES_FOLDER
# playwright-core and axe-core are installed once, from npm, into build-web/node-packages (never
# into the source tree); PLAYWRIGHT_MODULES names another folder.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

site=$1
pictures=$2
e2e_work_folder

[[ -f "$site/index.html" ]] || e2e_fail "no web build in $site: run tools/build-web"
modules=${PLAYWRIGHT_MODULES:-$E2E_DIR/../../build-web/node-packages}
if [[ ! -d "$modules/node_modules/playwright-core" || ! -d "$modules/node_modules/axe-core" ]]; then
  mkdir -p "$modules" && cp "$E2E_DIR/web/package.json" "$modules/" &&
    (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null) ||
    e2e_fail "cannot install playwright-core and axe-core from npm"
fi

# The site with tones for sounds; everything else is linked, not copied.
mkdir -p "$work/site/Sound"
for entry in "$site"/*; do
  [[ "$(basename "$entry")" == Sound ]] || ln -s "$(realpath "$entry")" "$work/site/"
done
cp "$site"/Sound/*.vtt "$work/site/Sound/"
tones() {
  local seconds=$1 out=$2 i
  : >"$out"
  for ((i = 0; i < seconds; i++)); do cat "$E2E_TONE" >>"$out"; done
}
tones 1 "$work/clip.mp3"
for sound in "$site"/Sound/*.mp3; do cp "$work/clip.mp3" "$work/site/Sound/$(basename "$sound")"; done
# The site's files carry their content's hash in their names (Music.HASH.mp3).
tones 40 "$work/site/Sound/"Music.*.mp3
tones 90 "$work/site/Sound/"Main.*.mp3
# Slide 1's captions run the whole of its long clip (the real ones end at 20 s), so that a caption
# is on screen whenever a step of the test looks for one, however long the steps before it took.
main_captions=("$work/site/Sound/"Main.*.vtt)
{
  echo WEBVTT
  for ((second = 0; second < 90; second += 5)); do
    printf '\n00:%02d:%02d.000 --> 00:%02d:%02d.000\nSlide 1, its caption from second %d.\n' \
      $((second / 60)) $((second % 60)) $(((second + 5) / 60)) $(((second + 5) % 60)) "$second"
  done
} >"${main_captions[0]}"

node "$E2E_DIR/web/share_card_test.js" "$pictures" "$work" || e2e_fail "the shared link's preview card"
NODE_PATH="$modules/node_modules" node "$E2E_DIR/web/web_test.js" "$work/site" "$pictures" "$work" ||
  e2e_fail "the web show in Chromium"
NODE_PATH="$modules/node_modules" node "$E2E_DIR/web/loading_test.js" "$site" "$work/site" "$work" ||
  e2e_fail "loading over a slow link and with files missing"
NODE_PATH="$modules/node_modules" node "$E2E_DIR/web/cache_test.js" "$site" ||
  e2e_fail "the second visit from the browser's cache"
