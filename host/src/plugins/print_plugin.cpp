/*
 * Runs one print job from start to finish: it shows a replaceable dialog that sets up the printer,
 * then has the caller paint each page on a shared painter. Declining the dialog gives Cancelled; a
 * refused start, page or finish is logged and gives Failed.
 */
#include "plugins/print_plugin.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QDebug>

namespace plugins {
namespace {

bool askWithQt(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

PrintPlugin::PrintPlugin(QWidget* parent, PrintDialog dialog)
    : m_parent(parent)
    , m_dialog(dialog ? std::move(dialog) : PrintDialog(askWithQt))
{
}

ostrivane::host::Print::Result PrintPlugin::print(const QString& jobName, int pageCount, const PaintPage& paintPage)
{
    if (pageCount < 1 || !paintPage) {
        qWarning().noquote() << "Ostrivane: nothing to print for" << jobName;
        return Result::Failed;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    // Zero for both ends means that no page range is set.
    printer.setFromTo(0, 0);
    if (!m_dialog(m_parent.data(), printer))
        return Result::Cancelled;

    // Declared after the printer so that it is destroyed before the device it paints on.
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning().noquote() << "Ostrivane: the printer refused the job" << jobName;
        return Result::Failed;
    }
    const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
    for (int page = 0; page < pageCount; ++page) {
        // begin() has already opened the first page, so three pages need two newPage() calls. The
        // index counts from 0, the warning from 1.
        if (page > 0 && !printer.newPage()) {
            painter.end();
            qWarning().noquote() << "Ostrivane: the printer refused page" << page + 1 << "of" << jobName;
            return Result::Failed;
        }
        // The painter's origin is the corner of the printable area, so the rectangle starts at (0,
        // 0) and takes only the size of pageRect.
        paintPage(painter, page, QRectF(QPointF(0, 0), pageRect.size()));
    }
    // Ending the painter closes the job, and some errors show only then.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        qWarning().noquote() << "Ostrivane: printing failed for" << jobName;
        return Result::Failed;
    }
    return Result::Printed;
}

} // namespace plugins
