#!/usr/bin/env python3
"""What Tessel installs for a Linux system, checked as its users meet it.

  render  DIR                 every manual page in DIR renders without a warning
  sync    TESSEL AI DIR COMP  every option and command --help lists is in the pages and in
                              the bash completion's answers
  validate DESKTOP METAINFO CHANGELOG VERSION
                              the menu entry and the AppStream data pass their validators,
                              and the versions agree
  pbrain  PROGRAM             pbrain-tessel (and a copy of it) speaks the tournament protocol
  install BUILD               cmake --install lays the files where man, bash-completion and
                              software centres look

A validator that is missing skips its test (status 77) with a message, except under CI=true,
where it fails.
"""
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def need(tool):
    """The tool's path, or None after a message; under CI a missing tool is a failure."""
    path = shutil.which(tool)
    if path:
        return path
    if os.environ.get("CI") == "true":
        fail(f"{tool} is missing (bash tools/deps.sh installs it)")
    else:
        print(f"SKIP: {tool} is not installed (bash tools/deps.sh installs it)")
    return None


def run(args, stdin=None, timeout=60):
    return subprocess.run(args, input=stdin, capture_output=True, text=True, timeout=timeout)


def finish(skipped=False):
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    sys.exit(SKIP if skipped else 0)


# --- manual pages -------------------------------------------------------------------------

def pages(folder):
    found = sorted(os.path.join(folder, f) for f in os.listdir(folder) if re.fullmatch(r".+\.6", f))
    if not found:
        fail(f"no manual pages in {folder}")
    return found


def render(folder):
    groff = need("groff")
    if not groff:
        finish(skipped=True)
    man = shutil.which("man")
    for page in pages(folder):
        name = os.path.basename(page)
        # -ww: every warning; -z: no output, only the diagnostics.
        r = run([groff, "-ww", "-z", "-man", page])
        if r.returncode != 0 or r.stderr.strip():
            fail(f"groff -ww -z -man {name}: status {r.returncode}\n{r.stderr}")
        text = run([groff, "-man", "-Tutf8", "-P", "-cbou", page]).stdout
        for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "FILES", "EXIT STATUS", "EXAMPLES"):
            if not re.search(rf"^{section}$", text, re.M):
                fail(f"{name} has no {section} section")
        # The compressed page as installed, through man itself (as lintian reads it).
        packed = page + ".gz"
        if man and os.path.exists(packed):
            r = run([man, "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", packed])
            if r.returncode != 0 or r.stderr.strip():
                fail(f"man --warnings -l {name}.gz: status {r.returncode}\n{r.stderr}")
    finish()


# --- the pages and the completion against --help ------------------------------------------

OPTION = re.compile(r"(?<![\w-])(--?[a-z][a-z0-9-]*)")


def options_in(text):
    return set(OPTION.findall(text))


def entry_heads(folder, name):
    """The heads of the page's entries (an option or a command with its arguments: the line
    before an indented paragraph), with font changes and escapes taken out. An option must
    have an entry of its own, not just a mention in an example."""
    with open(os.path.join(folder, name)) as f:
        lines = f.read().splitlines()
    heads = [lines[i - 1] for i in range(1, len(lines)) if lines[i].startswith(".RS")]
    text = "\n".join(heads)
    text = re.sub(r"\\f[BIRP]", "", text)
    return text.replace("\\-", "-").replace("\\&", "")


def complete(script, words):
    """What the completion offers for the command line `words` (the last one being typed)."""
    line = " ".join("'" + w + "'" for w in words)
    program = (f"source '{script}'\n"
               f"COMP_WORDS=({line}); COMP_CWORD={len(words) - 1}\n"
               f"_tessel_ai; printf '%s\\n' \"${{COMPREPLY[@]}}\"\n")
    r = run(["bash", "--norc", "-c", program])
    if r.returncode != 0:
        fail(f"completion for {words}: status {r.returncode}\n{r.stderr}")
    return set(r.stdout.split())


def sync(tessel, ai, folder, completion):
    # tessel: every option of its --help in its page.
    r = run([tessel, "--help"])
    listed = options_in(r.stdout)
    if r.returncode != 0 or "--headless" not in listed:
        fail(f"tessel --help: status {r.returncode}, options {sorted(listed)}")
    page = entry_heads(folder, "tessel.6")
    for option in sorted(listed):
        if not re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", page):
            fail(f"tessel --help lists {option}, its manual page does not")

    # tessel-ai: every command of its --help, and every option of each command's --help, in
    # its page and among the completion's answers for that command.
    r = run([ai, "--help"])
    commands = []
    for line in r.stdout.split("commands:", 1)[-1].splitlines():
        m = re.match(r"  ([a-z][a-z0-9]*)\b", line)  # continuation lines are indented more
        if m and m.group(1) not in commands:
            commands.append(m.group(1))
    if r.returncode != 0 or len(commands) < 8:
        fail(f"tessel-ai --help: status {r.returncode}, commands {commands}")
    page = entry_heads(folder, "tessel-ai.6")
    offered = complete(completion, ["tessel-ai", ""])
    for command in commands:
        if not re.search(rf"^{command}\b", page, re.M):
            fail(f"tessel-ai --help lists the command {command}, its manual page does not")
        if command not in offered:
            fail(f"the completion does not offer the command {command}")
        usage = run([ai, command, "--help"])
        if usage.returncode != 0:
            fail(f"tessel-ai {command} --help: status {usage.returncode}")
        options = options_in(usage.stdout) - {"--help", "-h"}
        answers = complete(completion, ["tessel-ai", command, "-"])
        if command in ("book", "tables"):
            # the first word is the subcommand; options come after it
            sub = "check" if command == "book" else "status4"
            answers |= complete(completion, ["tessel-ai", command, sub, "-"])
        for option in sorted(options):
            if option == "-":
                continue
            # in the head of the command's own entry
            own = "\n".join(h for h in page.splitlines() if re.match(rf"{command}\b", h))
            if not re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", own):
                fail(f"tessel-ai {command} --help lists {option}, its entry in the manual "
                     "page does not")
            if option not in answers:
                fail(f"the completion of tessel-ai {command} does not offer {option}")
    # pbrain-tessel is the engine command: its options, with no command word.
    if "--level" not in complete(completion, ["pbrain-tessel", "--"]):
        fail("the completion of pbrain-tessel does not offer --level")
    if complete(completion, ["tessel-ai", "engine", "--level", ""]) != {"0", "1", "2"}:
        fail("the completion of engine --level does not offer the levels 0 1 2")
    finish()


# --- the menu entry and the AppStream data ------------------------------------------------

def validate(desktop, metainfo, changelog, version):
    skipped = False
    tool = need("desktop-file-validate")
    if tool:
        r = run([tool, desktop])
        print(f"desktop-file-validate {os.path.basename(desktop)}: status {r.returncode}")
        print(r.stdout + r.stderr, end="")
        # It prints hints as well as errors; any line at all is something to fix.
        if r.returncode != 0 or (r.stdout + r.stderr).strip():
            fail("desktop-file-validate found problems")
    else:
        skipped = True
    tool = need("appstreamcli")
    if tool:
        r = run([tool, "validate", "--no-net", "--pedantic", metainfo])
        print(f"appstreamcli validate --no-net --pedantic {os.path.basename(metainfo)}: "
              f"status {r.returncode}")
        print(r.stdout + r.stderr, end="")
        if r.returncode != 0:
            fail("appstreamcli validate failed")
    else:
        skipped = True

    # The newest release of the AppStream data and of the changelog is this version.
    with open(metainfo) as f:
        releases = re.findall(r'<release\s+version="([^"]+)"', f.read())
    if not releases or releases[0] != version:
        fail(f"the metainfo's newest release is {releases[:1]}, the project is {version}")
    with open(changelog) as f:
        top = re.match(r"tessel \(([^)]+)\)", f.read())
    if not top or top.group(1) != version:
        fail(f"the changelog's newest entry is {top and top.group(1)}, the project is {version}")
    # Software centres start the game through the desktop entry the metainfo names.
    with open(metainfo) as f:
        launchable = re.search(r'<launchable type="desktop-id">([^<]+)<', f.read())
    if not launchable or launchable.group(1) != os.path.basename(desktop):
        fail(f"the metainfo launches {launchable and launchable.group(1)}, "
             f"the menu entry is {os.path.basename(desktop)}")
    finish(skipped and not failures)


# --- pbrain-tessel ------------------------------------------------------------------------

def speaks_protocol(program, label):
    try:
        r = run([program], stdin="START 15\nBEGIN\nEND\n", timeout=120)
    except subprocess.TimeoutExpired:
        fail(f"{label}: no answer within 120 s")
        return
    lines = r.stdout.splitlines()
    if r.returncode != 0 or len(lines) != 2 or lines[0] != "OK":
        fail(f"{label}: status {r.returncode}, answered {lines!r}, stderr {r.stderr!r}")
        return
    m = re.fullmatch(r"(\d+),(\d+)", lines[1])
    if not m or not all(0 <= int(v) < 15 for v in m.groups()):
        fail(f"{label}: BEGIN answered {lines[1]!r}, not a cell of the 15 x 15 board")


def pbrain(program):
    if not os.path.basename(program).startswith("pbrain-"):
        fail(f"{program} is not named pbrain-...")
    speaks_protocol(program, os.path.basename(program))
    # Managers often copy the engine's file into a folder of their own: the copy of the link
    # is the whole program and still answers as an engine.
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "pbrain-tessel")
        shutil.copy(program, copy)
        speaks_protocol(copy, "a copy of pbrain-tessel")
    # Anything else on its line goes to the engine command, which refuses what it does not know.
    r = run([program, "--frob"])
    if r.returncode != 2 or "usage: tessel-ai engine" not in r.stderr:
        fail(f"pbrain-tessel --frob: status {r.returncode}, stderr {r.stderr!r}")
    finish()


# --- the installed tree -------------------------------------------------------------------

def install(build):
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "usr")
        r = run(["cmake", "--install", build, "--prefix", prefix], timeout=300)
        if r.returncode != 0:
            fail(f"cmake --install: status {r.returncode}\n{r.stderr}")
            finish()
        expected = [
            "bin/tessel", "bin/tessel-ai", "bin/pbrain-tessel",
            "share/man/man6/tessel.6.gz", "share/man/man6/tessel-ai.6.gz",
            "share/man/man6/pbrain-tessel.6.gz",
            "share/bash-completion/completions/tessel-ai",
            "share/bash-completion/completions/pbrain-tessel",
            "share/applications/tessel.desktop",
            "share/metainfo/com.qorvi.tessel.metainfo.xml",
            "share/icons/hicolor/scalable/apps/tessel.svg",
            "share/doc/tessel/copyright", "share/doc/tessel/changelog.gz",
        ]
        for path in expected:
            if not os.path.exists(os.path.join(prefix, path)):
                fail(f"not installed: {path}")
        link = os.path.join(prefix, "bin/pbrain-tessel")
        if not os.path.islink(link) or os.readlink(link) != "tessel-ai":
            fail("bin/pbrain-tessel is not a relative link to tessel-ai")
        page = os.path.join(prefix, "share/man/man6/tessel.6.gz")
        if os.path.exists(page):
            with gzip.open(page, "rt") as f:
                if ".TH" not in f.read():
                    fail("share/man/man6/tessel.6.gz is not a manual page")
        # man finds the pages by name under the prefix, the link's page included.
        man = shutil.which("man")
        if man:
            for name in ("tessel", "tessel-ai", "pbrain-tessel"):
                r = run([man, "-M", os.path.join(prefix, "share/man"), "-w", "6", name])
                if r.returncode != 0:
                    fail(f"man -M PREFIX/share/man -w 6 {name}: status {r.returncode}")
        # The metainfo, the menu entry and the icon, checked together as a software centre
        # reads them.
        tool = need("appstreamcli")
        if tool:
            r = run([tool, "validate-tree", "--no-net", tmp])
            print(r.stdout + r.stderr, end="")
            if r.returncode != 0:
                fail(f"appstreamcli validate-tree: status {r.returncode}")
        if os.path.exists(link):
            speaks_protocol(link, "the installed pbrain-tessel")
    finish()


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    {"render": render, "sync": sync, "validate": validate, "pbrain": pbrain,
     "install": install}[mode](*args)


if __name__ == "__main__":
    main()
