#!/usr/bin/env python3
"""Checks every folder of src/ against its README: each #include "..." of one of the
project's headers must come from the folder itself or from a place the README's
"May use:" paragraph lists in backticks (`platform/kit/kit.h` for one header,
`sound/` for every header of a folder). Only src/platform/host/sdl_* include SDL.

Usage: check_includes.py SRC_DIR. Prints one line per wrong include; exit status 1
when there is any.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def may_use(readme):
    """The backticked paths of the README's "May use:" paragraph, or None."""
    text = readme.read_text(encoding="utf-8")
    match = re.search(r"^May use:(.*?)(?:\n\s*\n|\Z)", text, re.S | re.M)
    if not match:
        return None
    return {token for token in re.findall(r"`([^`]+)`", match.group(1)) if "/" in token}


def allowed(include, own, entries):
    folder = include.rsplit("/", 1)[0] + "/" if "/" in include else ""
    return folder == own or include in entries or folder in entries


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    folders = sorted({p.parent for p in src.rglob("*") if p.suffix in (".h", ".cpp")})
    for folder in folders:
        rel = folder.relative_to(src).as_posix()
        own = "" if rel == "." else rel + "/"
        readme = folder / "README.md"
        if not readme.exists():
            problems.append(f"{rel}: has sources but no README.md")
            continue
        entries = may_use(readme)
        if entries is None:
            problems.append(f"{rel}/README.md: no 'May use:' paragraph")
            continue
        for source in sorted(folder.iterdir()):
            if source.suffix not in (".h", ".cpp"):
                continue
            name = source.relative_to(src).as_posix()
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, include = match.groups()
                if include == "SDL.h" or include.startswith("SDL2/"):
                    if not (own == "platform/host/" and source.name.startswith("sdl_")):
                        problems.append(f"{name}:{number}: includes SDL, which only "
                                        "platform/host/sdl_* may")
                    continue
                if bracket != '"' or not (src / include).is_file():
                    continue  # not one of the project's headers
                if not allowed(include, own, entries):
                    problems.append(f"{name}:{number}: includes {include}, which "
                                    f"{own or './'}README.md does not list under 'May use:'")
    for problem in problems:
        print(problem)
    if not problems:
        print(f"the includes of {len(folders)} folders match their READMEs")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
