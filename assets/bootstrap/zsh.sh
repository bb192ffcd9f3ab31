 setopt interactive_comments
 # Vorn's zsh integration, typed into a zsh started with -g (HIST_IGNORE_SPACE) and --no-rcs,
 # with its line editor off. Every line starts with a space so that none of it reaches the
 # history, and the text holds no history-expansion character.
 # Hook messages: ESC P $ d, the hex of one JSON object, then the byte 0x9c.
 __vorn_nonce=${VORN_HOOK_NONCE-}; unset VORN_HOOK_NONCE
 __vorn_session_id=${(%):-%D{%s}}$RANDOM

 __vorn_hex() {
   emulate -L zsh; setopt no_multibyte
   local s=$1 c out= i
   for (( i = 1; i <= $#s; i++ )); do c=$s[i]; out+=${(l:2::0:)$(( [##16] #c ))}; done
   REPLY=${(L)out}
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
   # Expanded with the user's options (PROMPT_SUBST and the like) and the command's status.
   __vorn_return $code
   prompt=${(%%)__vorn_user_ps1}
   emulate -L zsh
   local dir branch= venv conda
   __vorn_send BlockFinished "{\"exit_code\":$code}"
   __vorn_hex "${prompt//$'\n'/ } "; prompt=$REPLY
   if (( $+commands[git] )); then branch=$(command git symbolic-ref --short -q HEAD 2>/dev/null); fi
   __vorn_json_string "$PWD"; dir=$REPLY
   __vorn_json_string "$branch"; branch=$REPLY
   __vorn_json_string "${VIRTUAL_ENV-}"; venv=$REPLY
   __vorn_json_string "${CONDA_DEFAULT_ENV-}"; conda=$REPLY
   __vorn_send Precmd "{\"pwd\":$dir,\"ps1\":\"$prompt\",\"git_branch\":$branch,\"virtual_env\":$venv,\"conda_env\":$conda,\"exit_code\":$code,\"session_id\":$__vorn_session_id}"
 }

 # First and last of the precmd functions: the user's see their own prompts and the command's
 # status; the shell itself then shows empty prompts (Vorn draws the user's).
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

 __vorn_preexec() { __vorn_send Preexec '{}' }

 __vorn_bootstrapped() {
   emulate -L zsh
   local j_histfile j_home j_path j_aliases j_functions j_names j_version j_options
   __vorn_json_string "${HISTFILE-}"; j_histfile=$REPLY
   __vorn_json_string "$HOME"; j_home=$REPLY
   __vorn_json_string "$PATH"; j_path=$REPLY
   __vorn_json_string "$(alias)"; j_aliases=$REPLY
   __vorn_json_string "${(pj:\n:)${(k)functions}}"; j_functions=$REPLY
   __vorn_json_string "${(j: :)${(k)parameters[(R)*export*]}}"; j_names=$REPLY
   __vorn_json_string "$ZSH_VERSION"; j_version=$REPLY
   __vorn_json_string "$(setopt)"; j_options=$REPLY
   __vorn_send Bootstrapped "{\"histfile\":$j_histfile,\"session_id\":$__vorn_session_id,\"shell\":\"zsh\",\"home_dir\":$j_home,\"path\":$j_path,\"aliases\":$j_aliases,\"function_names\":$j_functions,\"env_var_names\":$j_names,\"shell_version\":$j_version,\"shell_options\":$j_options}"
 }

 __vorn_finish() {
   # zsh skipped its history while it had no HISTFILE: read it as a normal start would.
   [[ -n $HISTFILE && -r $HISTFILE ]] && fc -R
   local map
   for map in emacs viins vicmd; do bindkey -M $map '^P' kill-buffer; done
   typeset -ga zle_bracketed_paste=($'\e[?2004h' $'\e[?2004l')
   # Without this zsh marks output that lacks a final newline with a % of its own.
   unsetopt prompt_sp
   precmd_functions=(__vorn_precmd_begin $precmd_functions __vorn_precmd_end)
   preexec_functions=(__vorn_preexec $preexec_functions)
   __vorn_bootstrapped
 }

 # Separates the typed-in script from what the start-up files print.
 __vorn_user_ps1=$PS1; __vorn_send_prompt_hooks 0

 # The start-up files of an interactive login shell, in zsh's order. ZLE goes back on first,
 # so the files see the line editor; RCS makes zsh save its history and read .zlogout on exit.
 unsetopt interactive_comments; setopt zle rcs; [[ -d /etc/zsh ]] && __vorn_etc=/etc/zsh || __vorn_etc=/etc; for __vorn_rc in :.zshenv $__vorn_etc/zprofile :.zprofile $__vorn_etc/zshrc :.zshrc $__vorn_etc/zlogin :.zlogin; do [[ -o rcs ]] || break; if [[ $__vorn_rc == :* ]]; then __vorn_rc=${ZDOTDIR:-$HOME}/${__vorn_rc#:}; elif [[ -o global_rcs ]]; then :; else continue; fi; [[ -r $__vorn_rc ]] && source $__vorn_rc; done; unset __vorn_rc __vorn_etc; __vorn_finish
