# Vorn's fish integration, sourced from a temporary file by a line that starts with a space (so
# fish keeps it out of the history). fish has read its configuration files already.
# Hook messages: ESC P $ d, the hex of one JSON object and a newline, then the byte 0x9c.

set -g __vorn_nonce ""
if set -q VORN_HOOK_NONCE_FILE
    read -g __vorn_nonce <$VORN_HOOK_NONCE_FILE
end
set -e VORN_HOOK_NONCE_FILE
set -g __vorn_session_id (random 1 9223372036854775807)

# The file of program $argv[1] in an absolute entry of PATH: an empty or relative entry is a
# folder of wherever the prompt is, and what a folder holds must not run at a prompt.
function __vorn_find
    for dir in $PATH
        if string match -q -- '/*' $dir; and test -f $dir/$argv[1]; and test -x $dir/$argv[1]
            echo $dir/$argv[1]
            return 0
        end
    end
    return 1
end

function __vorn_hex
    set -g __vorn_reply ''
    set -l od (__vorn_find od); or return
    set -g __vorn_reply (printf '%s' "$argv[1]" | $od -An -v -tx1 | string replace -a ' ' '' | string join '')
end

function __vorn_json_string
    # Line by line, so no line feed has to pass through a pipe or a substitution.
    set -l lines (string split -- \n "$argv[1]")
    set lines (string replace -a -- '\\' '\\\\' $lines)
    set lines (string replace -a -- '"' '\\"' $lines)
    set lines (string replace -a -- \b '\\b' $lines)
    set lines (string replace -a -- \t '\\t' $lines)
    set lines (string replace -a -- \f '\\f' $lines)
    set lines (string replace -a -- \r '\\r' $lines)
    if string match -qr -- '[\x01-\x1f\x7f]' $lines
        for code in 01 02 03 04 05 06 07 0b 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 7f
            set lines (string replace -a -- (printf "\\x$code") "\\u00$code" $lines)
        end
    end
    set -g __vorn_reply "\"$(string join '\n' -- $lines)\""
end

__vorn_json_string "$__vorn_nonce"
set -g __vorn_nonce_json $__vorn_reply

function __vorn_send --argument-names hook value
    __vorn_hex "{\"hook\":\"$hook\",\"value\":$value,\"nonce\":$__vorn_nonce_json}"\n
    builtin printf '\x1bP$d%s\x9c' $__vorn_reply
end

function __vorn_return
    return $argv[1]
end

function __vorn_send_prompt_hooks --argument-names code
    __vorn_send BlockFinished "{\"exit_code\":$code}"
    __vorn_return $code
    set -l prompt (__vorn_user_fish_prompt)
    __vorn_hex "$(string join ' ' -- $prompt) "
    set -l prompt_hex $__vorn_reply
    set -l branch ''
    set -l git (__vorn_find git)
    and set branch ($git symbolic-ref --short -q HEAD 2>/dev/null)
    __vorn_json_string "$PWD"
    set -l dir $__vorn_reply
    __vorn_json_string "$branch"
    set branch $__vorn_reply
    __vorn_json_string "$VIRTUAL_ENV"
    set -l venv $__vorn_reply
    __vorn_json_string "$CONDA_DEFAULT_ENV"
    set -l conda $__vorn_reply
    __vorn_send Precmd "{\"pwd\":$dir,\"ps1\":\"$prompt_hex\",\"git_branch\":$branch,\"virtual_env\":$venv,\"conda_env\":$conda,\"exit_code\":$code,\"session_id\":$__vorn_session_id}"
end

function __vorn_history_file
    set -l data $XDG_DATA_HOME
    test -n "$data"; or set data ~/.local/share
    set -l name fish
    if test -n "$fish_history"; and test "$fish_history" != default
        set name $fish_history
    end
    printf '%s' "$data/fish/$name"_history
end

function __vorn_bootstrapped
    set -l j_names (set --names | string collect)
    __vorn_json_string "$j_names"
    set j_names $__vorn_reply
    __vorn_json_string (__vorn_history_file)
    set -l j_histfile $__vorn_reply
    __vorn_json_string "$HOME"
    set -l j_home $__vorn_reply
    __vorn_json_string (string join : -- $PATH)
    set -l j_path $__vorn_reply
    __vorn_json_string (abbr --show | string collect)
    set -l j_aliases $__vorn_reply
    __vorn_json_string (functions --all --names | string collect)
    set -l j_functions $__vorn_reply
    __vorn_json_string "$FISH_VERSION"
    set -l j_version $__vorn_reply
    __vorn_send Bootstrapped "{\"histfile\":$j_histfile,\"session_id\":$__vorn_session_id,\"shell\":\"fish\",\"home_dir\":$j_home,\"path\":$j_path,\"aliases\":$j_aliases,\"function_names\":$j_functions,\"env_var_names\":$j_names,\"shell_version\":$j_version}"
end

# The shell shows empty prompts; Vorn draws the user's from the Precmd hook.
functions -e __vorn_user_fish_prompt
if functions -q fish_prompt
    functions -c fish_prompt __vorn_user_fish_prompt
else
    function __vorn_user_fish_prompt
    end
end
function fish_prompt
end
function fish_right_prompt
end
function fish_mode_prompt
end

bind \cp 'commandline ""'
bind -M insert \cp 'commandline ""'

# A line of more than 65536 characters is not named: one message stays far below the terminal's
# bound.
function __vorn_on_preexec --on-event fish_preexec
    if test (string length -- "$argv[1]") -gt 65536
        __vorn_send Preexec "{}"
        return
    end
    __vorn_json_string "$argv[1]"
    __vorn_send Preexec "{\"command\":$__vorn_reply}"
end

function __vorn_on_prompt --on-event fish_prompt
    __vorn_send_prompt_hooks $status
end

__vorn_send_prompt_hooks 0
__vorn_bootstrapped
