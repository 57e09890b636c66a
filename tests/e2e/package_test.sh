#!/usr/bin/env bash
# The show as a user gets it: the Debian package and the tarball are made from this build; the
# package passes lintian, installs with dpkg into a scratch root whose database holds the
# dependencies as this machine has them, and brings the program, every sound and caption file, a
# launcher on the path, a desktop entry and its icons. The desktop entry's command, run from the
# path, plays the start screen with the installed start music, found beside the real executable
# through the launcher's link; dpkg then removes every file again. The tarball holds the same
# tree and runs where it is unpacked, through a further link of its own.
#
# Usage: package_test.sh CPACK_CONFIG PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

config=$1
pictures=$2
name=voxtally-presentation
e2e_work_folder
export PATH="$PATH:/usr/sbin:/sbin"
pid=""
e2e_at_exit '[[ -n "$pid" ]] && kill $pid 2>/dev/null'

cpack --config "$config" -G "DEB;TGZ" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -5 "$work/cpack.log")"
debs=("$work/out/${name}_"*.deb)
tarballs=("$work/out/$name-"*.tar.gz)
deb=${debs[0]}
tarball=${tarballs[0]}
[[ ${#debs[@]} == 1 && -f "$deb" && ${#tarballs[@]} == 1 && -f "$tarball" ]] ||
  e2e_fail "cpack made no single package and tarball: $(ls "$work/out")"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  e2e_fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"

# A scratch root whose dpkg database holds this machine's stanzas of the package's dependencies,
# so dpkg checks them as it would on this machine, and the files of nothing else.
root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
arch=$(dpkg --print-architecture)
while read -r dependency; do
  # A package for every architecture (the fonts) is known by its bare name.
  known=$dependency:$arch
  dpkg-query -s "$known" >/dev/null 2>&1 || known=$dependency
  dpkg-query -s "$known" >>"$admin/status" 2>/dev/null ||
    e2e_fail "the dependency $dependency is not installed here"
  echo >>"$admin/status"
  : >"$admin/info/$(dpkg-query -W -f '${binary:Package}' "$known").list"
done < <(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ *//; s/[ (:].*//')
dpkg=(dpkg --root="$root" --log="$work/dpkg.log" --force-not-root)
# Slim systems tell dpkg to leave out documentation and manual pages; here every file counts.
"${dpkg[@]}" --path-include='/*' -i "$deb" >"$work/dpkg-install.log" 2>&1 ||
  e2e_fail "dpkg -i failed: $(cat "$work/dpkg-install.log")"

program_folder="$root/usr/lib/$name"
[[ -x "$program_folder/presentation" && -L "$root/usr/bin/$name" ]] ||
  e2e_fail "no program in /usr/lib/$name with a launcher link in /usr/bin"
# Every sound and caption file of the Sound folder, and nothing else.
(cd "$E2E_SOUND_SOURCE" && ls *.mp3 *.vtt 2>/dev/null) >"$work/sounds-wanted"
(cd "$program_folder/Sound" && ls) >"$work/sounds-installed"
diff "$work/sounds-wanted" "$work/sounds-installed" >/dev/null ||
  e2e_fail "installed Sound folder differs: $(diff "$work/sounds-wanted" "$work/sounds-installed")"
while read -r sound; do
  cmp -s "$E2E_SOUND_SOURCE/$sound" "$program_folder/Sound/$sound" || e2e_fail "$sound differs"
done <"$work/sounds-wanted"
[[ -s "$root/usr/share/doc/$name/copyright" && -s "$root/usr/share/man/man1/$name.1.gz" ]] ||
  e2e_fail "no copyright file or manual page"
version=$(dpkg-deb -f "$deb" Version)
newest=$(zcat "$root/usr/share/doc/$name/changelog.gz" | head -1)
[[ "$newest" == "$name ($version) "* ]] ||
  e2e_fail "the changelog's newest entry \"$newest\" is not for version $version"

# The desktop entry names the launcher and an icon drawn at each size it is filed under.
entry="$root/usr/share/applications/$name.desktop"
command=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ "$command" == "$name" && "$icon" == "$name" ]] ||
  e2e_fail "desktop entry runs \"$command\" with icon \"$icon\", expected $name for both"
for size in 16 24 32 48 64 128 256; do
  drawn=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png") ||
    e2e_fail "no $size-pixel icon"
  [[ "$drawn" == "${size}x$size" ]] || e2e_fail "the ${size}x$size icon is $drawn"
done
[[ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] || e2e_fail "no scalable icon"

e2e_start_xvfb 1366x768

# Runs LAUNCHER as a user would and waits for the start screen: full screen, the prompt, and the
# title card's second or third stage, which only the start music's position brings (3 and 5 s
# into the music).
play_to_start_screen() {
  local launcher=$1 shot=$2 window status
  (exec "$launcher") 2>"$work/stderr" &
  pid=$!
  window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "$shot: no window"
  e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "$shot: the start screen is not full screen"
  e2e_wait_start_prompt "$window" ||
    e2e_fail "$shot: no \"Click to Start\" prompt"
  e2e_wait_one_picture "$window" 384 104 30 "$pictures/title_two_lines.jpg" \
    "$pictures/title_card.jpg" >/dev/null ||
    e2e_fail "$shot: the title card did not follow the start music: no Sound folder found"
  cp "$work/screen.png" "$work/$shot.png"
  xdotool key x
  e2e_wait_exit "$pid"
  status=$?
  ((status == 0)) || e2e_fail "$shot: exit status $status after the X key"
  [[ ! -s "$work/stderr" ]] || e2e_fail "$shot: standard error: $(cat "$work/stderr")"
}

export SDL_AUDIODRIVER=dummy
PATH="$root/usr/bin:$PATH" play_to_start_screen "$command" installed

"${dpkg[@]}" -P "$name" >"$work/dpkg-remove.log" 2>&1 ||
  e2e_fail "dpkg -P failed: $(cat "$work/dpkg-remove.log")"
left=$(find "$root" -path "$root/var" -prune -o ! -path "$root" -print)
[[ -z "$left" ]] || e2e_fail "left behind after removal: $left"
[[ "$(dpkg-query --admindir="$admin" -W -f '${db:Status-Abbrev}' "$name" 2>/dev/null)" != ii* ]] ||
  e2e_fail "dpkg still lists $name as installed"

# The tarball: the package's tree, run where it is unpacked through a link to its launcher.
unpacked="$work/unpacked here"
mkdir -p "$unpacked" "$work/elsewhere"
tar -xzf "$tarball" -C "$unpacked" || e2e_fail "cannot unpack $tarball"
top=("$unpacked"/*)
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -n 's|^\./usr/\(.*[^/]\)/*$|\1|p' | sort >"$work/deb-tree"
(cd "${top[0]}" && find . -mindepth 1 | sed 's|^\./||' | sort) >"$work/tar-tree"
diff "$work/deb-tree" "$work/tar-tree" >/dev/null ||
  e2e_fail "the tarball's tree differs from the package's: $(diff "$work/deb-tree" "$work/tar-tree")"
ln -s "${top[0]}/bin/$name" "$work/elsewhere/show"
play_to_start_screen "$work/elsewhere/show" unpacked

echo "package installed, played to the start screen and removed; tarball played where unpacked"
