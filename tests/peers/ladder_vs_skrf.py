#!/usr/bin/python3
"""Vorlek's Z_in against scikit-rf's for random ladders.

Builds random three-position ladders of capacitors, inductors, resistors (in
series and in parallel) and lossless lines counted in wavelengths at Fo, lets
Vorlek's sweep compute Z_in over a band around Fo (the probe program given as
the argument), cascades the same ladders in scikit-rf and compares. Exits 77
when scikit-rf is missing, so that CTest reports the test as skipped.
"""
import random
import subprocess
import sys

try:
    import numpy as np
    np.complex = complex  # scikit-rf 0.15 still uses the old alias
    import skrf as rf
    from skrf.media import DefinedGammaZ0
except ImportError as missing:
    print("skipped: scikit-rf is not installed (%s)" % missing)
    sys.exit(77)

C0 = 299792458.0
CASES = 300
POINTS = 11


def random_element(rng):
    kind = rng.randint(1, 8)
    if kind in (2, 3):
        value = 10 ** rng.uniform(0, 3)  # pF
    elif kind in (5, 6):
        value = 10 ** rng.uniform(-2, 1)  # uH
    elif kind in (7, 8):
        value = 10 ** rng.uniform(0, 3)  # ohm
    elif kind == 4:
        value = rng.uniform(0.01, 0.5)  # wavelengths at Fo
    else:
        value = rng.uniform(0, 10)  # unused
    return kind, value, rng.uniform(25, 150)


def random_case(rng):
    fo = 10 ** rng.uniform(0, 3)
    return {
        "fo": fo,
        "band": (fo * rng.uniform(0.2, 1), fo * rng.uniform(1, 5), POINTS),
        "load": (10 ** rng.uniform(0, 3), rng.uniform(-500, 500)),
        "elements": [random_element(rng) for _ in range(3)],
    }


def probe_input(cases):
    lines = []
    for c in cases:
        lines.append("fo %r" % c["fo"])
        lines.append("band %r %r %d" % c["band"])
        lines.append("load %r %r" % c["load"])
        if c.get("measurement"):
            lines.append("measurement %s" % c["measurement"])
        for kind, value, z0 in c["elements"]:
            lines.append("element %d %r %r" % (kind, value, z0))
        lines.append("end")
    return "\n".join(lines) + "\n"


def vorlek_results(probe, cases):
    out = subprocess.run([probe], input=probe_input(cases), capture_output=True, text=True, check=True).stdout
    results, current = [], []
    for line in out.splitlines():
        if line == "end":
            results.append(current)
            current = []
        else:
            parts = line.split()
            current.append((float(parts[0]), None if parts[1] == "none" else complex(float(parts[1]), float(parts[2]))))
    return results


def element_network(media, kind, value, z0, fo_hz):
    if kind == 2:
        return media.capacitor(value * 1e-12)
    if kind == 3:
        return media.shunt_capacitor(value * 1e-12)
    if kind == 4:
        # Lengths count in wavelengths at Fo, so the line is value * c / Fo long.
        return media.line(value * C0 / fo_hz, unit="m", z0=z0, embed=True)
    if kind == 5:
        return media.inductor(value * 1e-6)
    if kind == 6:
        return media.shunt_inductor(value * 1e-6)
    if kind == 7:
        return media.resistor(value)
    if kind == 8:
        return media.shunt(media.resistor(value) ** media.short())
    return media.thru()


def skrf_input_impedance(c, frequencies_hz, load_impedance=None):
    """Z_in of the case's ladder; the load is the case's, or the given
    impedance at every frequency."""
    # Free-space propagation, so that a line's electrical length grows with f.
    media = DefinedGammaZ0(frequency=rf.Frequency.from_f(frequencies_hz, unit="hz"), z0=50,
                           gamma=2j * np.pi * frequencies_hz / C0)
    zl = complex(*c["load"]) if load_impedance is None else load_impedance
    network = media.load((zl - 50) / (zl + 50))
    # Position 1 is at the load; the input side comes first in the cascade.
    for kind, value, z0 in c["elements"]:
        network = element_network(media, kind, value, z0, c["fo"] * 1e6) ** network
    return network.z[:, 0, 0]


def main():
    rng = random.Random(20240611)
    cases = [random_case(rng) for _ in range(CASES)]
    failures = 0
    for c, rows in zip(cases, vorlek_results(sys.argv[1], cases)):
        frequencies = np.array([hz for hz, _ in rows])
        expected = skrf_input_impedance(c, frequencies)
        for (hz, z), e in zip(rows, expected):
            if z is None or abs(z - e) > 1e-9 * (1 + abs(e)):
                failures += 1
                if failures <= 10:
                    print("mismatch at %.6g Hz: Vorlek %s, scikit-rf %s, case %r" % (hz, z, e, c))
    print("%d cases of %d frequencies, %d mismatches" % (CASES, POINTS, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
