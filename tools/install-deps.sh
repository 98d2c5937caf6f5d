#!/bin/sh
# Installs what the build needs from Debian's archive, if it is missing.
set -e
need=""
for pkg in cmake g++ make pkg-config libsdl2-dev libgtest-dev libbenchmark-dev zlib1g-dev gerbv; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need="$need $pkg"
done
[ -z "$need" ] && exit 0
echo "Installing:$need"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $need
