#!/usr/bin/env python3
"""Brings interface catalogues up to date with the texts the sources hand to tr().

    lupdate_sources.py LUPDATE SOURCE_ROOT CATALOGUE.ts...

Some files translate through a helper of their own, a free function or lambda
named tr() that passes one fixed context to QCoreApplication::translate(); the
catalogue tool cannot tell which context such a call has and skips it. The
sources are therefore read from a scratch copy in which each call of such a
helper is spelled out as QCoreApplication::translate("Context", ...), so the
catalogues hold those texts under the context the program asks for at run time.
The checkout itself is never written, but for the catalogues named.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HELPER = re.compile(
    r'(?:QString\s+tr\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return'
    r'|auto\s+tr\s*=\s*\[\]\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return)'
    r'\s+QCoreApplication::translate\(\s*"([^"]+)"\s*,\s*(\w+)\s*\)')
# A call of the helper: tr(" not preceded by a name, a scope or a member access.
CALL = re.compile(r'(?<![\w:.>])tr\(\s*"')


def spell_out(text):
    match = HELPER.search(text)
    if not match or (match.group(1) or match.group(2)) != match.group(4):
        return text
    context = match.group(3)
    return CALL.sub('QCoreApplication::translate("%s", "' % context, text)


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    lupdate, root, catalogues = argv[1], os.path.abspath(argv[2]), [os.path.abspath(p) for p in argv[3:]]
    with tempfile.TemporaryDirectory(prefix='lark-lupdate-') as scratch:
        src = os.path.join(scratch, 'src')
        shutil.copytree(os.path.join(root, 'src'), src,
                        ignore=shutil.ignore_patterns('*.png', '*.ico', '*.bmp', '*.svg'))
        for folder, _, files in os.walk(src):
            for name in files:
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    text = f.read()
                changed = spell_out(text)
                if changed != text:
                    with open(path, 'w', encoding='utf-8') as f:
                        f.write(changed)
        # Without source locations a catalogue changes only where a text does.
        command = [lupdate, '-silent', '-locations', 'none', '-no-obsolete', '-I', 'src', 'src', '-ts'] + catalogues
        return subprocess.run(command, cwd=scratch).returncode


if __name__ == '__main__':
    sys.exit(main(sys.argv))
