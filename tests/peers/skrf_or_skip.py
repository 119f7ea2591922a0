"""scikit-rf for the peer tests, with the old numpy alias it still uses; a
test without it exits 77, which CTest reports as skipped."""
import sys

try:
    import numpy as np
    np.complex = complex  # scikit-rf 0.15 still uses the old alias
    import skrf as rf
    from skrf.media import DefinedGammaZ0
except ImportError as missing:
    print("skipped: scikit-rf is not installed (%s)" % missing)
    sys.exit(77)

__all__ = ["np", "rf", "DefinedGammaZ0"]
