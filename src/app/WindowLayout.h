#pragma once
#include <QRect>
#include <QSize>

// The fixed measures of the main window's layout, in pixels.
constexpr int kSchemaWidth = 244;      // the schematic group box at the right edge
constexpr int kPanelHeight = 257;      // the readout panel at the bottom of the schematic
constexpr int kPanelInset = 2;         // the panel's distance to the group box's edges
constexpr int kSchematicBottom = 129;  // the bottom of the numbers under the element boxes
constexpr QSize kDesignClientSize(792, 554);

// The smallest client area: the panel just below the schematic's numbers,
// and beside them a chart as large as the client area is high.
constexpr int kMinClientHeight = kSchematicBottom + kPanelInset + kPanelHeight + kPanelInset;
constexpr QSize kMinClientSize(kMinClientHeight + kSchemaWidth, kMinClientHeight);

// The chart box for a client area of this size: the largest square beside the
// schematic, at the top-left corner; empty when the client area has no room.
QSize ChartBoxSize(const QSize& client);

// The schematic's place in the client area: at the right edge, full height.
QRect SchemaPlace(const QSize& client);

// The readout panel's place in a schematic of this size: along its bottom.
QRect PanelPlace(const QSize& schema);

// The frame of a window that leaves the maximized state for a place that does
// not fit the screen: the form's design size (its client area, with the menu
// bar and the frame: decoration), smaller where the available area is
// smaller, centred in that area.
QRect RestoredFrame(const QRect& available, const QSize& decoration);
