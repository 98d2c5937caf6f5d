#!/bin/sh
# Runs the README's guided first design through the headless editor: the
# steps of docs/first-design/steps in a fresh copy of the build's workspace,
# with a picture after every step. It checks
# - that every step succeeds: the editor ends with status 0 and takes every
#   picture, the steps write their files, the programs run after the editor
#   end with status 0;
# - that the README quotes the steps as they are: the keys of every step (its
#   ```keys blocks), the pictures, the start, the configuration, the program
#   commands and their output;
# - that every picture is identical to the committed one in docs/first-design/
#   (a picture that differs stays in OUT for a look).
#
#   tools/first_design.sh [--update] BUILD OUT
#
# BUILD is the build folder (pcbedit, pcbfab, set_configuration, workspace/);
# OUT receives the workspace of the run, the pictures and the logs. With
# --update the pictures are copied into docs/first-design/ instead of being
# compared, after a change that is meant to change the screens.
set -u

update=0
if [ "${1-}" = --update ]; then
  update=1
  shift
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--update] BUILD OUT" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
mkdir -p "$2" || exit 2
out=$(cd "$2" && pwd) || exit 2
root=$(cd "$(dirname "$0")/.." && pwd)
docs=$root/docs/first-design
readme=$root/README.md  # its section "A first design"

failures=0
fail() {
  echo "first design: $*" >&2
  failures=$((failures + 1))
}

# The steps file, sorted into lists of OUT.
board=
: >"$out/configure.list"
: >"$out/step.list"
: >"$out/file.list"
: >"$out/run.list"
while read -r kind first rest; do
  case $kind in
    '' | '#'*) ;;
    board) board=$first ;;
    configure) echo "$first" >>"$out/configure.list" ;;
    step) echo "$first $rest" >>"$out/step.list" ;;
    file) echo "$first" >>"$out/file.list" ;;
    run) echo "$first $rest" >>"$out/run.list" ;;
    *) fail "unknown line in the steps file: $kind $first $rest" ;;
  esac
done <"$docs/steps"

# A fresh workspace, configured.
ws=$out/workspace
rm -rf "$ws"
cp -R "$build/workspace" "$ws" || exit 1
while read -r setting; do
  (cd "$ws" && "$build/set_configuration" BRDCONF.OVL "$setting") ||
    fail "set_configuration $setting failed"
done <"$out/configure.list"

# One run of the editor: every step's keys, then its picture.
: >"$out/keys"
while read -r name keys; do
  rm -f "$out/$name.png"
  if [ "$keys" != - ]; then printf '%s' "$keys" >>"$out/keys"; fi
  printf '{@shot %s}\n' "$out/$name.png" >>"$out/keys"
done <"$out/step.list"
(cd "$ws" && timeout 300 "$build/pcbedit" --headless --keys-file "$out/keys" \
  --events "$out/events" $board) >"$out/editor.txt" 2>&1
status=$?
[ $status -eq 0 ] || fail "the editor ended with status $status (output in $out/editor.txt)"
while read -r name keys; do
  [ -s "$out/$name.png" ] || fail "step $name did not reach its picture"
done <"$out/step.list"

# The programs run after the editor, each with its output kept.
while read -r program args; do
  (cd "$ws" && "$build/$program" $args) >"$out/$program.txt" 2>&1 ||
    fail "$program $args failed (output in $out/$program.txt)"
done <"$out/run.list"
while read -r path; do
  [ -s "$ws/$path" ] || fail "the steps did not write $path"
done <"$out/file.list"

# The README's section "A first design" against the steps.
section=$out/readme-section
awk '/^## / { inside = ($0 == "## A first design") } inside' "$readme" >"$section"
[ -s "$section" ] || fail "the README has no section \"A first design\""
awk '/^ *```keys$/ { inside = 1; next } /^ *```/ { inside = 0 } inside { sub(/^ */, ""); print }' \
  "$section" >"$out/readme-keys"
awk '$2 != "-" { print $2 }' "$out/step.list" >"$out/step-keys"
cmp -s "$out/readme-keys" "$out/step-keys" ||
  fail "the README's keys blocks differ from the steps ($out/readme-keys, $out/step-keys)"
grep -o 'docs/first-design/[A-Za-z0-9_-]*\.png' "$section" >"$out/readme-pictures"
awk '{ print "docs/first-design/" $1 ".png" }' "$out/step.list" >"$out/step-pictures"
cmp -s "$out/readme-pictures" "$out/step-pictures" ||
  fail "the README's pictures differ from the steps ($out/readme-pictures, $out/step-pictures)"
grep -qF "make run ARGS=$board" "$section" || fail "the README does not start with make run ARGS=$board"
while read -r setting; do
  grep -qF "build/set_configuration build/workspace/BRDCONF.OVL $setting" "$section" ||
    fail "the README does not set $setting"
done <"$out/configure.list"
# A program's command and its whole output, line for line, stand in the README.
contains_lines() {
  awk -v want="$1" 'BEGIN { while ((getline line < want) > 0) w[n++] = line }
    { r[m++] = $0 }
    END {
      for (i = 0; i + n <= m; i++) {
        j = 0
        while (j < n && r[i + j] == w[j]) j++
        if (j == n) exit 0
      }
      exit 1
    }' "$section"
}
while read -r program args; do
  grep -qF "../$program $args" "$section" || fail "the README does not run ../$program $args"
  contains_lines "$out/$program.txt" || fail "the README does not show the output of $program ($out/$program.txt)"
done <"$out/run.list"

# The pictures against the committed ones.
while read -r name keys; do
  [ -s "$out/$name.png" ] || continue
  if [ $update -eq 1 ]; then
    cp "$out/$name.png" "$docs/$name.png"
  elif ! cmp -s "$out/$name.png" "$docs/$name.png"; then
    fail "$name.png differs from docs/first-design/$name.png; the new picture is $out/$name.png"
  fi
done <"$out/step.list"
for picture in "$docs"/*.png; do
  [ -e "$picture" ] || continue
  name=$(basename "$picture" .png)
  grep -q "^$name " "$out/step.list" || fail "docs/first-design/$name.png is not a picture of the steps"
done

if [ $failures -ne 0 ]; then
  echo "first design: $failures failures" >&2
  exit 1
fi
echo "first design: $(wc -l <"$out/step.list") steps, pictures in $out"
