#!/usr/bin/python3
"""Checks that the libraries in src/ depend downward only: every #include of a
folder of src/ names the folder itself or one below it, and the core folders
include no Qt header. Prints each breach; exits 1 when there is one."""
import pathlib
import re
import sys

# Each folder with the folders it may include, besides itself.
ALLOWED = {
    "platform": set(),
    "platform/qt": {"platform"},
    "rf": {"platform"},
    "design": {"platform", "rf"},
    "files": {"platform", "rf", "design"},
    "chart": {"platform", "rf"},
    "schematic": {"platform"},
    "presenter": {"platform", "rf", "design", "files", "chart", "schematic"},
    "app": {"platform", "platform/qt", "rf", "design", "files", "chart", "schematic", "presenter"},
    "tools": {"platform", "platform/qt"},
}
CORE = {"platform", "rf", "design", "files", "chart", "schematic", "presenter"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path, root):
    parts = path.relative_to(root).parts[:-1]
    name = "/".join(parts)
    return name if name in ALLOWED else parts[0]


def target_folder(header):
    parts = header.split("/")
    if len(parts) > 2 and "/".join(parts[:2]) in ALLOWED:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 and parts[0] in ALLOWED else None


def main():
    root = pathlib.Path(sys.argv[1])
    breaches = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = folder_of(path, root)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"{path.relative_to(root)}:{number}"
            if quote == "<" and folder in CORE and header.startswith("Q"):
                breaches.append(f"{where}: the core folder {folder} includes Qt's {header}")
            target = target_folder(header) if quote == '"' else None
            if target and target != folder and target not in ALLOWED.get(folder, set()):
                breaches.append(f"{where}: {folder} includes {header} from {target}, which is above it")
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
