// SPDX-License-Identifier: MIT
#include "ui/export_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// The resolution of a PDF's coordinates (its content is vector; this is its grid of units).
constexpr int kPdfResolution = 1200;
// The margin around a lone grid in a picture, in its cells.
constexpr double kPictureMargin = 0.25;

bool loneGrid(const Sheet& sheet) {
    return sheet.items.size() <= 1 && sheet.title.isEmpty() &&
           (sheet.items.empty() || sheet.items[0].number == 0);
}

// The area of a picture of `size` where the sheet goes: a lone grid with a margin of a
// quarter cell, a page with half an inch.
QRectF pictureArea(const Sheet& sheet, QSizeF size, double unitsPerPoint) {
    double margin = loneGrid(sheet) ? size.width() / (9 + 2 * kPictureMargin) * kPictureMargin
                                    : 36 * unitsPerPoint;
    return QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin);
}

QString writePdf(QSaveFile& file, const Sheet& sheet, const ExportOptions& options) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kPdfResolution);
    pdf.setCreator(QStringLiteral("Xolvik " XOLVIK_VERSION));
    pdf.setTitle(sheet.title.isEmpty() ? QStringLiteral("Xolvik") : sheet.title);
    pdf.setPageLayout(QPageLayout(QPageSize(options.paper), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf)) {
        return QCoreApplication::translate("Export", "PDF を書けません");
    }
    double unitsPerPoint = kPdfResolution / 72.0;
    QRectF area(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    for (int page = 0; page < sheet.pageCount(); ++page) {
        if (page > 0 && !pdf.newPage()) {
            return QCoreApplication::translate("Export", "PDF を書けません");
        }
        drawSheetPage(p, area, sheet, page, unitsPerPoint);
    }
    return p.end() ? QString() : QCoreApplication::translate("Export", "PDF を書けません");
}

QString writeSvg(QSaveFile& file, const Sheet& sheet, const ExportOptions& options) {
    QSizeF size = pictureSize(sheet, options);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setResolution(72);  // a unit is a point
    svg.setTitle(sheet.title.isEmpty() ? QStringLiteral("Xolvik") : sheet.title);
    QPainter p;
    if (!p.begin(&svg)) {
        return QCoreApplication::translate("Export", "SVG を書けません");
    }
    drawSheetPage(p, pictureArea(sheet, size, 1), sheet, 0, 1);
    return p.end() ? QString() : QCoreApplication::translate("Export", "SVG を書けません");
}

QString writePng(QSaveFile& file, const Sheet& sheet, const ExportOptions& options) {
    QSizeF points = pictureSize(sheet, options);
    // Two pixels a point unless asked: 456 pixels for a lone grid, 1190 for an A4 page.
    int width =
        options.pngWidth > 0 ? options.pngWidth : static_cast<int>(std::lround(points.width() * 2));
    int height = static_cast<int>(std::lround(width * points.height() / points.width()));
    QImage image(width, std::max(1, height), QImage::Format_RGB32);
    if (image.isNull()) {
        return QCoreApplication::translate("Export", "PNG の画像が大きすぎます");
    }
    image.fill(Qt::white);
    double unitsPerPoint = width / points.width();
    // 72 points an inch: the image's resolution follows from its width.
    int dotsPerMeter = static_cast<int>(std::lround(unitsPerPoint * 72 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSheetPage(p, pictureArea(sheet, QSizeF(width, image.height()), unitsPerPoint), sheet, 0,
                      unitsPerPoint);
    }
    QImageWriter writer(&file, "png");
    return writer.write(image) ? QString()
                               : QCoreApplication::translate("Export", "PNG を書けません: %1")
                                     .arg(writer.errorString());
}

}  // namespace

std::optional<ExportFormat> exportFormatOf(const QString& path) {
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        return ExportFormat::Pdf;
    }
    if (suffix == QLatin1String("svg")) {
        return ExportFormat::Svg;
    }
    if (suffix == QLatin1String("png")) {
        return ExportFormat::Png;
    }
    return std::nullopt;
}

QSizeF pictureSize(const Sheet& sheet, const ExportOptions& options) {
    if (loneGrid(sheet)) {
        // A cell of 24 points.
        double side = 24 * (9 + 2 * kPictureMargin);
        return QSizeF(side, side);
    }
    return QPageSize(options.paper).size(QPageSize::Point);
}

QString writeExport(const QString& path, ExportFormat format, const Sheet& sheet,
                    const ExportOptions& options) {
    if (format != ExportFormat::Pdf && sheet.pageCount() > 1) {
        return QCoreApplication::translate(
                   "Export",
                   "SVG と PNG は 1 ページだけです (%1 ページになります): PDF にしてください")
            .arg(sheet.pageCount());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QCoreApplication::translate("Export", "%1 を書けません: %2")
            .arg(path, file.errorString());
    }
    QString why;
    errno = 0;
    switch (format) {
        case ExportFormat::Pdf:
            why = writePdf(file, sheet, options);
            break;
        case ExportFormat::Svg:
            why = writeSvg(file, sheet, options);
            break;
        case ExportFormat::Png:
            why = writePng(file, sheet, options);
            break;
    }
    if (why.isEmpty() && file.error() != QFileDevice::NoError) {
        // The system's reason where the device kept none of its own (a full disk, a limit).
        why = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
    }
    if (!why.isEmpty()) {
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return QCoreApplication::translate("Export", "%1 を書けません: %2").arg(path, why);
    }
    if (!file.commit()) {
        return QCoreApplication::translate("Export", "%1 を書けません: %2")
            .arg(path, file.errorString());
    }
    return QString();
}
