#!/usr/bin/env python3
"""Lists, as JSON for Emscripten's ASYNCIFY_REMOVE, the functions of libraries that are never on the
stack while the program waits (see cmake/web.cmake).

  asyncify_remove_list.py NM OUTPUT ARCHIVE[:PREFIX,...]... -- OTHER_ARCHIVE...

Every function an ARCHIVE defines (only those starting with one of the PREFIXes, when given),
except names that an OTHER_ARCHIVE defines too: a name that two libraries share would match a
function of the other one as well.
"""
import json
import subprocess
import sys


def functions(nm, archive):
    listing = subprocess.run([nm, '--defined-only', archive], capture_output=True, text=True,
                             check=True).stdout
    return {fields[-1] for fields in (line.split() for line in listing.splitlines())
            if len(fields) >= 2 and fields[-2] in ('T', 't', 'W', 'w')}


def main():
    nm, output, *rest = sys.argv[1:]
    split = rest.index('--')
    chosen = {}
    for item in rest[:split]:
        archive, _, prefixes = item.partition(':')
        names = functions(nm, archive)
        if prefixes:
            names = {name for name in names if name.startswith(tuple(prefixes.split(',')))}
        chosen[archive] = chosen.get(archive, set()) | names
    listed = set().union(*chosen.values())
    for archive in rest[split + 1:]:
        listed -= functions(nm, archive) - chosen.get(archive, set())
    with open(output, 'w') as out:
        json.dump(sorted(listed), out, indent=0)


main()
