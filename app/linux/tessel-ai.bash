# bash completion for tessel-ai and pbrain-tessel (tessel-ai's engine command under the name
# tournament managers look for). Plain bash, so it works with or without bash-completion's
# helpers; tests/app/linux-files-test.py keeps its words in step with tessel-ai --help.

_tessel_ai() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local command words=""
    COMPREPLY=()
    if [[ ${COMP_WORDS[0]##*/} == pbrain-* ]]; then
        command=engine
    elif ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "analyse bench book demo engine match replay tables summary help --help" -- "$cur"))
        return 0
    else
        command=${COMP_WORDS[1]}
    fi

    # The value after an option.
    case $prev in
        --level)
            [[ $command == engine ]] && words="0 1 2" || words="1 2"
            COMPREPLY=($(compgen -W "$words" -- "$cur"))
            return 0
            ;;
        --a | --b)
            COMPREPLY=($(compgen -W "0 1 2" -- "$cur"))
            return 0
            ;;
        --size)
            COMPREPLY=($(compgen -W "13" -- "$cur"))
            return 0
            ;;
        --positions)
            COMPREPLY=($(compgen -d -- "$cur"))
            return 0
            ;;
        --depth | --time | --seed | --games | --slow | --from | --to | --top)
            return 0  # a number
            ;;
    esac

    case $command in
        analyse) words="--level --time --help -" ;;
        bench) words="--depth --positions --help" ;;
        book)
            if ((COMP_CWORD == 2)); then
                words="check verify rank --help"
            else
                words="--depth --from --to --top --help"
            fi
            ;;
        demo) words="--a --b --seed --help" ;;
        engine) words="--level --help" ;;
        match) words="--a --b --games --seed --size --slow --help" ;;
        replay) words="--help -" ;;
        tables) ((COMP_CWORD == 2)) && words="status4 --help" ;;
        summary) words="--help" ;;
    esac
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
    return 0
}
complete -F _tessel_ai tessel-ai pbrain-tessel
