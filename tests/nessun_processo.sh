#!/bin/sh
# Esegue una sessione completa sotto strace: un solo execve (il programma
# stesso), nessun fork, vfork o clone.
set -eu
strace=$1
forme=$2
traccia=$(mktemp)
trap 'rm -f "$traccia"' EXIT
printf '1\n5\nx\n2\n3\n4\nx\ne\n' |
    "$strace" -f -qq -o "$traccia" -e trace=execve,fork,vfork,clone,clone3 "$forme" >/dev/null || true
cat "$traccia"
test "$(grep -c 'execve(' "$traccia")" -eq 1
! grep -qE '(^|[^a-z])(v?fork|clone3?)\(' "$traccia"
