# What the test scripts share. Source it after setting `name`, how a failure is introduced, and `scratch`, the script's
# own folder, whose `log` holds what the game printed.

# Ends the script with a message and the game's log.
fail() {
    echo "$name: $*" >&2
    [[ ! -f $scratch/log ]] || cat "$scratch/log" >&2
    exit 1
}

# Waits up to 30 seconds for a command to succeed.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never true: $*"
        sleep 0.1
    done
}

# Notes a failure and goes on; the script ends with `exit $status`.
status=0
complain() {
    echo "$*" >&2
    status=1
}
