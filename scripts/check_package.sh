#!/usr/bin/env bash
# Checks a built .deb as Debian's tools see it: lintian on the package, desktop-file-validate on its
# desktop entry and appstreamcli on its AppStream entry (no network). Errors fail; the warnings we
# accept are listed in docs/packaging.md.
#   scripts/check_package.sh PACKAGE.deb
set -euo pipefail
deb="$1"
for tool in lintian desktop-file-validate appstreamcli dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "check_package: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/bakeworks.desktop"
for m in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --no-color "$m"
done
# lintian refuses nothing when run as root, but says so on stderr: keep only its findings.
report="$(lintian --tag-display-limit 0 "$deb" 2>/dev/null || true)"
[ -z "$report" ] || echo "$report"
if echo "$report" | grep -q '^E: '; then
  echo "check_package: lintian found errors" >&2
  exit 1
fi
echo "check_package: $deb passes lintian, desktop-file-validate and appstreamcli"
