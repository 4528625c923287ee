#!/usr/bin/env python3
"""tessel-ai's command line as a user meets it: help, mistakes, and the commands that read
games. Each row: the arguments, standard input, the exit status, and text that must appear
on stdout and on stderr."""
import subprocess
import sys

AI = sys.argv[1]

CASES = [
    # help is no mistake: usage on stdout, status 0, for the whole program and each command
    (["--help"], "", 0, "usage: tessel-ai COMMAND", ""),
    (["-h"], "", 0, "usage: tessel-ai COMMAND", ""),
    (["help"], "", 0, "commands:", ""),
    (["bench", "--help"], "", 0, "usage: tessel-ai bench", ""),
    (["book", "--help"], "", 0, "usage: tessel-ai book", ""),
    (["demo", "--help"], "", 0, "usage: tessel-ai demo", ""),
    (["engine", "--help"], "", 0, "usage: tessel-ai engine", ""),
    (["match", "--a", "1", "--help"], "", 0, "usage: tessel-ai match", ""),
    (["tables", "--help"], "", 0, "tables status4", ""),
    (["summary", "-h"], "", 0, "summary", ""),
    # mistakes: a line on stderr naming it, the usage, status 2
    ([], "", 2, "", "usage: tessel-ai"),
    (["frob"], "", 2, "", "unknown command 'frob'"),
    (["match", "--a", "1", "--b", "0", "--games", "1", "extra"], "", 2, "",
     "unexpected argument 'extra'"),
    (["bench", "5"], "", 2, "", "unexpected argument '5'"),
    (["engine", "--level", "1", "x"], "", 2, "", "unexpected argument 'x'"),
    (["match", "--games", "0"], "", 2, "", "--games wants a whole number"),
]


def main():
    failed = 0
    for args, stdin, status, out_has, err_has in CASES:
        p = subprocess.run([AI] + args, input=stdin, capture_output=True, text=True, timeout=60)
        problems = []
        if p.returncode != status:
            problems.append(f"status {p.returncode}, wanted {status}")
        if out_has not in p.stdout:
            problems.append(f"stdout lacks {out_has!r}: {p.stdout[:300]!r}")
        if err_has not in p.stderr:
            problems.append(f"stderr lacks {err_has!r}: {p.stderr[:300]!r}")
        if status == 0 and p.stderr:
            problems.append(f"stderr not empty: {p.stderr[:300]!r}")
        if problems:
            failed += 1
            print("tessel-ai " + " ".join(args) + ": " + "; ".join(problems))
    print(f"{len(CASES) - failed} of {len(CASES)} cases pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
