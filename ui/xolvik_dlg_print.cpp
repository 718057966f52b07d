// SPDX-License-Identifier: MIT
// The main window's print and export: what to print asked first, then Qt's print preview
// (whose print button opens Qt's print dialog) or a file dialog for a PDF, an SVG or a PNG.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include "ui/export_file.h"
#include "ui/xolvik_dlg.h"

namespace {

// The paper of the desktop's country: Letter where inches are the measure, else A4.
QPageSize::PageSizeId localPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

}  // namespace

std::optional<Sheet> CXolvikDlg::sheetFor(const PrintChoice& choice, QString& error) {
    Sheet sheet;
    sheet.perPage = choice.perPage;
    auto noSolution = [&](int solutions) {
        error = solutions == 0 ? tr("最初の数字には解がありません")
                               : tr("最初の数字には解が二つ以上あります");
    };
    if (!choice.collection || m_session.collection().number == 0) {
        int solutions = 0;
        std::optional<BoardPicture> picture =
            pictureOf(m_session, choice.content, m_session.removals(), &solutions);
        if (!picture) {
            noSolution(solutions);
            return std::nullopt;
        }
        sheet.items.push_back({*picture, 0});
        sheet.perPage = 1;
        return sheet;
    }
    const CollectionPlace& place = m_session.collection();
    sheet.title = QFileInfo(QString::fromStdString(place.path)).fileName();
    for (int n = 1; n <= place.count; ++n) {
        std::string why;
        std::optional<FilePuzzle> p = m_session.collectionPuzzle(n, why);
        if (!p) {
            error = QString::fromStdString(why);
            return std::nullopt;
        }
        int solutions = 0;
        std::optional<BoardPicture> picture = pictureOf(p->puzzle, choice.content, &solutions);
        if (!picture) {
            noSolution(solutions);
            error = tr("問題 %1: %2").arg(n).arg(error);
            return std::nullopt;
        }
        sheet.items.push_back({*picture, n});
    }
    return sheet;
}

void CXolvikDlg::printSheet() {
    PrintChoices choices(tr("印刷"), m_session.collection().count, this);
    if (choices.exec() != QDialog::Accepted) {
        return;
    }
    QString error;
    std::optional<Sheet> sheet = sheetFor(choices.choice(), error);
    if (!sheet) {
        QMessageBox::warning(this, tr("印刷"), error);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(localPaper()));
    printer.setDocName(sheet->title.isEmpty() ? QStringLiteral("Xolvik") : sheet->title);
    printer.setFromTo(1, sheet->pageCount());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* to) {
        QPainter p(to);
        QRectF area(QPointF(0, 0), to->pageRect(QPrinter::DevicePixel).size());
        double unitsPerPoint = to->resolution() / 72.0;
        int first = to->printRange() == QPrinter::PageRange ? to->fromPage() - 1 : 0;
        int last =
            to->printRange() == QPrinter::PageRange ? to->toPage() - 1 : sheet->pageCount() - 1;
        for (int page = std::max(0, first); page <= std::min(last, sheet->pageCount() - 1);
             ++page) {
            if (page > std::max(0, first)) {
                to->newPage();
            }
            drawSheetPage(p, area, *sheet, page, unitsPerPoint);
        }
    });
    preview.exec();
}

void CXolvikDlg::exportSheet() {
    PrintChoices choices(tr("書き出し"), m_session.collection().count, this);
    if (choices.exec() != QDialog::Accepted) {
        return;
    }
    QString error;
    std::optional<Sheet> sheet = sheetFor(choices.choice(), error);
    if (!sheet) {
        QMessageBox::warning(this, tr("書き出し"), error);
        return;
    }
    const QString filters[] = {tr("PDF (*.pdf)"), tr("SVG 画像 (*.svg)"), tr("PNG 画像 (*.png)")};
    const char* suffixes[] = {".pdf", ".svg", ".png"};
    QString filter = filters[0];
    QString path = QFileDialog::getSaveFileName(
        this, tr("書き出し"), QStringLiteral("xolvik.pdf"),
        QStringList{filters[0], filters[1], filters[2]}.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) {
        return;
    }
    std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format) {
        // The file dialog's filter chose it.
        for (int i = 0; i < 3; ++i) {
            if (filter == filters[i]) {
                path += QLatin1String(suffixes[i]);
            }
        }
        format = exportFormatOf(path);
        if (!format) {
            path += QLatin1String(".pdf");
            format = ExportFormat::Pdf;
        }
    }
    ExportOptions options;
    options.paper = localPaper();
    if (*format == ExportFormat::Png) {
        // As large as the screen shows a picture of that size in points, at its scale.
        QScreen* screen = this->screen();
        double pixelsPerPoint =
            screen ? screen->logicalDotsPerInch() / 72.0 * screen->devicePixelRatio() : 1.0;
        int width = static_cast<int>(pictureSize(*sheet, options).width() * pixelsPerPoint);
        bool ok = false;
        width = QInputDialog::getInt(this, tr("書き出し"), tr("PNG 画像の幅 (ピクセル):"), width,
                                     16, 16384, 1, &ok);
        if (!ok) {
            return;
        }
        options.pngWidth = width;
    }
    QString why = writeExport(path, *format, *sheet, options);
    if (!why.isEmpty()) {
        QMessageBox::warning(this, tr("書き出し"), why);
    }
}
