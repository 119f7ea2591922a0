#!/usr/bin/python3
"""Checks the English translation, resources/i18n/vorlek_en.ts:
  - it holds exactly the texts of the sources: lupdate, run on them as the
    build runs it, changes nothing (no text missing, none vanished);
  - every message is translated, none unfinished, vanished or obsolete;
  - each translation is the glossary's English for its Dutch source, and
    every glossary text that changes with the language is in it;
  - no literal of the sources is shown without the translation
    (scripts/find-user-texts --untranslated lists none).
  check_translations.py <lupdate> <ts file> <glossary> <list of sources> <source dir> <options...>
Prints each fault; exits 1 when there is one."""
import html
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\"}


def unescape_glossary(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def glossary(path):
    english = {}
    for row in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        fields = row.split("\t")
        english[unescape_glossary(fields[0])] = unescape_glossary(fields[1]) if len(fields) > 1 else ""
    return english


def messages(path):
    """(context, source, translation element) of every message."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def sources(path):
    return {(context, source) for context, source, _ in messages(path)}


def check_up_to_date(lupdate, ts_file, source_list, source_dir, options, faults):
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / pathlib.Path(ts_file).name
        shutil.copy(ts_file, copy)
        run = subprocess.run([lupdate, "-I", source_dir, *options, "@" + source_list, "-ts", str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            faults.append("lupdate failed: " + run.stdout + run.stderr)
            return
        if copy.read_bytes() == pathlib.Path(ts_file).read_bytes():
            return
        before, after = sources(ts_file), sources(copy)
        for context, source in sorted(after - before):
            faults.append(f"not in the .ts yet ({context}): {source!r}")
        for context, source in sorted(before - after):
            faults.append(f"in the .ts but no longer in the sources ({context}): {source!r}")
        if before == after:
            faults.append("lupdate would rewrite the .ts; run the target update_translations")


def check_translated(ts_file, english, faults):
    seen = set()
    for context, source, translation in messages(ts_file):
        seen.add(source)
        kind = translation.get("type") if translation is not None else "missing"
        if kind is not None:
            faults.append(f"{kind} ({context}): {source!r}")
            continue
        if source not in english:
            faults.append(f"the glossary lacks ({context}): {source!r}")
        elif (translation.text or "") != english[source]:
            faults.append(f"the .ts and the glossary differ for {source!r}: "
                          f"{translation.text!r} and {english[source]!r}")
    for dutch, text in english.items():
        if text != dutch and dutch not in seen:
            faults.append(f"a glossary text that the .ts does not hold: {dutch!r}")


def check_literals(source_dir, faults):
    script = pathlib.Path(source_dir).parent / "scripts" / "find-user-texts"
    run = subprocess.run([sys.executable, str(script), "--untranslated"], capture_output=True, text=True)
    for line in (run.stdout + run.stderr).splitlines():
        faults.append("shown without the translation: " + line.strip())


def main():
    lupdate, ts_file, glossary_file, source_list, source_dir, *options = sys.argv[1:]
    faults = []
    check_up_to_date(lupdate, ts_file, source_list, source_dir, options, faults)
    check_translated(ts_file, glossary(glossary_file), faults)
    check_literals(source_dir, faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
