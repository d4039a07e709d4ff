#include "windows/SSGraphOutput.h"

#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "windows/FrmMsgScr.h"
#include "windows/FrmSSGraph.h"
#include "windows/SSGraphChart.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString kSaveTitle = QStringLiteral("파일로 저장하기");
const QString kSaveFilter = QStringLiteral("Excel File (*.jpg)");
const QString kSaveCancelTitle = QStringLiteral("작업을 취소하셨습니다.");
const QString kSaveCancelText = QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다.");
const QString kExistsTitle = QStringLiteral("파일이 이미 존재합니다.");
const QString kExistsText = QStringLiteral("파일을 덮어쓰시겠습니까?");
const QString kErrorTitle = QStringLiteral("오류가 발생했습니다.");
const QString kInUse = QStringLiteral("파일이 사용중이면 닫아주십시오.");
const QString kSavedText = QStringLiteral("아래 경로로 저장하였습니다.");
const QString kSavedPath = QStringLiteral("경로 : ");
const QString kNoPrinterTitle = QStringLiteral("프린트로 출력할 수 없습니다.");
const QString kNoPrinterText = QStringLiteral("기본 프린터가 설정되어 있지 않습니다.");
const QString kPrintFailedText = QStringLiteral("프린터에 출력하지 못했습니다.");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// --- the chart on paper and in a file -----------------------------------------------------------------

bool fnGraph_DrawPage(SSGraphChart& chart, QPaintDevice& device, int marginPercent)
{
    // Recorded at the screen's resolution: a painter on the page itself would give every text the
    // page's resolution, many times the size it has beside the chart's lines and bars.
    const QRect source = chart.viewport()->rect();
    QPicture picture;
    {
        QPainter recorder(&picture);
        recorder.setRenderHint(QPainter::Antialiasing);
        chart.render(&recorder, QRectF(source), source, Qt::IgnoreAspectRatio);
    }
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    const double mx = page.width() * marginPercent / 100.0;
    const double my = page.height() * marginPercent / 100.0;
    const QRectF target = page.adjusted(mx, my, -mx, -my);
    if (source.width() > 0 && source.height() > 0 && target.width() > 0 && target.height() > 0) {
        // The whole chart, as large as the page's margins let it be, centred.
        const double scale = std::min(target.width() / source.width(), target.height() / source.height());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(target.center() - QPointF(source.width(), source.height()) * scale / 2.0);
        painter.setClipRect(QRectF(0, 0, source.width() * scale, source.height() * scale));
        // The picture plays itself at the page's resolution already.
        painter.scale(scale * picture.logicalDpiX() / device.logicalDpiX(),
                      scale * picture.logicalDpiY() / device.logicalDpiY());
        painter.drawPicture(0, 0, picture);
    }
    painter.end();
    return true;
}

bool fnGraph_ExportJpeg(SSGraphChart& chart, const QString& fileName, int width, int height, int quality,
                        QString* error)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(vb::toQColor(chart.BackColour()));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.render(&painter, QRectF(image.rect()), chart.viewport()->rect(), Qt::IgnoreAspectRatio);
    }
    QImageWriter writer(fileName, "jpg");
    writer.setQuality(quality);
    if (writer.write(image))
        return true;
    if (error)
        *error = writer.errorString();
    return false;
}

// --- the window's print and save ------------------------------------------------------------------------

void FrmSSGraph::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printerOutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printerOutputFile);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        fnMsgScr_Show(0, 1, 3, kNoPrinterTitle, kNoPrinterText, 0, 1, 0);
        focusChart(false);
        return;
    }
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!fnGraph_DrawPage(*m_cht, printer, 15))
        fnMsgScr_Show(0, 1, 3, kNoPrinterTitle, kPrintFailedText, 0, 1, 0);
    focusChart(false);
}

void FrmSSGraph::cmdSaveJPG_Click()
{
    if (msLastSaveDir.isEmpty())
        msLastSaveDir = QCoreApplication::applicationDirPath() + u'/';
    const QString proposed =
        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + u' ' + m_cht->TitleLine();
    QString name = platform::GetSaveFileName(this, kSaveTitle, msLastSaveDir, proposed, kSaveFilter);
    if (name.isEmpty()) {
        // The dialog was cancelled.
        focusChart(false);
        return;
    }
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (name.mid(slash + 1).trimmed().isEmpty()) {
        fnMsgScr_Show(0, 1, 3, kSaveCancelTitle, kSaveCancelText, 0, 1, 0);
        focusChart(false);
        return;
    }
    if (QFileInfo(name.mid(slash + 1)).suffix().isEmpty())
        name += QStringLiteral(".jpg");
    msLastSaveDir = name.left(slash + 1);

    const auto inUse = [&](const QString& description) {
        fnMsgScr_Show(0, 1, 3, kErrorTitle, description + kCrLf + kInUse, 0, 1, 0);
        focusChart(false);
    };
    const QFileInfo target(name);
    if (target.exists() || target.isSymLink()) {
        if (fnMsgScr_Show(0, 3, 2, kExistsTitle, kExistsText, 0, 2, 0) != 3) {
            focusChart(false);
            return;
        }
        QFile existing(name);
        if (!existing.remove()) {
            inUse(existing.errorString());
            return;
        }
    }
    QString error;
    if (!fnGraph_ExportJpeg(*m_cht, name, int(std::lround(twips::fromPx(m_cht->width()) / 15.0)),
                            int(std::lround(twips::fromPx(m_cht->height()) / 15.0)), 100, &error)) {
        // A file that cannot be written is reported; a folder that is not there is no file in use.
        if (QFileInfo(target.absolutePath()).isDir())
            inUse(error);
        else
            fnMsgScr_Show(0, 1, 3, kErrorTitle, error, 0, 1, 0);
        focusChart(false);
        return;
    }
    fnMsgScr_Show(0, 1, 1, gsMsgSaveOk, kSavedText + kCrLf + kCrLf + kSavedPath + name, 0, 1, 0);
    focusChart(false);
}
