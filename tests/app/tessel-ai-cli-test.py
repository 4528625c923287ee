#!/usr/bin/env python3
"""tessel-ai's command line as a user meets it: help, mistakes, and the commands that read
games. Each row: the arguments, standard input, the exit status, and text that must appear
on stdout and on stderr."""
import re
import subprocess
import sys
import zlib

AI = sys.argv[1]


def sealed(body):
    """A history line: the body and its CRC-32."""
    return f"{body} crc={zlib.crc32(body.encode()):08x}"


HEAD = "tessel1 when=2026-12-24T21:47:17 type=single level=2 first=black"
FIVE = sealed(HEAD + " result=black-five moves=9 g7 h8 g8 h7 g9 h9 g10 h6 g11")
RESIGNED = sealed(HEAD + " result=white-resigned moves=8 g7 h8 g8 h7 g9 h9 g10 h6")
WHITE_FIRST = sealed("tessel1 when=2026-12-24T21:47:17 type=double level=0 first=white"
                     " result=black-resigned moves=2 g7 h8")
OPEN_THREE = "g7 h8 g8 h7 g9 h9"
BLACK_WINS = "forced win for black (to move): yes, in 3 plies"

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
    # the demo names its moves in the players' notation, as replay does
    (["demo", "--seed", "3"], "", 0, "move 1: X at g7", ""),
    # mistakes: a line on stderr naming it, the usage, status 2
    ([], "", 2, "", "usage: tessel-ai"),
    (["frob"], "", 2, "", "unknown command 'frob'"),
    (["match", "--a", "1", "--b", "0", "--games", "1", "extra"], "", 2, "",
     "unexpected argument 'extra'"),
    (["bench", "5"], "", 2, "", "unexpected argument '5'"),
    (["engine", "--level", "1", "x"], "", 2, "", "unexpected argument 'x'"),
    (["match", "--games", "0"], "", 2, "", "--games wants a whole number"),
    (["analyse", "--help"], "", 0, "usage: tessel-ai analyse", ""),
    (["replay", "--help"], "", 0, "usage: tessel-ai replay", ""),
    # analyse: moves as one word or several, from stdin, or a history line
    (["analyse", OPEN_THREE], "", 0, BLACK_WINS, ""),
    (["analyse", "--level", "1"] + OPEN_THREE.split(), "", 0, BLACK_WINS, ""),
    (["analyse"], OPEN_THREE + "\n", 0, BLACK_WINS, ""),
    (["analyse", "-", "--time", "50"], "\n" + OPEN_THREE + "\n\n", 0, BLACK_WINS, ""),
    (["analyse", RESIGNED], "", 0, "after 8 moves, black to move", ""),
    (["analyse", FIVE], "", 0, "the game is over: black made five", ""),
    (["analyse", WHITE_FIRST], "", 0, "after 2 moves, white to move", ""),
    # bad notation or lines: the token named, status 2
    (["analyse", "g7 h8 z9"], "", 2, "", "analyse: move 3 'z9': not a cell"),
    (["analyse", "g7", "g7"], "", 2, "", "analyse: move 2 'g7': that cell is taken already"),
    (["analyse", "g7 h8 g8 h7 g9 h9 g10 g11 g6 a1"], "", 2, "",
     "analyse: move 10 'a1': the game was over"),
    (["analyse", FIVE[:-3]], "", 2, "", "analyse: no checksum at the end"),
    (["analyse", FIVE.replace("g10", "g12")], "", 2, "", "analyse: checksum does not match"),
    (["analyse"], FIVE + "\n" + RESIGNED + "\n", 2, "", "one game at a time"),
    (["analyse", "--level", "1", "--time", "5", "g7"], "", 2, "", "not both"),
    (["analyse", "--level", "0", "g7"], "", 2, "", "--level wants a whole number from 1 to 2"),
    # replay: the board after every move, the ending
    (["replay", "g7 h8 g8"], "", 0, "move 3: black g8", ""),
    (["replay", "g7 h8 g8"], "", 0, "3 moves, white to move", ""),
    (["replay", FIVE], "", 0, "black made five after 9 moves", ""),
    (["replay", FIVE], "", 0, "2026-12-24 21:47:17, against the AI, level 2, black moved first",
     ""),
    (["replay", RESIGNED], "", 0, "white resigned after 8 moves", ""),
    (["replay", WHITE_FIRST], "", 0, "move 1: white g7", ""),
    (["replay", "g7 q1"], "", 2, "", "replay: move 2 'q1': not a cell"),
]

# tessel-ai engine through its real input: one BOARD block, one answer after DONE, also when
# a line in it is too long. Each row: what the block's second stone line is, how the line
# ends, and the answer after DONE (a regular expression).
def padded(stone, size):
    return stone + " " * (size - len(stone))


LONG_LINES = [
    ("exactly 1 024 bytes", padded("7,7,1", 1024), "\n", r"^\d+,\d+$"),
    ("1 024 bytes and CRLF", padded("7,7,1", 1024), "\r\n", r"^\d+,\d+$"),
    ("1 025 bytes", padded("7,7,1", 1025), "\n",
     r"^ERROR bad stone line 2 '7,7,1 +': line too long$"),
    ("1 025 bytes and CRLF", padded("7,7,1", 1025), "\r\n",
     r"^ERROR bad stone line 2 '7,7,1 +': line too long$"),
    ("5 000 bytes", padded("7,7,1", 5000), "\n",
     r"^ERROR bad stone line 2 '7,7,1 +': line too long$"),
    ("a megabyte of x", "x" * 1000000, "\n", r"^ERROR bad stone line 2 'x+': line too long$"),
]


def check_long_lines():
    failed = 0
    for name, line, end, answer in LONG_LINES:
        text = "START 15\nBOARD\n7,8,2\n" + line + end + "8,8,1\nDONE\nEND\n"
        p = subprocess.run([AI, "engine", "--level", "0"], input=text.encode(),
                           capture_output=True, timeout=60)
        out = p.stdout.decode().splitlines()
        if p.returncode != 0 or len(out) != 2 or out[0] != "OK" or not re.match(answer, out[1]):
            failed += 1
            print(f"engine, a BOARD line of {name}: status {p.returncode}, answers {out!r}")
    print(f"{len(LONG_LINES) - failed} of {len(LONG_LINES)} long-line blocks answered once")
    return failed


def main():
    long_failed = check_long_lines()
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
        if status == 2 and args[:1] in (["analyse"], ["replay"]) and p.stdout:
            problems.append(f"stdout not empty after an error: {p.stdout[:300]!r}")
        if problems:
            failed += 1
            print("tessel-ai " + " ".join(args) + ": " + "; ".join(problems))
    print(f"{len(CASES) - failed} of {len(CASES)} cases pass")
    return 1 if failed or long_failed else 0


if __name__ == "__main__":
    sys.exit(main())
