 2>/dev/null :; setopt interactive_comments
 # Vorn's zsh integration (see README.md). Every line starts with a space, and none holds a
 # history-expansion character. The first line tolerates a stray carriage return in front.
 __vorn_nonce=; if [ -n "${VORN_HOOK_NONCE_FILE-}" ]; then IFS= read -r __vorn_nonce < "$VORN_HOOK_NONCE_FILE"; fi; unset VORN_HOOK_NONCE_FILE
 __vorn_session_id=${(%):-%D{%s}}$RANDOM
 # Each byte's two hex digits, looked up: a loop that appends to a growing string takes the
 # square of the length, and a hook carrying the path and the aliases runs to kilobytes.
 typeset -gA __vorn_hex_digits
 () { emulate -L zsh; setopt no_multibyte; local i; for (( i = 0; i < 256; i++ )); do __vorn_hex_digits[${(#)i}]=${(L)${(l:2::0:)$(( [##16] i ))}}; done }
 __vorn_hex() {
  emulate -L zsh; setopt no_multibyte extended_glob
  local -a bytes=("${(@s::)1}")
  REPLY=${(j::)bytes/(#m)*/$__vorn_hex_digits[$MATCH]}
 }
 # The file of program $1 in an absolute entry of path, in REPLY: an empty or relative entry is a
 # folder of wherever the prompt is, and what a folder holds must not run at a prompt.
 __vorn_find() {
  emulate -L zsh
  local dir
  REPLY=
  for dir in "${path[@]}"; do
   if [[ $dir == /* && -f $dir/$1 && -x $dir/$1 ]]; then REPLY=$dir/$1; return 0; fi
  done
  return 1
 }
 __vorn_json_string() {
  emulate -L zsh; setopt extended_glob
  local s=$1
  s=${s//\\/\\\\}; s=${s//\"/\\\"}
  s=${s//$'\b'/\\b}; s=${s//$'\t'/\\t}; s=${s//$'\f'/\\f}; s=${s//$'\r'/\\r}; s=${s//$'\n'/\\n}
  s=${s//(#m)[[:cntrl:]]/\\u${(l:4::0:)${(L)$(( [##16] #MATCH ))}}}
  REPLY=\"$s\"
 }
 __vorn_json_string "$__vorn_nonce"; __vorn_nonce_json=$REPLY
 __vorn_send() {
  emulate -L zsh
  __vorn_hex "{\"hook\":\"$1\",\"value\":$2,\"nonce\":$__vorn_nonce_json}"
  builtin printf '\033P$d%s\234' $REPLY
 }
 __vorn_return() { return $1 }
 __vorn_send_prompt_hooks() {
  local code=$1 prompt
  __vorn_return $code
  prompt=${(%%)__vorn_user_ps1}
  emulate -L zsh
  local branch= out= key value
  __vorn_send BlockFinished "{\"exit_code\":$code}"
  __vorn_hex "${prompt//$'\n'/ } "; prompt=$REPLY
  __vorn_find git && branch=$($REPLY symbolic-ref --short -q HEAD 2>/dev/null)
  for key value in pwd "$PWD" git_branch "$branch" virtual_env "${VIRTUAL_ENV-}" conda_env "${CONDA_DEFAULT_ENV-}"; do
   __vorn_json_string "$value"; out+=",\"$key\":$REPLY"
  done
  __vorn_send Precmd "{\"ps1\":\"$prompt\",\"exit_code\":$code,\"session_id\":$__vorn_session_id$out}"
 }
 __vorn_precmd_begin() {
  __vorn_status=$?
  [[ -n $PS1 ]] || PS1=$__vorn_user_ps1
  [[ -n $RPS1 ]] || RPS1=$__vorn_user_rps1
  return $__vorn_status
 }
 __vorn_precmd_end() {
  __vorn_user_ps1=$PS1; __vorn_user_rps1=$RPS1
  PS1=; RPS1=
  __vorn_send_prompt_hooks $__vorn_status
 }
 # A line of more than 65536 characters is not named: one message stays far below the terminal's bound.
 __vorn_preexec() { if (( ${#1} > 65536 )); then __vorn_send Preexec "{}"; else __vorn_json_string "$1"; __vorn_send Preexec "{\"command\":$REPLY}"; fi }
 __vorn_bootstrapped() {
  local options=$(setopt)
  emulate -L zsh
  local out= key value
  for key value in histfile "${HISTFILE-}" home_dir "$HOME" path "$PATH" aliases "$(alias)" function_names "${(pj:\n:)${(@k)functions}}" env_var_names "${(j: :)${(k)parameters[(R)*export*]}}" shell_version "$ZSH_VERSION" shell_options "$options"; do
   __vorn_json_string "$value"; out+=",\"$key\":$REPLY"
  done
  __vorn_send Bootstrapped "{\"session_id\":$__vorn_session_id,\"shell\":\"zsh\"$out}"
 }
 __vorn_finish() {
  [[ -n $HISTFILE && -r $HISTFILE ]] && fc -R
  local map
  for map in emacs viins vicmd; do bindkey -M $map '^P' kill-buffer; done
  typeset -ga zle_bracketed_paste=($'\e[?2004h' $'\e[?2004l')
  unsetopt prompt_sp
  precmd_functions=(__vorn_precmd_begin $precmd_functions __vorn_precmd_end)
  preexec_functions=(__vorn_preexec $preexec_functions)
  __vorn_bootstrapped
 }
 __vorn_user_ps1=$PS1; __vorn_send_prompt_hooks 0; unsetopt interactive_comments; setopt zle rcs; [[ -d /etc/zsh ]] && __vorn_etc=/etc/zsh || __vorn_etc=/etc; for __vorn_rc in :.zshenv $__vorn_etc/zprofile :.zprofile $__vorn_etc/zshrc :.zshrc $__vorn_etc/zlogin :.zlogin; do [[ -o rcs ]] || break; if [[ $__vorn_rc == :* ]]; then __vorn_rc=${ZDOTDIR:-$HOME}/${__vorn_rc#:}; elif [[ -o global_rcs ]]; then :; else continue; fi; [[ -r $__vorn_rc ]] && source $__vorn_rc; done; unset __vorn_rc __vorn_etc; __vorn_finish
