 # Vorn's bash integration (see README.md), typed into an interactive bash started with
 # HISTCONTROL=ignorespace and line editing off. Every line starts with a space so that none of
 # it reaches the history, and the text holds no history-expansion character and no tab.
 # Hook messages: ESC P $ d, the hex of one JSON object and a newline, then the byte 0x9c.
 __vorn_nonce=; if [ -n "${VORN_HOOK_NONCE_FILE-}" ]; then IFS= read -r __vorn_nonce < "$VORN_HOOK_NONCE_FILE"; fi; unset VORN_HOOK_NONCE_FILE
 printf -v __vorn_session_id '%(%s)T%s' -1 "$RANDOM"
 __vorn_reply=

 # The file of program $1 in an absolute entry of PATH, in __vorn_found: an empty or relative
 # entry is a folder of wherever the prompt is, and what a folder holds must not run at a prompt.
 __vorn_find() {
   local rest=$PATH: dir
   __vorn_found=
   while [[ -n $rest ]]; do
     dir=${rest%%:*}; rest=${rest#*:}
     if [[ $dir == /* && -f $dir/$1 && -x $dir/$1 ]]; then __vorn_found=$dir/$1; return 0; fi
   done
   return 1
 }

 # The loop's cost grows with the square of the length: past a prompt's hooks, a pipe through od
 # is cheaper.
 __vorn_hex() {
   local od
   if ((${#1} > 512)) && __vorn_find od && od=$__vorn_found && __vorn_find tr; then
     __vorn_reply=$(builtin printf '%s' "$1" | "$od" -An -v -tx1 | "$__vorn_found" -d ' \n')
     return
   fi
   local LC_ALL=C s=$1 i h out=
   for ((i = 0; i < ${#s}; i++)); do printf -v h '%02x' "'${s:i:1}"; out+=$h; done
   __vorn_reply=$out
 }

 __vorn_json_string() {
   local s=$1 out= c i code
   s=${s//\\/\\\\}; s=${s//\"/\\\"}
   s=${s//$'\b'/\\b}; s=${s//$'\t'/\\t}; s=${s//$'\f'/\\f}; s=${s//$'\r'/\\r}; s=${s//$'\n'/\\n}
   if [[ $s == *[$'\001'-$'\037']* ]]; then
     for ((i = 0; i < ${#s}; i++)); do
       c=${s:i:1}
       if [[ $c == [$'\001'-$'\037'] ]]; then printf -v code '\\u%04x' "'$c"; out+=$code; else out+=$c; fi
     done
     s=$out
   fi
   __vorn_reply=\"$s\"
 }

 __vorn_json_string "$__vorn_nonce"; __vorn_nonce_json=$__vorn_reply

 __vorn_send() {
   __vorn_hex "{\"hook\":\"$1\",\"value\":$2,\"nonce\":$__vorn_nonce_json}"$'\n'
   builtin printf '\033P$d%s\234' "$__vorn_reply"
 }

 __vorn_return() { return "$1"; }

 __vorn_send_prompt_hooks() {
   local code=$1 prompt dir branch= venv conda
   __vorn_send BlockFinished "{\"exit_code\":$code}"
   __vorn_return "$code"
   prompt=${__vorn_user_ps1@P}
   prompt=${prompt//$'\001'/}; prompt=${prompt//$'\002'/}; prompt=${prompt//$'\n'/ }
   __vorn_hex "$prompt "; prompt=$__vorn_reply
   if __vorn_find git; then branch=$("$__vorn_found" symbolic-ref --short -q HEAD 2>/dev/null); fi
   __vorn_json_string "$PWD"; dir=$__vorn_reply
   __vorn_json_string "$branch"; branch=$__vorn_reply
   __vorn_json_string "${VIRTUAL_ENV-}"; venv=$__vorn_reply
   __vorn_json_string "${CONDA_DEFAULT_ENV-}"; conda=$__vorn_reply
   __vorn_send Precmd "{\"pwd\":$dir,\"ps1\":\"$prompt\",\"git_branch\":$branch,\"virtual_env\":$venv,\"conda_env\":$conda,\"exit_code\":$code,\"session_id\":$__vorn_session_id}"
 }

 # First and last of PROMPT_COMMAND: the user's prompt commands see their own PS1 and the
 # command's status; the shell itself then shows an empty prompt (Vorn draws the user's).
 __vorn_prompt_begin() {
   __vorn_status=$?
   [[ -n ${PS1-} ]] || PS1=${__vorn_user_ps1-}
   return "$__vorn_status"
 }

 __vorn_prompt_end() {
   __vorn_user_ps1=${PS1-}
   PS1=
   __vorn_history_next=$HISTCMD
   __vorn_send_prompt_hooks "$__vorn_status"
   return "$__vorn_status"
 }

 # Preexec names the line bash runs when the history's newest entry is that line, bash telling it
 # no other way; it names none when the history did not take the line (a leading space, a
 # repeat, HISTIGNORE). The number the next entry gets is noted at every prompt. A line of more
 # than 65536 characters is not named either: one message stays far below the terminal's bound.
 __vorn_preexec() {
   local HISTTIMEFORMAT= entry number command=
   entry=$(builtin history 1)
   entry=${entry#"${entry%%[^[:space:]]*}"}
   number=${entry%%[^0-9]*}
   if [[ -n $number && $number == "${__vorn_history_next-}" ]] && ((${#entry} - ${#number} - 2 <= 65536)); then
     __vorn_json_string "${entry:${#number}+2}"; command="\"command\":$__vorn_reply"
   fi
   __vorn_send Preexec "{$command}"
 }

 __vorn_bootstrapped() {
   local j_histfile j_home j_path j_aliases j_functions j_names j_version j_options
   __vorn_json_string "${HISTFILE-}"; j_histfile=$__vorn_reply
   __vorn_json_string "$HOME"; j_home=$__vorn_reply
   __vorn_json_string "$PATH"; j_path=$__vorn_reply
   __vorn_json_string "$(alias)"; j_aliases=$__vorn_reply
   __vorn_json_string "$(compgen -A function)"; j_functions=$__vorn_reply
   __vorn_json_string "$(compgen -e)"; j_names=$__vorn_reply
   __vorn_json_string "${BASH_VERSINFO[0]}.${BASH_VERSINFO[1]}.${BASH_VERSINFO[2]}"; j_version=$__vorn_reply
   j_options=${BASHOPTS//:/$'\n'}
   if [[ -n ${HISTCONTROL-} ]]; then j_options+=$'\n\x21'histcontrol_$HISTCONTROL; fi
   __vorn_json_string "$j_options"; j_options=$__vorn_reply
   __vorn_send Bootstrapped "{\"histfile\":$j_histfile,\"session_id\":$__vorn_session_id,\"shell\":\"bash\",\"home_dir\":$j_home,\"path\":$j_path,\"aliases\":$j_aliases,\"function_names\":$j_functions,\"env_var_names\":$j_names,\"shell_version\":$j_version,\"shell_options\":$j_options}"
 }

 __vorn_finish() {
   # The history was loaded before the user's files chose HISTFILE and HISTSIZE: load it again.
   history -c; [[ -z ${HISTFILE-} ]] || history -r
   local map
   for map in emacs vi-insert vi-command; do bind -m "$map" '"\C-p": kill-whole-line' 2>/dev/null; done
   bind 'set enable-bracketed-paste on' 2>/dev/null
   PS0='$(__vorn_preexec)'"${PS0-}"
   if (( BASH_VERSINFO[0] > 5 || (BASH_VERSINFO[0] == 5 && BASH_VERSINFO[1] >= 1) )); then
     PROMPT_COMMAND=(__vorn_prompt_begin "${PROMPT_COMMAND[@]}" __vorn_prompt_end)
   else
     PROMPT_COMMAND="__vorn_prompt_begin;${PROMPT_COMMAND:+$PROMPT_COMMAND;}__vorn_prompt_end"
   fi
   __vorn_bootstrapped
 }

 # The last line separates the typed-in script from what the start-up files print. It is one
 # line: bash prints a prompt before each line it reads, and by the time it reads the last one the
 # terminal has echoed all the typed text, so neither prompts nor echo come after the separation.
 # bash was started with line editing off; it goes back on before the user's files run.
 __vorn_user_ps1=${PS1-}; __vorn_send_prompt_hooks 0; set -o emacs; for __vorn_rc in /etc/bash.bashrc ~/.bashrc; do [[ -r $__vorn_rc ]] && . "$__vorn_rc"; done; unset __vorn_rc; __vorn_finish
