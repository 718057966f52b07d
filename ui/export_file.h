// SPDX-License-Identifier: MIT
// A sheet of puzzles (print_sheet.h) written to a file: a PDF of its pages on A4 or Letter
// (vector: lines and text, not an image), or one page of it as an SVG or a PNG. The file is
// written beside its place and renamed there when whole, so a failure leaves no partial file
// and an old file as it was.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

#include "ui/print_sheet.h"

enum class ExportFormat { Pdf, Svg, Png };

// The format a file name asks for by its ending (.pdf, .svg, .png, in any case), or nullopt.
std::optional<ExportFormat> exportFormatOf(const QString& path);

struct ExportOptions {
    QPageSize::PageSizeId paper = QPageSize::A4;  // the PDF's pages
    int pngWidth = 0;  // the PNG's width in pixels (its height follows); 0: two a point
};

// The picture's size in points for an SVG or a PNG: a square around a lone grid, else the
// paper's shape.
QSizeF pictureSize(const Sheet& sheet, const ExportOptions& options);

// Writes `sheet` to `path` in `format`. An SVG or a PNG holds one page: a sheet of more is
// refused. Empty on success, else why, in one line.
QString writeExport(const QString& path, ExportFormat format, const Sheet& sheet,
                    const ExportOptions& options = {});
