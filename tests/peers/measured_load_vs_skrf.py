#!/usr/bin/python3
"""Vorlek's Z_in over a band with a measured load against scikit-rf's.

The load comes from a Touchstone file, as the window takes it up: every 1- and
2-port file scikit-rf ships that makes a load (no simulator port impedances,
no ideal open, none the reader refuses) and two files written here with
another reference resistance. Random ladders (as ladder_vs_skrf.py builds
them, with values scaled to the file's frequencies) go in front of it; Vorlek's
sweep (the probe program given as the argument) and scikit-rf, which
interpolates S11 linearly in its real and imaginary parts and cascades the
ladder (half of its capacitors and inductors with a Q, as the ideal part in
series with its resistor |X| / Q), must give the same Z_in and the same loss
in the parts, and no Z_in at the frequencies of the band
that lie below the measured range. Exits 77 when scikit-rf is missing, so that
CTest reports the test as skipped.
"""
import glob
import math
import os
import random
import sys
import tempfile
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ladder_vs_skrf as ladder  # noqa: E402  (exits 77 without scikit-rf)

np, rf = ladder.np, ladder.rf
warnings.filterwarnings("ignore")

LADDERS_PER_FILE = 8
POINTS = 11
# Files that scikit-rf reads and Vorlek refuses (see tests/files/peer).
REFUSED = {"io/tests/simple_touchstone.s2p", "tests/ntwk_noise.s2p"}


def random_element(rng, fo_hz):
    """An element of about 10 to 500 ohm of reactance at Fo."""
    kind = rng.randint(1, 8)
    omega = 2 * math.pi * fo_hz
    reactance = 10 ** rng.uniform(1, 2.7)
    if kind in (2, 3):
        value = 1e12 / (omega * reactance)  # pF
    elif kind in (5, 6):
        value = reactance * 1e6 / omega  # uH
    elif kind in (7, 8):
        value = 10 ** rng.uniform(0, 3)  # ohm
    elif kind == 4:
        value = rng.uniform(0.01, 0.5)  # wavelengths at Fo
    else:
        value = rng.uniform(0, 10)
    q = 10 ** rng.uniform(0, 3) if kind in (2, 3, 5, 6) and rng.random() < 0.5 else 0
    return kind, value, rng.uniform(25, 150), q


def usable_files(root):
    for path in sorted(glob.glob(os.path.join(root, "**", "*"), recursive=True)):
        name = os.path.relpath(path, root)
        if not os.path.isfile(path) or os.path.splitext(path)[1].lower() not in (".s1p", ".s2p") or name in REFUSED:
            continue
        if rf.io.touchstone.Touchstone(path).is_from_hfss():
            continue  # its Z refers to the simulator's port impedances
        s11 = rf.Network(path).s[:, 0, 0]
        if np.any(np.abs(1 - s11) < 1e-9):
            continue  # an ideal open: no finite load to compare
        yield path


def written_files(folder, rng):
    """Two measurements written here: a reference of 75 ohm in MA and of 25
    ohm in DB, between 1 and 30 MHz."""
    files = []
    for name, r, fmt in (("r75.s1p", 75.0, "MA"), ("r25.s1p", 25.0, "DB")):
        lines = ["! written by the peer test", "# MHz S %s R %r" % (fmt, r)]
        for k in range(30):
            gamma = 0.9 * rng.random() * np.exp(2j * np.pi * rng.random())
            magnitude = abs(gamma) if fmt == "MA" else 20 * math.log10(abs(gamma))
            lines.append("%r %r %r" % (1.0 + k, magnitude, math.degrees(np.angle(gamma))))
        path = os.path.join(folder, name)
        with open(path, "w") as out:
            out.write("\n".join(lines) + "\n")
        files.append(path)
    return files


def cases_for(path, rng):
    f = rf.Network(path).f
    low, high = f[0] / 1e6, f[-1] / 1e6
    cases = []
    for k in range(LADDERS_PER_FILE):
        fo = rng.uniform(low, high)
        # Every other band begins below the measured range.
        start = low * (0.8 if k % 2 else 1.0)
        cases.append({"fo": fo, "band": (start, high, POINTS), "load": (50.0, 0.0), "measurement": path,
                      "elements": [random_element(rng, fo * 1e6) for _ in range(3)]})
    return cases


def measured_impedance(path, frequencies_hz):
    network = rf.Network(path)
    z0 = network.z0[0, 0].real
    load = rf.Network(frequency=network.frequency, s=network.s[:, 0, 0], z0=z0)
    s = load.interpolate(rf.Frequency.from_f(frequencies_hz, unit="hz"), return_array=True)[:, 0, 0]
    return z0 * (1 + s) / (1 - s)


def main():
    rng = random.Random(20250114)
    root = os.path.dirname(rf.__file__)
    with tempfile.TemporaryDirectory() as folder:
        files = list(usable_files(root)) + written_files(folder, rng)
        cases = [c for path in files for c in cases_for(path, rng)]
        failures = compared = losses = outside = 0
        for c, rows in zip(cases, ladder.vorlek_results_with_loss(sys.argv[1], cases)):
            network = rf.Network(c["measurement"])
            low, high = network.f[0], network.f[-1]
            inside = [row for row in rows if row[0] >= low * (1 - 1e-12)]
            for hz, z, _ in rows[:len(rows) - len(inside)]:
                outside += 1
                if z is not None:
                    failures += 1
                    print("a load below the range at %.6g Hz (%s): %s" % (hz, c["measurement"], z))
            frequencies = np.clip(np.array([hz for hz, _, _ in inside]), low, high)
            expected, power_in, expected_loss = ladder.skrf_results(
                c, frequencies, measured_impedance(c["measurement"], frequencies))
            for (hz, z, loss), e, p, e_loss in zip(inside, expected, power_in, expected_loss):
                compared += 1
                bad = z is None or abs(z - e) > 1e-9 * (1 + abs(e))
                # Where little power goes in, its digits are lost in 1 - |b1|^2;
                # where little reaches the load (a measured short or open),
                # they are lost in 1 - |Gamma_L|^2.
                if not bad and p > 1e-3 and e_loss < 30:
                    losses += 1
                    bad = loss is None or abs(loss - e_loss) > 1e-6 * (1 + abs(e_loss))
                if bad:
                    failures += 1
                    if failures <= 10:
                        print("mismatch at %.6g Hz: Vorlek %s %s dB, scikit-rf %s %s dB, case %r"
                              % (hz, z, loss, e, e_loss, c))
    print("%d measurements, %d ladders, %d frequencies compared, %d losses, %d outside the range, %d mismatches"
          % (len(files), len(cases), compared, losses, outside, failures))
    return 1 if failures or compared == 0 or losses == 0 or outside == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
