/*
 * Turns the figures of a band sweep into the texts of the band window. Number texts arrive from
 * the core as Latin-1 and are put into translated patterns. The number of decimals follows from
 * the width of the range or band, so that neighbouring frequencies stay distinguishable in a
 * narrow band without needless digits in a wide one.
 */
#include "app/BandLabels.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "design/Decimals.h"
#include "platform/Format.h"
#include "presenter/LossReadout.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Vorlek", text); }
QString Core(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// Enough decimals that a width of this size shows about three digits.
int DecimalsForWidth(double widthMHz) {
  // Zero, negative, NaN and infinite widths are caught here, before the logarithm and the cast to
  // int.
  if (!(widthMHz > 0) || !std::isfinite(widthMHz)) return 3;
  // A width of 17.7 has a floored logarithm of 1 and gets 1 decimal; 0.5 has -1 and gets 3. The
  // clamp keeps 1 decimal for 250, where the formula gives 0.
  return std::clamp(2 - static_cast<int>(std::floor(std::log10(widthMHz))), 1, 6);
}

QString Fixed(double v, int decimals) { return Core(FloatToStrF(v, ffFixed, 15, decimals)); }

QString Limit(double swrLimit) { return Core(FloatToStrF(swrLimit, ffGeneral, 4, 0)); }

QString Percent(double percent) {
  // Aims at two digits: 0.5 gets 2 decimals and reads 0.50, while 12.2 keeps the minimum of 1.
  const int decimals =
      percent > 0 ? std::clamp(1 - static_cast<int>(std::floor(std::log10(percent))), 1, 4) : 1;
  return Fixed(percent, decimals);
}

QString Impedance(std::complex<double> z) {
  const double r = z.real(), x = z.imag();
  // A negative number brings its own minus sign, so only a plus has to be added.
  const QString sign = x < 0 ? QStringLiteral(" ") : QStringLiteral(" +");
  return Core(FloatToStrF(r, ffFixed, 4, DecimalsFor(r))) + sign + Core(FloatToStrF(x, ffGeneral, 4, 0)) +
         QStringLiteral(" j ohm");
}

}  // namespace

QString SwrLabel(double swr) {
  if (!std::isfinite(swr)) return Tr(QT_TRANSLATE_NOOP("Vorlek", "oneindig"));
  return Core(FloatToStrF(swr, ffFixed, 3, 2));
}

QString BandwidthText(const Bandwidth& bw, double swrLimit, double analysisMHz) {
  const QString head = Tr(QT_TRANSLATE_NOOP("Vorlek", "SWR ≤ %1: ")).arg(Limit(swrLimit));
  switch (bw.state) {
    case Bandwidth::State::kAboveLimit:
      return head + Tr(QT_TRANSLATE_NOOP("Vorlek", "niet bij de analysefrequentie"));
    case Bandwidth::State::kOutsideBand:
      return head + Tr(QT_TRANSLATE_NOOP("Vorlek", "de analysefrequentie ligt buiten de band"));
    case Bandwidth::State::kNotComputable:
      return head + Tr(QT_TRANSLATE_NOOP("Vorlek", "niet te berekenen bij de analysefrequentie"));
    case Bandwidth::State::kFound:
      break;
  }
  const double width = bw.WidthMHz();
  const int decimals = DecimalsForWidth(width);
  // One end at the edge is enough to make both the width and the percentage lower bounds.
  const bool open = bw.lowAtBandEdge || bw.highAtBandEdge;
  const QString atLeast = open ? QStringLiteral("≥ ") : QString();
  const QString low = (bw.lowAtBandEdge ? QStringLiteral("≤ ") : QString()) + Fixed(bw.lowMHz, decimals);
  const QString high = (bw.highAtBandEdge ? QStringLiteral("≥ ") : QString()) + Fixed(bw.highMHz, decimals);
  // An analysis frequency of 0 has no percentage, and the test avoids the division.
  const QString percent = analysisMHz > 0 ? Percent(100 * width / analysisMHz) : QStringLiteral("-");
  // The width gets one decimal more than the ends, as in 17.70 between 134.2 and 151.9. A single
  // arg call fills all places at once, so inserted text is not searched for place markers.
  return head + Tr(QT_TRANSLATE_NOOP("Vorlek", "%1 – %2 MHz (%3%4 MHz, %5%6 %)"))
                    .arg(low, high, atLeast, Fixed(width, decimals + 1), atLeast, percent);
}

QString BestPointText(const std::optional<BandSample>& best, double bandWidthMHz) {
  if (!best) return Tr(QT_TRANSLATE_NOOP("Vorlek", "Beste punt: -"));
  // A hundredth of the band sets the precision: a band of 100 MHz counts as a width of 1 and gives
  // 2 decimals.
  return Tr(QT_TRANSLATE_NOOP("Vorlek", "Beste punt: %1 MHz, SWR %2"))
      .arg(Fixed(best->freqMHz, DecimalsForWidth(bandWidthMHz / 100)), SwrLabel(best->swr));
}

QString LossText(double freqMHz, const std::optional<PowerLoss>& loss, double bandWidthMHz) {
  return Tr(QT_TRANSLATE_NOOP("Vorlek", "%1 MHz: %2"))
      .arg(Fixed(freqMHz, DecimalsForWidth(bandWidthMHz / 100)), Core(LossHint(loss)));
}

QString ReadoutText(const BandSample& s, double bandWidthMHz) {
  // A perfect match reflects nothing, which makes the return loss infinite; it is shown as a word.
  const QString returnLoss =
      std::isfinite(s.returnLossDb) ? Fixed(s.returnLossDb, 1) : Tr(QT_TRANSLATE_NOOP("Vorlek", "oneindig"));
  return Tr(QT_TRANSLATE_NOOP("Vorlek", "%1 MHz   SWR %2   retourverlies %3 dB   Z in %4"))
      .arg(Fixed(s.freqMHz, DecimalsForWidth(bandWidthMHz / 100)), SwrLabel(s.swr), returnLoss,
           Impedance(s.zin));
}
