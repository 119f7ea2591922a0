#pragma once
#include <QList>
#include <QPointF>
#include <QSizeF>

// The points of a curve as the plot draws them: of a smooth curve only those
// the eye can tell apart. Qt Charts spends its time on every point it is
// given (the path, the outline it keeps for the mouse, the stroke), so a
// sweep of 1001 points is handed over as the few dozen that draw the same
// line.

// The curve reduced (Douglas-Peucker) so that no point left out lies farther
// than `tolerance` pixels from the line drawn, at `pixelsPerUnit` pixels per
// unit along x and y. The first and the last point stay; a tolerance of 0 or
// scales that are not positive keep every point.
QList<QPointF> Simplified(const QList<QPointF>& points, QSizeF pixelsPerUnit, double tolerance);
