#!/bin/sh
# Installs the build as a package would (DESTDIR and a prefix), moves the
# result elsewhere, and checks what a desktop and a person find there: the
# programs run from it with its own site, the desktop entry and the AppStream
# file pass their validators and offer korvane for photos, the icon is in
# every size the theme's folders name, and each program has a manual page
# that names every option its --help gives.
#
#   check_install.sh BUILD_DIR WINDOW(ON|OFF)
set -u
build=$1
window=$2
for tool in desktop-file-validate appstreamcli groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "needs $tool"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

DESTDIR="$work/dest" cmake --install "$build" --prefix /opt/korvane >"$work/install.log" || fail "install: $(cat "$work/install.log")"
# Nothing of the install may point back at the staging folder.
mv "$work/dest/opt/korvane" "$work/moved"
root=$work/moved
share=$root/share

for program in korvane-batch $([ "$window" = ON ] && echo korvane); do
  [ -x "$root/bin/$program" ] || fail "bin/$program missing"
done
[ -f "$share/korvane/site/MiniSiteZBQ2/start.php" ] || fail "the site is missing"

# The runner, moved with the rest, takes the installed site.
printf 'state\n' | env -u KORVANE_SITE_ROOT -u KORVANE_SITE_DIR "$root/bin/korvane-batch" --events "$work/events" - ||
  fail "korvane-batch did not run"
grep -q "\"url\":\"file://$share/korvane/site/MiniSiteZBQ2/start.php\"" "$work/events" ||
  fail "korvane-batch did not take the installed site: $(head -c 300 "$work/events")"

# A PNG's width and height, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
icons=$share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
  [ -f "$icons/${size}x$size/apps/korvane.png" ] || fail "no ${size}x$size icon"
done
for icon in "$icons"/*x*/apps/korvane.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(png_size "$icon")" = "$folder" ] || fail "$folder/apps/korvane.png is $(png_size "$icon")"
done
[ -f "$icons/scalable/apps/korvane.svg" ] || fail "no scalable icon"

for program in korvane-batch $([ "$window" = ON ] && echo korvane); do
  page=$share/man/man1/$program.1
  if [ ! -f "$page" ]; then
    fail "no manual page for $program"
    continue
  fi
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$program.1: $warnings"
  grep -q "^\.TH .*\"korvane $("$root/bin/$program" --version | cut -d' ' -f2)\"" "$page" ||
    fail "$program.1 gives another version than $program --version"
  # In the page's source every "-" of an option is written "\-".
  for option in $("$root/bin/$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" || fail "$program.1 does not name $option"
  done
done

if [ "$window" = ON ]; then
  entry=$share/applications/korvane.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate korvane.desktop"
  grep -qx 'Exec=korvane %f' "$entry" || fail "the desktop entry does not hand korvane a file"
  grep -qx 'Icon=korvane' "$entry" || fail "the desktop entry names another icon"
  for type in image/avif image/bmp image/heif image/jpeg image/png image/webp image/x-portable-pixmap; do
    grep -q "^MimeType=.*$type;" "$entry" || fail "the desktop entry does not offer korvane for $type"
  done
  metainfo=$share/metainfo/korvane.metainfo.xml
  # The ID stays the desktop entry's name, korvane, which the menus and
  # the window's class already use; it has no domain to be reversed.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
    fail "appstreamcli validate korvane.metainfo.xml"
  grep -q '<launchable type="desktop-id">korvane.desktop</launchable>' "$metainfo" ||
    fail "the AppStream file does not name the installed desktop entry"
  "$root/bin/korvane" --version >/dev/null || fail "the installed korvane does not answer --version"
fi

[ "$failures" -eq 0 ]
