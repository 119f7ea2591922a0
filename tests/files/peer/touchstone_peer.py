#!/usr/bin/python3
"""Vorlek's Touchstone reader against scikit-rf's reading of the same files.

Every 1- and 2-port Touchstone file that scikit-rf ships is read by both
(files of more ports must be refused):
the measured S11 and, between every two measured frequencies, the
interpolated load impedance must agree. Each file that scikit-rf reads as
S-parameters is also written again as Z and Y data (version 1, normalised,
and version 2, in ohm and siemens) with scikit-rf's own conversions, and
must give the same S11 once more.

    touchstone_peer.py TOUCHSTONE_DUMP

Exit status 77 (skipped) when scikit-rf is not installed.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import warnings

SKIPPED = 77
try:
    import numpy
    numpy.complex = complex  # scikit-rf 0.15.4 still uses the old alias
    warnings.filterwarnings("ignore")
    import skrf
except ImportError as missing:
    print("scikit-rf is not installed:", missing)
    sys.exit(SKIPPED)

DUMP = sys.argv[1]
ROOT = os.path.dirname(skrf.__file__)

# Files the reader refuses, with the line it names and a part of the reason.
REFUSED = {
    # "R (50+50j)": a complex reference is not supported.
    "io/tests/simple_touchstone.s2p": (2, "is complex"),
    # Frequency 1.5 twice: scikit-rf keeps both points, the reader refuses a
    # frequency that does not increase.
    "tests/ntwk_noise.s2p": (12, "niet hoger dan de vorige"),
}

TOLERANCE = 1e-12


def touchstone_files(pattern):
    for path in sorted(glob.glob(os.path.join(ROOT, "**", "*"), recursive=True)):
        if os.path.isfile(path) and re.search(pattern, path, re.IGNORECASE):
            yield path


def from_simulator_comments(path):
    """Whether scikit-rf takes the port impedances from simulator comments
    (complex or per frequency), so that its Z is not the one of the option
    line's R that Vorlek uses."""
    return skrf.io.touchstone.Touchstone(path).is_from_hfss()


def dump(path, frequencies=()):
    out = subprocess.run([DUMP, path] + ["%.17g" % f for f in frequencies],
                         capture_output=True, text=True, encoding="latin-1", check=True).stdout
    lines = out.splitlines()
    if lines[0].startswith("refused "):
        _, line, message = lines[0].split(" ", 2)
        return {"refused": (int(line), message)}
    result = {"reference": float(lines[0].split()[1]), "f": [], "s11": [], "at": []}
    for line in lines[1:]:
        words = line.split()
        if words[0] == "point":
            result["f"].append(float(words[1]))
            result["s11"].append(complex(float(words[2]), float(words[3])))
        elif words[2] == "none":
            result["at"].append(None)
        else:
            result["at"].append(complex(float(words[2]), float(words[3])))
    return result


def close(a, b, tolerance=TOLERANCE):
    return abs(a - b) <= tolerance * max(1.0, abs(b))


class Check:
    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
        return condition


def compare_points(check, name, ours, f, s11):
    if not check.expect(len(ours["f"]) == len(f), "%s: %d points, scikit-rf %d" % (name, len(ours["f"]), len(f))):
        return
    for k in range(len(f)):
        check.expect(close(ours["f"][k], f[k], 1e-14), "%s: frequency %d %r != %r" % (name, k, ours["f"][k], f[k]))
        check.expect(close(ours["s11"][k], s11[k]), "%s: S11 at %r: %r != %r" % (name, f[k], ours["s11"][k], s11[k]))


def compare_file(check, path, name):
    network = skrf.Network(path)
    f = network.f
    s11 = network.s[:, 0, 0]
    between = (f[:-1] + f[1:]) / 2
    outside = [f[0] * (1 - 1e-6) if f[0] > 0 else -1.0, f[-1] * (1 + 1e-6)]
    ours = dump(path, list(between) + outside)
    if "refused" in ours:
        check.expect(False, "%s refused: %s" % (name, ours["refused"][1]))
        return False
    compare_points(check, name, ours, f, s11)
    check.expect(ours["at"][-2:] == [None, None], "%s: a load outside the measured range" % name)
    if from_simulator_comments(path):
        return False  # its Z refers to the simulator's port impedances
    z0 = ours["reference"]
    check.expect(numpy.all(network.z0 == z0), "%s: reference %r, scikit-rf %r" % (name, z0, network.z0[0, 0]))
    # The load alone: a two-port's noise data would be interpolated too.
    load = skrf.Network(frequency=network.frequency, s=s11, z0=z0)
    s_between = load.interpolate(skrf.Frequency.from_f(between, unit="hz"), return_array=True)
    z_between = skrf.network.s2z(s_between, z0)[:, 0, 0]
    for k, z in enumerate(z_between):
        # scikit-rf moves an S11 of exactly 1 to 1 + 1e-12 before converting;
        # Vorlek gives the open circuit itself.
        expected_open = s_between[k] == 1
        matches = ours["at"][k] is not None and (
            numpy.isposinf(ours["at"][k].real) if expected_open else close(ours["at"][k], z, 1e-10))
        check.expect(matches, "%s: Z at %r: %r != %r" % (name, between[k], ours["at"][k], z))
    return True


def matrix_lines(f, values, order):
    """One line per frequency: f and the (ports x ports) values in the order given."""
    lines = []
    for k in range(len(f)):
        m = values[k]
        cells = [m[0, 0]] if m.shape[0] == 1 else [m[i, j] for i, j in order]
        lines.append(" ".join(["%.17g" % f[k]] + ["%.17g %.17g" % (c.real, c.imag) for c in cells]))
    return "\n".join(lines) + "\n"


def converted_files(network, folder):
    """The network as Z and Y files, written from scikit-rf's conversions,
    each with the S11 that scikit-rf's conversion of those values back to S
    gives: both readers start from the same numbers."""
    ports, f, z0 = network.nports, network.f, network.z0[0, 0].real
    try:
        z = skrf.network.s2z(network.s, z0)
        y = skrf.network.s2y(network.s, z0)
    except numpy.linalg.LinAlgError:
        return {}  # a network without Z or Y (a perfect through, a short)
    # A network whose Z (or Y) does not exist or lies next to one that does
    # not (a through, a series element, an ideal transformer, a short) has no
    # Z (or Y) file worth comparing.
    identity = numpy.eye(ports)
    has_z = max(numpy.linalg.cond(identity - s) for s in network.s) < 1e6
    has_y = max(numpy.linalg.cond(identity + s) for s in network.s) < 1e6
    v1_order = [(0, 0), (1, 0), (0, 1), (1, 1)]
    v2_order = [(0, 0), (0, 1), (1, 0), (1, 1)]
    extension = ".s%dp" % ports
    version2 = "[Version] 2.0\n# Hz %s RI R %r\n[Number of Ports] %d\n%s[Number of Frequencies] %d\n[Network Data]\n"
    order = "[Two-Port Data Order] 12_21\n" if ports == 2 else ""
    files = {
        "z1" + extension: ("# Hz Z RI R %r\n" % z0 + matrix_lines(f, z / z0, v1_order), skrf.network.z2s(z, z0)),
        "y1" + extension: ("# Hz Y RI R %r\n" % z0 + matrix_lines(f, y * z0, v1_order), skrf.network.y2s(y, z0)),
        "z2.ts": (version2 % ("Z", z0, ports, order, len(f)) + matrix_lines(f, z, v2_order) + "[End]\n",
                  skrf.network.z2s(z, z0)),
        "y2.ts": (version2 % ("Y", z0, ports, order, len(f)) + matrix_lines(f, y, v2_order) + "[End]\n",
                  skrf.network.y2s(y, z0)),
    }
    files = {name: file for name, file in files.items() if (has_z if name[0] == "z" else has_y)}
    for name, (text, _) in files.items():
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    return {name: s[:, 0, 0] for name, (_, s) in files.items()}


def compare_converted(check, path, name, folder):
    network = skrf.Network(path)
    files = converted_files(network, folder)
    if not files:
        print("neither Z nor Y to convert to:", name)
    for file_name, s11 in files.items():
        ours = dump(os.path.join(folder, file_name))
        label = "%s as %s" % (name, file_name)
        if check.expect("refused" not in ours, "%s refused: %s" % (label, ours.get("refused"))):
            for k in range(len(network.f)):
                check.expect(close(ours["s11"][k], s11[k], 1e-9),
                             "%s: S11 at %r: %r != %r" % (label, network.f[k], ours["s11"][k], s11[k]))
    return len(files)


def main():
    check = Check()
    counts = {"compared": 0, "S11 only": 0, "refused": 0, "converted to Z or Y": 0}
    with tempfile.TemporaryDirectory() as folder:
        for path in touchstone_files(r"\.s[3-9]p$"):
            # More ports than a load has: refused on the first line of data.
            ours = dump(path)
            check.expect("refused" in ours and "poorten kan Vorlek niet" in ours["refused"][1],
                         "%s: expected a refusal for its ports: %r" % (os.path.relpath(path, ROOT), ours))
            counts["refused"] += 1
        for path in touchstone_files(r"\.(s[12]p|ts)$"):
            name = os.path.relpath(path, ROOT)
            if name in REFUSED:
                ours = dump(path)
                line, reason = REFUSED[name]
                check.expect("refused" in ours and ours["refused"][0] == line and reason in ours["refused"][1],
                             "%s: expected a refusal on line %d: %r" % (name, line, ours))
                counts["refused"] += 1
            elif compare_file(check, path, name):
                counts["compared"] += 1
                counts["converted to Z or Y"] += compare_converted(check, path, name, folder)
            else:
                counts["S11 only"] += 1
                print("S11 only (port impedances from simulator comments):", name)
    for failure in check.failures[:50]:
        print("FAIL", failure)
    print(", ".join("%d %s" % (n, what) for what, n in counts.items()), "-",
          "%d differences" % len(check.failures))
    return 1 if check.failures or counts["compared"] == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
