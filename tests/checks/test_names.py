#!/usr/bin/env python3
"""Finds names that two test files of one folder's program both define at
namespace scope.

The tst_*.cpp files of a folder are linked into one program and compiled in
unity batches. Two classes or structs of the same name with inline members
(a Fixture in each file, say) are then one class to the linker, which keeps
one file's members for both without a word; inside a batch, same-named
helpers (static, or in an anonymous namespace) no longer compile.

Usage: test_names.py TESTS_FOLDER [--all]
Fails (exit 1) when a folder's files define the same class, struct, union or
enum; --all also reports functions, variables, enumerators, macros and
Q_DECLARE_METATYPE, which clash only when the files meet in one batch."""

import collections
import os
import re
import sys

TYPE_KINDS = {'class', 'struct', 'union', 'enum'}
NOT_NAMES = {'const', 'constexpr', 'constinit', 'static', 'inline', 'auto', 'unsigned', 'signed', 'int',
             'char', 'bool', 'double', 'float', 'long', 'short', 'void', 'volatile', 'thread_local', 'extern'}
TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")
IDENT = re.compile(r'[A-Za-z_]\w*$')


def strip_literals(src):
    """The source without comments, with each string or character literal as ""."""
    out = []
    i, n = 0, len(src)
    while i < n:
        if src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2)
            out.append(' ')
            i = n if j < 0 else j + 2
        elif src.startswith('R"', i) and (i == 0 or not (src[i - 1].isalnum() or src[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', src[i:])
            end = src.find(')' + m.group(1) + '"', i) if m else -1
            out.append('""')
            i = n if end < 0 else end + len(m.group(1)) + 2
        elif src[i] == '"' or (src[i] == "'" and not (i > 0 and src[i - 1].isalnum())):
            quote, j = src[i], i + 1
            while j < n and src[j] != quote and src[j] != '\n':
                j += 2 if src[j] == '\\' else 1
            out.append('""')
            i = j + 1
        else:
            out.append(src[i])
            i += 1
    return ''.join(out)


def matching(toks, i, opening, closing):
    """Index just past the bracket that closes the one at toks[i]."""
    depth = 0
    while i < len(toks):
        if toks[i] == opening:
            depth += 1
        elif toks[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def declared_name(toks, stop):
    """The last identifier before the first STOP token outside brackets."""
    depth, last = 0, None
    for t in toks:
        if depth == 0 and t == stop:
            break
        if t in '(<[':
            depth += 1
        elif t in ')>]':
            depth -= 1
        elif depth == 0 and IDENT.match(t) and t not in NOT_NAMES:
            last = t
    return last


def first_paren(toks):
    angle = 0
    for k, t in enumerate(toks):
        if t == '<':
            angle += 1
        elif t == '>':
            angle -= 1
        elif t == '(' and angle <= 0:
            return k
    return -1


def names_defined(path):
    """(kind, scope, name) of what the file defines at namespace scope; scope
    leaves out anonymous namespaces, whose names the enclosing one sees."""
    text = strip_literals(open(path, encoding='utf-8').read())
    found = []
    code = []
    for line in text.split('\n'):
        directive = re.match(r'\s*#\s*define\s+([A-Za-z_]\w*)', line)
        if directive:
            found.append(('macro', '', directive.group(1)))
        code.append('' if line.lstrip().startswith('#') else line)
    toks = TOKEN.findall('\n'.join(code))
    namespaces = []

    def scope():
        return '::'.join(n for n in namespaces if n)

    def statement(ts, braced):
        while ts and ts[0] == 'template' and len(ts) > 1 and ts[1] == '<':
            ts = ts[matching(ts, 1, '<', '>'):]
        if not ts:
            return None
        if ts[0] == 'using':
            if len(ts) > 2 and ts[2] == '=':
                found.append(('alias', scope(), ts[1]))
            return None
        if ts[0] == 'typedef':
            found.append(('alias', scope(), declared_name(ts[1:], ';')))
            return None
        head = [t for t in ts if t not in ('static', 'inline', 'constexpr', 'const', 'extern')]
        if head and head[0] in TYPE_KINDS:
            k = 1
            if head[0] == 'enum' and k < len(head) and head[k] in ('class', 'struct'):
                k += 1
            if braced and k < len(head) and IDENT.match(head[k]) and head[k] != 'final':
                found.append((head[0], scope(), head[k]))
            return head[0] if braced else None
        paren = first_paren(ts)
        assigned = '=' in ts and (paren < 0 or ts.index('=') < paren)
        if assigned:
            found.append(('variable', scope(), declared_name(ts, '=')))
        elif braced and paren >= 1 and 'operator' not in ts:
            if not (paren >= 2 and ts[paren - 2] == '::'):
                found.append(('function', scope(), ts[paren - 1]))
            return 'function'
        elif braced:
            found.append(('variable', scope(), declared_name(ts, '{')))
        elif paren < 0:
            name = declared_name(ts, ';')
            if name:
                found.append(('variable', scope(), name))
        elif paren >= 1 and IDENT.match(ts[paren - 1]) and not (paren >= 2 and ts[paren - 2] == '::'):
            # const QChar mark(0xFFFC); is a variable; void f(int); declares a function.
            args = ts[paren + 1:]
            if ts[0] in ('const', 'constexpr', 'static') or any(a[0].isdigit() or a == '""' for a in args):
                found.append(('variable', scope(), ts[paren - 1]))
        return None

    stmt = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if not stmt and re.match(r'[A-Z][A-Z0-9_]+$', t) and i + 1 < len(toks) and toks[i + 1] == '(':
            # A macro at namespace scope (QTEST_MAIN, Q_DECLARE_METATYPE): no ';' needed.
            end = matching(toks, i + 1, '(', ')')
            if t == 'Q_DECLARE_METATYPE':
                found.append(('metatype', '', 'Q_DECLARE_METATYPE(%s)' % ''.join(toks[i + 2:end - 1])))
            i = end
            if i < len(toks) and toks[i] == ';':
                i += 1
            continue
        if t == ';':
            statement(stmt, False)
            stmt = []
            i += 1
        elif t == '}':
            if namespaces:
                namespaces.pop()
            stmt = []
            i += 1
        elif t == '{' and stmt.count('(') > stmt.count(')'):
            stmt += ['{', '}']  # a braced default argument
            i = matching(toks, i, '{', '}')
        elif t == '{' and 'namespace' in stmt:
            k = stmt.index('namespace')
            namespaces.append(stmt[k + 1] if k + 1 < len(stmt) and IDENT.match(stmt[k + 1]) else '')
            stmt = []
            i += 1
        elif t == '{' and stmt[:1] == ['extern'] and len(stmt) == 2:
            namespaces.append('')
            stmt = []
            i += 1
        elif t == '{':
            kind = statement(stmt, True)
            end = matching(toks, i, '{', '}')
            if kind == 'enum' and not (len(stmt) > 1 and stmt[1] in ('class', 'struct')):
                depth, expect = 0, True
                for b in toks[i + 1:end - 1]:
                    if b in '({[<':
                        depth += 1
                    elif b in ')}]>':
                        depth -= 1
                    elif depth == 0 and b == ',':
                        expect = True
                    elif depth == 0 and expect and IDENT.match(b):
                        found.append(('enumerator', scope(), b))
                        expect = False
            i = end
            if kind != 'function':
                # A type or a variable: its declaration goes on to the ';'.
                while i < len(toks) and toks[i] != ';':
                    i = matching(toks, i, '{', '}') if toks[i] == '{' else i + 1
                i += 1
            stmt = []
        else:
            stmt.append(t)
            i += 1
    return [(k, s, n) for k, s, n in found if n]


def program_files(folder):
    """The tst_*.cpp files of FOLDER that its program holds (not those with a main() of their own)."""
    files = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.startswith('tst_') and name.endswith('.cpp'):
            with open(path, encoding='utf-8') as f:
                if not re.search(r'^int main\s*\(', f.read(), re.M):
                    files.append(path)
    return files


def clashes(tests, every_kind):
    report = []
    for folder, _, names in sorted(os.walk(tests)):
        if 'CMakeLists.txt' not in names:
            continue
        defined = collections.defaultdict(set)
        for path in program_files(folder):
            for kind, scope, name in names_defined(path):
                if every_kind or kind in TYPE_KINDS:
                    defined[(scope + '::' if scope else '') + name].add(os.path.basename(path))
        for name, files in sorted(defined.items()):
            if len(files) > 1:
                report.append('%s: %s is defined by %s' % (os.path.relpath(folder, tests), name, ', '.join(sorted(files))))
    return report


def main(argv):
    if len(argv) < 2 or not os.path.isdir(argv[1]):
        print(__doc__, file=sys.stderr)
        return 2
    report = clashes(argv[1], '--all' in argv[2:])
    for line in report:
        print(line)
    if report:
        print('Give each of these a name of its own in all but one of the files.')
    return 1 if report else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
