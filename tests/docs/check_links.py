"""Every relative link of the project's Markdown files leads to a file or
folder that exists, and a link to a heading (file.md#heading) to a heading
that the file has, as GitHub names its anchors.

usage: check_links.py SOURCE_DIR"""

import re
import subprocess
import sys
from pathlib import Path

LINK = re.compile(r"\]\(([^)\s]+)\)")
FENCE = re.compile(r"^\s*```")


def markdown_files(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others",
                             "--exclude-standard", "*.md"],
                            capture_output=True, text=True, check=False)
    if listed.returncode == 0 and listed.stdout.strip():
        return [root / name for name in listed.stdout.split()]
    return [p for p in root.rglob("*.md") if "build" not in p.relative_to(root).parts]


def prose_lines(text):
    """The lines outside fenced code, where a link is a link."""
    fenced = False
    for line in text.splitlines():
        if FENCE.match(line):
            fenced = not fenced
        elif not fenced:
            yield line


def anchors(path):
    """GitHub's anchors: lower case, punctuation dropped, blanks as hyphens,
    repeats numbered."""
    seen = {}
    found = set()
    for line in prose_lines(path.read_text(encoding="utf-8")):
        heading = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not heading:
            continue
        slug = re.sub(r"[^\w\- ]", "", heading.group(1).lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        found.add(slug if count == 0 else f"{slug}-{count}")
    return found


def main():
    root = Path(sys.argv[1]).resolve()
    broken = []
    for md in markdown_files(root):
        for line in prose_lines(md.read_text(encoding="utf-8")):
            # Code spans are no links.
            for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):
                if re.match(r"^[a-z]+:", target):
                    continue  # a web address or mailto: not checked offline
                name, _, anchor = target.partition("#")
                where = (md.parent / name).resolve() if name else md
                if not where.exists():
                    broken.append(f"{md.relative_to(root)}: {target}: no such file")
                elif anchor and where.suffix == ".md" and anchor not in anchors(where):
                    broken.append(f"{md.relative_to(root)}: {target}: no such heading")
    for line in broken:
        print(line, file=sys.stderr)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
