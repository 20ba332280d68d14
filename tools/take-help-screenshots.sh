#!/bin/sh
# Takes the screenshots of the help page (resources/help/pictures) from the built program under a private X
# server. Run from the source folder after a build: tools/take-help-screenshots.sh <display number> [build dir]
# Needs Xvfb, xdotool, xwd and ImageMagick's convert. The program is ended without saving anything.
set -eu
display=":$1"
build=${2:-build}
out=resources/help/pictures
mkdir -p "$out"

Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
# A settings folder of its own, so no user's mail settings show in the pictures.
settings=$(mktemp -d)
export DISPLAY="$display" QTWEBENGINE_DISABLE_SANDBOX=1 XDG_CONFIG_HOME="$settings"
sleep 2
"$build/program/kvpls" >/dev/null 2>&1 &
program=$!
trap 'kill $program $xvfb 2>/dev/null || true; rm -rf "$settings"' EXIT
sleep 8

shot() { # name: the main window's area of the screen
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -resize '900x900>' "$out/$1.png"
}
main=$(xdotool search --onlyvisible --name "Pageloft Studio - Project1" | head -n 1)
# The start-up window's OK button, at its lower right corner.
splash=$(xdotool search --onlyvisible --name "^Pageloft Studio\$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$splash")"
xdotool mousemove $((X + WIDTH - 60)) $((Y + HEIGHT - 28)) click 1
sleep 1
xdotool mousemove 300 200 click 1
sleep 1
xdotool type --delay 60 'Dear Anna, happy birthday!'
xdotool key Return Return
xdotool type --delay 60 'Love, Tom'
sleep 1
shot main-window
xdotool key alt+h Return                       # Themes, Rainbow
sleep 2
shot themes
xdotool key alt+t Down Down Down Down Return   # Tools, Create Giftlet File
sleep 2
shot giftlet
xdotool key Escape alt+t Down Down Down Down Down Return   # Tools, E-mail Current Page
sleep 2
shot email
