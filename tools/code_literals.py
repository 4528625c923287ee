"""Reads the string literals of the game's C++ code, for the scripts that check or cook what
the code names (resource names, the characters a font must hold).

A literal is what stands between two double quotes on one line; comments are dropped first,
so a name in a comment does not count, while a literal that holds "//" stays whole.
"""
import re

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(text):
    # Drop // and /* */ comments but keep string literals (which may hold "//").
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def literals(text):
    """The contents of the string literals of C++ source text, escapes as written."""
    return (m.group(1) for m in LITERAL.finditer(strip_comments(text)))
