#!/usr/bin/env bash
# Where a player's scores go. The installed game's folder belongs to root, so a player's game keeps
# its score file in the player's data folder and reads it back at the next start; a copy of the
# game in a folder of the player's own keeps it beside the program. Tests run as root, who may
# write anywhere, so the games are played as the unprivileged user nobody.
# Usage: install_scores.sh BUILD-FOLDER BINDIR PLAYCHECK-PROGRAM
source "$(dirname "$0")/common.sh"
build=$1 bindir=$2 playcheck=$3
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
install_into "$build" "$work/stage"
games=$work/stage/usr/$bindir
cp "$playcheck" "$games/kolibrix-playcheck"

# The score file's section and the entries of the names of places 1 and 2.
section='[97453564785445489451632125489]'
name1=cjsancsz6738mcaskmc name2=vbsdivbscjkvbscjbdsbu1645231566

player_folder() { mkdir -p "$1"; chown nobody "$1"; chmod 700 "$1"; }
# play HOME PROGRAM NAME [VAR=value...]: one game as nobody, with nothing of root's environment.
play() {
    local home=$1 program=$2 name=$3; shift 3
    runuser -u nobody -- env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@" "$program" "$name" 2>/dev/null
}
has_line() { grep -qxF "$2" <<<"$1"; }
file_has() { tr -d '\r' <"$1" | grep -qxF "$2"; }
no_score_file_in() { [ -z "$(find "$@" -name VKKolibrix.vkx 2>/dev/null)" ]; }

# The installed game, XDG_DATA_HOME unset: ~/.local/share/kolibrix, made by the first game.
home=$work/anna; player_folder "$home"
data=$home/.local/share/kolibrix
out=$(play "$home" "$games/kolibrix-playcheck" Anna) || fail "the first game could not be played: $out"
check "the installed game chooses the player's data folder" has_line "$out" "score file: $data/VKKolibrix.vkx"
check "the installed game takes its cues from share/kolibrix" has_line "$out" "intro cue: $work/stage/usr/share/kolibrix/intro.vkx"
check "the installed game finds its sound module in lib/kolibrix" has_line "$out" "sound module: $work/stage/usr/lib/kolibrix/kolibrix-sound.so"
check "and loads it" has_line "$out" "sound: loaded"
check "the first game's score lands in the data folder" file_has "$data/VKKolibrix.vkx" "$name1=Anna"
check "the score file starts with its section" file_has "$data/VKKolibrix.vkx" "$section"
check "the data folder belongs to the player alone" test "$(stat -c '%U %a' "$data")" = "nobody 700"
check "the history of games lies beside the score file" test -f "$data/kolibrix-verlauf.sqlite"
check "nothing is written beside the installed program" no_score_file_in "$work/stage"

out=$(play "$home" "$games/kolibrix-playcheck" Ben) || fail "the second game could not be played: $out"
check "the second start reads the first game back" has_line "$out" "place 1 at start: 0 Anna"
check "the second game enters above the first" file_has "$data/VKKolibrix.vkx" "$name1=Ben"
check "the first game moves to place 2" file_has "$data/VKKolibrix.vkx" "$name2=Anna"

# XDG_DATA_HOME names the data folder; a relative one is no data folder and is passed over.
home=$work/carla; player_folder "$home"; player_folder "$work/carla-data"
out=$(play "$home" "$games/kolibrix-playcheck" Carla XDG_DATA_HOME="$work/carla-data") || fail "Carla's game: $out"
check "XDG_DATA_HOME is the data folder" file_has "$work/carla-data/kolibrix/VKKolibrix.vkx" "$name1=Carla"
check "then nothing goes to ~/.local/share" no_score_file_in "$home"
home=$work/dora; player_folder "$home"
out=$(play "$home" "$games/kolibrix-playcheck" Dora XDG_DATA_HOME=relative/data) || fail "Dora's game: $out"
check "a relative XDG_DATA_HOME is passed over" file_has "$home/.local/share/kolibrix/VKKolibrix.vkx" "$name1=Dora"

# A copy of the game in a folder of the player's own keeps its score file beside it.
home=$work/emil; player_folder "$home"; player_folder "$work/emils-copy"
cp "$games/kolibrix-playcheck" "$work/emils-copy/"
out=$(play "$home" "$work/emils-copy/kolibrix-playcheck" Emil) || fail "Emil's game: $out"
check "a copy in a writable folder chooses the file beside it" has_line "$out" "score file: $work/emils-copy/VKKolibrix.vkx"
check "and the score lands there" file_has "$work/emils-copy/VKKolibrix.vkx" "$name1=Emil"
check "and not in the data folder" no_score_file_in "$home"
check "a copy without its sound module plays on silent" has_line "$out" "sound: silent"

# A folder the player may not write that holds a score file the player may write: that file it is.
home=$work/frieda; player_folder "$home"; mkdir "$work/shared-copy"
cp "$games/kolibrix-playcheck" "$work/shared-copy/"
printf '%s\r\n%s=500\r\n%s=Alt\r\n' "$section" 1856642134645634564897423VK1 "$name1" >"$work/shared-copy/VKKolibrix.vkx"
chown nobody "$work/shared-copy/VKKolibrix.vkx"
out=$(play "$home" "$work/shared-copy/kolibrix-playcheck" Frieda) || fail "Frieda's game: $out"
check "a writable score file beside the program is kept" has_line "$out" "score file: $work/shared-copy/VKKolibrix.vkx"
check "and read at the start" has_line "$out" "place 1 at start: 500 Alt"
check "and the game is written into it in place" file_has "$work/shared-copy/VKKolibrix.vkx" "$name2=Frieda"
check "which stays the player's file" test "$(stat -c '%U' "$work/shared-copy/VKKolibrix.vkx")" = nobody
check "with the table it held before" file_has "$work/shared-copy/VKKolibrix.vkx" "$name1=Alt"

# A data folder that cannot be made: the game is played to its end all the same, and nothing is saved.
mkdir "$work/locked-home"
out=$(play "$work/locked-home" "$games/kolibrix-playcheck" Gustav) || true
check "without a data folder the game still plays to its end" has_line "$out" "game over"
check "and leaves no score file" no_score_file_in "$work/locked-home" "$work/stage"
finish
