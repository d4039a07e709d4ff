// Printing and the JPEG export of the chart window's chart, and the window's two handlers of them
// (FrmSSGraph::cmdPrint_Click, FrmSSGraph::cmdSaveJPG_Click) in SSGraphOutput.cpp.
#pragma once

#include <QString>

class QPaintDevice;
class SSGraphChart;

// Draws the chart on a page of the device (a printer, a PDF writer, an image at the printer's
// resolution) inside margins given in per cent of the page. The chart is drawn as it stands on
// the screen, at the screen's resolution, and that drawing is scaled to the page as a whole: its
// texts, marks and labels keep their sizes relative to the chart, at any resolution of the page.
// False when the device cannot be drawn on.
bool fnGraph_DrawPage(SSGraphChart& chart, QPaintDevice& device, int marginPercent);

// Writes the chart as a JPEG file of that size in pixels; false with the reason in *error.
bool fnGraph_ExportJpeg(SSGraphChart& chart, const QString& fileName, int width, int height, int quality,
                        QString* error);
